#include "engine/matcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "bench/regex_baseline.h"
#include "platform/sim/sim_locale.h"

namespace hw {
namespace {

struct EntryCase {
    const char* entry;
    const char* text;
    bool matches;
};

// Every row is checked through the single-entry match and through a one-entry list.
const EntryCase kEntryCases[] = {
    // exact: case ignored, nothing more or less
    {"^Casino$", "CASINO", true},
    {"^Casino$", "Casino Royale", false},
    {"^Casino$", "The Casino", false},
    // begins / ends / contains
    {"^x.y", "x.y/ads", true},
    {"^x.y", "w.x.y/p", false},
    {"^x.y", "xzy/p", false},  // "." is no wildcard
    {"ads", "x.y/ADS", true},
    {"ads", "ad", false},
    {"ads$", "bad.com/ADS", true},
    {"ads$", "ads.com", false},
    {"Prize - Micro", "Win a free prize - Microsoft Internet Explorer", true},
    // marks alone and the empty entry
    {"", "", true},
    {"", "anything", true},
    {"^", "", true},
    {"^", "anything", true},
    {"$", "", true},
    {"$", "anything", true},
    {"^$", "", true},
    {"^$", "x", false},
    {"^$", "^$", false},
    // marks only count at the ends of the entry; elsewhere they are characters
    {"a^b", "xa^by", true},
    {"a$b", "a$b", true},
    {"a$b", "ab", false},
    {"^^a", "^a", true},
    {"^^a", "a", false},
    {"a$$", "xa$", true},
    {"a$$", "a", false},
    {"$a", "b$a", true},
    {"$a", "ba", false},
    // characters that would be operators in a pattern match only themselves
    {"a\\d", "a\\d", true},
    {"a\\d", "a1", false},
    {"a|b", "a|b", true},
    {"a|b", "a", false},
    {"^a.*b$", "a.*b", true},
    {"^a.*b$", "axxb", false},
    {"f(x)", "F(X)", true},
    {"f(x)", "fx", false},
    {"[ab]+?{2}", "x[AB]+?{2}y", true},
    {"[ab]+?{2}", "aa", false},
    {"\\", "c:\\", true},
    {"|", "no bar", false},
    // longer than the text
    {"abcd", "abc", false},
    {"^abcd$", "abc", false},
    // Windows-1252 letters fold; the multiplication and division signs do not
    {"\xC9t\xC9", "\xE9T\xE9", true},
    {"\x8A", "\x9A", true},
    {"^\x9F$", "\xFF", true},
    {"\xD7", "\xF7", false},
};

TEST(MatchFilterEntryTest, TableOfEntriesAndTexts) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(std::string("entry '") + c.entry + "' text '" + c.text + "'");
        EXPECT_EQ(MatchFilterEntry(c.entry, c.text), c.matches);
        const ListMatcher list({c.entry});
        EXPECT_EQ(list.Matches(c.text), c.matches);
        EXPECT_EQ(list.LastMatch(c.text), c.matches ? std::optional<std::size_t>(0) : std::nullopt);
    }
}

TEST(ListMatcherTest, LastMatchingEntryInListOrderNamesTheReason) {
    const std::vector<std::string> blocked = {"ads", "^x.y"};
    const ListMatcher matcher(blocked);
    ASSERT_EQ(matcher.LastMatch("x.y/ads"), 1u);
    EXPECT_EQ(matcher.Entry(1), "^x.y");
    EXPECT_EQ(matcher.LastMatch("w.x.y/ads"), 0u);
    EXPECT_EQ(matcher.LastMatch("w.x.y/p"), std::nullopt);

    // One of each kind, all matching the title; each later one must win over the earlier.
    const std::vector<std::string> mixed = {"",     "^win", "prize$", "^win a free prize$",
                                            "FREE", "Free", "zzz",    "^zzz$"};
    const ListMatcher m2(mixed);
    const std::string title = "Win a free prize";
    EXPECT_EQ(m2.LastMatch(title), 5u);
    for (std::size_t n = 1; n <= 4; ++n) {
        const ListMatcher prefix(
            std::vector<std::string>(mixed.begin(), mixed.begin() + static_cast<long>(n)));
        EXPECT_EQ(prefix.LastMatch(title), n - 1) << "first " << n << " entries";
    }
    EXPECT_EQ(m2.LastMatch("zzz"), 7u);
    EXPECT_EQ(m2.LastMatch("a zzz b"), 6u);
    EXPECT_EQ(m2.LastMatch("nothing"), 0u);  // the empty entry
}

TEST(ListMatcherTest, EmptyListMatchesNothing) {
    EXPECT_FALSE(ListMatcher().Matches(""));
    EXPECT_FALSE(ListMatcher(std::vector<std::string>{}).Matches("abc"));
}

