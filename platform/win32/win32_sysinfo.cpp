/*
 * Reads facts about the running program and the system. At construction, the executable's path is
 * split into its folder and its name without the extension. Version, SystemDirectory and
 * LocalAppDataFolder query Windows on each call and return an empty value when the call fails.
 */
#include "platform/win32/win32_sysinfo.h"

#include <shlobj.h>
#include <windows.h>

#include <utility>
#include <vector>

namespace hw {

namespace {

// GetModuleFileNameA returns the full buffer length when it truncates. The buffer sizes tried are
// 260, 520 and so on up to 16640; the next size, 33280, ends the loop with an empty result.
std::string ModulePath() {
    std::string path(MAX_PATH, '\0');
    // Long paths: a full buffer means the name was cut, so try a larger one.
    while (path.size() <= 32768) {
        const DWORD length =
            GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
    return {};
}

}  // namespace

Win32SystemInfo::Win32SystemInfo(std::string applicationTitle)
    : title_(std::move(applicationTitle)), path_(ModulePath()) {
    // Both slash kinds are accepted. "C:\Tools\app.exe" gives the folder "C:\Tools" and the name
    // "app"; "a.b.exe" gives "a.b", and a name with no dot is kept whole.
    const auto slash = path_.find_last_of("\\/");
    folder_ = slash == std::string::npos ? std::string() : path_.substr(0, slash);
    std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos) {
        name.resize(dot);
    }
    fileName_ = std::move(name);
}

VersionNumbers Win32SystemInfo::Version() const {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path_.c_str(), &ignored);
    if (size == 0) {
        return {};
    }
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoA(path_.c_str(), 0, size, data.data())) {
        return {};
    }
    void* block = nullptr;
    UINT blockSize = 0;
    if (!VerQueryValueA(data.data(), "\\", &block, &blockSize) || block == nullptr ||
        blockSize < sizeof(VS_FIXEDFILEINFO)) {
        return {};
    }
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(block);
    return {HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
            LOWORD(info->dwFileVersionLS)};
}

std::string Win32SystemInfo::SystemDirectory() const {
    // A return value as large as the buffer is the size actually needed, not a length, so it
    // counts as failure.
    char buffer[MAX_PATH + 1] = {};
    const UINT length = GetSystemDirectoryA(buffer, sizeof(buffer));
    if (length == 0 || length >= sizeof(buffer)) {
        return {};
    }
    return std::string(buffer, length);
}

std::string Win32SystemInfo::LocalAppDataFolder() const {
    // SHGetFolderPathA requires a buffer of MAX_PATH characters.
    char buffer[MAX_PATH] = {};
    if (FAILED(
            SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) {
        return {};
    }
    return buffer;
}

}  // namespace hw
