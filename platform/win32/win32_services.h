#pragma once
#include <memory>
#include <string>
#include "platform/services.h"

namespace hw {

// Service status through the Service Control Manager; programs started hidden with CreateProcessA.
class Win32Services final : public IServices {
  public:
    Win32Services();
    Win32Services(const Win32Services&) = delete;
    Win32Services& operator=(const Win32Services&) = delete;
    ~Win32Services() override;

    // The poll asks every half second: the connection to the manager is kept, and made afresh
    // once a query fails for another reason than a missing service.
    int Status(const std::string& serviceName) override;
    // The program must be a full path: it is never looked up on the search path.
    bool RunHidden(const std::string& program, const std::string& arguments) override;

  private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace hw
