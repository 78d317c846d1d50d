#pragma once
// The one-copy lock in a simulated user session: the starts a test makes share a session, with
// the main windows on its desktop and a running copy that ends when the test says.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/single_instance.h"

namespace hw::sim {

// A main window of the program's class on the session's desktop.
struct SimMainWindow {
    // The user its process runs as; nullopt when a later start may not read it.
    std::optional<std::string> owner;
    bool answers = true;  // false: hung
    int showRequests = 0;
};

struct SimSession {
    // Lock name -> the start that holds it.
    std::map<std::string, const void*> held;
    std::vector<SimMainWindow> mainWindows;
    // How far into a later start's wait on the lock the running copy ends and lets it go; nullopt:
    // it does not end.
    std::optional<unsigned> runningCopyEndsAfter;
    // What later starts spent waiting, on an answer or on the lock.
    unsigned waitedMilliseconds = 0;
};

class SimSingleInstance final : public ISingleInstance {
  public:
    // A start by user (a SID), whose lock is named after it.
    SimSingleInstance(SimSession& session, std::string user);
    // The process's end lets the lock go.
    ~SimSingleInstance() override;
    SimSingleInstance(const SimSingleInstance&) = delete;
    SimSingleInstance& operator=(const SimSingleInstance&) = delete;

    bool Acquire() override;
    ShowAnswer ShowRunningCopy() override;
    bool WaitForRelease(unsigned milliseconds) override;

  private:
    SimSession& session_;
    std::string user_;
    std::string name_;
};

}  // namespace hw::sim
