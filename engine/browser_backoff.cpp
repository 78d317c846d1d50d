/*
 * Tracks how long each browser is left alone after an unanswered call. Unanswered doubles its
 * stored wait and sets when the wait ends, Answered drops the entry, and KeepOnly forgets browsers
 * no longer listed.
 */
#include "engine/browser_backoff.h"

#include <algorithm>

namespace hw {

std::int64_t NextBackOffMs(std::int64_t previousMs) {
    if (previousMs <= 0) {
        return kFirstBackOffMs;
    }
    // Successive silences wait 10000, 20000, 40000, 80000, 160000 and then 320000 ms, where the
    // cap holds.
    return std::min(previousMs * 2, kLongestBackOffMs);
}

bool BrowserBackOff::Waiting(BrowserId id, std::int64_t nowMs) const {
    const auto it = waits_.find(id);
    return it != waits_.end() && nowMs < it->second.untilMs;
}

void BrowserBackOff::Unanswered(BrowserId id, std::int64_t nowMs) {
    const auto it = waits_.find(id);
    const std::int64_t length = NextBackOffMs(it == waits_.end() ? 0 : it->second.lengthMs);
    waits_[id] = {length, nowMs + length};
}

void BrowserBackOff::Answered(BrowserId id) {
    waits_.erase(id);
}

void BrowserBackOff::KeepOnly(const std::vector<BrowserId>& listed) {
    std::erase_if(waits_, [&](const auto& entry) {
        return std::ranges::find(listed, entry.first) == listed.end();
    });
}

}  // namespace hw
