#pragma once
#include "platform/locale.h"

namespace hw {

// Deterministic stand-in for the user's locale in tests: code page 1252 text compared byte by byte
// after case folding (ASCII and the accented letters of 1252, S and Z caron, OE and Y diaeresis
// included), so Abc equals abc and a prefix sorts first. Windows' word sort (CompareStringA with
// NORM_IGNORECASE) differs in ways tests must not depend on: it ignores hyphens and apostrophes, so
// there "co-op" sorts after "coop", and it orders punctuation and accented letters by its own
// tables rather than by code.
class SimLocale final : public ILocale {
  public:
    int CompareNoCase(std::string_view a, std::string_view b) const override;
    std::string Lower(std::string_view text) const override;

    // The code page 1252 lower-case form of one byte.
    static unsigned char LowerByte(unsigned char c);
};

}  // namespace hw
