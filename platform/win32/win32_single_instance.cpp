#include "platform/win32/win32_single_instance.h"

#include <windows.h>

#include <sddl.h>

#include <vector>

#include "platform/win32/win32_ui_internal.h"

namespace hw {

namespace {

// The SID of the token's user as text ("S-1-5-21-..."); empty when it cannot be read.
std::string UserSid(HANDLE token) {
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    if (size == 0) {
        return {};
    }
    // TOKEN_USER holds pointers: the buffer keeps their alignment.
    std::vector<void*> buffer((size + sizeof(void*) - 1) / sizeof(void*));
    if (GetTokenInformation(token, TokenUser, buffer.data(), size, &size) == FALSE) {
        return {};
    }
    const auto* tokenUser = static_cast<const TOKEN_USER*>(static_cast<void*>(buffer.data()));
    char* text = nullptr;
    if (ConvertSidToStringSidA(tokenUser->User.Sid, &text) == FALSE) {
        return {};
    }
    std::string sid = text;
    LocalFree(text);
    return sid;
}

// The user the process runs as; empty when its token cannot be read.
std::string ProcessUser(HANDLE process) {
    HANDLE token = nullptr;
    if (OpenProcessToken(process, TOKEN_QUERY, &token) == FALSE) {
        return {};
    }
    ScopedHandle owned(token);
    return UserSid(token);
}

// The user the window's process runs as; nullopt when this process may not read it. Limited query
// rights are granted on a process of the same user even when it runs as administrator, but its
// token may still refuse this process: such a window is left alone, as another user's would be.
std::optional<std::string> WindowUser(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    ScopedHandle handle(
        process != 0 ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process) : nullptr);
    if (!handle.Valid()) {
        return std::nullopt;
    }
    std::string user = ProcessUser(handle.Get());
    if (user.empty()) {
        return std::nullopt;
    }
    return user;
}

// The lock's user: the SID, or the user name when the token cannot be read.
std::string LockUser(const std::string& sid) {
    if (!sid.empty()) {
        return sid;
    }
    char name[257] = {};
    DWORD length = sizeof(name);
    return GetUserNameA(name, &length) != FALSE ? std::string(name) : std::string();
}

}  // namespace

Win32SingleInstance::Win32SingleInstance(const std::string& application)
    : user_(ProcessUser(GetCurrentProcess())),
      name_(SingleInstanceName(application, LockUser(user_))) {}

bool Win32SingleInstance::Acquire() {
    SetLastError(ERROR_SUCCESS);
    // Owned by this thread, which lives as long as the process: the lock comes free, abandoned,
    // only when the copy has ended, and a later start can wait for that.
    HANDLE mutex = CreateMutexA(nullptr, TRUE, name_.c_str());
    const DWORD error = GetLastError();
    if (mutex != nullptr) {
        mutex_.emplace(mutex);
        return error != ERROR_ALREADY_EXISTS;
    }
    // Any failure but a refusal says nothing of a running copy: better to run than not at all.
    if (error != ERROR_ACCESS_DENIED) {
        return true;
    }
    // A copy started as administrator holds a mutex this one may not open whole; waiting on it
    // needs no more than the right to wait.
    mutex_.emplace(OpenMutexA(SYNCHRONIZE, FALSE, name_.c_str()));
    return false;
}

ShowAnswer Win32SingleInstance::ShowRunningCopy() {
    std::vector<HWND> windows;
    std::vector<std::optional<std::string>> users;
    for (HWND window = FindWindowExA(nullptr, nullptr, win32::kMainFormClass, nullptr);
         window != nullptr;
         window = FindWindowExA(nullptr, window, win32::kMainFormClass, nullptr)) {
        windows.push_back(window);
        users.push_back(WindowUser(window));
    }
    const std::optional<std::size_t> picked = PickRunningCopy(users, user_);
    if (!picked) {
        return ShowAnswer::NoWindow;
    }
    HWND window = windows[*picked];
    // This start came from the user, so it may hand the right to come to the front on.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != 0) {
        AllowSetForegroundWindow(process);
    }
    DWORD_PTR answer = 0;
    SetLastError(ERROR_SUCCESS);
    if (SendMessageTimeoutA(window, win32::kShowMainWindow, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                            kRunningCopyWaitMilliseconds, &answer) == 0) {
        // A window destroyed before it answered belongs to a copy that is ending.
        return GetLastError() == ERROR_INVALID_WINDOW_HANDLE ? ShowAnswer::NoWindow
                                                             : ShowAnswer::NoAnswer;
    }
    return static_cast<LRESULT>(answer) == win32::kShowDone ? ShowAnswer::Shown
                                                            : ShowAnswer::NoAnswer;
}

bool Win32SingleInstance::WaitForRelease(unsigned milliseconds) {
    if (!mutex_ || !mutex_->Valid()) {
        return false;
    }
    // Abandoned is how every copy lets it go: by ending.
    const DWORD waited = WaitForSingleObject(mutex_->Get(), milliseconds);
    return waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
}

}  // namespace hw
