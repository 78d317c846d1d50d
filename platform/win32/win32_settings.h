#pragma once
#include "platform/settings.h"

namespace hw {

// Text values under HKEY_CURRENT_USER\Software\<app>\<section>, one REG_SZ value per key.
class Win32SettingsStore final : public ISettingsStore {
  public:
    std::string Get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) const override;
    bool Save(const std::string& app, const std::string& section, const std::string& key,
              const std::string& value) override;
};

}  // namespace hw
