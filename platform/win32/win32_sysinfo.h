#pragma once
#include "platform/sysinfo.h"

namespace hw {

// The running program's path and version resource, the system directory and the user's local
// application data folder.
class Win32SystemInfo final : public ISystemInfo {
  public:
    explicit Win32SystemInfo(std::string applicationTitle);
    std::string ProgramFolder() const override { return folder_; }
    std::string ProgramFileName() const override { return fileName_; }
    std::string ApplicationTitle() const override { return title_; }
    // FILEVERSION a, b, c, d gives a.b.d: the revision is the fourth number; 0.0.0 without one.
    VersionNumbers Version() const override;
    std::string SystemDirectory() const override;
    std::string LocalAppDataFolder() const override;

  private:
    std::string title_;
    std::string path_;
    std::string folder_;
    std::string fileName_;
};

}  // namespace hw
