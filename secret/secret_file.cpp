/*
 * Builds and reads the settings record kept enciphered on disk. For writing, SecretFileRecord
 * joins the fields, the end mark and a random filler, and SecretFileBytes enciphers that with the
 * settings-file key and wraps it in quotes. For reading, ParseSecretFile undoes the wrapping,
 * deciphers the text, cuts it at the end mark and parses the fields in order, stopping at the
 * first bad one. Both sides take their keys from ReadSecretFileKeys, which only passes keys whose
 * offset keeps every byte at three cipher digits.
 */
#include "secret/secret_file.h"

#include <cmath>
#include <limits>

#include "platform/ascii.h"
#include "secret/crypt.h"

namespace hw {

namespace {

constexpr std::int32_t kLowestUsableOffset = 10;
// 255 is the highest byte code, so 255 plus 744 still writes three digits, and 0 plus the lowest
// offset 10 writes "010".
constexpr std::int32_t kHighestUsableOffset = 999 - 255;

std::string UsableKeyOr(const ISettingsStore& settings, const std::string& app, const char* name,
                        std::string_view builtIn) {
    // The built-in key is the default handed to the store, and it also replaces a stored key that
    // fails UsableCipherKey.
    std::string key = settings.Get(app, kKeySection, name, std::string(builtIn));
    return UsableCipherKey(key) ? key : std::string(builtIn);
}

// The nearest whole number, a half going to the even neighbour, whatever the rounding mode.
int RoundHalfEven(double value) {
    // Based on floor, so negative values work too: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0
    // (floor -1, rest 0.5, and -1 is odd).
    const double down = std::floor(value);
    const double rest = value - down;
    int whole = static_cast<int>(down);
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0)) {
        ++whole;
    }
    return whole;
}

// Joins the lines (a CR, an LF or both end one) and drops every double quote.
std::string JoinedUnquoted(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char ch : bytes) {
        // The cipher characters have codes 100 to 199, so dropping CR, LF and quotes never touches
        // them.
        if (ch != '\r' && ch != '\n' && ch != '"') {
            text += ch;
        }
    }
    return text;
}

bool AllDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

// The next field up to a separator, or the rest when there is none; nullopt past the last.
std::optional<std::string_view> NextField(std::string_view& rest, bool& exhausted) {
    // Once the last field has been handed out, later calls give nothing, so a missing field reads
    // as absent rather than empty.
    if (exhausted) {
        return std::nullopt;
    }
    const std::size_t end = rest.find(kSecretFieldSeparator);
    if (end == std::string_view::npos) {
        // The remainder counts as the last field even when it is empty: "12||" yields "12" and
        // then "".
        exhausted = true;
        return rest;
    }
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end + kSecretFieldSeparator.size());
    return field;
}

}  // namespace

bool UsableCipherKey(std::string_view key) {
    const std::optional<std::int32_t> offset = mCrypt::KeyOffset(key);
    return offset && *offset >= kLowestUsableOffset && *offset <= kHighestUsableOffset;
}

SecretFileKeys ReadSecretFileKeys(const ISettingsStore& settings, const std::string& app) {
    return SecretFileKeys{
        UsableKeyOr(settings, app, kSettingsFileKeyName, kDefaultSettingsFileKey),
        UsableKeyOr(settings, app, kCipherDefaultKeyName, mCrypt::kDefaultCipherKey)};
}

std::string SecretFilePath(const ISystemInfo& system) {
    std::string folder = system.SystemDirectory();
    if (folder.empty()) {
        folder = kFallbackSystemDirectory;
    }
    // Adds the backslash only when the reported folder lacks one, so a root such as "C:\" does not
    // get two.
    if (folder.back() != '\\') {
        folder += '\\';
    }
    return folder + std::string(kSecretFileName);
}

std::string SecretFiller(IRandom& random) {
    std::string filler;
    filler.reserve(kSecretFillerLength);
    for (std::size_t i = 0; i < kSecretFillerLength; ++i) {
        // One draw is scaled by 90 and rounded to give the step above 32: a draw of 0.5 scales to
        // 45, which gives code 77.
        filler += static_cast<char>(32 + RoundHalfEven(random.Next() * 90.0));
    }
    return filler;
}

