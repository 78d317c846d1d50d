#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's own reversible text cipher: a key offset added to every ANSI code, the sums
// written as three-digit groups and packed two digits to a character of code 100 to 199.
namespace hw::mCrypt {

// Used when the caller's key is empty; the settings layer may hand in another one.
inline constexpr std::string_view kDefaultCipherKey = "GreyHarrier";

struct CipherError {
    int number = 0;
    std::string_view description;
};

// Every failure of DecryptText is reported as this one error.
inline constexpr CipherError kWrongEncryptionString{20001,
                                                    "You have entered the wrong encryption string"};

struct DecryptResult {
    std::optional<std::string> text;  // absent on failure
    CipherError error;                // kWrongEncryptionString when text is absent
    explicit operator bool() const noexcept { return text.has_value(); }
};

// The key schedule's offset; empty for an empty key or one whose offset passes 32 bits.
std::optional<std::int32_t> KeyOffset(std::string_view key);

// An empty key is replaced by defaultKey in the caller's variable, even when the call then fails.
// Returns the empty text on every failure (the empty text itself cannot be enciphered).
std::string EncryptText(std::string_view text, std::string& key,
                        std::string_view defaultKey = kDefaultCipherKey);

DecryptResult DecryptText(std::string_view text, std::string& key,
                          std::string_view defaultKey = kDefaultCipherKey);

// Removes every space from text and returns what is left.
std::string StripSpaces(std::string& text);

}  // namespace hw::mCrypt
