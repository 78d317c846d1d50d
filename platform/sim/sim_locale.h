#pragma once
#include <array>

#include "platform/locale.h"

namespace hw {

// Deterministic stand-in for the user's locale in tests, in one of the ANSI code pages 1252 (the
// default), 1250, 1251, 1253 or 932: text compared byte by byte after case folding, so Abc equals
// abc and a prefix sorts first. Lower-casing covers the code page's letters (for 932, ASCII and
// the full-width Latin, Greek and Cyrillic letters). Windows' word sort (CompareStringA with
// NORM_IGNORECASE) differs in ways tests must not depend on: it ignores hyphens and apostrophes,
// so there "co-op" sorts after "coop", and it orders punctuation and accented letters by its own
// tables rather than by code.
class SimLocale final : public ILocale {
  public:
    explicit SimLocale(unsigned codePage = 1252);

    int CompareNoCase(std::string_view a, std::string_view b) const override;
    std::string Lower(std::string_view text) const override;
    bool IsLeadByte(unsigned char byte) const override;

  private:
    unsigned codePage_;
    std::array<unsigned char, 256> lower_;
};

}  // namespace hw
