#include "platform/sim/sim_single_instance.h"

#include <utility>

namespace hw::sim {

SimSingleInstance::SimSingleInstance(SimSession& session, std::string name)
    : session_(session), name_(std::move(name)) {}

SimSingleInstance::~SimSingleInstance() {
    if (holds_) {
        session_.held.erase(name_);
    }
}

bool SimSingleInstance::Acquire() {
    holds_ = session_.held.insert(name_).second;
    return holds_;
}

bool SimSingleInstance::ShowRunningCopy() {
    ++session_.showRequests;
    return session_.held.contains(name_) && session_.runningCopy();
}

}  // namespace hw::sim
