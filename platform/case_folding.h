#pragma once
// Case folding of text in the system's ANSI code page, character by character, so that a
// comparison that ignores case can work on bytes. Single-byte code pages fold byte by byte;
// double-byte ones (932 and the like) fold a lead byte and its trail byte together and never
// touch a trail byte alone, whose value may be an ASCII letter.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/locale.h"

namespace hw {

class CaseFolding {
  public:
    // Code page 1252's folding: what the program uses until start-up has asked the system.
    CaseFolding();
    // The folding the locale's lower-casing does in its code page, one character at a time.
    static CaseFolding FromLocale(const ILocale& locale);

    bool DoubleByte() const { return pairs_ != nullptr; }
    // The folded form of a byte that stands alone (a single-byte character).
    unsigned char LowerByte(unsigned char c) const { return lower_[c]; }
    // The text folded; every character keeps its length, so positions stay valid.
    std::string Fold(std::string_view text) const;
    // For a double-byte code page: starts[i] is true where a character begins at position i,
    // and starts[text.size()] is true. A lead byte at the very end stands alone.
    void CharacterStarts(std::string_view text, std::vector<char>& starts) const;

  private:
    bool IsLead(unsigned char c) const { return ((lead_[c >> 3] >> (c & 7)) & 1) != 0; }

    std::array<unsigned char, 256> lower_{};
    std::array<unsigned char, 32> lead_{};  // one bit per byte value
    // Indexed by lead * 256 + trail: the folded pair, same order; only for double-byte pages.
    std::shared_ptr<const std::vector<std::uint16_t>> pairs_;
};

}  // namespace hw
