/*
 * Tests the settings file that stores a blocked-popup total, an adult-filter state and a password
 * as one enciphered record. SecretFileRecord joins the fields with "||", then adds the "[|]" end
 * mark and 251 filler characters drawn from an IRandom. SecretFileBytes enciphers a record with
 * SecretFileKeys and wraps it as one quoted CRLF line, and ParseSecretFile reverses this, filling
 * only the fields it could read. Further tests pin down the number and truth-word parsers, the
 * file path, and which keys read from settings are accepted.
 */
#include "secret/secret_file.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/sim_platform.h"
#include "secret/crypt.h"

namespace hw {
namespace {

// Hands out the given numbers in turn, then zeros.
class ScriptedRandom final : public IRandom {
  public:
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
    // Past the script it returns 0.0, so in the filler test the 245 draws after the six given all
    // become code 32.
    double Next() override { return next_ < values_.size() ? values_[next_++] : 0.0; }
    void Seed(double) override {}

  private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

const SecretFileKeys kKeys{std::string(kDefaultSettingsFileKey),
                           std::string(mCrypt::kDefaultCipherKey)};

// The file's bytes for a plain record, enciphered with the built-in key.
std::string FileOf(const std::string& record) {
    return SecretFileBytes(record, kKeys);
}

TEST(SecretFile, RecordHoldsTheFieldsInOrderThenTheEndMarkAndTheFiller) {
    LcgRandom random;
    const std::string record = SecretFileRecord({-17, "True", "pbkdf2-x"}, random);
    const std::string head = "-17||True||pbkdf2-x[|]";
    // The head is 22 characters, so with the 251 filler characters the record is 273 long.
    ASSERT_EQ(record.size(), head.size() + 251);
    EXPECT_EQ(record.substr(0, head.size()), head);
    const std::string filler = record.substr(head.size());
    for (char ch : filler) {
        // Cast through unsigned char so a byte above 127 cannot read as negative. Every filler
        // code must lie from 32 to 122.
        const int code = static_cast<unsigned char>(ch);
        EXPECT_TRUE(code >= 32 && code <= 122) << code;
    }
    // A fresh filler at every write, from the one generator.
    EXPECT_NE(SecretFiller(random), filler);
}

TEST(SecretFile, FillerRoundsEachDrawToTheNearestCodeAndHalvesToEven) {
    // 0.25 * 90 = 22.5 -> 22, 0.75 * 90 = 67.5 -> 68, 11.25 -> 11, 33.75 -> 34.
    ScriptedRandom random({0.0, 0.25, 0.75, 0.125, 0.375, 0.99999999});
    const std::string filler = SecretFiller(random);
    ASSERT_EQ(filler.size(), 251u);
    // The last draw, 0.99999999, gives 89.9999991 and rounds to 90, the top code 122.
    EXPECT_EQ(filler.substr(0, 6), std::string({32, 32 + 22, 32 + 68, 32 + 11, 32 + 34, 122}));
}

TEST(SecretFile, FileIsOneQuotedLineThatReadsBack) {
    LcgRandom random;
    const std::string bytes = FileOf(SecretFileRecord({1234, "false", "pw"}, random));
    ASSERT_GE(bytes.size(), 4u);
    // A quote at the front, a quote and CRLF at the end, and no CR or LF anywhere before that
    // final pair.
    EXPECT_EQ(bytes.front(), '"');
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\"\r\n");
    EXPECT_EQ(bytes.find_first_of("\r\n"), bytes.size() - 2);

