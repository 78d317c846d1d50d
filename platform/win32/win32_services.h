#pragma once
#include "platform/services.h"

namespace hw {

// Service status through the Service Control Manager; programs started hidden with CreateProcessA.
class Win32Services final : public IServices {
  public:
    int Status(const std::string& serviceName) override;
    // The program must be a full path: it is never looked up on the search path.
    bool RunHidden(const std::string& program, const std::string& arguments) override;
};

}  // namespace hw
