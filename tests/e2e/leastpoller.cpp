// The least work a popup blocker's poll needs, for the end-to-end cost benchmark: every 500 ms
// list the top-level windows, keep those whose title names a browser, find each one's first
// "Edit" descendant and read its text with a time-out. It decides and closes nothing.
//
// leastpoller.exe [--pidfile FILE] [--lifetime SECS]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr UINT kTimeoutMs = 250;

BOOL CALLBACK FindEdit(HWND window, LPARAM param) {
    char name[100] = {};
    GetClassNameA(window, name, sizeof(name));
    if (std::strstr(name, "Edit") == nullptr) {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(param) = window;
    return FALSE;
}

// One WM_GETTEXT into a fixed buffer: the least a read of another program's box can be.
std::string ReadEdit(HWND edit) {
    char text[2084] = {};
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutA(edit, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text),
                            SMTO_ABORTIFHUNG, kTimeoutMs, &copied) == 0) {
        return {};
    }
    return std::string(text, strnlen(text, sizeof(text) - 1));
}

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM param) {
    char title[1024] = {};
    GetWindowTextA(window, title, sizeof(title));
    if (std::strstr(title, "Microsoft Internet Explorer") == nullptr &&
        std::strstr(title, "Netscape") == nullptr) {
        return TRUE;
    }
    HWND edit = nullptr;
    EnumChildWindows(window, FindEdit, reinterpret_cast<LPARAM>(&edit));
    if (edit != nullptr) {
        *reinterpret_cast<std::size_t*>(param) += ReadEdit(edit).size();
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    int lifetimeSecs = 600;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--pidfile") {
            if (FILE* file = std::fopen(argv[i + 1], "wb")) {
                std::fprintf(file, "%lu\n", GetCurrentProcessId());
                std::fclose(file);
            }
        } else if (arg == "--lifetime") {
            lifetimeSecs = std::atoi(argv[i + 1]);
        }
    }
    // Thread timers get their ids from the system.
    const UINT_PTR pollTimer = SetTimer(nullptr, 0, 500, nullptr);
    const UINT_PTR lifetimeTimer =
        SetTimer(nullptr, 0, static_cast<UINT>(lifetimeSecs) * 1000u, nullptr);
    std::size_t characters = 0;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.wParam == lifetimeTimer) {
            break;
        }
        if (msg.message == WM_TIMER && msg.wParam == pollTimer) {
            EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&characters));
        }
    }
    std::printf("read %zu characters\n", characters);
    return 0;
}
