#pragma once
// One copy of the program per user and session: the lock a start takes before it touches
// anything, and the running copy a later start turns to instead. Two copies would each rewrite
// whole list files from their own memory and lose each other's changes.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace hw {

// What came of a later start's request that the running copy show itself.
enum class ShowAnswer {
    Shown,
    // No main window of this user's: the running copy is still making it, or has destroyed it and
    // is ending.
    NoWindow,
    // Its main window did not answer in time: the copy hangs.
    NoAnswer,
};

// The longest a later start waits on the running copy: for its answer, or for it to end.
constexpr unsigned kRunningCopyWaitMilliseconds = 1000;

class ISingleInstance {
  public:
    virtual ~ISingleInstance() = default;
    // Takes the lock for the rest of the process's life; false when a running copy holds it.
    virtual bool Acquire() = 0;
    // Asks the running copy's main window to show itself, as a tray press does; waits at most
    // kRunningCopyWaitMilliseconds for the answer.
    virtual ShowAnswer ShowRunningCopy() = 0;
    // Waits at most milliseconds for the running copy to let the lock go, and takes it when it
    // does.
    virtual bool WaitForRelease(unsigned milliseconds) = 0;
};

// The lock's name: in the session's own namespace, one per application and user, so another
// user signed in on the same machine runs a copy of their own.
std::string SingleInstanceName(const std::string& application, const std::string& user);

// Which of the main windows on the desktop is this user's running copy, given the user each one's
// process runs as (nullopt where that could not be read): the first that runs as user. Another
// user's copy on the same desktop (a program run as another user) is never taken, and neither is
// one whose user is unknown: it may be another user's. No window matches an empty user.
std::optional<std::size_t> PickRunningCopy(const std::vector<std::optional<std::string>>& owners,
                                           const std::string& user);

// True when this start runs the program. A later start asks the running copy to show itself and
// ends, whether that copy answered or not; but when the copy has no main window, it may be ending,
// and the start waits on the lock for a while and runs if the lock comes free. Either way a start
// waits kRunningCopyWaitMilliseconds at most, never for an answer and the lock both.
bool RunsProgram(ISingleInstance& instance);

}  // namespace hw
