/*
 * Tests mSorting's stable string sort on a BoundedArray, a vector viewed with a chosen lower
 * bound. SortStrings uses insertion for up to 61 elements and merging from 62, which a counting
 * locale detects by the number of compares. Both branches must give the order std::stable_sort
 * gives with CompareTexts. Ordinal mode compares unsigned bytes and Text mode uses the locale's
 * case-insensitive compare, so mixed-case words from a small alphabet tie often and expose any
 * instability. The simulated locale folds case for code page 1252.
 */
#include "filterlists/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/sim/sim_locale.h"

namespace hw {
namespace {

using mSorting::BoundedArray;
using mSorting::CompareMode;
using Strings = std::vector<std::string>;

// Counts the locale compares, which tells insertion (n(n-1)/2 on reversed input) from merging.
class CountingLocale final : public ILocale {
  public:
    // Counts every call. The counter is mutable because the override is const.
    int CompareNoCase(std::string_view a, std::string_view b) const override {
        ++compares;
        return inner.CompareNoCase(a, b);
    }
    std::string Lower(std::string_view text) const override { return inner.Lower(text); }
    bool IsLeadByte(unsigned char byte) const override { return inner.IsLeadByte(byte); }
    SimLocale inner;
    mutable long compares = 0;
};

Strings Sorted(Strings items, mSorting::Index lowerBound, bool ascending, bool caseSensitive) {
    const SimLocale locale;
    mSorting::SortStrings(BoundedArray<std::string>{items, lowerBound}, ascending, caseSensitive,
                          locale);
    return items;
}

// Reference order: std::stable_sort with the same comparison.
Strings Reference(Strings items, bool ascending, bool caseSensitive) {
    const SimLocale locale;
    const auto mode = caseSensitive ? CompareMode::Ordinal : CompareMode::Text;
    const int order = ascending ? 1 : -1;
    // x goes before y when CompareTexts(y, x) equals the order: for ascending, y is above x, and
    // for descending, y is below x. Ties never go before each other, so stable_sort keeps them in
    // input order.
    std::stable_sort(items.begin(), items.end(), [&](const std::string& x, const std::string& y) {
        return mSorting::CompareTexts(y, x, mode, locale) == order;
    });
    return items;
}

// Words from a tiny alphabet in mixed case, so many compare equal and stability shows.
Strings MixedCaseWords(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    const std::string letters = "aAbB";
    Strings words;
    for (std::size_t i = 0; i < count; ++i) {
        std::string word;
        // Lengths run from 0 to 3, so empty words occur too.
        const std::size_t length = random() % 4;
        for (std::size_t j = 0; j < length; ++j) {
            word += letters[random() % letters.size()];
        }
        words.push_back(word);
    }
    return words;
}

struct SortCase {
    const char* name;
    Strings input;
    mSorting::Index lowerBound;
    bool ascending;
    bool caseSensitive;
    Strings expected;
};

TEST(SortStrings, SmallArraysInEveryMode) {
    // Ordinal puts every capital before every small letter by byte code. Text ties "A" with "a"
    // and keeps them in input order. The lower bound changes nothing, whether negative or past the
    // element count.
    const SortCase cases[] = {
        {"no elements", {}, 1, true, false, {}},
        {"one element", {"x"}, 0, true, false, {"x"}},
        {"text ignores case, stable", {"b", "A", "a", "B"}, 0, true, false, {"A", "a", "b", "B"}},
        {"ordinal by code", {"b", "A", "a", "B"}, 0, true, true, {"A", "B", "a", "b"}},
        {"text descending keeps equals in input order",
         {"a", "B", "A", "b", "c"},
         0,
         false,
         false,
         {"c", "B", "b", "a", "A"}},
        {"ordinal descending", {"b", "A", "a", "B"}, 0, false, true, {"b", "a", "B", "A"}},
        {"empty text first", {"b", "", "a"}, 0, true, false, {"", "a", "b"}},
        {"prefix first in ordinal", {"abc", "ab", "a"}, 0, true, true, {"a", "ab", "abc"}},
        {"negative lower bound", {"c", "a", "b"}, -7, true, false, {"a", "b", "c"}},
        {"large lower bound", {"c", "a", "b"}, 1000, true, false, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sorted(c.input, c.lowerBound, c.ascending, c.caseSensitive), c.expected)
            << c.name;
    }
}

TEST(SortStrings, InsertionUpTo61ElementsMergingFrom62) {
    for (const std::size_t count : {std::size_t{60}, std::size_t{61}, std::size_t{62}}) {
        Strings items;
        // Names descend from A1060 for 60, so the input is strictly reversed and insertion needs
        // all n(n-1)/2 compares: 1770 for 60 and 1830 for 61. At 62 the limit is 1891 / 3, which
        // is 630.
        for (std::size_t i = count; i > 0; --i) {
            items.push_back(std::string(1, 'A') + std::to_string(1000 + i));
        }
        CountingLocale locale;
        mSorting::SortStrings(BoundedArray<std::string>{items, 1}, true, false, locale);
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end())) << count;
        const long insertion = static_cast<long>(count * (count - 1) / 2);
        if (count <= 61) {
            EXPECT_EQ(locale.compares, insertion) << count;
        } else {
            EXPECT_LT(locale.compares, insertion / 3) << count;
        }
    }
}

