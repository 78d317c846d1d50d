#pragma once
#include "platform/urlcache.h"

namespace hw {

// WinINet's URL cache: every entry with its source URL and type bits; the history through the
// URL history store's COM object (needs COM on the calling thread).
class Win32UrlCache final : public IUrlCache {
  public:
    std::vector<UrlCacheEntry> Entries() override;
    bool Delete(const std::string& sourceUrl) override;
    bool ClearHistory() override;
};

}  // namespace hw