TEST(ListMatcherTest, OverlappingContainsEntriesFoundThroughSuffixes) {
    // "he" and "e" are only found through the failure links of "she" / "hers".
    const ListMatcher matcher({"hers", "she", "e", "he", "xyz"});
    EXPECT_EQ(matcher.LastMatch("ushers"), 3u);
    EXPECT_EQ(matcher.LastMatch("sh"), std::nullopt);
    EXPECT_EQ(matcher.LastMatch("SHE"), 3u);
    EXPECT_EQ(matcher.LastMatch("hxyz"), 4u);
}

// Random texts over a small alphabet of letters, marks and pattern operators, so that matches
// happen often and every kind of entry meets every awkward character.
class RandomTable {
  public:
    explicit RandomTable(unsigned seed) : rng_(seed) {}

    std::string Text(std::size_t maxLength) {
        std::string text(Pick(maxLength + 1), ' ');
        for (char& c : text) {
            c = Char();
        }
        return text;
    }

    std::string Entry() {
        std::string entry = Text(4);
        if (Pick(4) == 0) {
            entry.insert(entry.begin(), '^');
        }
        if (Pick(4) == 0) {
            entry.push_back('$');
        }
        return entry;
    }

    std::size_t Pick(std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng_);
    }

  private:
    char Char() {
        static constexpr std::string_view kLetters = "aAbB";
        static constexpr std::string_view kOthers = "^$\\|.*()[]+?{} -/";
        if (Pick(3) != 0) {
            return kLetters[Pick(kLetters.size())];
        }
        return kOthers[Pick(kOthers.size())];
    }

    std::mt19937 rng_;
};

TEST(ListMatcherTest, AgreesWithLiteralRegexBaselineOnRandomTable) {
    RandomTable random(20240611);
    std::size_t matches = 0;
    std::size_t checks = 0;
    for (int trial = 0; trial < 40; ++trial) {
        std::vector<std::string> entries(random.Pick(trial % 4 == 0 ? 600 : 60));
        for (std::string& entry : entries) {
            entry = random.Entry();
        }
        std::vector<std::regex> compiled;
        for (const std::string& entry : entries) {
            compiled.push_back(baseline::CompileEntry(entry));
        }
        const ListMatcher matcher(entries);
        for (int t = 0; t < 60; ++t) {
            const std::string text = random.Text(10);
            std::optional<std::size_t> expected;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const bool literal = baseline::RegexMatch(compiled[i], text);
                if (literal) {
                    expected = i;
                    ++matches;
                }
                ++checks;
                ASSERT_EQ(MatchFilterEntry(entries[i], text), literal)
                    << "entry '" << entries[i] << "' text '" << text << "'";
            }
            ASSERT_EQ(matcher.LastMatch(text), expected)
                << "trial " << trial << " text '" << text << "' expected entry '"
                << (expected ? entries[*expected] : std::string("(none)")) << "'";
        }
    }
    // The table is only worth something if both verdicts occur often.
    EXPECT_GT(matches, checks / 10);
    EXPECT_LT(matches, checks - checks / 10);
}

struct CodePageCase {
    unsigned codePage;
    const char* entry;
    const char* text;
    bool matches;
};

// Each row is checked with the folding start-up builds from a locale in that code page.
const CodePageCase kCodePageCases[] = {
    // Cyrillic: MOSKVA / moskva, YA / ya (0xDF is sharp s in 1252), Ё, Ј, Ђ, CHE (the
    // multiplication sign's code in 1252)
    {1251, "^\xCC\xCE\xD1\xCA\xC2\xC0$", "\xEC\xEE\xF1\xEA\xE2\xE0", true},
    {1251, "\xCA\xC0\xC7\xC8\xCD\xCE", "online \xEA\xE0\xE7\xE8\xED\xEE - Netscape", true},
    {1251, "\xDF", "\xFF", true},
    {1251, "\xA8\xA3\x80", "\xB8\xBC\x90", true},
    {1251, "\xD7$", "\xF7", true},
    {1251, "\xE0", "\xE1", false},
    // Greek: SIGMA / sigma, accented ALPHA / alpha; 0xD2 is no letter and final sigma stays
    {1253, "^\xCA\xC1\xDA\xC9\xCD\xCF$", "\xEA\xE1\xFA\xE9\xED\xEF", true},
    {1253, "\xD3\xA2\xBF", "\xF3\xDC\xFE", true},
    {1253, "\xD2", "\xF2", false},
    // Central European: L stroke, A ogonek, S acute, Z acute; 0x9F is z acute, not Y diaeresis
    {1250, "^\xA3\xF3\xE4\xBC$", "\xB3\xD3\xC4\xBE", true},
    {1250, "\xA5\x8C\x8F", "\xB9\x9C\x9F", true},
    {1250, "\x9F", "\xFF", false},
    {1250, "\xD7", "\xF7", false},
    // 932: full-width, Greek and Cyrillic letters fold as whole characters...
    {932, "^\x82\x60\x82\x61$", "\x82\x81\x82\x82", true},
    {932, "\x83\x9F\x84\x40\x84\x4F", "x\x83\xBF\x84\x70\x84\x80", true},
    {932, "ABC", "abc", true},
    // ...a trail byte is never folded: katakana A (0x83 0x41) is not small YA (0x83 0x61)...
    {932, "\x83\x41", "\x83\x61", false},
    // ...and no match starts or ends inside a character: SO is 0x83 0x5C, 0x5C being "\"
    {932, "\\", "c:\x83\x5C", false},
    {932, "\\", "c:\x83\x5C\\", true},
    {932, "A$", "\x83\x41", false},
    {932, "^\x83", "\x83\x41", false},
    {932, "^\x83\x41$", "\x83\x41", true},
    {932, "\x81\x82", "\x82\x81\x82\x82", false},
    {932, "A",
     "\x83\x41"
     "a",
     true},
};

