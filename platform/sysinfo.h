#pragma once
#include <string>

namespace hw {

struct VersionNumbers {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// What the program knows of itself and of the system's folders.
class ISystemInfo {
  public:
    virtual ~ISystemInfo() = default;
    // Folder of the running program, without a trailing separator.
    virtual std::string ProgramFolder() const = 0;
    // File name of the running program without its extension ("Hushwing").
    virtual std::string ProgramFileName() const = 0;
    // Application title used for the settings store and captions ("Hushwing").
    virtual std::string ApplicationTitle() const = 0;
    virtual VersionNumbers Version() const = 0;
    // System directory; empty when the call fails.
    virtual std::string SystemDirectory() const = 0;
    // The user's local application data folder; empty when the system names none.
    virtual std::string LocalAppDataFolder() const = 0;
};

}  // namespace hw
