// Reads arbitrary bytes as the enciphered settings file, both as they come and enciphered as the
// plain record, and checks that fields are only ever kept in file order; a password written
// through the record comes back up to its first separator or end mark.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/lcg_random.h"
#include "secret/secret_file.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RequireInOrder(const hw::SecretFileContents& contents) {
    Require(!contents.adultFilterOn || contents.popsBlocked);
    Require(!contents.password || contents.adultFilterOn);
    Require(contents.Complete() == contents.password.has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const hw::SecretFileKeys keys{std::string(hw::kDefaultSettingsFileKey), "GreyHarrier"};

    RequireInOrder(hw::ParseSecretFile(input, keys));
    const hw::SecretFileContents record =
        hw::ParseSecretFile(hw::SecretFileBytes(input, keys), keys);
    RequireInOrder(record);
    Require(!input.empty() || !record.popsBlocked);

    hw::LcgRandom random;
    random.Seed(static_cast<double>(size));
    const std::string bytes =
        hw::SecretFileBytes(hw::SecretFileRecord({-42, "True", input}, random), keys);
    const hw::SecretFileContents back = hw::ParseSecretFile(bytes, keys);
    Require(back.Complete() && back.popsBlocked == -42 && back.adultFilterOn == true);
    std::string_view expected(input);
    expected = expected.substr(0, expected.find(hw::kSecretEndMark));
    expected = expected.substr(0, expected.find(hw::kSecretFieldSeparator));
    Require(*back.password == expected);
    return 0;
}
