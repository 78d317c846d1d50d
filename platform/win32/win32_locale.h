#pragma once
#include "platform/locale.h"

namespace hw {

// The user's locale through CompareStringA, CharLowerBuffA and IsDBCSLeadByte (ANSI code page).
class Win32Locale final : public ILocale {
  public:
    int CompareNoCase(std::string_view a, std::string_view b) const override;
    std::string Lower(std::string_view text) const override;
    bool IsLeadByte(unsigned char byte) const override;
};

}  // namespace hw
