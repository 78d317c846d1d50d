#pragma once
// The program's files where a current Windows lets a standard user keep them. The system
// directory and a program folder under Program Files refuse a standard user's writes, so a file
// kept there could never change. A file that has a per-user copy is read and written there;
// otherwise it is read from its own place and written there, and when that place refuses the
// write (no rights, a read-only medium), the write makes the per-user copy. A file that is only
// busy, or a write that fails otherwise, stays where it is. Files already stored at their own
// place stay in use until a write is refused.
#include <string>

#include "platform/files.h"
#include "platform/sysinfo.h"

namespace hw {

// The per-user folder: "Hushwing" under the local application data folder; empty when the system
// names no such folder, and then every file stays at its own place.
std::string UserCopyFolder(const ISystemInfo& system);

// Wraps the files service for every reader and writer of the program's own files. The program's
// files have distinct names, so the per-user folder holds them side by side.
class UserCopyFiles final : public IFileSystem {
  public:
    UserCopyFiles(IFileSystem& inner, std::string userFolder);

    std::optional<std::string> ReadAll(const std::string& path) const override;
    WriteResult ReplaceAll(const std::string& path, std::string_view bytes) override;
    // A refused append copies what the file held into the new per-user copy first, so the
    // history stays whole.
    WriteResult Append(const std::string& path, std::string_view bytes) override;
    bool Exists(const std::string& path) const override;
    // Removes the per-user copy and the file at its own place.
    bool Remove(const std::string& path) override;
    bool CreateFolder(const std::string& path) override;

    // Where the file's per-user copy is or would be; empty without a per-user folder.
    std::string UserCopy(const std::string& path) const;

  private:
    // The per-user copy when it exists, else the path itself.
    std::string Current(const std::string& path) const;
    WriteResult MakeUserCopy(const std::string& path, std::string_view bytes);

    IFileSystem& inner_;
    std::string userFolder_;
};

}  // namespace hw
