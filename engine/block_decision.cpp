/*
 * Caches one matcher per filter list and decides one browser window against them, alongside the
 * page search's text helpers. FilterMatchers rebuilds a slot only when its list looks changed or
 * was invalidated. DecideWindow runs its tests in a fixed order, and each later test that applies
 * overwrites the verdict.
 */
#include "engine/block_decision.h"

#include <utility>

namespace hw {

void FilterMatchers::SetFolding(CaseFolding folding) {
    folding_ = std::move(folding);
    // Matchers built under the old folding would compare text differently, so all four are rebuilt
    // on next use.
    Invalidate();
}

void FilterMatchers::Invalidate() {
    for (Slot& slot : slots_) {
        slot.valid = false;
    }
}

const ListMatcher& FilterMatchers::Get(int index, const std::vector<std::string>& list) {
    // The index must be 0 to 3. The guard compares buffer address, size and both end entries; an
    // edit inside the list that keeps all four is picked up only after Invalidate.
    Slot& slot = slots_[index];
    const bool same = slot.valid && slot.data == list.data() && slot.size == list.size() &&
                      (list.empty() || (slot.first == list.front() && slot.last == list.back()));
    if (!same) {
        slot.matcher = ListMatcher(list, folding_);
        slot.valid = true;
        slot.data = list.data();
        slot.size = list.size();
        slot.first = list.empty() ? std::string() : list.front();
        slot.last = list.empty() ? std::string() : list.back();
    }
    return slot.matcher;
}

Verdict DecideWindow(const DecisionOptions& options, const ListMatcher& urlBlock,
                     const ListMatcher& urlAllow, const ListMatcher& titleBlock,
                     const ListMatcher& titleAllow, const WindowFacts& facts) {
    Verdict v;
    auto condemn = [&v](const char* code, std::string reason) {
        v.found = true;
        v.filterCode = code;
        v.reason = std::move(reason);
    };
    // Example: dynamic on, with a URL block match and an allow match, ends with found false yet
    // keeps code URL and its reason. A later title match sets found again, and a known window
    // always ends not found.
    if (options.dynamic) {
        condemn("DYNAMIC", "DYNAMIC");
    }
    if (options.adult && facts.adultKeywordFound) {
        condemn("ADULT", "Content contained adult keyword");
    }
    if (options.databaseUrl) {
        if (auto at = urlBlock.LastMatch(facts.address)) {
            condemn("URL", "URL matched: " + std::string(urlBlock.Entry(*at)));
        }
        if (urlAllow.Matches(facts.address)) {
            v.found = false;
        }
    }
    if (options.databaseTitle) {
        if (auto at = titleBlock.LastMatch(facts.title)) {
            condemn("TITLE", "Title matched: " + std::string(titleBlock.Entry(*at)));
        }
        if (titleAllow.Matches(facts.title)) {
            v.found = false;
        }
    }
    if (facts.known) {
        v.found = false;
    }
    return v;
}

std::string TitleFromPiece(std::string_view piece2) {
    // One character or none gives an empty title; "ab" gives "a".
    return piece2.size() > 1 ? std::string(piece2.substr(0, piece2.size() - 1)) : std::string();
}

std::string PageText(std::string_view html) {
    constexpr std::string_view kNbsp = "&nbsp;";
    std::string text;
    text.reserve(html.size());
    std::size_t at = 0;
    // Each "&nbsp;", matched case-sensitively, becomes one space: "a&nbsp;&nbsp;b" gives "a  b".
    for (std::size_t hit; (hit = html.find(kNbsp, at)) != std::string_view::npos;
         at = hit + kNbsp.size()) {
        text.append(html.substr(at, hit - at));
        text += ' ';
    }
    text.append(html.substr(at));
    return text;
}

bool HasWebScheme(std::string_view url) {
    return url.find("http://") != std::string_view::npos ||
           url.find("https://") != std::string_view::npos ||
           url.find("ftp://") != std::string_view::npos;
}

std::optional<std::string> FindSurroundedKeyword(std::string_view page,
                                                 const std::vector<std::string>& keywords) {
    for (const std::string& keyword : keywords) {
        // An empty keyword is no word: it would condemn every page.
        if (!keyword.empty() && page.find(" " + keyword + " ") != std::string_view::npos) {
            return keyword;
        }
    }
    return std::nullopt;
}

bool ContainsKeyword(std::string_view page, const std::vector<std::string>& keywords) {
    for (const std::string& keyword : keywords) {
        // A plain substring test, so "art" counts inside "start".
        if (!keyword.empty() && page.find(keyword) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace hw
