#include "platform/win32/win32_settings.h"

#include "platform/win32/win32_registry.h"

namespace hw {

namespace {
std::string SectionPath(const std::string& app, const std::string& section) {
    return "Software\\" + app + "\\" + section;
}
}  // namespace

std::string Win32SettingsStore::Get(const std::string& app, const std::string& section,
                                    const std::string& key, const std::string& fallback) const {
    // Opened only: reading must not leave empty keys behind.
    ScopedRegKey sectionKey;
    if (!sectionKey.Open(HKEY_CURRENT_USER, SectionPath(app, section), KEY_QUERY_VALUE)) {
        return fallback;
    }
    return ReadStringValue(sectionKey.Get(), key).value_or(fallback);
}

bool Win32SettingsStore::Save(const std::string& app, const std::string& section,
                              const std::string& key, const std::string& value) {
    ScopedRegKey sectionKey;
    return sectionKey.Create(HKEY_CURRENT_USER, SectionPath(app, section), KEY_SET_VALUE) &&
           WriteStringValue(sectionKey.Get(), key, value);
}

}  // namespace hw
