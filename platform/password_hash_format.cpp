/*
 * Writes and reads the stored text form of a salted PBKDF2 password hash: the scheme name, the
 * iteration count, the salt and the hash, joined by '$', with salt and hash in lower-case hex.
 * Hash takes a fresh salt and the derivation from the subclass and builds the text. Verify and
 * IsPasswordHash go through ParsePasswordHash, which must accept the whole text before Verify
 * derives anything. Verify then compares the derived bytes with the stored ones.
 */
#include <array>
#include <optional>

#include "platform/password_hasher.h"

namespace hw {
namespace {

constexpr std::string_view kScheme = "pbkdf2-sha256";
constexpr char kSeparator = '$';
constexpr std::string_view kHexDigits = "0123456789abcdef";

struct ParsedHash {
    std::uint32_t iterations = 0;
    std::array<std::uint8_t, kPasswordSaltBytes> salt{};
    std::array<std::uint8_t, kPasswordHashBytes> hash{};
};

// Each byte gives two digits, high nibble first: 0x3A gives "3a".
std::string ToHex(std::span<const std::uint8_t> bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        hex += kHexDigits[b >> 4];
        hex += kHexDigits[b & 0x0F];
    }
    return hex;
}

// Only the lower-case form that ToHex writes is accepted, so each hash has one spelling.
bool FromHex(std::string_view hex, std::span<std::uint8_t> out) {
    // The length must match exactly: a 16-byte salt needs 32 digits and a 32-byte hash needs 64.
    if (hex.size() != out.size() * 2) {
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t high = kHexDigits.find(hex[2 * i]);
        const std::size_t low = kHexDigits.find(hex[2 * i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return false;
        }
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

std::optional<std::uint32_t> ReadIterations(std::string_view text) {
    // At most eight digits keeps the value under 100,000,000, so the sum below cannot overflow 32
    // bits. An empty count is refused, and a leading zero is refused so each count has one
    // spelling.
    if (text.empty() || text.size() > 8 || text[0] == '0') {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint32_t>(ch - '0');
    }
    if (value > kMaxPasswordHashIterations) {
        return std::nullopt;
    }
    return value;
}

// Splits off the text up to the next separator; false when there is none.
bool TakeField(std::string_view& rest, std::string_view& field) {
    const std::size_t end = rest.find(kSeparator);
    if (end == std::string_view::npos) {
        return false;
    }
    field = rest.substr(0, end);
    // The separator itself is dropped, so rest starts at the next field.
    rest.remove_prefix(end + 1);
    return true;
}

std::optional<ParsedHash> ParsePasswordHash(std::string_view stored) {
    std::string_view scheme, iterations, salt;
    if (!TakeField(stored, scheme) || scheme != kScheme || !TakeField(stored, iterations) ||
        !TakeField(stored, salt)) {
        return std::nullopt;
    }
    ParsedHash parsed;
    const std::optional<std::uint32_t> count = ReadIterations(iterations);
    // What is left after the third separator is the hash; any further '$' gives it the wrong
    // length or a non-hex digit, so FromHex refuses it.
    if (!count || !FromHex(salt, parsed.salt) || !FromHex(stored, parsed.hash)) {
        return std::nullopt;
    }
    parsed.iterations = *count;
    return parsed;
}

// Looks at every byte whatever the first difference, so timing tells nothing about the hash.
bool ConstantTimeEqual(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) {
    // In Verify both spans are kPasswordHashBytes long, so there this check never fails.
    if (a.size() != b.size()) {
        return false;
    }
    unsigned difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        difference |= static_cast<unsigned>(a[i] ^ b[i]);
    }
    return difference == 0;
}

}  // namespace

bool IsPasswordHash(std::string_view stored) {
    return ParsePasswordHash(stored).has_value();
}

std::string Pbkdf2PasswordHasher::Hash(std::string_view password) {
    std::array<std::uint8_t, kPasswordSaltBytes> salt{};
    std::array<std::uint8_t, kPasswordHashBytes> hash{};
    // On failure the empty string is returned; ParsePasswordHash finds no separator in it, so it
    // never verifies.
    if (!RandomBytes(salt) || !DeriveKey(password, salt, iterations_, hash)) {
        return {};
    }
    std::string text(kScheme);
    text += kSeparator;
    text += std::to_string(iterations_);
    text += kSeparator;
    text += ToHex(salt);
    text += kSeparator;
    text += ToHex(hash);
    return text;
}

bool Pbkdf2PasswordHasher::Verify(std::string_view password, std::string_view stored) {
    const std::optional<ParsedHash> parsed = ParsePasswordHash(stored);
    if (!parsed) {
        return false;
    }
    std::array<std::uint8_t, kPasswordHashBytes> derived{};
    if (!DeriveKey(password, parsed->salt, parsed->iterations, derived)) {
        return false;
    }
    return ConstantTimeEqual(derived, parsed->hash);
}

}  // namespace hw
