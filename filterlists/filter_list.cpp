/*
 * Reads and writes the filter list files and keeps each list ordered by its entries' sort keys,
 * compared case-insensitively through the locale. Parsing splits the first line of a file into
 * entries and sorts them by moving a vector of indices through mSorting::SortBy, so each string
 * moves only once. InsertSorted and the fast path of ReorganiseCollection place one entry by
 * binary search, giving the same stable order as a full sort.
 */
#include "filterlists/filter_list.h"

#include <algorithm>
#include <numeric>

#include "filterlists/sorting.h"

namespace hw {

namespace {

// The sort keys of a list as views: an entry's own text, or a built key for the entries that
// begin with "^", so that only those cost an allocation.
class SortKeys {
  public:
    explicit SortKeys(const FilterList& entries) {
        // Counted before anything is built so the reservation is exact; e.g. entries {"^ab", "cd"}
        // give one built key "ab^" and the views "ab^" and "cd".
        const auto carets = std::count_if(entries.begin(), entries.end(), [](const auto& e) {
            return !e.empty() && e.front() == '^';
        });
        // Reserved up front: built_ never reallocates, so views into it stay valid.
        built_.reserve(static_cast<std::size_t>(carets));
        views_.reserve(entries.size());
        for (const auto& e : entries) {
            if (!e.empty() && e.front() == '^') {
                built_.push_back(SortKey(e));
                views_.emplace_back(built_.back());
            } else {
                views_.emplace_back(e);
            }
        }
    }
    // Views of entries without a "^" point into the list's own strings, so keys must be read
    // before any entry is moved or changed; both users drop them first.
    std::string_view operator[](std::size_t i) const { return views_[i]; }

  private:
    std::vector<std::string> built_;
    std::vector<std::string_view> views_;
};

// The key of one entry, built into buffer only when it must be.
std::string_view KeyOf(const FilterEntry& entry, std::string& buffer) {
    // An entry without a leading "^" is its own key and buffer is left untouched; a built key
    // lasts only until buffer is next assigned.
    if (entry.empty() || entry.front() != '^') {
        return entry;
    }
    buffer = SortKey(entry);
    return buffer;
}

// Ascending, by text comparison of the keys, stable: the order of every list.
void SortEntries(FilterList& entries, const ILocale& locale) {
    if (entries.size() < 2) {
        return;
    }
    const SortKeys keys(entries);
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Lower bound 1 only renumbers positions; the key function receives each element's value, the
    // original index, so keys[i] stays tied to entry i. Ascending, case-insensitive.
    mSorting::SortBy(mSorting::BoundedArray<std::size_t>{order, 1}, true, false, locale,
                     [&keys](std::size_t i) { return keys[i]; });
    FilterList sorted;
    sorted.reserve(entries.size());
    for (const std::size_t i : order) {
        // order is a permutation, so each entry is moved out exactly once; e.g. {"b", "A"} gives
        // order {1, 0} and the list {"A", "b"}.
        sorted.push_back(std::move(entries[i]));
    }
    entries = std::move(sorted);
}

// First position in [0, end) whose key belongs after key; everything equal to key stays before it.
std::size_t UpperBound(const FilterList& sorted, std::size_t end, std::string_view key,
                       const ILocale& locale) {
    // E.g. keys {a, b, b, c} and key b: mid 2 is not greater, so low is 3; mid 3 is greater, so
    // high is 3; it returns 3, after both b's.
    std::size_t low = 0;
    std::size_t high = end;
    std::string buffer;
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (locale.CompareNoCase(KeyOf(sorted[mid], buffer), key) > 0) {
            high = mid;
        } else {
            low = mid + 1;
        }
    }
    return low;
}

// Switches the timer off for its lifetime and on again when destroyed, on every return path; an
// empty TimerSwitch does nothing. It holds a reference, so the switch must outlive it.
class TimerPause {
  public:
    explicit TimerPause(const TimerSwitch& setEnabled) : setEnabled_(setEnabled) {
        if (setEnabled_) {
            setEnabled_(false);
        }
    }
    TimerPause(const TimerPause&) = delete;
    TimerPause& operator=(const TimerPause&) = delete;
    ~TimerPause() {
        if (setEnabled_) {
            setEnabled_(true);
        }
    }

  private:
    const TimerSwitch& setEnabled_;
};

}  // namespace

// E.g. "^ab$" is Exactly, "^ab" BeginsWith, "ab$" EndsWith, and "" or "ab" Contains; a lone "^" is
// BeginsWith.
MatchKind GetMatchKind(std::string_view entry) {
    const bool begins = !entry.empty() && entry.front() == '^';
    const bool ends = !entry.empty() && entry.back() == '$';
    if (begins && ends) {
        return MatchKind::Exactly;
    }
    if (begins) {
        return MatchKind::BeginsWith;
    }
    if (ends) {
        return MatchKind::EndsWith;
    }
    return MatchKind::Contains;
}