    const SecretFileContents contents = ParseSecretFile(bytes, kKeys);
    EXPECT_TRUE(contents.Complete());
    EXPECT_EQ(contents.popsBlocked, 1234);
    EXPECT_EQ(contents.adultFilterOn, false);
    EXPECT_EQ(contents.password, "pw");
}

// An absent bytes value means no file was given, and an absent field means it could not be read.
struct ReadCase {
    const char* what;
    std::optional<std::string> bytes;
    std::optional<std::int32_t> total;
    std::optional<bool> on;
    std::optional<std::string> password;
};

TEST(SecretFile, EachDamageKeepsTheFieldsReadBeforeIt) {
    const std::string good = FileOf("5||true||secret[|]filler");
    // Drops the opening quote and the closing quote with its CRLF, leaving only the cipher text.
    const std::string cipher = good.substr(1, good.size() - 4);
    // The same cipher text spread over three lines with CRLF and bare LF breaks must still read in
    // full, as the "several lines" case expects.
    const std::string onSeveralLines =
        "\"" + cipher.substr(0, 7) + "\r\n" + cipher.substr(7, 9) + "\n" + cipher.substr(16) + "\"";
    // Fields read left to right, and the first one that fails ends the read while keeping the
    // earlier fields: "7||yes||secret" keeps only 7. A wrong key or missing end mark reads
    // nothing. Extra fields are ignored, and the first end mark closes the record.
    const std::vector<ReadCase> cases = {
        {"missing file", std::nullopt, {}, {}, {}},
        {"two double quotes", "\"\"\r\n", {}, {}, {}},
        {"random bytes", std::string("\x01\xff\x7f garbage \x00\x10", 14), {}, {}, {}},
        {"truncated cipher text", good.substr(0, 9) + "\"\r\n", {}, {}, {}},
        {"other key",
         SecretFileBytes("5||true||secret[|]", {"Kestrel", "GreyHarrier"}),
         {},
         {},
         {}},
        {"no end mark", FileOf("5||true||secret"), {}, {}, {}},
        {"non-number total", FileOf("5x||true||secret[|]"), {}, {}, {}},
        {"total past 32 bits", FileOf("2147483648||true||secret[|]"), {}, {}, {}},
        {"state neither word nor number", FileOf("7||yes||secret[|]"), 7, {}, {}},
        {"state missing", FileOf("7[|]"), 7, {}, {}},
        {"password missing", FileOf("-3||TRUE[|]"), -3, true, {}},
        {"several lines", onSeveralLines, 5, true, "secret"},
        {"numbers as state", FileOf("0||-2.5||[|]"), 0, true, ""},
        {"zero as state", FileOf("+9||0.00||a b[|]"), 9, false, "a b"},
        {"extra fields", FileOf("1||False||pw||more[|]"), 1, false, "pw"},
        {"first end mark counts", FileOf("1||false||p[|]w[|]"), 1, false, "p"},
    };
    for (const ReadCase& c : cases) {
        const SecretFileContents contents = ParseSecretFile(c.bytes, kKeys);
        EXPECT_EQ(contents.popsBlocked, c.total) << c.what;
        EXPECT_EQ(contents.adultFilterOn, c.on) << c.what;
        EXPECT_EQ(contents.password, c.password) << c.what;
        // Complete follows the password alone, which is read last and so only when the other two
        // were.
        EXPECT_EQ(contents.Complete(), c.password.has_value()) << c.what;
    }
}

TEST(SecretFile, TotalLimitsAndTruthWords) {
    EXPECT_EQ(ParseSecretTotal("2147483647"), 2147483647);
    EXPECT_EQ(ParseSecretTotal("-2147483648"), -2147483647 - 1);
    // Anything outside the signed 32-bit range is rejected, as are a lone sign, spaces, hex and a
    // decimal point.
    for (const char* bad : {"", "-", "+", "2147483648", "-2147483649", " 5", "5 ", "0x5", "1.0",
                            "99999999999999999999"}) {
        EXPECT_FALSE(ParseSecretTotal(bad).has_value()) << bad;
    }
    EXPECT_EQ(ParseSecretTruth("tRuE"), true);
    EXPECT_EQ(ParseSecretTruth("FALSE"), false);
    // Besides true and false in any case, a plain decimal counts, with zero as false and any other
    // value as true.
    EXPECT_EQ(ParseSecretTruth(".5"), true);
    EXPECT_EQ(ParseSecretTruth("-0"), false);
    for (const char* bad : {"", ".", "-", "yes", "1e3", "0x1", " 1", "true ", "1.2.3"}) {
        EXPECT_FALSE(ParseSecretTruth(bad).has_value()) << bad;
    }
}

TEST(SecretFile, PathIsInTheSystemDirectoryOrTheWindowsFolder) {
    sim::SimSystemInfo system;
    EXPECT_EQ(SecretFilePath(system), "C:\\WINDOWS\\system32\\qzntlx32.dll");
    // With no system directory, the path falls back to the Windows folder.
    system.systemDirectory.clear();
    EXPECT_EQ(SecretFilePath(system), "C:\\WINDOWS\\qzntlx32.dll");
}

TEST(SecretFile, KeysComeFromSettingsUnlessUnusable) {
    sim::SimSettingsStore settings;
    SecretFileKeys keys = ReadSecretFileKeys(settings, "Hushwing");
    EXPECT_EQ(keys.settingsFile, "QMTLanternHoist");
    EXPECT_EQ(keys.cipherDefault, "GreyHarrier");

    settings.Save("Hushwing", "Security", "SettingsFileKey", "Kestrel");
    settings.Save("Hushwing", "Security", "CipherDefaultKey", "A");  // offset 65
    keys = ReadSecretFileKeys(settings, "Hushwing");
    EXPECT_EQ(keys.settingsFile, "Kestrel");
    EXPECT_EQ(keys.cipherDefault, "A");

    // Offsets 5, 864 and none: some codes would not come back through the cipher.
    for (const char* unusable : {"\x05", "aeimquy", ""}) {
        settings.Save("Hushwing", "Security", "SettingsFileKey", unusable);
        settings.Save("Hushwing", "Security", "CipherDefaultKey", unusable);
        keys = ReadSecretFileKeys(settings, "Hushwing");
        EXPECT_EQ(keys.settingsFile, "QMTLanternHoist") << unusable;
        EXPECT_EQ(keys.cipherDefault, "GreyHarrier") << unusable;
    }
    EXPECT_TRUE(UsableCipherKey("QMTLanternHoist"));
    EXPECT_TRUE(UsableCipherKey("GreyHarrier"));
}

TEST(SecretFile, EveryAnsiCodeInAPasswordComesBackWithAUsableKey) {
    std::string password;
    for (int code = 1; code < 256; ++code) {
        // The pipe and the bracket are left out because the separators and end mark are built from
        // them. Every other code from 1 to 255 must come back.
        if (code != '|' && code != '[') {
            password += static_cast<char>(code);
        }
    }
    // Round trip through record, file bytes and parser under each key, including a one-byte key.
    for (const char* key : {"QMTLanternHoist", "\x0a", "Kestrel"}) {
        ASSERT_TRUE(UsableCipherKey(key)) << key;
        const SecretFileKeys keys{key, "GreyHarrier"};
        LcgRandom random;
        const SecretFileContents contents = ParseSecretFile(
            SecretFileBytes(SecretFileRecord({3, "true", password}, random), keys), keys);
        EXPECT_EQ(contents.password, password) << key;
    }
}

}  // namespace
}  // namespace hw
