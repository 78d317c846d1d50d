/*
 * Unit tests for the filter-list module. They cover how an entry's leading "^" and trailing "$"
 * set its match kind and sort key, how the one-line, quoted, bar-separated file format is parsed
 * and written, and how lists are sorted and kept sorted. Files are loaded and saved through a
 * simulated file system and locale. Every sorting path is checked against ReferenceSort, a stable
 * sort on SortKey using the locale's case-blind comparison, so ties must keep their input order.
 * The last test reads the shipped list files from disk and requires them to be exactly what the
 * formatter writes.
 */
#include "filterlists/filter_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "platform/sim/sim_files.h"
#include "platform/sim/sim_locale.h"

namespace hw {
namespace {

const std::string kFolder = "C:\\Program Files\\Hushwing";

std::string PathOf(std::string_view name) {
    return JoinPath(kFolder, name);
}

// Reference order: std::stable_sort on the keys with the same comparison.
FilterList ReferenceSort(FilterList entries) {
    const SimLocale locale;
    // std::stable_sort keeps entries with equal keys, such as "a" and "A", in input order; that is
    // the tie rule every path under test must match.
    std::stable_sort(entries.begin(), entries.end(), [&](const auto& x, const auto& y) {
        return locale.CompareNoCase(SortKey(x), SortKey(y)) < 0;
    });
    return entries;
}

TEST(FilterEntry, KindsWordsAndKeys) {
    struct Case {
        std::string entry;
        MatchKind kind;
        std::string_view word;
        std::string key;
    };
    // A leading "^" is moved to the end of the key and a trailing "$" stays, so "^abc$" is Exactly
    // with key "abc$^", and "^^a" moves only its first mark, giving "^a^". Marks elsewhere, as in
    // "abc^" or "$abc", leave a Contains entry with its key unchanged, and the empty entry is
    // Contains with an empty key.
    const Case cases[] = {
        {"^x", MatchKind::BeginsWith, "BEGINS WITH", "x^"},
        {"x$", MatchKind::EndsWith, "ENDS WITH", "x$"},
        {"^x$", MatchKind::Exactly, "EXACTLY", "x$^"},
        {"x", MatchKind::Contains, "CONTAINS", "x"},
        {"^", MatchKind::BeginsWith, "BEGINS WITH", "^"},
        {"$", MatchKind::EndsWith, "ENDS WITH", "$"},
        {"^$", MatchKind::Exactly, "EXACTLY", "$^"},
        {"", MatchKind::Contains, "CONTAINS", ""},
        {"abc^", MatchKind::Contains, "CONTAINS", "abc^"},
        {"$abc", MatchKind::Contains, "CONTAINS", "$abc"},
        {"^^a", MatchKind::BeginsWith, "BEGINS WITH", "^a^"},
        {"^abc$", MatchKind::Exactly, "EXACTLY", "abc$^"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetMatchKind(c.entry), c.kind) << c.entry;
        EXPECT_EQ(MatchKindWord(GetMatchKind(c.entry)), c.word) << c.entry;
        EXPECT_EQ(SortKey(c.entry), c.key) << c.entry;
    }
}

TEST(FilterListFile, ParsesTheFirstLine) {
    struct Case {
        const char* name;
        std::string bytes;
        FilterList expected;
    };
    // Only the first line counts, ended by CR LF, LF or CR. Every quote byte is removed, not just
    // the outer pair, so "a""b|c"d reads as "ab" and "cd". One trailing bar is dropped, so "a|b||"
    // keeps one empty entry, a lone bar gives none and "||" gives two. Ties keep file order:
    // "b|B|a|A" loads as a, A, b, B.
    const Case cases[] = {
        {"0 bytes", "", {}},
        {"two quotes", "\"\"\r\n", {}},
        {"sorted on load", "\"ghi|^def$|abc\"\r\n", {"abc", "^def$", "ghi"}},
        {"equal keys keep file order", "\"b|B|a|A\"\r\n", {"a", "A", "b", "B"}},
        {"only a leading mark moves", "\"abc^|abc|^abc\"\r\n", {"abc", "abc^", "^abc"}},
        {"CR LF line end", "\"b|a\"\r\n\"zzz\"\r\n", {"a", "b"}},
        {"LF line end", "\"b|a\"\n\"zzz\"\n", {"a", "b"}},
        {"CR line end", "\"b|a\"\r\"zzz\"\r", {"a", "b"}},
        {"no line end", "\"x\"", {"x"}},
        {"no quotes", "b|a", {"a", "b"}},
        {"every quote removed", "\"a\"\"b|c\"d\"\r\n", {"ab", "cd"}},
        {"one trailing bar dropped", "\"a|b|\"\r\n", {"a", "b"}},
        {"double trailing bar keeps an empty entry", "\"a|b||\"\r\n", {"", "a", "b"}},
        {"lone bar", "\"|\"\r\n", {}},
        {"two bars", "\"||\"\r\n", {"", ""}},
        {"inner empty entry", "\"a||b\"\r\n", {"", "a", "b"}},
        {"duplicates and spaces kept", "\" x |b| x \"\r\n", {" x ", " x ", "b"}},
        {"line starting with its end", "\r\n\"a\"\r\n", {}},
        {"binary bytes",
         std::string("\"z\0y|\xFF\x01\"\n", 9),
         {std::string("z\0y", 3), "\xFF\x01"}},
    };
    const SimLocale locale;
    for (const auto& c : cases) {
        EXPECT_EQ(ParseFilterListFile(c.bytes, locale), c.expected) << c.name;
    }
}

TEST(FilterListFile, WritesOneQuotedLineAndReadsItBack) {
    struct Case {
        const char* name;
        FilterList written;
        std::string bytes;
        FilterList readBack;
    };
    // Writing joins entries with bars into one quoted line ended by CR LF, with no escaping. An
    // inner quote is lost on reading, and an inner bar splits the entry. One empty entry writes
    // the same bytes as an empty list and reads back empty, while {"", "a"} writes "|a" and keeps
    // both entries.
    const Case cases[] = {
        {"empty list", {}, "\"\"\r\n", {}},
        {"one empty entry", {""}, "\"\"\r\n", {}},
        {"empty entry beside others", {"", "a"}, "\"|a\"\r\n", {"", "a"}},
        {"marks kept", {"abc", "^def$", "ghi"}, "\"abc|^def$|ghi\"\r\n", {"abc", "^def$", "ghi"}},
        {"quote written, lost on reading", {"say \"hi\""}, "\"say \"hi\"\"\r\n", {"say hi"}},
        {"bar splits the entry", {"a|b"}, "\"a|b\"\r\n", {"a", "b"}},
    };
    const SimLocale locale;
    for (const auto& c : cases) {
        SimFileSystem files;
        WriteFilterList(files, kFolder, "urlfilter.dat", c.written);
        EXPECT_EQ(files.Peek(PathOf("urlfilter.dat")), c.bytes) << c.name;
        EXPECT_EQ(LoadFilterList(files, locale, kFolder, "urlfilter.dat"), c.readBack) << c.name;
    }
}

TEST(LoadFilterList, MissingOrLockedFilesGiveEmptyLists) {
    SimFileSystem files;
    const SimLocale locale;
    EXPECT_TRUE(LoadFilterList(files, locale, kFolder, "titlefilter.dat").empty());

    files.Put(PathOf("titlefilter.dat"), "\"a|b\"\r\n");
    files.SetUnreadable(PathOf("titlefilter.dat"), true);
    EXPECT_TRUE(LoadFilterList(files, locale, kFolder, "titlefilter.dat").empty());
    // Loading never writes, not even after a failed read.
    EXPECT_EQ(files.WriteCount(), 0);

    // Nothing from the failed read stands in the way of writing the file.
    files.SetUnreadable(PathOf("titlefilter.dat"), false);
    WriteFilterList(files, kFolder, "titlefilter.dat", {"c"});
    EXPECT_EQ(files.Peek(PathOf("titlefilter.dat")), "\"c\"\r\n");
}

TEST(LoadFilterList, HugeSingleLineFiles) {
    SimFileSystem files;
    const SimLocale locale;
    // 20 MB as one entry.
    const std::string big(20u << 20, 'q');
    files.Put(PathOf("one.dat"), "\"" + big + "\"\r\n");
    const FilterList one = LoadFilterList(files, locale, kFolder, "one.dat");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], big);

