/*
 * Builds a lower-case table for single bytes, a 256-bit map of lead bytes and, only when some lead
 * byte exists, a 65536-entry table of folded lead-trail pairs, either from the locale or from the
 * fixed code page 1252 table. Fold and CharacterStarts then read these tables. A default-built
 * folding has no lead bytes, so both treat every byte alone until FromLocale has run. Copies of a
 * folding share the pair table through the shared pointer.
 */
#include "platform/case_folding.h"

#include "platform/cp1252.h"

namespace hw {

CaseFolding::CaseFolding() : lower_(kCp1252Lower) {}

CaseFolding CaseFolding::FromLocale(const ILocale& locale) {
    CaseFolding folding;
    bool anyLead = false;
    for (unsigned c = 0; c < 256; ++c) {
        if (locale.IsLeadByte(static_cast<unsigned char>(c))) {
            // Sets bit c & 7 of byte c >> 3: for c = 0x81 that is bit 1 of lead_[16].
            folding.lead_[c >> 3] =
                static_cast<unsigned char>(folding.lead_[c >> 3] | 1u << (c & 7));
            anyLead = true;
        }
    }
    for (unsigned c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        folding.lower_[c] = byte;
        // A lead byte keeps itself in lower_, so a lead byte that ends the text folds to itself in
        // Fold, having no trail to pair with.
        if (folding.IsLead(byte)) {
            continue;
        }
        const std::string lower = locale.Lower(std::string(1, static_cast<char>(byte)));
        // A letter whose lower case the code page lacks comes back as the default character.
        if (lower.size() == 1 && lower[0] != '?' &&
            !folding.IsLead(static_cast<unsigned char>(lower[0]))) {
            folding.lower_[c] = static_cast<unsigned char>(lower[0]);
        }
    }
    // Without lead bytes pairs_ stays null, so DoubleByte() is false and Fold takes its
    // byte-by-byte path.
    if (!anyLead) {
        return folding;
    }
    // Every pair starts as itself, so a pair the locale leaves alone, or one whose trail lies
    // below 0x40, folds to itself.
    auto pairs = std::make_shared<std::vector<std::uint16_t>>(256 * 256);
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail) {
            (*pairs)[lead * 256 + trail] = static_cast<std::uint16_t>(lead * 256 + trail);
        }
        if (!folding.IsLead(static_cast<unsigned char>(lead))) {
            continue;
        }
        // Trail bytes of every double-byte code page lie at 0x40 or above.
        for (unsigned trail = 0x40; trail < 256; ++trail) {
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::string lower = locale.Lower(std::string_view(pair, 2));
            // A result that is not a single two-byte character would change the text's length or
            // split a character, so such a pair keeps itself.
            if (lower.size() == 2 && folding.IsLead(static_cast<unsigned char>(lower[0]))) {
                (*pairs)[lead * 256 + trail] =
                    static_cast<std::uint16_t>(static_cast<unsigned char>(lower[0]) * 256u +
                                               static_cast<unsigned char>(lower[1]));
            }
        }
    }
    folding.pairs_ = std::move(pairs);
    return folding;
}

std::string CaseFolding::Fold(std::string_view text) const {
    std::string folded(text.size(), '\0');
    if (!pairs_) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            folded[i] = static_cast<char>(lower_[static_cast<unsigned char>(text[i])]);
        }
        return folded;
    }
    const std::vector<std::uint16_t>& pairs = *pairs_;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsLead(c) && i + 1 < text.size()) {
            const std::uint16_t pair = pairs[c * 256u + static_cast<unsigned char>(text[i + 1])];
            folded[i] = static_cast<char>(pair >> 8);
            folded[i + 1] = static_cast<char>(pair & 0xFF);
            i += 2;
        } else {
            folded[i] = static_cast<char>(lower_[c]);
            ++i;
        }
    }
    return folded;
}

void CaseFolding::CharacterStarts(std::string_view text, std::vector<char>& starts) const {
    starts.assign(text.size() + 1, 0);
    std::size_t i = 0;
    while (i < text.size()) {
        starts[i] = 1;
        // Example: for "A", a lead byte, its trail, then "B", starts becomes 1,1,0,1,1.
        i += IsLead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2u : 1u;
    }
    starts[text.size()] = 1;
}

}  // namespace hw
