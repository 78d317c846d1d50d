#pragma once
#include "platform/password_hasher.h"

namespace hw {

// Password hashing through OpenSSL's libcrypto, for native builds and tests.
class SimPasswordHasher final : public Pbkdf2PasswordHasher {
  public:
    // Tests may pass a low count so they stay fast; the program keeps the default.
    explicit SimPasswordHasher(std::uint32_t iterations = kPasswordHashIterations)
        : Pbkdf2PasswordHasher(iterations) {}

  protected:
    bool RandomBytes(std::span<std::uint8_t> out) override;
    bool DeriveKey(std::string_view password, std::span<const std::uint8_t> salt,
                   std::uint32_t iterations, std::span<std::uint8_t> out) override;
};

}  // namespace hw
