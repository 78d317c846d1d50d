#pragma once
#include "platform/files.h"

namespace hw {

// Files through CreateFileA and friends; whole-file rewrites go through "<path>.tmp" and a move.
// A write that finds the file busy is tried again for about a second (RetryWhileBusy).
class Win32FileSystem final : public IFileSystem {
  public:
    std::optional<std::string> ReadAll(const std::string& path) const override;
    WriteResult ReplaceAll(const std::string& path, std::string_view bytes) override;
    WriteResult Append(const std::string& path, std::string_view bytes) override;
    bool Exists(const std::string& path) const override;
    bool Remove(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;
};

}  // namespace hw
