#pragma once
// The block decision for one browser window, and the page search's text rules; pure functions
// over the filter lists' matchers, so the poll's rules can be tested and measured on their own.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/matcher.h"

namespace hw {

// The four filter lists as matchers, rebuilt only when a list changes.
class FilterMatchers {
  public:
    const ListMatcher& urlBlock(const std::vector<std::string>& list) { return Get(0, list); }
    const ListMatcher& urlAllow(const std::vector<std::string>& list) { return Get(1, list); }
    const ListMatcher& titleBlock(const std::vector<std::string>& list) { return Get(2, list); }
    const ListMatcher& titleAllow(const std::vector<std::string>& list) { return Get(3, list); }
    // Every re-sort, move, delete or edit of a list calls this.
    void Invalidate();
    // Start-up gives the system's code page folding; until then code page 1252's applies.
    void SetFolding(CaseFolding folding);

  private:
    struct Slot {
        ListMatcher matcher;
        bool valid = false;
        // A cheap guard for a change made without Invalidate: where the list lives, its size and
        // its ends.
        const std::string* data = nullptr;
        std::size_t size = 0;
        std::string first;
        std::string last;
    };
    const ListMatcher& Get(int slot, const std::vector<std::string>& list);
    Slot slots_[4];
    CaseFolding folding_;
};

struct DecisionOptions {
    bool dynamic = false;
    bool adult = false;
    bool databaseUrl = false;
    bool databaseTitle = false;
};

struct Verdict {
    bool found = false;
    std::string filterCode;
    std::string reason;
};

struct WindowFacts {
    std::string_view address;
    std::string_view title;
    bool adultKeywordFound = false;
    bool known = false;
};

// The per-window tests in their order, each later one that applies overwriting the verdict.
Verdict DecideWindow(const DecisionOptions& options, const ListMatcher& urlBlock,
                     const ListMatcher& urlAllow, const ListMatcher& titleBlock,
                     const ListMatcher& titleAllow, const WindowFacts& facts);

// The window's title from the second piece of its entry: less its last character.
std::string TitleFromPiece(std::string_view piece2);
// A page's markup as searched: every "&nbsp;" a space.
std::string PageText(std::string_view html);
// Whether an address names a web scheme anywhere (case-sensitive).
bool HasWebScheme(std::string_view url);
// The page search: the first keyword standing with a space on either side.
std::optional<std::string> FindSurroundedKeyword(std::string_view page,
                                                 const std::vector<std::string>& keywords);
// The per-window adult test: any keyword anywhere, case-sensitively.
bool ContainsKeyword(std::string_view page, const std::vector<std::string>& keywords);

}  // namespace hw