TEST(CodePageFoldingTest, CaseIsIgnoredInTheSystemCodePage) {
    for (const CodePageCase& c : kCodePageCases) {
        SCOPED_TRACE("code page " + std::to_string(c.codePage) + " entry '" + c.entry + "' text '" +
                     c.text + "'");
        const CaseFolding folding = CaseFolding::FromLocale(SimLocale(c.codePage));
        EXPECT_EQ(folding.DoubleByte(), c.codePage == 932);
        EXPECT_EQ(MatchFilterEntry(c.entry, c.text, folding), c.matches);
        EXPECT_EQ(ListMatcher({c.entry}, folding).Matches(c.text), c.matches);
    }
}

// Texts of code page 932 split into characters, folded and matched character by character: the
// meaning of an entry on a double-byte code page, written without the matcher's shortcuts.
std::vector<std::string> FoldedCharacters(std::string_view text, const SimLocale& locale) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length =
            locale.IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        characters.push_back(locale.Lower(text.substr(i, length)));
        i += length;
    }
    return characters;
}

bool ReferenceMatch(std::string_view entry, std::string_view text, const SimLocale& locale) {
    const bool anchorStart = !entry.empty() && entry.front() == '^';
    const bool anchorEnd =
        !entry.empty() && entry.back() == '$' && !(anchorStart && entry.size() == 1);
    entry.remove_prefix(anchorStart ? 1 : 0);
    entry.remove_suffix(anchorEnd ? 1 : 0);
    const auto body = FoldedCharacters(entry, locale);
    const auto chars = FoldedCharacters(text, locale);
    if (body.size() > chars.size()) {
        return false;
    }
    for (std::size_t at = 0; at + body.size() <= chars.size(); ++at) {
        if ((anchorStart && at != 0) || (anchorEnd && at + body.size() != chars.size())) {
            continue;
        }
        if (std::equal(body.begin(), body.end(), chars.begin() + static_cast<long>(at))) {
            return true;
        }
    }
    return false;
}

TEST(CodePageFoldingTest, DoubleByteListAgreesWithCharacterByCharacterMatching) {
    // Characters whose bytes overlap: "A", "a", "\" and "`" are also trail bytes of the
    // two-byte characters, and 0x81 0x82 spans the middle of full-width "ab".
    const std::vector<std::string> alphabet = {
        "A",        "a",        "\\",       "`",        "\x82\x60", "\x82\x81", "\x82\x82",
        "\x83\x41", "\x83\x61", "\x83\x5C", "\x81\x82", "\x84\x40", "\x84\x70"};
    const SimLocale locale(932);
    const CaseFolding folding = CaseFolding::FromLocale(locale);
    std::mt19937 rng(932);
    const auto pick = [&rng](std::size_t bound) {
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng);
    };
    const auto text = [&](std::size_t maxCharacters) {
        std::string t;
        for (std::size_t n = pick(maxCharacters + 1); n > 0; --n) {
            t += alphabet[pick(alphabet.size())];
        }
        return t;
    };
    std::size_t matches = 0;
    std::size_t checks = 0;
    for (int trial = 0; trial < 40; ++trial) {
        std::vector<std::string> entries(1 + pick(40));
        for (std::string& entry : entries) {
            entry = (pick(4) == 0 ? "^" : "") + text(3) + (pick(4) == 0 ? "$" : "");
        }
        const ListMatcher matcher(entries, folding);
        for (int t = 0; t < 60; ++t) {
            // Now and then a text that ends in a lone lead byte.
            const std::string sample = text(8) + (pick(8) == 0 ? "\x83" : "");
            std::optional<std::size_t> expected;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const bool reference = ReferenceMatch(entries[i], sample, locale);
                ASSERT_EQ(MatchFilterEntry(entries[i], sample, folding), reference)
                    << "entry '" << entries[i] << "' text '" << sample << "'";
                if (reference) {
                    expected = i;
                    ++matches;
                }
                ++checks;
            }
            ASSERT_EQ(matcher.LastMatch(sample), expected) << "text '" << sample << "'";
        }
    }
    EXPECT_GT(matches, checks / 10);
    EXPECT_LT(matches, checks - checks / 10);
}

}  // namespace
}  // namespace hw
