// Feeds arbitrary bytes through the list-file reader, the writer and the sort, and checks what
// must hold for any input: sorted output, a stable round trip and the same elements after sorting.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "filterlists/filter_list.h"
#include "filterlists/sorting.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_locale.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const hw::SimLocale locale;
    hw::SimFileSystem files;
    files.Put(hw::JoinPath("C:\\Hushwing", "urlfilter.dat"), bytes);

    const hw::FilterList list = hw::LoadFilterList(files, locale, "C:\\Hushwing", "urlfilter.dat");
    for (std::size_t i = 1; i < list.size(); ++i) {
        Require(locale.CompareNoCase(hw::SortKey(list[i - 1]), hw::SortKey(list[i])) <= 0);
    }
    for (const auto& entry : list) {
        Require(entry.find_first_of("\"|\r\n") == std::string::npos);
    }

    // Written and read back, a list comes back the same, except that a last empty entry (only in a
    // list of empty entries alone, as the empty entry sorts first) is lost with the final "|".
    hw::WriteFilterList(files, "C:\\Hushwing", "urlfilter.dat", list);
    const hw::FilterList again = hw::LoadFilterList(files, locale, "C:\\Hushwing", "urlfilter.dat");
    if (!list.empty() && list.back().empty()) {
        Require(std::all_of(list.begin(), list.end(), [](const auto& e) { return e.empty(); }));
        // k empty entries are written as k - 1 bars; one goes on reading; none leave no entry.
        Require(again == hw::FilterList(list.size() >= 3 ? list.size() - 1 : 0));
    } else {
        Require(again == list);
    }

    // Re-sorting a sorted list changes nothing; neither does adding and removing one entry.
    Require(hw::ReorganiseCollection(list, locale, {}) == list);
    if (!list.empty()) {
        hw::FilterList appended = list;
        appended.push_back(list.front());
        hw::FilterList resorted = hw::ReorganiseCollection(appended, locale, {});
        hw::FilterList inserted = list;
        hw::InsertSorted(inserted, list.front(), locale);
        Require(resorted == inserted);
    }

    // The bare sort in every mode, with a lower bound taken from the input.
    const auto lowerBound = static_cast<hw::mSorting::Index>(size % 7) - 3;
    for (const bool ascending : {true, false}) {
        for (const bool caseSensitive : {true, false}) {
            std::vector<std::string> texts = list;
            std::reverse(texts.begin(), texts.end());
            hw::mSorting::SortStrings({texts, lowerBound}, ascending, caseSensitive, locale);
            const auto mode = caseSensitive ? hw::mSorting::CompareMode::Ordinal
                                            : hw::mSorting::CompareMode::Text;
            for (std::size_t i = 1; i < texts.size(); ++i) {
                Require(hw::mSorting::CompareTexts(texts[i - 1], texts[i], mode, locale) !=
                        (ascending ? 1 : -1));
            }
            std::vector<std::string> a = texts;
            std::vector<std::string> b = list;
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            Require(a == b);
        }
    }
    return 0;
}
