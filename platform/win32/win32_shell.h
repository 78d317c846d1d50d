#pragma once
#include "platform/shellops.h"

namespace hw {

// ShellExecuteA's "open" and the shell's recent-documents list.
class Win32Shell final : public IShell {
  public:
    long Open(const std::string& fileOrUrl) override;
    void ClearRecentDocuments() override;
};

}  // namespace hw
