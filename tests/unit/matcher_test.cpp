#include "engine/matcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "bench/regex_baseline.h"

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

}  // namespace
}  // namespace hw
