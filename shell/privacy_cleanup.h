#pragma once
// The privacy clean-up: the recent-documents list, the browser cache (cookies kept), the browser
// history and the typed-address list, each as its option says, then the closing message.
#include <functional>
#include <string>

#include "platform/registry.h"
#include "platform/shellops.h"
#include "platform/ui.h"
#include "platform/urlcache.h"

namespace hw {

enum class PrivacyOption { DeleteDocuments, ClearCache, ClearURLList, ClearHistory };

// The check image on the main window that holds a privacy option's word.
const char* PrivacyOptionImage(PrivacyOption option);

class PrivacyCleanup {
  public:
    // The word an option's check image holds now; on when it reads "true" in any case.
    using OptionWords = std::function<std::string(PrivacyOption)>;

    PrivacyCleanup(OptionWords words, IShell& shell, IUrlCache& cache, IRegistry& registry,
                   ui::IUiHost& host);

    // Runs the chosen clean-ups, none stopping another, and ends with the message.
    void Run();

    void ClearRecentDocuments();
    // Every normal entry whose address does not hold "Cookie" (that case only).
    void ClearInternetCache();
    void ClearHistory();
    // Every typed address that holds data; the key itself stays.
    void ClearTypedUrls();

  private:
    bool On(PrivacyOption option) const;

    OptionWords words_;
    IShell& shell_;
    IUrlCache& cache_;
    IRegistry& registry_;
    ui::IUiHost& host_;
};

}  // namespace hw