TEST(SortStrings, BothBranchesGiveTheStableOrder) {
    for (const std::size_t count :
         {std::size_t{2}, std::size_t{61}, std::size_t{62}, std::size_t{63}, std::size_t{500}}) {
        for (const bool ascending : {true, false}) {
            for (const bool caseSensitive : {true, false}) {
                const Strings input = MixedCaseWords(count, static_cast<unsigned>(count));
                const Strings expected = Reference(input, ascending, caseSensitive);
                // The four lower bounds, including a negative one and one past the size, must all
                // give the same order.
                for (const mSorting::Index lb : {0, 1, -40, 77}) {
                    EXPECT_EQ(Sorted(input, lb, ascending, caseSensitive), expected)
                        << count << " asc=" << ascending << " cs=" << caseSensitive << " lb=" << lb;
                }
            }
        }
    }
}

TEST(SortStrings, InsertionAndMergeAgreeOnTheSameRange) {
    const SimLocale locale;
    const Strings input = MixedCaseWords(62, 7);
    Strings byInsertion = input;
    Strings byMerging = input;
    // With Text mode and this key, the rule matches the ascending Reference order, as the last
    // check shows.
    const mSorting::SortRule<std::string, std::string_view (*)(const std::string&)> rule{
        1, CompareMode::Text, locale, [](const std::string& s) -> std::string_view { return s; }};
    // Lower bound -3 with the range -3 to 58 covers vector positions 0 to 61, all 62 elements.
    mSorting::InsertionSort(BoundedArray<std::string>{byInsertion, -3}, -3, 58, rule);
    mSorting::MergeSort(BoundedArray<std::string>{byMerging, -3}, -3, 58, rule);
    EXPECT_EQ(byInsertion, byMerging);
    EXPECT_EQ(byMerging, Reference(input, true, false));
}

TEST(SortStrings, OnlyTheGivenRangeMoves) {
    const SimLocale locale;
    Strings items = {"z", "c", "a", "b", "y"};
    const mSorting::SortRule<std::string, std::string_view (*)(const std::string&)> rule{
        1, CompareMode::Text, locale, [](const std::string& s) -> std::string_view { return s; }};
    // With lower bound 10, positions 11 to 13 are vector indices 1 to 3, holding "c", "a", "b".
    // The merge orders them and leaves "z" and "y" where they were.
    mSorting::MergeRuns(BoundedArray<std::string>{items, 10}, 11, 11, 13, rule);
    EXPECT_EQ(items, (Strings{"z", "a", "b", "c", "y"}));
}

TEST(SimLocale, FoldsCodePage1252Case) {
    const SimLocale locale;
    EXPECT_EQ(locale.CompareNoCase("ABC", "abc"), 0);
    EXPECT_EQ(locale.CompareNoCase("\xC9t\xC9", "\xE9t\xE9"), 0);  // accented E
    EXPECT_EQ(locale.CompareNoCase("\x8A", "\x9A"), 0);            // S caron
    EXPECT_EQ(locale.CompareNoCase("\x9F", "\xFF"), 0);            // Y diaeresis
    EXPECT_NE(locale.CompareNoCase("\xD7", "\xF7"), 0);            // times and divide signs
    // A prefix sorts before the longer text, and the results are exactly -1, 0 or 1.
    EXPECT_EQ(locale.CompareNoCase("ab", "abc"), -1);
    EXPECT_EQ(locale.CompareNoCase("b", "A"), 1);
    EXPECT_EQ(locale.CompareNoCase("", ""), 0);
    // Lower folds the letters in both byte ranges and leaves the non-letter byte as it is.
    EXPECT_EQ(locale.Lower("MiXeD \xC0\x8C\xD7"), "mixed \xE0\x9C\xD7");
}

TEST(CompareTexts, OrdinalTreatsBytesAsUnsigned) {
    const SimLocale locale;
    // Read as unsigned, byte E9 lies above z. Ordinal puts Z (90) before a (97), while Text folds
    // case and puts z after a.
    EXPECT_EQ(mSorting::CompareTexts("\xE9", "z", CompareMode::Ordinal, locale), 1);
    EXPECT_EQ(mSorting::CompareTexts("Z", "a", CompareMode::Ordinal, locale), -1);
    EXPECT_EQ(mSorting::CompareTexts("Z", "a", CompareMode::Text, locale), 1);
}

}  // namespace
}  // namespace hw
