/*
 * Names the per-user lock, picks this user's running copy, and decides in RunsProgram whether a
 * start runs, showing the copy or waiting on the lock.
 */
#include "platform/single_instance.h"

#include <algorithm>

namespace hw {

// For example, user "a\b" gives "Local\Hushwing.a_b".
std::string SingleInstanceName(const std::string& application, const std::string& user) {
    // A backslash would name a folder of the object namespace, where the name could not be made.
    std::string own = application + "." + user;
    std::replace(own.begin(), own.end(), '\\', '_');
    return "Local\\" + own;
}

std::optional<std::size_t> PickRunningCopy(const std::vector<std::optional<std::string>>& owners,
                                           const std::string& user) {
    if (user.empty()) {
        return std::nullopt;
    }
    const auto own = std::find(owners.begin(), owners.end(), user);
    if (own == owners.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(own - owners.begin());
}

// The wait on the lock happens only when no window was found.
bool RunsProgram(ISingleInstance& instance) {
    if (instance.Acquire()) {
        return true;
    }
    if (instance.ShowRunningCopy() != ShowAnswer::NoWindow) {
        return false;
    }
    return instance.WaitForRelease(kRunningCopyWaitMilliseconds);
}

}  // namespace hw
