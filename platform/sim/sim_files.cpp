/*
 * Carries out the simulated file operations over in-memory maps, deciding each write, removal and
 * new folder by TryAt, which checks the test knobs for a path. Writes go through RunWrite with a
 * try that changes the file only when TryAt finds no error, a check for paths only held elsewhere,
 * and a pause that adds to a counter instead of sleeping.
 */
#include "platform/sim/sim_files.h"

namespace hw {

WriteTry SimFileSystem::TryAt(const std::string& path) const {
    using namespace win_error;
    // Checks run in order: held elsewhere, then the per-path failure, then the folder. Disk-full
    // reports no path; the other failures report this one.
    if (heldElsewhere_.count(path) != 0) {
        return {kAccessDenied, path, false};
    }
    if (const auto it = unwritable_.find(path); it != unwritable_.end()) {
        switch (it->second) {
            // A path marked unwritable with Written is not refused here and falls through to the
            // folder check.
            case WriteResult::Written:
                break;
            case WriteResult::Refused:
                return {kAccessDenied, path, false};
            case WriteResult::Busy:
                return {kSharingViolation, path, false};
            case WriteResult::Failed:
                return {kDiskFull, {}, false};
        }
    }
    // The folder is the exact text before the last slash or backslash: "C:\data\a.txt" checks
    // "C:\data"; a path with neither skips this check.
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string::npos && unwritableFolders_.count(path.substr(0, slash)) != 0) {
        return {kAccessDenied, path, false};
    }
    return {};
}

WriteResult SimFileSystem::Write(const std::string& path, const std::function<void()>& write) {
    return RunWrite(
        [&] {
            const WriteTry tried = TryAt(path);
            // The file changes and the count grows only on a try with no error.
            if (tried.error == 0) {
                write();
                ++writeCount_;
            }
            return tried;
        },
        [this](const std::string& inTheWay) { return heldElsewhere_.count(inTheWay) != 0; },
        [this](unsigned milliseconds) { pausedMilliseconds_ += milliseconds; });
}

std::optional<std::string> SimFileSystem::ReadAll(const std::string& path) const {
    if (unreadable_.count(path) != 0) {
        return std::nullopt;
    }
    return Peek(path);
}

WriteResult SimFileSystem::ReplaceAll(const std::string& path, std::string_view bytes) {
    return Write(path, [&] {
        // Recorded inside the write, so only successful replacements are listed.
        files_[path] = std::string(bytes);
        replaced_.push_back(path);
    });
}

WriteResult SimFileSystem::Append(const std::string& path, std::string_view bytes) {
    // Appending to a missing path creates it with these bytes.
    return Write(path, [&] { files_[path].append(bytes); });
}

bool SimFileSystem::Exists(const std::string& path) const {
    return files_.count(path) != 0;
}

bool SimFileSystem::Remove(const std::string& path) {
    // False when the knobs refuse or the file does not exist.
    if (TryAt(path).error != 0) {
        return false;
    }
    return files_.erase(path) != 0;
}

bool SimFileSystem::CreateFolder(const std::string& path) {
    // An existing folder succeeds before any knob is checked; otherwise the new folder's own path
    // and parent decide.
    if (folders_.count(path) != 0) {
        return true;
    }
    if (TryAt(path).error != 0) {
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

void SimFileSystem::SetHeldElsewhere(const std::string& path, bool held) {
    if (held) {
        heldElsewhere_.insert(path);
    } else {
        heldElsewhere_.erase(path);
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
