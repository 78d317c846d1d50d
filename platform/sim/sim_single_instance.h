#pragma once
// The one-copy lock in a simulated user session: the starts a test makes share a session, whose
// running copy answers a later start's request as the test says.
#include <functional>
#include <set>
#include <string>

#include "platform/single_instance.h"

namespace hw::sim {

struct SimSession {
    std::set<std::string> held;  // lock names a live start holds
    // The running copy's answer to a request to show itself: false stands for a hung copy.
    std::function<bool()> runningCopy = [] { return true; };
    int showRequests = 0;
};

class SimSingleInstance final : public ISingleInstance {
  public:
    SimSingleInstance(SimSession& session, std::string name);
    // The process's end lets the lock go.
    ~SimSingleInstance() override;
    SimSingleInstance(const SimSingleInstance&) = delete;
    SimSingleInstance& operator=(const SimSingleInstance&) = delete;

    bool Acquire() override;
    bool ShowRunningCopy() override;

  private:
    SimSession& session_;
    std::string name_;
    bool holds_ = false;
};

}  // namespace hw::sim
