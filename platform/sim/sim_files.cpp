#include "platform/sim/sim_files.h"

namespace hw {

WriteResult SimFileSystem::OutcomeOf(const std::string& path) const {
    if (const auto it = unwritable_.find(path); it != unwritable_.end()) {
        return it->second;
    }
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos && unwritableFolders_.count(path.substr(0, slash)) != 0) {
        return WriteResult::Refused;
    }
    return WriteResult::Written;
}

std::optional<std::string> SimFileSystem::ReadAll(const std::string& path) const {
    if (unreadable_.count(path) != 0) {
        return std::nullopt;
    }
    return Peek(path);
}

WriteResult SimFileSystem::ReplaceAll(const std::string& path, std::string_view bytes) {
    if (const WriteResult refusal = OutcomeOf(path); refusal != WriteResult::Written) {
        return refusal;
    }
    files_[path] = std::string(bytes);
    ++writeCount_;
    replaced_.push_back(path);
    return WriteResult::Written;
}

WriteResult SimFileSystem::Append(const std::string& path, std::string_view bytes) {
    if (const WriteResult refusal = OutcomeOf(path); refusal != WriteResult::Written) {
        return refusal;
    }
    files_[path].append(bytes);
    ++writeCount_;
    return WriteResult::Written;
}

bool SimFileSystem::Exists(const std::string& path) const {
    return files_.count(path) != 0;
}

bool SimFileSystem::Remove(const std::string& path) {
    if (OutcomeOf(path) != WriteResult::Written) {
        return false;
    }
    return files_.erase(path) != 0;
}

bool SimFileSystem::CreateFolder(const std::string& path) {
    if (folders_.count(path) != 0) {
        return true;
    }
    if (OutcomeOf(path) != WriteResult::Written) {
        return false;
    }
    folders_.insert(path);
    return true;
}

void SimFileSystem::Put(const std::string& path, std::string_view bytes) {
    files_[path] = std::string(bytes);
}

std::optional<std::string> SimFileSystem::Peek(const std::string& path) const {
    const auto it = files_.find(path);
    if (it == files_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void SimFileSystem::SetUnreadable(const std::string& path, bool unreadable) {
    if (unreadable) {
        unreadable_.insert(path);
    } else {
        unreadable_.erase(path);
    }
}

void SimFileSystem::SetUnwritable(const std::string& path, bool unwritable, WriteResult why) {
    if (unwritable) {
        unwritable_[path] = why;
    } else {
        unwritable_.erase(path);
    }
}

void SimFileSystem::SetUnwritableFolder(const std::string& folder, bool unwritable) {
    if (unwritable) {
        unwritableFolders_.insert(folder);
    } else {
        unwritableFolders_.erase(folder);
    }
}

}  // namespace hw
