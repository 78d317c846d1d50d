/*
 * Compares a word with "true" byte by byte after folding each byte through the C library's
 * tolower, so a word of another length never counts.
 */
#include "engine/main_view.h"

#include <cctype>

namespace hw {

bool IsTrueWord(std::string_view word) {
    constexpr std::string_view kTrueWord = "true";
    if (word.size() != kTrueWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if (std::tolower(c) != kTrueWord[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace hw
