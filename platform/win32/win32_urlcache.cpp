/*
 * Lists WinINet's URL cache by walking it with a find handle, deletes single entries by source
 * URL, and clears the browsing history through the URL history COM object. Entries reuses one
 * EntryBuffer for every call. It grows the buffer whenever the API reports that an entry is larger
 * than the buffer, and it keeps only entries that carry a source URL. ScopedCacheFind closes the
 * find handle on every way out of the walk.
 */
#include "platform/win32/win32_urlcache.h"

#include <windows.h>

#include <shlguid.h>
#include <urlhist.h>
#include <wininet.h>

#include <vector>

#include "platform/win32/com_ptr.h"

namespace hw {

namespace {

// Owns the cache find handle once Reset has given it one, and closes it on destruction; a handle
// that was never set is left alone.
class ScopedCacheFind {
  public:
    ScopedCacheFind() = default;
    ScopedCacheFind(const ScopedCacheFind&) = delete;
    ScopedCacheFind& operator=(const ScopedCacheFind&) = delete;
    ~ScopedCacheFind() {
        if (handle_ != nullptr) {
            FindCloseUrlCache(handle_);
        }
    }
    void Reset(HANDLE handle) { handle_ = handle; }
    HANDLE Get() const { return handle_; }

  private:
    HANDLE handle_ = nullptr;
};

// The entry record holds pointers into the same buffer, so it needs pointer alignment.
class EntryBuffer {
  public:
    EntryBuffer() { Grow(4096); }
    // False when the size asked for is no larger than what is there: no progress to be had.
    bool Grow(DWORD bytes) {
        // Rounds up to whole words: 4100 bytes asked for become 513 words, which is 4104 bytes.
        const std::size_t words =
            (static_cast<std::size_t>(bytes) + sizeof(Word) - 1) / sizeof(Word);
        if (words <= words_.size()) {
            return false;
        }
        // The old contents are discarded; callers only grow the buffer before repeating the same
        // call.
        words_.assign(words, Word{});
        return true;
    }
    // Ready for the next call.
    INTERNET_CACHE_ENTRY_INFOA* Prepare() {
        // dwStructSize is set again before each call because the previous call wrote an entry over
        // the buffer.
        auto* entry = reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(words_.data());
        entry->dwStructSize = sizeof(INTERNET_CACHE_ENTRY_INFOA);
        return entry;
    }
    const INTERNET_CACHE_ENTRY_INFOA& Current() const {
        return *reinterpret_cast<const INTERNET_CACHE_ENTRY_INFOA*>(words_.data());
    }
    DWORD Size() const { return static_cast<DWORD>(words_.size() * sizeof(Word)); }

  private:
    using Word = unsigned long long;
    std::vector<Word> words_;
};

// At most this many growths in a row for a single entry, so a size that keeps rising cannot loop
// forever.
constexpr int kMaxGrowth = 8;

void Keep(std::vector<UrlCacheEntry>& entries, const INTERNET_CACHE_ENTRY_INFOA& entry) {
    if (entry.lpszSourceUrlName != nullptr) {
        entries.push_back({entry.lpszSourceUrlName, entry.CacheEntryType});
    }
}

}  // namespace

std::vector<UrlCacheEntry> Win32UrlCache::Entries() {
    std::vector<UrlCacheEntry> entries;
    EntryBuffer buffer;
    ScopedCacheFind find;
    for (int growth = 0;; ++growth) {
        DWORD size = buffer.Size();
        // On ERROR_INSUFFICIENT_BUFFER the call writes the bytes it needs into size, which Grow
        // then takes.
        const HANDLE handle = FindFirstUrlCacheEntryA(nullptr, buffer.Prepare(), &size);
        if (handle != nullptr) {
            find.Reset(handle);
            break;
        }
        // ERROR_NO_MORE_ITEMS for an empty cache.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || growth == kMaxGrowth ||
            !buffer.Grow(size)) {
            // Any other failure, the growth cap being reached, or no larger size being reported
            // ends the listing with nothing.
            return entries;
        }
    }
    // FindFirstUrlCacheEntryA has already filled the buffer with the first entry.
    Keep(entries, buffer.Current());
    for (int growth = 0;;) {
        DWORD size = buffer.Size();
        if (FindNextUrlCacheEntryA(find.Get(), buffer.Prepare(), &size)) {
            Keep(entries, buffer.Current());
            // Each entry gets its own allowance of growths.
            growth = 0;
            continue;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || growth == kMaxGrowth ||
            !buffer.Grow(size)) {
            // ERROR_NO_MORE_ITEMS ends the walk here as well, and the entries gathered so far are
            // returned.
            break;
        }
        ++growth;
    }
    return entries;
}

bool Win32UrlCache::Delete(const std::string& sourceUrl) {
    return DeleteUrlCacheEntryA(sourceUrl.c_str()) != FALSE;
}

bool Win32UrlCache::ClearHistory() {
    ComPtr<IUrlHistoryStg2> history;
    // Fails when the object cannot be created, for example when COM is not set up on the calling
    // thread.
    if (FAILED(CoCreateInstance(CLSID_CUrlHistory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUrlHistoryStg2, reinterpret_cast<void**>(history.Out())))) {
        return false;
    }
    return SUCCEEDED(history->ClearHistory());
}

}  // namespace hw
