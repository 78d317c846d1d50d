/*
 * Enciphers text by adding one key-derived offset to each byte code, writing each sum as three
 * decimal digits, and packing the digit string two digits to a character as code 100 plus the
 * pair. DecryptText unpacks the characters back into digits, restores the leading zero that the
 * last character may have lost, reads three-digit groups and subtracts the offset. Both derive the
 * offset with KeyOffset after an empty key has been swapped for the default.
 */
#include "secret/crypt.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hw::mCrypt {
namespace {

constexpr int kFirstCipherCode = 100;
constexpr std::int64_t kMaxOffset = std::numeric_limits<std::int32_t>::max();

int Code(char ch) {
    return static_cast<unsigned char>(ch);
}

// Keeps the low eight bits: 199 gives the character with code 199.
char FromCode(std::int64_t code) {
    return static_cast<char>(static_cast<unsigned char>(code));
}

void ApplyKeyRule(std::string& key, std::string_view defaultKey) {
    if (key.empty()) {
        key = defaultKey;
    }
}

DecryptResult Failure() {
    return DecryptResult{std::nullopt, kWrongEncryptionString};
}

// Strictly decimal digits: a group holding anything else (a "-" from a code below 100) fails.
std::optional<int> ReadGroup(std::string_view group) {
    if (group.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (char ch : group) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + (ch - '0');
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> KeyOffset(std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    // For key "AB" the offset starts at 65; 66 is above 65, so nothing is subtracted, the first
    // add gives 131, and the second add, seeing 66 below 131, gives 197. For "BA" it starts at 66;
    // 65 falls, so 66 minus 65 leaves 1, the second subtraction would go below zero, and no add
    // fires, giving 1.
    std::int64_t offset = Code(key[0]);
    for (std::size_t i = 1; i < key.size(); ++i) {
        const int c = Code(key[i]);
        const int p = Code(key[i - 1]);
        // The first test runs twice on purpose: a falling code can take c off twice.
        for (int twice = 0; twice < 2; ++twice) {
            // A subtraction only happens when it keeps the offset at zero or above, so the offset
            // is never negative.
            if (offset - c >= 0 && c <= p) {
                offset -= c;
            }
        }
        if (c >= offset && c >= p) {
            offset += c;
        }
        if (c < offset && c >= p) {
            offset += c;
        }
        // Checked after every step; the 64-bit sum cannot overflow before this because one step
        // adds at most twice 255.
        if (offset > kMaxOffset) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(offset);
}

std::string EncryptText(std::string_view text, std::string& key, std::string_view defaultKey) {
    ApplyKeyRule(key, defaultKey);
    const std::optional<std::int32_t> offset = KeyOffset(key);
    if (!offset || text.empty()) {
        return {};
    }

    std::string digits;
    digits.reserve(text.size() * 4);
    for (char ch : text) {
        const std::int64_t v = Code(ch) + std::int64_t{*offset};
        // Sums below 100 get a leading zero so that every sum from 10 to 999 takes three digits:
        // code 65 with offset 10 writes "075".
        if (v <= 99) {
            digits += '0';
        }
        digits += std::to_string(v);
        digits += ' ';
    }
    StripSpaces(digits);

    std::string cipher;
    cipher.reserve(digits.size() / 2 + 1);
    // Pairs the digits: "075" packs as "07", giving code 107, and a lone last "5", giving 105.
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        int n = digits[i] - '0';
        if (i + 1 < digits.size()) {
            n = n * 10 + (digits[i + 1] - '0');
        }
        cipher += FromCode(kFirstCipherCode + n);
    }
    return cipher;
}

DecryptResult DecryptText(std::string_view text, std::string& key, std::string_view defaultKey) {
    ApplyKeyRule(key, defaultKey);
    const std::optional<std::int32_t> offset = KeyOffset(key);
    if (!offset) {
        return Failure();
    }

    std::string digits;
    digits.reserve(text.size() * 2 + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int d = Code(text[i]) - kFirstCipherCode;
        // Only the last character was written without its leading zero.
        if (i + 1 < text.size()) {
            if (d < 0) {
                return Failure();
            }
            // Characters other than the last regain their zero: code 107 gives "07", while the
            // last code 105 gives just "5", so "075" comes back.
            if (d < 10) {
                digits += '0';
            }
        }
        digits += std::to_string(d);
    }
    if (digits.size() < 3) {
        return Failure();
    }
    // When the digit count is not a multiple of three, the last character stood for a pair
    // starting with zero: "10","01","05" arrive as "10015" and become "100105".
    if (digits.size() % 3 != 0) {
        digits.insert(digits.size() - 1, 1, '0');
    }

    std::string plain;
    plain.reserve(digits.size() / 3 + 1);
    const std::string_view all(digits);
    for (std::size_t pos = 0; pos < all.size(); pos += 3) {
        const std::optional<int> group = ReadGroup(all.substr(pos, 3));
        if (!group) {
            return Failure();
        }
        const std::int64_t value = std::int64_t{*group} - *offset;
        // Rejects a group that does not come back to a byte code under this key.
        if (value < 0 || value > 255) {
            return Failure();
        }
        plain += FromCode(value);
    }
    return DecryptResult{std::move(plain), {}};
}

std::string StripSpaces(std::string& text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace hw::mCrypt
