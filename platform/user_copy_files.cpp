#include "platform/user_copy_files.h"

#include <utility>

namespace hw {

std::string UserCopyFolder(const ISystemInfo& system) {
    const std::string local = system.LocalAppDataFolder();
    return local.empty() ? std::string() : JoinPath(local, "Hushwing");
}

UserCopyFiles::UserCopyFiles(IFileSystem& inner, std::string userFolder)
    : inner_(inner), userFolder_(std::move(userFolder)) {}

std::string UserCopyFiles::UserCopy(const std::string& path) const {
    if (userFolder_.empty()) {
        return {};
    }
    const std::size_t slash = path.find_last_of("\\/");
    return JoinPath(userFolder_, slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string UserCopyFiles::Current(const std::string& path) const {
    const std::string copy = UserCopy(path);
    return !copy.empty() && inner_.Exists(copy) ? copy : path;
}

WriteResult UserCopyFiles::MakeUserCopy(const std::string& path, std::string_view bytes) {
    const std::string copy = UserCopy(path);
    if (copy.empty() || copy == path) {
        return WriteResult::Refused;
    }
    if (!inner_.CreateFolder(userFolder_)) {
        return WriteResult::Failed;
    }
    return inner_.ReplaceAll(copy, bytes);
}

std::optional<std::string> UserCopyFiles::ReadAll(const std::string& path) const {
    return inner_.ReadAll(Current(path));
}

WriteResult UserCopyFiles::ReplaceAll(const std::string& path, std::string_view bytes) {
    const std::string current = Current(path);
    const WriteResult result = inner_.ReplaceAll(current, bytes);
    // A busy or failing file stays where it is: only a place that refuses for good moves it.
    if (result != WriteResult::Refused || current != path) {
        return result;
    }
    return MakeUserCopy(path, bytes);
}

WriteResult UserCopyFiles::Append(const std::string& path, std::string_view bytes) {
    const std::string current = Current(path);
    const WriteResult result = inner_.Append(current, bytes);
    if (result != WriteResult::Refused || current != path) {
        return result;
    }
    std::string whole = inner_.ReadAll(path).value_or(std::string());
    whole.append(bytes);
    return MakeUserCopy(path, whole);
}

bool UserCopyFiles::Exists(const std::string& path) const {
    return inner_.Exists(Current(path));
}

bool UserCopyFiles::Remove(const std::string& path) {
    bool ok = true;
    bool removed = false;
    for (const std::string& where : {UserCopy(path), path}) {
        if (!where.empty() && inner_.Exists(where)) {
            const bool gone = inner_.Remove(where);
            ok = ok && gone;
            removed = removed || gone;
        }
    }
    return ok && removed;
}

bool UserCopyFiles::CreateFolder(const std::string& path) {
    return inner_.CreateFolder(path);
}

}  // namespace hw
