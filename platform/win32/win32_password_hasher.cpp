#include "platform/win32/win32_password_hasher.h"

#include <windows.h>
// bcrypt.h needs the types of windows.h first.
#include <bcrypt.h>

#include <limits>

namespace hw {
namespace {

constexpr ULONG kMaxBufferBytes = std::numeric_limits<ULONG>::max();

PUCHAR InputBytes(const void* bytes) {
    // CNG takes its inputs through non-const pointers but only reads them.
    return static_cast<PUCHAR>(const_cast<void*>(bytes));
}

}  // namespace

void Win32PasswordHasher::AlgorithmCloser::operator()(void* algorithm) const {
    BCryptCloseAlgorithmProvider(static_cast<BCRYPT_ALG_HANDLE>(algorithm), 0);
}

Win32PasswordHasher::Win32PasswordHasher(std::uint32_t iterations)
    : Pbkdf2PasswordHasher(iterations) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                   BCRYPT_ALG_HANDLE_HMAC_FLAG))) {
        hmacSha256_.reset(algorithm);
    }
}

bool Win32PasswordHasher::RandomBytes(std::span<std::uint8_t> out) {
    if (out.size() > kMaxBufferBytes) {
        return false;
    }
    return BCRYPT_SUCCESS(BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(out.size()),
                                          BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

bool Win32PasswordHasher::DeriveKey(std::string_view password, std::span<const std::uint8_t> salt,
                                    std::uint32_t iterations, std::span<std::uint8_t> out) {
    if (!hmacSha256_ || iterations == 0 || password.size() > kMaxBufferBytes ||
        salt.size() > kMaxBufferBytes || out.size() > kMaxBufferBytes) {
        return false;
    }
    // HMAC pads a short key with zero bytes, so one zero byte derives exactly what an empty
    // password does, without handing CNG a zero-length key.
    static constexpr char kZeroByte = '\0';
    const std::string_view key = password.empty() ? std::string_view(&kZeroByte, 1) : password;
    return BCRYPT_SUCCESS(BCryptDeriveKeyPBKDF2(
        static_cast<BCRYPT_ALG_HANDLE>(hmacSha256_.get()), InputBytes(key.data()),
        static_cast<ULONG>(key.size()), InputBytes(salt.data()), static_cast<ULONG>(salt.size()),
        iterations, out.data(), static_cast<ULONG>(out.size()), 0));
}

}  // namespace hw
