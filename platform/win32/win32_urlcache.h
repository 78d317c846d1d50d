#pragma once
#include "platform/urlcache.h"

namespace hw {

// WinINet's URL cache: every entry with its source URL and type bits.
class Win32UrlCache final : public IUrlCache {
  public:
    std::vector<UrlCacheEntry> Entries() override;
    bool Delete(const std::string& sourceUrl) override;
};

}  // namespace hw
