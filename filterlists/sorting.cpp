/*
 * Compares texts either by the locale's case-insensitive collation or by raw bytes, and sorts
 * strings in place through SortBy, each string being its own key.
 */
#include "filterlists/sorting.h"

namespace hw::mSorting {

int CompareTexts(std::string_view x, std::string_view y, CompareMode mode, const ILocale& locale) {
    if (mode == CompareMode::Text) {
        return locale.CompareNoCase(x, y);
    }
    // string_view compares chars as unsigned bytes (char_traits<char>::compare).
    const int c = x.compare(y);
    // Folds the sign into -1, 0 or +1; e.g. "ab" against "abc" gives -1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void SortStrings(const BoundedArray<std::string>& array, bool ascending, bool caseSensitive,
                 const ILocale& locale) {
    SortBy(array, ascending, caseSensitive, locale,
           [](const std::string& s) -> std::string_view { return s; });
}

}  // namespace hw::mSorting
