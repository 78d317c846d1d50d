// Deciphering arbitrary bytes never crashes and fails only with error 20001; enciphering the same
// bytes gives a text of codes 100 to 199 that comes back whenever every sum has three digits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "secret/crypt.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool SumsHaveThreeDigits(std::string_view text, std::int32_t offset) {
    for (char ch : text) {
        const std::int64_t sum = static_cast<unsigned char>(ch) + std::int64_t{offset};
        if (sum < 10 || sum > 999) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hw::mCrypt;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The first byte says how many of the following bytes are the key (none: the default key).
    const std::size_t keySize = input.empty() ? 0 : std::size_t{data[0]} % 24;
    const std::string_view rest = input.empty() ? input : input.substr(1);
    const std::string_view keyText = rest.substr(0, std::min(keySize, rest.size()));
    const std::string_view text = rest.substr(keyText.size());

    std::string key(keyText);
    const DecryptResult plain = DecryptText(text, key);
    Check(!key.empty());
    if (plain) {
        Check(plain.error.number == 0);
    } else {
        Check(plain.error.number == kWrongEncryptionString.number);
        Check(plain.error.description == kWrongEncryptionString.description);
    }

    std::string encryptKey(keyText);
    const std::string cipher = EncryptText(text, encryptKey);
    Check(encryptKey == key);
    Check(text.empty() == cipher.empty());
    for (char ch : cipher) {
        const int code = static_cast<unsigned char>(ch);
        Check(code >= 100 && code <= 199);
    }

    const std::int32_t offset = *KeyOffset(key);
    if (!text.empty() && SumsHaveThreeDigits(text, offset)) {
        Check(cipher.size() == (3 * text.size() + 1) / 2);
        const DecryptResult back = DecryptText(cipher, encryptKey);
        Check(back.text.has_value() && *back.text == text);
    }
    return 0;
}
