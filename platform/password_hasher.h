#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hw {

// Salted, deliberately slow one-way hashing of passwords, so a stored password cannot be read back.
class IPasswordHasher {
  public:
    virtual ~IPasswordHasher() = default;
    // "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>" with a fresh random salt; empty when the
    // system could not hash, which the caller must never store as a password.
    [[nodiscard]] virtual std::string Hash(std::string_view password) = 0;
    // Whether password derives the hash in stored; false for any text not in hash form.
    [[nodiscard]] virtual bool Verify(std::string_view password, std::string_view stored) = 0;
};

// OWASP's current figure for PBKDF2-HMAC-SHA-256.
inline constexpr std::uint32_t kPasswordHashIterations = 600'000;
// A stored count above this is refused, so a doctored file cannot freeze the program.
inline constexpr std::uint32_t kMaxPasswordHashIterations = 10'000'000;
inline constexpr std::size_t kPasswordSaltBytes = 16;
inline constexpr std::size_t kPasswordHashBytes = 32;

// Whether stored is in the text form that Hash writes (anything else is an older plain value).
bool IsPasswordHash(std::string_view stored);

// The text form and the checks shared by every implementation; a platform supplies only PBKDF2
// and random bytes.
class Pbkdf2PasswordHasher : public IPasswordHasher {
  public:
    std::string Hash(std::string_view password) final;
    bool Verify(std::string_view password, std::string_view stored) final;

  protected:
    explicit Pbkdf2PasswordHasher(std::uint32_t iterations) : iterations_(iterations) {}
    // Fills out from the system's cryptographic random source.
    virtual bool RandomBytes(std::span<std::uint8_t> out) = 0;
    // PBKDF2 with HMAC-SHA-256 over password and salt, out.size() bytes long.
    virtual bool DeriveKey(std::string_view password, std::span<const std::uint8_t> salt,
                           std::uint32_t iterations, std::span<std::uint8_t> out) = 0;

  private:
    std::uint32_t iterations_;
};

}  // namespace hw
