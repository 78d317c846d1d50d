#pragma once
// The enciphered settings file: the total blocked, the adult filter's word and the adult
// password, in one enciphered record with a random filler, kept in the system directory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/sysinfo.h"

namespace hw {

inline constexpr std::string_view kSecretFileName = "qzntlx32.dll";
// Used when the system does not report its directory.
inline constexpr std::string_view kFallbackSystemDirectory = "C:\\WINDOWS";
inline constexpr std::size_t kSecretFillerLength = 251;
inline constexpr std::string_view kSecretFieldSeparator = "||";
inline constexpr std::string_view kSecretEndMark = "[|]";

// Where the two cipher keys live in the settings store, with their built-in values.
inline constexpr const char* kKeySection = "Security";
inline constexpr const char* kSettingsFileKeyName = "SettingsFileKey";
inline constexpr const char* kCipherDefaultKeyName = "CipherDefaultKey";
inline constexpr std::string_view kDefaultSettingsFileKey = "QMTLanternHoist";

struct SecretFileKeys {
    std::string settingsFile;   // enciphers the record
    std::string cipherDefault;  // stands in for an empty key
};

// A key is usable when every ANSI code plus its offset writes exactly three digits (10 to 999),
// so every record comes back through the cipher.
bool UsableCipherKey(std::string_view key);
// The keys from the settings store; a missing or unusable stored key gives the built-in one.
SecretFileKeys ReadSecretFileKeys(const ISettingsStore& settings, const std::string& app);

// The system directory (or the fallback), a "\" and the file name.
std::string SecretFilePath(const ISystemInfo& system);

// The values the record carries, as they stand in memory.
struct SecretValues {
    long long popsBlocked = 0;
    std::string adultFilterWord;  // unchanged, "True" or "false" alike
    std::string password;         // the stored form; empty means no lock
};

// 251 characters of codes 32 to 122, each from one draw of the process-wide generator.
std::string SecretFiller(IRandom& random);
// total "||" word "||" password "[|]" filler.
std::string SecretFileRecord(const SecretValues& values, IRandom& random);
// The file's bytes: the enciphered record as one quoted line. An empty cipher text (the record
// could not be enciphered) leaves just the two quotes, which the next read treats as unreadable.
std::string SecretFileBytes(std::string_view record, const SecretFileKeys& keys);

// The fields read before the first failure, in file order; a field is absent from the one that
// failed on.
struct SecretFileContents {
    std::optional<std::int32_t> popsBlocked;
    std::optional<bool> adultFilterOn;
    std::optional<std::string> password;
    // Whether every field was read; otherwise the file is to be rewritten.
    bool Complete() const { return password.has_value(); }
};

// Reads the file's bytes (nullopt: missing or unreadable). Never fails in any other way.
SecretFileContents ParseSecretFile(const std::optional<std::string>& bytes,
                                   const SecretFileKeys& keys);

// A stored truth value: "true" or "false" in any case, or a number (zero is false).
std::optional<bool> ParseSecretTruth(std::string_view text);
// A 32-bit signed decimal number: an optional sign and digits, nothing else.
std::optional<std::int32_t> ParseSecretTotal(std::string_view text);

}  // namespace hw
