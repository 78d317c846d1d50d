#pragma once
#include "platform/shellops.h"

namespace hw {

// ShellExecuteA and the shell's recent-documents list.
class Win32Shell final : public IShell {
  public:
    long Open(const std::string& fileOrUrl) override;
    long OpenInFolder(const std::string& file, const std::string& directory) override;
    void ClearRecentDocuments() override;
};

}  // namespace hw
