#pragma once
#include <optional>
#include <string>

#include "platform/single_instance.h"
#include "platform/win32/scoped_handle.h"

namespace hw {

// The one-copy lock as a named mutex in the session's namespace, named after the application and
// the user's SID; the running copy found by its main window's own window class.
class Win32SingleInstance final : public ISingleInstance {
  public:
    explicit Win32SingleInstance(const std::string& application);

    bool Acquire() override;
    bool ShowRunningCopy() override;

  private:
    std::string name_;
    // Open for the process's life: the lock goes with the last handle.
    std::optional<ScopedHandle> mutex_;
};

}  // namespace hw
