#pragma once
// The browsers the page search leaves alone after they did not answer: each call into a hung
// browser holds the user-interface thread until the call limit cancels it, so one is asked
// again only after a wait that grows while it stays hung.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/browser.h"

namespace hw {

inline constexpr std::int64_t kFirstBackOffMs = 10'000;
inline constexpr std::int64_t kLongestBackOffMs = 320'000;

// The wait after an unanswered call, given the wait before it (0 when the browser had answered):
// ten seconds, then twice the wait before, up to kLongestBackOffMs.
std::int64_t NextBackOffMs(std::int64_t previousMs);

class BrowserBackOff {
  public:
    // True while the browser's wait runs.
    bool Waiting(BrowserId id, std::int64_t nowMs) const;
    // The browser left a call unanswered at nowMs.
    void Unanswered(BrowserId id, std::int64_t nowMs);
    // The browser answered: its next silence waits the first wait again.
    void Answered(BrowserId id);
    // Forgets the browsers no longer listed, so no id outlives its browser.
    void KeepOnly(const std::vector<BrowserId>& listed);

  private:
    struct Wait {
        std::int64_t lengthMs;
        std::int64_t untilMs;
    };
    std::map<BrowserId, Wait> waits_;
};

}  // namespace hw
