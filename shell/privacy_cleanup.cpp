/*
 * Runs the privacy clean-up. Each option's current word, read through the words callback, decides
 * whether its step runs. Each step hands its work to the shell, URL cache or registry interface.
 * Run goes through the steps in a fixed order and shows the closing message whether any step ran
 * or none.
 */
#include "shell/privacy_cleanup.h"

#include <utility>

#include "engine/main_view.h"
#include "shell/dialogs.h"

namespace hw {

const char* PrivacyOptionImage(PrivacyOption option) {
    switch (option) {
        case PrivacyOption::DeleteDocuments:
            return "chkPrivacyDeleteDocuments";
        case PrivacyOption::ClearCache:
            return "chkPrivacyClearCache";
        case PrivacyOption::ClearURLList:
            return "chkPrivacyClearURLList";
        case PrivacyOption::ClearHistory:
            // Falls through to the return below, so ClearHistory and any value outside the four
            // named ones map to the history check image.
            break;
    }
    return "chkPrivacyClearHistory";
}

PrivacyCleanup::PrivacyCleanup(OptionWords words, IShell& shell, IUrlCache& cache,
                               IRegistry& registry, ui::IUiHost& host)
    : words_(std::move(words)), shell_(shell), cache_(cache), registry_(registry), host_(host) {}

bool PrivacyCleanup::On(PrivacyOption option) const {
    return IsTrueWord(words_(option));
}

void PrivacyCleanup::Run() {
    if (On(PrivacyOption::DeleteDocuments)) {
        ClearRecentDocuments();
    }
    if (On(PrivacyOption::ClearCache)) {
        ClearInternetCache();
    }
    // The history goes with the cache it indexes, before the addresses typed.
    if (On(PrivacyOption::ClearHistory)) {
        ClearHistory();
    }
    if (On(PrivacyOption::ClearURLList)) {
        ClearTypedUrls();
    }
    ShowMessage(host_, "Privacy cleanup completed");
}

void PrivacyCleanup::ClearRecentDocuments() {
    shell_.ClearRecentDocuments();
}

void PrivacyCleanup::ClearInternetCache() {
    // Collected first: deleting while the enumeration runs could skip entries.
    for (const UrlCacheEntry& entry : cache_.Entries()) {
        // A bit test: an entry whose type carries other bits as well still counts, as long as the
        // normal bit is set.
        if ((entry.entryType & kNormalCacheEntry) != 0 &&
            entry.sourceUrl.find("Cookie") == std::string::npos) {
            cache_.Delete(entry.sourceUrl);
        }
    }
}

void PrivacyCleanup::ClearHistory() {
    cache_.ClearHistory();
}

void PrivacyCleanup::ClearTypedUrls() {
    for (const std::string& name : registry_.TypedUrlNames()) {
        registry_.DeleteTypedUrl(name);
    }
}

}  // namespace hw
