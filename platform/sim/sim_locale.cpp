/*
 * Builds case-folding tables for the simulated locale: each code page's letter runs overlay ASCII
 * folding in a 256-entry table made once per SimLocale, and code page 932 also folds two-byte
 * letters by searching its runs pair by pair. Lower applies the folding, and CompareNoCase
 * compares folded bytes as unsigned values.
 */
#include "platform/sim/sim_locale.h"

#include <cstdint>
#include <utility>

#include "platform/cp1252.h"

namespace hw {

namespace {

// An entry maps count codes from upper onward to codes from lower onward, so {U, L, 3} sends U+1
// to L+1; the default skip lies beyond any byte and skips nothing.
struct CaseRange {
    unsigned upper;  // first upper-case code
    unsigned lower;  // its lower-case code
    unsigned count;
    unsigned skip = 0x100;  // an upper-case code inside the range that is no letter
};

// The letters of each single-byte code page beyond ASCII, as runs of upper and lower case.
constexpr CaseRange k1250[] = {{0x8A, 0x9A, 1}, {0x8C, 0x9C, 4},       {0xA3, 0xB3, 1},
                               {0xA5, 0xB9, 1}, {0xAA, 0xBA, 1},       {0xAF, 0xBF, 1},
                               {0xBC, 0xBE, 1}, {0xC0, 0xE0, 31, 0xD7}};
constexpr CaseRange k1251[] = {{0x80, 0x90, 1}, {0x81, 0x83, 1}, {0x8A, 0x9A, 1}, {0x8C, 0x9C, 4},
                               {0xA1, 0xA2, 1}, {0xA3, 0xBC, 1}, {0xA5, 0xB4, 1}, {0xA8, 0xB8, 1},
                               {0xAA, 0xBA, 1}, {0xAF, 0xBF, 1}, {0xB2, 0xB3, 1}, {0xBD, 0xBE, 1},
                               {0xC0, 0xE0, 32}};
constexpr CaseRange k1253[] = {
    {0xA2, 0xDC, 1}, {0xB8, 0xDD, 3}, {0xBC, 0xFC, 1}, {0xBE, 0xFD, 2}, {0xC1, 0xE1, 27, 0xD2}};
// Code page 932's two-byte letters: full-width Latin, Greek, and Cyrillic in two runs (the
// lower-case run skips 0x847F, which no character takes).
constexpr CaseRange k932Pairs[] = {
    {0x8260, 0x8281, 26}, {0x839F, 0x83BF, 24}, {0x8440, 0x8470, 15}, {0x844F, 0x8480, 18}};

// Starts from identity with ASCII A to Z folded by +32, 'A' 0x41 to 'a' 0x61, then lays each run
// over it; a later run overwrites an earlier one.
template <std::size_t N>
std::array<unsigned char, 256> AsciiPlus(const CaseRange (&ranges)[N]) {
    std::array<unsigned char, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        table[i] = static_cast<unsigned char>(i >= 'A' && i <= 'Z' ? i + 32 : i);
    }
    for (const CaseRange& r : ranges) {
        for (unsigned i = 0; i < r.count; ++i) {
            if (r.upper + i != r.skip) {
                table[r.upper + i] = static_cast<unsigned char>(r.lower + i);
            }
        }
    }
    return table;
}

std::array<unsigned char, 256> TableFor(unsigned codePage) {
    switch (codePage) {
        case 1250:
            return AsciiPlus(k1250);
        case 1251:
            return AsciiPlus(k1251);
        case 1253:
            return AsciiPlus(k1253);
        case 932: {
            // C++ allows no empty array, so one run with count 0 stands for none and leaves plain
            // ASCII folding.
            const CaseRange none[] = {{0, 0, 0}};
            return AsciiPlus(none);
        }
        // 1252 and every code page not listed use kCp1252Lower.
        default:
            return kCp1252Lower;
    }
}

std::uint16_t LowerPair932(std::uint16_t pair) {
    for (const CaseRange& r : k932Pairs) {
        // Runs are half-open; a pair in none of them comes back unchanged.
        if (pair >= r.upper && pair < r.upper + r.count) {
            return static_cast<std::uint16_t>(r.lower + (pair - r.upper));
        }
    }
    return pair;
}

}  // namespace

SimLocale::SimLocale(unsigned codePage) : codePage_(codePage), lower_(TableFor(codePage)) {}

bool SimLocale::IsLeadByte(unsigned char byte) const {
    // Only 932 has lead bytes, so other pages fold byte by byte.
    return codePage_ == 932 && ((byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC));
}

int SimLocale::CompareNoCase(std::string_view a, std::string_view b) const {
    if (codePage_ == 932) {
        // Folding through Lower keeps two-byte pairs together; the result is reduced to -1, 0 or
        // 1.
        const int c = Lower(a).compare(Lower(b));
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = lower_[static_cast<unsigned char>(a[i])];
        const unsigned char y = lower_[static_cast<unsigned char>(b[i])];
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // Equal up to the shorter length: the shorter sorts first, so "ab" against "ABC" gives -1.
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

std::string SimLocale::Lower(std::string_view text) const {
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto c = static_cast<unsigned char>(lower[i]);
        // A lead byte takes the next byte with it, so a trail byte changes only through
        // LowerPair932; a lead byte at the very end has no pair and goes through the single-byte
        // table.
        if (IsLeadByte(c) && i + 1 < lower.size()) {
            const auto pair =
                static_cast<std::uint16_t>(c * 256u + static_cast<unsigned char>(lower[i + 1]));
            const std::uint16_t folded = LowerPair932(pair);
            lower[i] = static_cast<char>(folded >> 8);
            lower[++i] = static_cast<char>(folded & 0xFF);
        } else {
            lower[i] = static_cast<char>(lower_[c]);
        }
    }
    return lower;
}

}  // namespace hw
