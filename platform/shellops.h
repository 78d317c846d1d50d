#pragma once
#include <string>

namespace hw {

// The desktop shell: open a file or URL, clear the recent-documents list.
class IShell {
  public:
    virtual ~IShell() = default;
    // The shell's result code (greater than 32 on success), for a web address or a file opened
    // with no owner window and no working directory.
    virtual long Open(const std::string& fileOrUrl) = 0;
    // Opens a file with its associated viewer, owned by the desktop, in the working directory
    // given; the shell's result code.
    virtual long OpenInFolder(const std::string& file, const std::string& directory) = 0;
    virtual void ClearRecentDocuments() = 0;
};

}  // namespace hw
