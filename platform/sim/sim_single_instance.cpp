/*
 * Simulates the per-user lock and the running copy through a SimSession that several
 * SimSingleInstance objects share. held maps each lock name to the object holding it, and
 * mainWindows stands for the desktop's windows. Time spent waiting is added to waitedMilliseconds
 * instead of being slept.
 */
#include "platform/sim/sim_single_instance.h"

#include <utility>

namespace hw::sim {

SimSingleInstance::SimSingleInstance(SimSession& session, std::string user)
    : session_(session), user_(std::move(user)), name_(SingleInstanceName("Hushwing", user_)) {}

// The entry is erased only when this object holds it, so a later start that failed to get the lock
// leaves the running copy's lock alone when destroyed.
SimSingleInstance::~SimSingleInstance() {
    if (const auto it = session_.held.find(name_);
        it != session_.held.end() && it->second == this) {
        session_.held.erase(it);
    }
}

// emplace never overwrites, so a second start under the same name gets false.
bool SimSingleInstance::Acquire() {
    return session_.held.emplace(name_, this).second;
}

ShowAnswer SimSingleInstance::ShowRunningCopy() {
    std::vector<std::optional<std::string>> owners;
    for (const SimMainWindow& window : session_.mainWindows) {
        owners.push_back(window.owner);
    }
    const std::optional<std::size_t> picked = PickRunningCopy(owners, user_);
    if (!picked) {
        return ShowAnswer::NoWindow;
    }
    SimMainWindow& window = session_.mainWindows[*picked];
    ++window.showRequests;
    if (!window.answers) {
        session_.waitedMilliseconds += kRunningCopyWaitMilliseconds;
        return ShowAnswer::NoAnswer;
    }
    return ShowAnswer::Shown;
}

// If the copy ends within the wait, only its end time is counted and this start takes the lock.
bool SimSingleInstance::WaitForRelease(unsigned milliseconds) {
    const std::optional<unsigned> ends = session_.runningCopyEndsAfter;
    if (!ends || *ends > milliseconds) {
        session_.waitedMilliseconds += milliseconds;
        return false;
    }
    session_.waitedMilliseconds += *ends;
    session_.runningCopyEndsAfter.reset();
    session_.held[name_] = this;
    return true;
}

}  // namespace hw::sim
