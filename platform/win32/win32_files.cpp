#include "platform/win32/win32_files.h"

#include <windows.h>

#include "platform/win32/scoped_handle.h"

#include <exception>

namespace hw {

static_assert(win_error::kAccessDenied == ERROR_ACCESS_DENIED &&
              win_error::kWriteProtect == ERROR_WRITE_PROTECT &&
              win_error::kNotReady == ERROR_NOT_READY &&
              win_error::kSharingViolation == ERROR_SHARING_VIOLATION &&
              win_error::kLockViolation == ERROR_LOCK_VIOLATION &&
              win_error::kNetworkAccessDenied == ERROR_NETWORK_ACCESS_DENIED &&
              win_error::kDiskFull == ERROR_DISK_FULL &&
              win_error::kUserMappedFile == ERROR_USER_MAPPED_FILE &&
              win_error::kPrivilegeNotHeld == ERROR_PRIVILEGE_NOT_HELD &&
              win_error::kFileReadOnly == ERROR_FILE_READ_ONLY);

namespace {

constexpr DWORD kMaxChunk = 1u << 30;

// False on the first failed write; done tells how many bytes reached the file before it.
bool WriteAllBytes(HANDLE file, std::string_view bytes, std::size_t& done) {
    done = 0;
    while (done < bytes.size()) {
        const std::size_t left = bytes.size() - done;
        const DWORD chunk = left < kMaxChunk ? static_cast<DWORD>(left) : kMaxChunk;
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr)) {
            return false;
        }
        if (written == 0) {
            // A success that wrote nothing leaves no error of its own, and none must read as done.
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        done += written;
    }
    return true;
}

// After an access refusal: true when the file in the way exists and is only held open by another
// program or being deleted; false when it is missing (so the folder refuses), read-only, or this
// user may not have the access the write needs (deleting it to replace it, adding to it to
// append). Asked with every sharing allowed, so a holder does not count.
bool HeldElsewhere(const std::string& path, DWORD access) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        // A file being deleted can no longer be asked about.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    ScopedHandle file(CreateFileA(path.c_str(), access,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file.Valid() || GetLastError() != ERROR_ACCESS_DENIED;
}

WriteTry Failure(DWORD error, const std::string& inTheWay = {}) {
    return {error, inTheWay, false};
}

WriteTry ReplaceOnce(const std::string& path, std::string_view bytes) {
    const std::string temp = path + ".tmp";
    {
        ScopedHandle file(CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) {
            // An earlier temporary file may still be on its way out.
            return Failure(GetLastError(), temp);
        }
        std::size_t done = 0;
        if (!WriteAllBytes(file.Get(), bytes, done) || !FlushFileBuffers(file.Get()) ||
            !file.Close()) {
            const DWORD error = GetLastError();
            file.Close();
            DeleteFileA(temp.c_str());
            return Failure(error);
        }
    }
    if (!MoveFileExA(temp.c_str(), path.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // The folder took the temporary file: a refusal here is the target's.
        const DWORD error = GetLastError();
        DeleteFileA(temp.c_str());
        return Failure(error, path);
    }
    return {};
}

WriteTry AppendOnce(const std::string& path, std::string_view bytes) {
    ScopedHandle file(CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        // A holder that shares no writing gives a sharing violation; a file being deleted, its
        // own rights and its read-only mark are all refused for access.
        return Failure(GetLastError(), path);
    }
    std::size_t done = 0;
    if (!WriteAllBytes(file.Get(), bytes, done)) {
        return {GetLastError(), {}, done != 0};
    }
    if (!file.Close()) {
        return {GetLastError(), {}, true};
    }
    return {};
}

void Pause(unsigned milliseconds) {
    Sleep(milliseconds);
}

}  // namespace

std::optional<std::string> Win32FileSystem::ReadAll(const std::string& path) const {
    ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid()) {
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0) {
        return std::nullopt;
    }
    std::string bytes;
    try {
        bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Read to the end rather than to the size seen, in case the file grows meanwhile.
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    return bytes;
}

WriteResult Win32FileSystem::ReplaceAll(const std::string& path, std::string_view bytes) {
    return RunWrite([&] { return ReplaceOnce(path, bytes); },
                    [](const std::string& inTheWay) { return HeldElsewhere(inTheWay, DELETE); },
                    Pause);
}

WriteResult Win32FileSystem::Append(const std::string& path, std::string_view bytes) {
    return RunWrite(
        [&] { return AppendOnce(path, bytes); },
        [](const std::string& inTheWay) { return HeldElsewhere(inTheWay, FILE_APPEND_DATA); },
        Pause);
}

bool Win32FileSystem::Exists(const std::string& path) const {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::Remove(const std::string& path) {
    return DeleteFileA(path.c_str()) != FALSE;
}

bool Win32FileSystem::CreateFolder(const std::string& path) {
    if (CreateDirectoryA(path.c_str(), nullptr) != FALSE) {
        return true;
    }
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace hw
