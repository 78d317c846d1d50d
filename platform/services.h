#pragma once
#include <string>

namespace hw {

// Windows service status and the hidden command runner.
class IServices {
  public:
    virtual ~IServices() = default;
    // The service's current state (SERVICE_STOPPED 1, SERVICE_RUNNING 4, ...); 0 when unreadable.
    virtual int Status(const std::string& serviceName) = 0;
    // Starts a program by full path with no window, not waited for; false when it cannot start.
    virtual bool RunHidden(const std::string& program, const std::string& arguments) = 0;
};

}  // namespace hw
