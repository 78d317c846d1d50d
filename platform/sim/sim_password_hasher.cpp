/*
 * Implements the hasher's two primitives with OpenSSL: random bytes from RAND_bytes and key
 * derivation by PBKDF2 with HMAC-SHA-256.
 */
#include "platform/sim/sim_password_hasher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>

namespace hw {

bool SimPasswordHasher::RandomBytes(std::span<std::uint8_t> out) {
    // OpenSSL takes int lengths, so anything longer is refused instead of being cast.
    if (out.size() > INT_MAX) {
        return false;
    }
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

bool SimPasswordHasher::DeriveKey(std::string_view password, std::span<const std::uint8_t> salt,
                                  std::uint32_t iterations, std::span<std::uint8_t> out) {
    // Zero iterations or any size beyond int is refused before OpenSSL is called.
    if (password.size() > INT_MAX || salt.size() > INT_MAX || out.size() > INT_MAX ||
        iterations == 0 || iterations > INT_MAX) {
        return false;
    }
    return PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                             static_cast<int>(salt.size()), static_cast<int>(iterations),
                             EVP_sha256(), static_cast<int>(out.size()), out.data()) == 1;
}

}  // namespace hw
