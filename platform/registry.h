#pragma once
#include <string>
#include <vector>

namespace hw {

// The few registry places the program touches under the current user: the Run key and typed URLs.
class IRegistry {
  public:
    virtual ~IRegistry() = default;
    // Writes a string value under HKCU\Software\Microsoft\Windows\CurrentVersion\Run.
    virtual bool SetRunValue(const std::string& name, const std::string& value) = 0;
    virtual bool DeleteRunValue(const std::string& name) = 0;
    // Value names under HKCU\Software\Microsoft\Internet Explorer\TypedURLs.
    virtual std::vector<std::string> TypedUrlNames() const = 0;
    virtual bool DeleteTypedUrl(const std::string& name) = 0;
};

}  // namespace hw
