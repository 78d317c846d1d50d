#pragma once
#include <memory>

#include "platform/password_hasher.h"

namespace hw {

// Password hashing through the system's CNG (bcrypt.dll).
class Win32PasswordHasher final : public Pbkdf2PasswordHasher {
  public:
    explicit Win32PasswordHasher(std::uint32_t iterations = kPasswordHashIterations);

  protected:
    bool RandomBytes(std::span<std::uint8_t> out) override;
    bool DeriveKey(std::string_view password, std::span<const std::uint8_t> salt,
                   std::uint32_t iterations, std::span<std::uint8_t> out) override;

  private:
    struct AlgorithmCloser {
        void operator()(void* algorithm) const;
    };
    // The HMAC-SHA-256 provider, opened once; null when the system refused it.
    std::unique_ptr<void, AlgorithmCloser> hmacSha256_;
};

}  // namespace hw