    // 20 MB as 20,000 entries of about 1 KB, in descending order in the file.
    std::string line = "\"";
    for (int i = 19999; i >= 0; --i) {
        // Each entry is a six-digit number from 100000 to 119999 plus 1017 'x' bytes, 1023 bytes
        // in all. Because i counts down, the file holds the entries in descending order and the
        // load must reverse them.
        line += std::to_string(100000 + i) + std::string(1017, 'x');
        line += i == 0 ? "\"\r\n" : "|";
    }
    files.Put(PathOf("many.dat"), line);
    const FilterList many = LoadFilterList(files, locale, kFolder, "many.dat");
    ASSERT_EQ(many.size(), 20000u);
    // Entries differ only in their digit prefix, so the locale order produced by the load can be
    // checked with plain byte-order std::is_sorted.
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

TEST(WriteFilterList, FailureKeepsTheOldFileAndStaysQuiet) {
    SimFileSystem files;
    const SimLocale locale;
    files.Put(PathOf("urlfilter.dat"), "\"ads.example|popups.example\"\r\n");
    FilterList colURLFilter = LoadFilterList(files, locale, kFolder, "urlfilter.dat");

    files.SetUnwritable(PathOf("urlfilter.dat"), true);
    colURLFilter.push_back("banner.example");
    colURLFilter = ReorganiseCollection(std::move(colURLFilter), locale, {});
    EXPECT_NO_THROW(WriteFilterList(files, kFolder, "urlfilter.dat", colURLFilter));

    // The in-memory list keeps the new entry in its sorted place even though saving failed, while
    // the file keeps its old bytes and no completed write is recorded.
    EXPECT_EQ(colURLFilter, (FilterList{"ads.example", "banner.example", "popups.example"}));
    EXPECT_EQ(files.Peek(PathOf("urlfilter.dat")), "\"ads.example|popups.example\"\r\n");
    EXPECT_EQ(files.WriteCount(), 0);
}

TEST(ReorganiseCollection, PausesTimer1AndAlwaysSwitchesItBackOn) {
    const SimLocale locale;
    for (const FilterList& input :
         {FilterList{}, FilterList{"b", "a"}, FilterList{"a", "b", "c"}}) {
        // Records every call of the timer hook; exactly one false and then one true are expected
        // for an empty, an unsorted and an already sorted list alike.
        std::vector<bool> calls;
        const FilterList sorted =
            ReorganiseCollection(input, locale, [&](bool on) { calls.push_back(on); });
        EXPECT_EQ(sorted, ReferenceSort(input));
        EXPECT_EQ(calls, (std::vector<bool>{false, true})) << input.size();
    }
}

TEST(ReorganiseCollection, AddedEntriesLandAfterTheirEquals) {
    const SimLocale locale;
    struct Case {
        const char* name;
        FilterList sorted;
        std::string added;
        FilterList expected;
    };
    // Each case runs both ways. "Abc" ties with "abc" and "ABC" and lands after them. "^def$" has
    // key "def$^", between "abc" and "ghi". "abc" is shorter than "abc^", the key of both "^abc"
    // and "abc^", so it goes first.
    const Case cases[] = {
        {"equal without case", {"abc", "ABC", "xyz"}, "Abc", {"abc", "ABC", "Abc", "xyz"}},
        {"exact entry between", {"abc", "ghi"}, "^def$", {"abc", "^def$", "ghi"}},
        {"key with moved mark", {"^abc", "abc^"}, "abc", {"abc", "^abc", "abc^"}},
        {"empty entry first", {"a", "b"}, "", {"", "a", "b"}},
        {"into an empty list", {}, "a", {"a"}},
        {"at the end", {"a", "b"}, "c", {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        FilterList appended = c.sorted;
        appended.push_back(c.added);
        EXPECT_EQ(ReorganiseCollection(appended, locale, {}), c.expected) << c.name;

        FilterList inserted = c.sorted;
        const std::size_t at = InsertSorted(inserted, c.added, locale);
        EXPECT_EQ(inserted, c.expected) << c.name;
        EXPECT_EQ(inserted[at], c.added) << c.name;
    }
}

// Random lists with many keys equal but for case, "^" marks and empty entries: the fast path
// after one addition, the full sort and the insertion must all give the stable order.
TEST(ReorganiseCollection, EveryPathGivesTheStableOrder) {
    const SimLocale locale;
    std::mt19937 random(42);
    // Letters in both cases plus both marks, so case-blind ties and moved marks are frequent.
    const std::string letters = "aAbB^$";
    const auto word = [&] {
        std::string w;
        // Words of 0 to 3 characters, so empty entries and lone marks such as "^" occur often.
        const std::size_t length = random() % 4;
        for (std::size_t i = 0; i < length; ++i) {
            w += letters[random() % letters.size()];
        }
        return w;
    };
    for (int round = 0; round < 200; ++round) {
        FilterList list;
        const std::size_t count = random() % 150;
        for (std::size_t i = 0; i < count; ++i) {
            list.push_back(word());
        }
        EXPECT_EQ(ReorganiseCollection(list, locale, {}), ReferenceSort(list));

        const FilterList sorted = ReferenceSort(list);
        FilterList appended = sorted;
        appended.push_back(word());
        EXPECT_EQ(ReorganiseCollection(appended, locale, {}), ReferenceSort(appended));

        FilterList inserted = sorted;
        // Inserting the same added word into the sorted copy must match the full stable sort too.
        InsertSorted(inserted, appended.back(), locale);
        EXPECT_EQ(inserted, ReferenceSort(appended));
    }
}

TEST(IsInCollection, MatchesWholeTextWithCase) {
    struct Case {
        FilterList list;
        std::string text;
        bool expected;
    };
    // Matching compares the whole text, case included, and reads no marks: "ABC", "abcd" and
    // "^abc$" all miss "abc", and an empty entry matches empty text.
    const Case cases[] = {
        {{"ABC"}, "abc", false},  {{}, "abc", false}, {{"x", "abc"}, "abc", true},
        {{"abcd"}, "abc", false}, {{""}, "", true},   {{"^abc$"}, "abc", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInCollection(c.list, c.text), c.expected) << c.text;
    }
}

TEST(JoinPath, UsesTheFoldersSeparatorOnce) {
    // The separator follows the folder's style, backslash for a drive path and slash for a root
    // path. One already at the end is not doubled, and an empty folder gives the name alone.
    EXPECT_EQ(JoinPath("C:\\Hushwing", "a.dat"), "C:\\Hushwing\\a.dat");
    EXPECT_EQ(JoinPath("C:\\Hushwing\\", "a.dat"), "C:\\Hushwing\\a.dat");
    EXPECT_EQ(JoinPath("/opt/hushwing", "a.dat"), "/opt/hushwing/a.dat");
    EXPECT_EQ(JoinPath("/opt/hushwing/", "a.dat"), "/opt/hushwing/a.dat");
    EXPECT_EQ(JoinPath("", "a.dat"), "a.dat");
}

// The lists that ship beside the program are in the file format and already in sorted order.
TEST(ShippedLists, AreSortedQuotedLines) {
    // Located from this source file's own path, two folders up and then resources/folder, so the
    // test depends on __FILE__ holding those parents.
    const auto folder =
        std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "resources" / "folder";
    const SimLocale locale;
    for (const auto name : kListFilesInLoadOrder) {
        std::ifstream in(folder / std::string(name), std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        // Parsing then formatting must return the exact bytes. That holds only if the file is one
        // quoted line ended by CR LF, with no inner quotes and its entries already in sorted
        // order.
        EXPECT_EQ(FormatFilterListFile(ParseFilterListFile(bytes, locale)), bytes) << name;
    }
    // The open is not asserted; a missing file reads as no bytes and no words, and then fails the
    // size check below.
    std::ifstream in(folder / std::string(kAdultFilterFile), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const FilterList words = ParseFilterListFile(bytes, locale);
    EXPECT_GE(words.size(), 40u);
    for (const auto& w : words) {
        EXPECT_FALSE(w.empty());
        EXPECT_EQ(w.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << w;
    }
}

}  // namespace
}  // namespace hw
