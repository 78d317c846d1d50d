#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/locale.h"

namespace hw {

// A text that may begin with "^" (tied to the start) and end with "$" (tied to the end).
using FilterEntry = std::string;
// Entries kept in sorted order; a panel's item i is entry i.
using FilterList = std::vector<FilterEntry>;

enum class MatchKind { BeginsWith, EndsWith, Exactly, Contains };

MatchKind GetMatchKind(std::string_view entry);
// "BEGINS WITH", "ENDS WITH", "EXACTLY" or "CONTAINS".
std::string_view MatchKindWord(MatchKind kind);

// The text an entry is sorted by: the entry, with a leading "^" moved to the end.
std::string SortKey(std::string_view entry);

// The list files in the program's folder, in the order start-up loads them.
inline constexpr std::string_view kURLFilterFile = "urlfilter.dat";
inline constexpr std::string_view kURLAllowFile = "urlallow.dat";
inline constexpr std::string_view kTitleFilterFile = "titlefilter.dat";
inline constexpr std::string_view kTitleAllowFile = "titleallow.dat";
inline constexpr std::string_view kAdultFilterFile = "adultfilter.dat";
inline constexpr std::array<std::string_view, 5> kListFilesInLoadOrder = {
    kURLFilterFile, kURLAllowFile, kTitleFilterFile, kTitleAllowFile, kAdultFilterFile};

// The entries of a list file's bytes, in sorted order: only the first line counts (it may end in
// CR LF, LF or CR), every double quote goes, one trailing "|" goes, and "|" separates entries.
FilterList ParseFilterListFile(std::string_view bytes, const ILocale& locale);
// One quoted line: "entry|entry|..." and CR LF; nothing is escaped.
std::string FormatFilterListFile(const FilterList& colData);

// A missing, empty or unreadable file gives an empty list, silently.
FilterList LoadFilterList(const IFileSystem& files, const ILocale& locale,
                          const std::string& folder, const std::string& fileName);
// Rewrites the file whole; false when it could not, and the old file is as it was.
bool WriteFilterList(IFileSystem& files, const std::string& folder, const std::string& strFileName,
                     const FilterList& colData);

// Switches the poll timer Timer1 off (false) or on (true).
using TimerSwitch = std::function<void(bool)>;

// The same entries in sorted order (stable). Timer1 is off while it runs and on afterwards,
// whatever it was before. A list that is sorted but for its last entry, as every addition leaves
// it, takes the fast path of InsertSorted, which gives the same order.
FilterList ReorganiseCollection(FilterList colFilter, const ILocale& locale,
                                const TimerSwitch& setTimer1Enabled);

// Puts entry into a list already in sorted order, after the entries whose keys equal its key;
// returns its 0-based position.
std::size_t InsertSorted(FilterList& sorted, FilterEntry entry, const ILocale& locale);

// True when some entry equals text exactly, case included.
bool IsInCollection(const FilterList& colFilter, std::string_view text);

}  // namespace hw