std::string_view MatchKindWord(MatchKind kind) {
    switch (kind) {
        case MatchKind::BeginsWith:
            return "BEGINS WITH";
        case MatchKind::EndsWith:
            return "ENDS WITH";
        case MatchKind::Exactly:
            return "EXACTLY";
        case MatchKind::Contains:
            break;
    }
    return "CONTAINS";
}

// E.g. "^abc" becomes "abc^", so it sorts among the entries beginning "abc" instead of with the
// other "^" entries.
std::string SortKey(std::string_view entry) {
    if (entry.empty() || entry.front() != '^') {
        return std::string(entry);
    }
    std::string key(entry.substr(1));
    key += '^';
    return key;
}

FilterList ParseFilterListFile(std::string_view bytes, const ILocale& locale) {
    // With no line end, find_first_of gives npos and substr keeps all the bytes.
    const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
    std::string text;
    text.reserve(line.size());
    // Copies the pieces between double quotes, dropping each quote; e.g. a first line "x|y|"
    // (quotes included) becomes x|y|, then x|y below.
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t quote = std::min(line.find('"', start), line.size());
        text.append(line, start, quote - start);
        start = quote + 1;
    }
    if (!text.empty() && text.back() == '|') {
        text.pop_back();
    }
    FilterList entries;
    // No text means no entries rather than one empty entry.
    if (text.empty()) {
        return entries;
    }
    entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '|')) + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        if (bar == std::string::npos) {
            // The last piece runs to the end of the text; e.g. a||b gives "a", "" and "b".
            entries.emplace_back(text, start);
            break;
        }
        entries.emplace_back(text, start, bar - start);
        start = bar + 1;
    }
    SortEntries(entries, locale);
    return entries;
}

std::string FormatFilterListFile(const FilterList& colData) {
    // 4 covers the two quotes and CR LF; one per entry covers the bars, one more than needed.
    std::size_t size = 4 + colData.size();
    for (const auto& entry : colData) {
        size += entry.size();
    }
    std::string bytes;
    bytes.reserve(size);
    bytes += '"';
    for (std::size_t i = 0; i < colData.size(); ++i) {
        if (i != 0) {
            bytes += '|';
        }
        bytes += colData[i];
    }
    bytes += "\"\r\n";
    return bytes;
}

FilterList LoadFilterList(const IFileSystem& files, const ILocale& locale,
                          const std::string& folder, const std::string& fileName) {
    const auto bytes = files.ReadAll(JoinPath(folder, fileName));
    if (!bytes) {
        return {};
    }
    return ParseFilterListFile(*bytes, locale);
}

bool WriteFilterList(IFileSystem& files, const std::string& folder, const std::string& strFileName,
                     const FilterList& colData) {
    // The temporary file keeps the old list intact when the write fails.
    return files.ReplaceAll(JoinPath(folder, strFileName), FormatFilterListFile(colData)) ==
           WriteResult::Written;
}

FilterList ReorganiseCollection(FilterList colFilter, const ILocale& locale,
                                const TimerSwitch& setTimer1Enabled) {
    // Made before the size check, so even a list of fewer than two entries leaves Timer1 on when
    // this returns.
    const TimerPause pause(setTimer1Enabled);
    const std::size_t count = colFilter.size();
    if (count < 2) {
        return colFilter;
    }
    {
        const SortKeys keys(colFilter);
        std::size_t i = 1;
        // Stops at the first pair out of order or before the last entry; e.g. keys {a, c, d, b}: i
        // reaches 3, which is count - 1, so only b needs moving.
        while (i + 1 < count && locale.CompareNoCase(keys[i - 1], keys[i]) <= 0) {
            ++i;
        }
        if (i + 1 == count) {
            // All but the last entry are in order: a stable sort only moves the last one.
            const std::size_t at = UpperBound(colFilter, count - 1, keys[count - 1], locale);
            // E.g. b goes to position 1 of {a, c, d}, and rotate shifts c and d right, giving {a,
            // b, c, d}.
            std::rotate(colFilter.begin() + static_cast<std::ptrdiff_t>(at), colFilter.end() - 1,
                        colFilter.end());
            return colFilter;
        }
    }
    // Some pair before the last entry is out of order, so the whole list is sorted.
    SortEntries(colFilter, locale);
    return colFilter;
}

std::size_t InsertSorted(FilterList& sorted, FilterEntry entry, const ILocale& locale) {
    std::string buffer;
    // The key is read before entry is moved into the list.
    const std::size_t at = UpperBound(sorted, sorted.size(), KeyOf(entry, buffer), locale);
    sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return at;
}

bool IsInCollection(const FilterList& colFilter, std::string_view text) {
    // A linear scan with exact comparison, unlike the case-insensitive sort order.
    return std::find(colFilter.begin(), colFilter.end(), text) != colFilter.end();
}

}  // namespace hw
