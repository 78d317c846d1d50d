#pragma once
#include <optional>
#include <string>

#include "platform/single_instance.h"
#include "platform/win32/scoped_handle.h"

namespace hw {

// The one-copy lock as a named mutex in the session's namespace, named after the application and
// the user's SID and owned by the copy that runs, so that a later start can wait for its end; the
// running copy found by its main window's own window class and its process's user.
class Win32SingleInstance final : public ISingleInstance {
  public:
    explicit Win32SingleInstance(const std::string& application);

    bool Acquire() override;
    ShowAnswer ShowRunningCopy() override;
    bool WaitForRelease(unsigned milliseconds) override;

  private:
    // The user's SID; empty when this process's token cannot be read.
    std::string user_;
    std::string name_;
    // Open for the process's life: the lock goes with the last handle.
    std::optional<ScopedHandle> mutex_;
};

}  // namespace hw
