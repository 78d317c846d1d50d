#include "secret/crypt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace hw::mCrypt {
namespace {

std::string Bytes(std::initializer_list<int> codes) {
    std::string text;
    for (int code : codes) {
        text += static_cast<char>(static_cast<unsigned char>(code));
    }
    return text;
}

std::string Encrypt(std::string_view text, std::string key) {
    return EncryptText(text, key);
}

DecryptResult Decrypt(std::string_view text, std::string key) {
    return DecryptText(text, key);
}

void ExpectWrongEncryptionString(const DecryptResult& result) {
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.text.has_value());
    EXPECT_EQ(result.error.number, 20001);
    EXPECT_EQ(result.error.description, "You have entered the wrong encryption string");
}

void ExpectCipherCodes(const std::string& cipher) {
    for (char ch : cipher) {
        const int code = static_cast<unsigned char>(ch);
        ASSERT_GE(code, 100);
        ASSERT_LE(code, 199);
    }
}

// Offsets worked out by hand from the key schedule.
TEST(KeyOffset, FollowsTheScheduleForKnownKeys) {
    struct Case {
        std::string key;
        std::int32_t offset;
    };
    const std::vector<Case> cases = {
        {"A", 65},                 // one character: its own code
        {"AA", 65},                // equal codes: take off once, then add once
        {"BA", 1},                 // falling code: taken off once, the second would go below 0
        {"AB", 197},               // rising code from a small offset: added twice
        {"ABB", 197},              // equal codes with offset 197: all four tests apply
        {"GreyHarrier", 310},      // the default key
        {"QMTLanternHoist", 418},  // the settings file's key
        {Bytes({0}), 0},           // a NUL key character is a code like any other
        {Bytes({255, 255}), 255},  // codes above 127 are not negative
        {Bytes({1, 255}), 511},
        {Bytes({1, 2, 254, 255}), 768},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyOffset(c.key), c.offset) << c.key;
    }
    EXPECT_EQ(KeyOffset(""), std::nullopt);
}

