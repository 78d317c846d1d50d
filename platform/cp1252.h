#pragma once
// Lower-casing of code page 1252 text by a fixed table: ASCII and the accented Latin letters,
// S and Z caron, the OE ligature and Y diaeresis.
#include <array>

namespace hw {

namespace detail {
constexpr std::array<unsigned char, 256> MakeCp1252LowerTable() {
    std::array<unsigned char, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        table[i] = static_cast<unsigned char>(i);
    }
    for (unsigned c = 'A'; c <= 'Z'; ++c) {
        table[c] = static_cast<unsigned char>(c + 32);
    }
    for (unsigned c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) {  // the multiplication sign has no lower case
            table[c] = static_cast<unsigned char>(c + 32);
        }
    }
    table[0x8A] = 0x9A;  // S caron
    table[0x8C] = 0x9C;  // OE ligature
    table[0x8E] = 0x9E;  // Z caron
    table[0x9F] = 0xFF;  // Y diaeresis
    return table;
}
}  // namespace detail

inline constexpr std::array<unsigned char, 256> kCp1252Lower = detail::MakeCp1252LowerTable();

inline unsigned char LowerCp1252(unsigned char c) {
    return kCp1252Lower[c];
}

}  // namespace hw