std::string SecretFileRecord(const SecretValues& values, IRandom& random) {
    std::string record = std::to_string(values.popsBlocked);
    record += kSecretFieldSeparator;
    record += values.adultFilterWord;
    record += kSecretFieldSeparator;
    record += values.password;
    record += kSecretEndMark;
    record += SecretFiller(random);
    return record;
}

std::string SecretFileBytes(std::string_view record, const SecretFileKeys& keys) {
    // A copy is needed because EncryptText writes the default key into its key argument when that
    // key is empty, and keys is const.
    std::string key = keys.settingsFile;
    const std::string cipher = mCrypt::EncryptText(record, key, keys.cipherDefault);
    std::string bytes;
    bytes.reserve(cipher.size() + 4);
    bytes += '"';
    bytes += cipher;
    // The cipher text goes in quotes followed by CRLF; the reader strips both again.
    bytes += "\"\r\n";
    return bytes;
}

std::optional<bool> ParseSecretTruth(std::string_view text) {
    const std::string word = LowerAscii(text);
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    std::string_view number = text;
    // Only the number form skips the sign; the two words are matched against the whole text.
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        number.remove_prefix(1);
    }
    const std::size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : number.substr(point + 1);
    // "5", "5.", ".5" and "5.25" are numbers; "", "." and "5.x" are not.
    const bool wholeOk = whole.empty() || AllDigits(whole);
    const bool fractionOk = fraction.empty() || AllDigits(fraction);
    if (!wholeOk || !fractionOk || (whole.empty() && fraction.empty())) {
        return std::nullopt;
    }
    // Any nonzero digit makes the value true: "-0.0" is false and "0.5" is true.
    return whole.find_first_not_of('0') != std::string_view::npos ||
           fraction.find_first_not_of('0') != std::string_view::npos;
}

std::optional<std::int32_t> ParseSecretTotal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    // The magnitude may reach one past the int32 maximum so that "-2147483648" parses;
    // "2147483648" without a sign fails at the last check.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    if (!AllDigits(text)) {
        return std::nullopt;
    }
    constexpr long long kLimit = std::numeric_limits<std::int32_t>::max();
    long long value = 0;
    for (char ch : text) {
        value = value * 10 + (ch - '0');
        // Stops early on long runs of digits, which keeps the long long from overflowing.
        if (value > kLimit + 1) {
            return std::nullopt;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

SecretFileContents ParseSecretFile(const std::optional<std::string>& bytes,
                                   const SecretFileKeys& keys) {
    SecretFileContents contents;
    if (!bytes) {
        return contents;
    }
    std::string key = keys.settingsFile;
    const mCrypt::DecryptResult plain =
        mCrypt::DecryptText(JoinedUnquoted(*bytes), key, keys.cipherDefault);
    if (!plain) {
        return contents;
    }
    // Everything from the end mark on, which is the filler, is ignored.
    const std::size_t end = plain.text->find(kSecretEndMark);
    if (end == std::string::npos) {
        return contents;
    }
    std::string_view rest = std::string_view(*plain.text).substr(0, end);
    bool exhausted = false;

    const std::optional<std::string_view> total = NextField(rest, exhausted);
    contents.popsBlocked = total ? ParseSecretTotal(*total) : std::nullopt;
    if (!contents.popsBlocked) {
        return contents;
    }
    const std::optional<std::string_view> state = NextField(rest, exhausted);
    contents.adultFilterOn = state ? ParseSecretTruth(*state) : std::nullopt;
    if (!contents.adultFilterOn) {
        return contents;
    }
    // The password is the text up to the next separator or the end mark, and it may be empty.
    if (const std::optional<std::string_view> password = NextField(rest, exhausted)) {
        contents.password = std::string(*password);
    }
    return contents;
}

}  // namespace hw
