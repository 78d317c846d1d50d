#include "platform/win32/win32_single_instance.h"

#include <windows.h>

#include <sddl.h>

#include <vector>

#include "platform/win32/win32_ui_internal.h"

namespace hw {

namespace {

constexpr UINT kAnswerMilliseconds = 1000;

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

// The user's SID; the user name when the token cannot be read.
std::string CurrentUser() {
    HANDLE token = nullptr;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token) != FALSE) {
        ScopedHandle owned(token);
        std::string sid = UserSid(token);
        if (!sid.empty()) {
            return sid;
        }
    }
    char name[257] = {};
    DWORD length = sizeof(name);
    return GetUserNameA(name, &length) != FALSE ? std::string(name) : std::string();
}

}  // namespace

Win32SingleInstance::Win32SingleInstance(const std::string& application)
    : name_(SingleInstanceName(application, CurrentUser())) {}

bool Win32SingleInstance::Acquire() {
    SetLastError(ERROR_SUCCESS);
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name_.c_str());
    const DWORD error = GetLastError();
    mutex_.emplace(mutex);
    if (mutex != nullptr) {
        return error != ERROR_ALREADY_EXISTS;
    }
    // A copy started with other rights holds a mutex this one may not open. Any other failure
    // says nothing of a running copy: better to run than not at all.
    return error != ERROR_ACCESS_DENIED;
}

bool Win32SingleInstance::ShowRunningCopy() {
    HWND window = FindWindowExA(nullptr, nullptr, win32::kMainFormClass, nullptr);
    if (window == nullptr) {
        return false;
    }
    // This start came from the user, so it may hand the right to come to the front on.
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != 0) {
        AllowSetForegroundWindow(process);
    }
    DWORD_PTR answer = 0;
    const LRESULT sent =
        SendMessageTimeoutA(window, win32::kShowMainWindow, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                            kAnswerMilliseconds, &answer);
    return sent != 0 && static_cast<LRESULT>(answer) == win32::kShowDone;
}

}  // namespace hw
