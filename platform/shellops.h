#pragma once
#include <string>

namespace hw {

// The desktop shell: open a file or URL, clear the recent-documents list.
class IShell {
  public:
    virtual ~IShell() = default;
    // The shell's result code (greater than 32 on success).
    virtual long Open(const std::string& fileOrUrl) = 0;
    virtual void ClearRecentDocuments() = 0;
};

}  // namespace hw
