#pragma once
#include <string>

namespace hw {

// Per-user application settings: text values by application title, section and key.
class ISettingsStore {
  public:
    virtual ~ISettingsStore() = default;
    virtual std::string Get(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& fallback) const = 0;
    // False when the store refused the value; what it held before stays.
    virtual bool Save(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) = 0;
};

}  // namespace hw
