#pragma once
// One copy of the program per user and session: the lock a start takes before it touches
// anything, and the running copy a later start turns to instead. Two copies would each rewrite
// whole list files from their own memory and lose each other's changes.
#include <string>

namespace hw {

class ISingleInstance {
  public:
    virtual ~ISingleInstance() = default;
    // Takes the lock for the rest of the process's life; false when a running copy holds it.
    virtual bool Acquire() = 0;
    // Asks the running copy to show its main window, as a tray press does; false when no copy
    // answered within a second (none found, or hung). Never waits longer.
    virtual bool ShowRunningCopy() = 0;
};

// The lock's name: in the session's own namespace, one per application and user, so another
// user signed in on the same machine runs a copy of their own.
std::string SingleInstanceName(const std::string& application, const std::string& user);

// True when this start runs the program. A later start asks the running copy to show itself and
// ends, whether that copy answered or not.
bool RunsProgram(ISingleInstance& instance);

}  // namespace hw
