#pragma once
#include <string>
#include <string_view>

namespace hw {

// Text rules of the user's locale: case-insensitive collation and lower-casing (ANSI code page).
class ILocale {
  public:
    virtual ~ILocale() = default;
    // -1, 0 or +1, ignoring case, in the collation of the user's locale.
    virtual int CompareNoCase(std::string_view a, std::string_view b) const = 0;
    virtual std::string Lower(std::string_view text) const = 0;
    // True when the byte begins a two-byte character in the ANSI code page (932 and the like).
    virtual bool IsLeadByte(unsigned char byte) const = 0;
};

}  // namespace hw
