/*
 * Pins down the stored password text and checks it. The text has four fields separated by $: the
 * scheme name, the decimal iteration count, 32 hex digits of salt and 64 hex digits of derived
 * key, which is the 32-byte size of a SHA-256 output. IsPasswordHash rejects any other text, and
 * Verify accepts only the password that was hashed. SimPasswordHasher takes an iteration count so
 * the tests stay quick, while verification uses the count written in the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/password_hasher.h"
#include "platform/sim/sim_password_hasher.h"

namespace hw {
namespace {

// Far below the default, which DefaultIsSlowEnough expects to be at least 100000.
constexpr std::uint32_t kFastIterations = 1000;

// This splits on every $ with no limit, so x$y gives {x, y}, a$$b keeps an empty middle field and
// a trailing $ adds an empty last field.
std::vector<std::string> Fields(const std::string& stored) {
    std::vector<std::string> fields(1);
    for (char ch : stored) {
        if (ch == '$') {
            fields.emplace_back();
        } else {
            fields.back() += ch;
        }
    }
    return fields;
}

TEST(PasswordHasher, HashVerifiesOnlyItsOwnPassword) {
    SimPasswordHasher hasher(kFastIterations);
    const std::string stored = hasher.Hash("opensesame");
    ASSERT_TRUE(IsPasswordHash(stored)) << stored;
    EXPECT_TRUE(hasher.Verify("opensesame", stored));
    // Each wrong candidate is the empty text or differs from the password by one character, a
    // trailing space or letter case.
    for (const char* wrong : {"", "opensesam", "opensesame ", "OPENSESAME", "x"}) {
        EXPECT_FALSE(hasher.Verify(wrong, stored)) << wrong;
    }
}

// The bar in the password must not appear anywhere in the stored text.
TEST(PasswordHasher, TextFormHasFourFieldsAndNoBar) {
    SimPasswordHasher hasher(kFastIterations);
    const std::string stored = hasher.Hash("pass|word");
    EXPECT_EQ(stored.find('|'), std::string::npos);
    const std::vector<std::string> fields = Fields(stored);
    ASSERT_EQ(fields.size(), 4u) << stored;
    EXPECT_EQ(fields[0], "pbkdf2-sha256");
    EXPECT_EQ(fields[1], "1000");
    EXPECT_EQ(fields[2].size(), 32u);
    EXPECT_EQ(fields[3].size(), 64u);
}

// Two hashes of the same password differ only because each draws its own salt, yet both still
// verify.
TEST(PasswordHasher, EachHashHasItsOwnSalt) {
    SimPasswordHasher hasher(kFastIterations);
    const std::string first = hasher.Hash("same");
    const std::string second = hasher.Hash("same");
    EXPECT_NE(Fields(first)[2], Fields(second)[2]);
    EXPECT_NE(first, second);
    EXPECT_TRUE(hasher.Verify("same", first));
    EXPECT_TRUE(hasher.Verify("same", second));
}

TEST(PasswordHasher, DefaultIsSlowEnough) {
    SimPasswordHasher hasher;
    const std::string stored = hasher.Hash("slow");
    EXPECT_GE(std::stoul(Fields(stored)[1]), 100'000u);
    EXPECT_TRUE(hasher.Verify("slow", stored));
}

// Derived independently with another PBKDF2-HMAC-SHA-256 implementation, salt "0123456789abcdef".
TEST(PasswordHasher, VerifiesStandardDerivations) {
    // The prefix holds the scheme, the count 1000 and the salt in hex. The expected keys follow as
    // 64 hex digits.
    SimPasswordHasher hasher(kFastIterations);
    const std::string prefix = "pbkdf2-sha256$1000$30313233343536373839616263646566$";
    const std::string password =
        prefix + "8514638175a45bc45eb1f22f04ff7d27f4f8be480498c455ff4b494ce8d1e7d2";
    const std::string empty =
        prefix + "d52a3016f73233c5a658a1399b0d6613a4b35a14eb424235a332df163429bd8e";
    EXPECT_TRUE(hasher.Verify("password", password));
    EXPECT_FALSE(hasher.Verify("Password", password));
    EXPECT_TRUE(hasher.Verify("", empty));
    // The count is read from the text, not taken from the hasher.
    EXPECT_TRUE(SimPasswordHasher(50).Verify("password", password));
}

// Each text breaks one rule: scheme spelled differently, count empty, zero, with a leading zero,
// negative or above ten million, salt or key two digits short, key two digits long, a fifth field,
// upper-case hex, or a non-hex digit.
TEST(PasswordHasher, OtherTextsAreNotInHashForm) {
    const std::string salt = "30313233343536373839616263646566";
    const std::string hash = "8514638175a45bc45eb1f22f04ff7d27f4f8be480498c455ff4b494ce8d1e7d2";
    const std::vector<std::string> notHashes = {
        "",
        "secret",  // a plain password of an older version
        "a$b$c$d",
        "pbkdf2-sha1$1000$" + salt + "$" + hash,  // another scheme
        "PBKDF2-SHA256$1000$" + salt + "$" + hash,
        "pbkdf2-sha256$$" + salt + "$" + hash,  // no count
        "pbkdf2-sha256$0$" + salt + "$" + hash,
        "pbkdf2-sha256$01000$" + salt + "$" + hash,  // not written like this
        "pbkdf2-sha256$-1000$" + salt + "$" + hash,
        "pbkdf2-sha256$10000001$" + salt + "$" + hash,  // would freeze the program
        "pbkdf2-sha256$1000$" + salt.substr(2) + "$" + hash,
        "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(2),
        "pbkdf2-sha256$1000$" + salt + "$" + hash + "00",
        "pbkdf2-sha256$1000$" + salt + "$" + hash + "$",
        "pbkdf2-sha256$1000$" + salt +
            "$8514638175A45BC45EB1F22F04FF7D27F4F8BE480498C455FF4B494CE8D1E7D2",
        "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(0, 63) + "g",
    };
    SimPasswordHasher hasher(kFastIterations);
    for (const std::string& text : notHashes) {
        EXPECT_FALSE(IsPasswordHash(text)) << text;
        EXPECT_FALSE(hasher.Verify("password", text)) << text;
        // A text not in hash form never verifies, even when it is typed as its own password, so a
        // plain stored password like secret is not accepted by typing it.
        EXPECT_FALSE(hasher.Verify(text, text)) << text;
    }
    EXPECT_TRUE(IsPasswordHash("pbkdf2-sha256$1000$" + salt + "$" + hash));
    // Ten million is still accepted, so the upper bound on the count includes it.
    EXPECT_TRUE(IsPasswordHash("pbkdf2-sha256$10000000$" + salt + "$" + hash));
}

}  // namespace
}  // namespace hw
