#include "platform/sim/sim_locale.h"

#include "platform/cp1252.h"

#include <array>

namespace hw {

unsigned char SimLocale::LowerByte(unsigned char c) {
    return kCp1252Lower[c];
}

int SimLocale::CompareNoCase(std::string_view a, std::string_view b) const {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = kCp1252Lower[static_cast<unsigned char>(a[i])];
        const unsigned char y = kCp1252Lower[static_cast<unsigned char>(b[i])];
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

std::string SimLocale::Lower(std::string_view text) const {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(kCp1252Lower[static_cast<unsigned char>(c)]);
    }
    return lower;
}

}  // namespace hw