TEST(KeyOffset, FailsWhereThirtyTwoBitsEnd) {
    // Each run of codes 0..255 adds 1 + 2 + ... + 255 once the offset is large (the first adds 2
    // more), so 65,793 runs reach 2,147,483,522; then 1..15 add 120 and 16 passes 2^31 - 1.
    std::string run;
    for (int code = 0; code < 256; ++code) {
        run += static_cast<char>(static_cast<unsigned char>(code));
    }
    std::string key;
    key.reserve(65'794 * run.size());
    for (int i = 0; i < 65'793; ++i) {
        key += run;
    }
    for (int code = 0; code <= 15; ++code) {
        key += static_cast<char>(code);
    }
    EXPECT_EQ(KeyOffset(key), 2'147'483'642);

    key += static_cast<char>(16);
    EXPECT_EQ(KeyOffset(key), std::nullopt);
    std::string encryptKey = key;
    EXPECT_EQ(EncryptText("abc", encryptKey), "");
    std::string decryptKey = key;
    ExpectWrongEncryptionString(DecryptText(Bytes({137, 105}), decryptKey));
}

TEST(EncryptText, KnownCipherTexts) {
    // 'A' + 310 = 375: pieces "37", "5".
    EXPECT_EQ(Encrypt("A", "GreyHarrier"), Bytes({137, 105}));
    // Key offset 0: sums below 100 are written with a leading zero, "065066".
    EXPECT_EQ(Encrypt("AB", Bytes({0})), Bytes({106, 150, 166}));
    // "(" + 65 = 105: the digit string "130105" ends in the piece "05".
    EXPECT_EQ(Encrypt("A(", "A"), Bytes({113, 101, 105}));
}

TEST(EncryptText, SizeFollowsThreeDigitsPerCharacter) {
    const std::vector<std::pair<std::string, std::size_t>> sizes = {
        {"a", 2}, {"ab", 3}, {"abc", 5}, {"abcd", 6}, {std::string(1000, 'x'), 1500}};
    for (const auto& [text, size] : sizes) {
        const std::string cipher = Encrypt(text, "");
        EXPECT_EQ(cipher.size(), size) << text.size();
        ExpectCipherCodes(cipher);
    }
}

TEST(EncryptText, EmptyTextIsAFailure) {
    std::string key;
    EXPECT_EQ(EncryptText("", key), "");
    EXPECT_EQ(key, "GreyHarrier");
}

TEST(CipherKey, EmptyKeyBecomesTheDefaultInTheCallersVariable) {
    std::string key;
    const std::string cipher = EncryptText("secret", key);
    EXPECT_EQ(key, "GreyHarrier");
    EXPECT_EQ(cipher, Encrypt("secret", "GreyHarrier"));

    std::string decryptKey;
    const DecryptResult plain = DecryptText(cipher, decryptKey);
    EXPECT_EQ(decryptKey, "GreyHarrier");
    EXPECT_EQ(plain.text, "secret");

    // The settings layer may hand in another default.
    std::string overridden;
    EXPECT_EQ(EncryptText("secret", overridden, "A"), Encrypt("secret", "A"));
    EXPECT_EQ(overridden, "A");

    // Written back even when the call then fails.
    std::string failing;
    ExpectWrongEncryptionString(DecryptText("", failing));
    EXPECT_EQ(failing, "GreyHarrier");

    // No key at all cannot be scheduled.
    std::string none;
    EXPECT_EQ(EncryptText("secret", none, ""), "");
    ExpectWrongEncryptionString(DecryptText(Bytes({137, 105}), none, ""));
}

// Every ANSI code whose sum stays in 10..999 comes back, alone, last of an even-length text
// (where the last piece may carry a leading zero) and within one long text.
TEST(CipherRoundTrip, EveryCodeWhoseSumHasThreeDigits) {
    const std::vector<std::string> keys = {"A", "GreyHarrier", "QMTLanternHoist", Bytes({0}),
                                           Bytes({1, 2, 254, 255})};
    for (const std::string& key : keys) {
        const std::int32_t offset = *KeyOffset(key);
        std::string all;
        for (int code = 0; code < 256; ++code) {
            if (code + offset < 10 || code + offset > 999) {
                continue;
            }
            const char ch = static_cast<char>(static_cast<unsigned char>(code));
            all += ch;
            for (const std::string& text :
                 {std::string(1, ch), std::string{'x', ch}, std::string{ch, ch, ch}}) {
                const std::string cipher = Encrypt(text, key);
                ExpectCipherCodes(cipher);
                ASSERT_EQ(Decrypt(cipher, key).text, text)
                    << "key offset " << offset << " code " << code;
            }
        }
        EXPECT_EQ(Decrypt(Encrypt(all, key), key).text, all) << "key offset " << offset;
    }
}

TEST(CipherRoundTrip, RestoresTheLeadingZeroOfTheLastPiece) {
    // "qei" gives "13" "01" and a last "5": "13015", which must become "130105".
    EXPECT_EQ(Decrypt(Bytes({113, 101, 105}), "A").text, "A(");
    EXPECT_EQ(Decrypt(Bytes({113, 101, 100}), "A").text, Bytes({65, 35}));  // "130100"
}

TEST(CipherRoundTrip, SumsOutsideThreeDigitsDoNotComeBack) {
    const std::string lowKey = Bytes({0});                // offset 0
    const std::string highKey = Bytes({1, 2, 254, 255});  // offset 768
    std::vector<std::pair<std::string, int>> outside;
    for (int code = 0; code < 10; ++code) {
        outside.emplace_back(lowKey, code);
    }
    for (int code = 232; code < 256; ++code) {
        outside.emplace_back(highKey, code);
    }
    for (const auto& [key, code] : outside) {
        const std::string text =
            std::string(1, static_cast<char>(static_cast<unsigned char>(code))) + "ab";
        const DecryptResult back = Decrypt(Encrypt(text, key), key);
        EXPECT_NE(back.text, std::optional<std::string>(text)) << code;
    }
}

TEST(DecryptText, EveryFailureIsTheWrongEncryptionString) {
    const std::string validLast = Encrypt("abcd", "A");
    struct Case {
        const char* what;
        std::string cipher;
        std::string key;
    };
    const std::vector<Case> cases = {
        {"empty text", "", "A"},
        {"one character, lowest code", Bytes({100}), "A"},
        {"one character, highest code", Bytes({199}), "A"},
        {"code below 100 before the last", Bytes({99, 100, 100}), "A"},
        {"space before the last", Bytes({32, 150, 100}), "A"},
        {"code below 100 as the last", Bytes({113, 101, 99}), "A"},
        {"code 0 as the last", validLast.substr(0, 5) + Bytes({0}), "A"},
        {"group above 255 once the offset is taken", Bytes({199, 109}), "A"},  // 999 - 65
        {"group below 0 once the offset is taken", Bytes({101, 100}), "A"},    // 10 - 65
        {"another key's cipher text", Encrypt("abc", "A"), "GreyHarrier"},     // 162 - 310
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectWrongEncryptionString(Decrypt(c.cipher, c.key));
    }
}

TEST(DecryptText, TruncatedCipherTextNeverReadsOutOfBounds) {
    const std::string text = "1234||True||pwd[|]filler";
    const std::string cipher = Encrypt(text, "QMTLanternHoist");
    for (std::size_t size = 0; size < cipher.size(); ++size) {
        const DecryptResult result = Decrypt(cipher.substr(0, size), "QMTLanternHoist");
        if (result) {
            EXPECT_NE(result.text, text);
        } else {
            EXPECT_EQ(result.error.number, 20001);
        }
    }
}

TEST(StripSpaces, RemovesEverySpaceInPlace) {
    std::string text = " 1 23  4 ";
    EXPECT_EQ(StripSpaces(text), "1234");
    EXPECT_EQ(text, "1234");
}

}  // namespace
}  // namespace hw::mCrypt
