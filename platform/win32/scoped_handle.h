#pragma once
// A kernel handle closed when it goes out of scope.
#include <windows.h>

namespace hw {

class ScopedHandle {
  public:
    explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ~ScopedHandle() { Close(); }

    bool Valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE Get() const { return handle_; }
    // Closes the handle held, then holds this one.
    void Reset(HANDLE handle) {
        Close();
        handle_ = handle;
    }
    // Closes early; false when the close itself failed (data may not have reached the disk).
    bool Close() {
        if (!Valid()) {
            return true;
        }
        const BOOL closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed != FALSE;
    }

  private:
    HANDLE handle_;
};

}  // namespace hw
