// Reads the notification area as Wine's tray shows it, for end-to-end tests: one line per icon,
// "LEFT TOP WIDTH HEIGHT<tab>TOOLTIP". The tooltip texts live in the tray process, so they are
// read through memory allocated there. Exit status 0 when at least one icon was found.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

BOOL CALLBACK CollectTooltips(HWND window, LPARAM param) {
    if (ClassOf(window) == TOOLTIPS_CLASSA) {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    }
    return TRUE;
}

class RemoteMemory {
  public:
    RemoteMemory(HANDLE process, SIZE_T size)
        : process_(process),
          address_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT, PAGE_READWRITE)) {}
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory() {
        if (address_ != nullptr) {
            VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
        }
    }
    void* Get() const { return address_; }

  private:
    HANDLE process_;
    void* address_;
};

struct Tool {
    HWND window;
    RECT rect;  // in the window's client coordinates
    std::string text;
};

// Every tool of one tooltip window.
void ReadTools(HWND tooltip, std::vector<Tool>& tools) {
    DWORD pid = 0;
    GetWindowThreadProcessId(tooltip, &pid);
    HANDLE process = OpenProcess(
        PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE | PROCESS_QUERY_INFORMATION,
        FALSE, pid);
    if (process == nullptr) {
        return;
    }
    constexpr int kChars = 1024;
    {
        RemoteMemory info(process, sizeof(TTTOOLINFOW));
        RemoteMemory text(process, kChars * sizeof(wchar_t));
        const auto count = static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
        for (int i = 0; info.Get() != nullptr && text.Get() != nullptr && i < count; ++i) {
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            if (!WriteProcessMemory(process, info.Get(), &tool, sizeof(tool), nullptr) ||
                !SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(info.Get())) ||
                !ReadProcessMemory(process, info.Get(), &tool, sizeof(tool), nullptr)) {
                continue;
            }
            tool.lpszText = static_cast<wchar_t*>(text.Get());
            const wchar_t empty = L'\0';
            WriteProcessMemory(process, text.Get(), &empty, sizeof(empty), nullptr);
            WriteProcessMemory(process, info.Get(), &tool, sizeof(tool), nullptr);
            SendMessageW(tooltip, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(info.Get()));
            wchar_t buffer[kChars] = {};
            if (!ReadProcessMemory(process, text.Get(), buffer, sizeof(buffer), nullptr)) {
                continue;
            }
            buffer[kChars - 1] = L'\0';
            char ansi[kChars * 2] = {};
            WideCharToMultiByte(CP_ACP, 0, buffer, -1, ansi, sizeof(ansi), nullptr, nullptr);
            tools.push_back({tool.hwnd, tool.rect, ansi});
        }
    }
    CloseHandle(process);
}

}  // namespace

bool IsTray(HWND window) {
    char title[64] = {};
    GetWindowTextA(window, title, sizeof(title));
    const std::string cls = ClassOf(window);
    // Wine draws each icon as a window of its own, in its tray window or in the X11 tray.
    return cls == "__wine_tray_icon" || cls == "__winex11_tray_icon" || cls == "Shell_TrayWnd" ||
           std::string(title) == "Wine System Tray";
}

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    std::vector<HWND> tooltips;
    EnumWindows(CollectTooltips, reinterpret_cast<LPARAM>(&tooltips));
    std::vector<Tool> tools;
    for (HWND tooltip : tooltips) {
        ReadTools(tooltip, tools);
    }
    int icons = 0;
    for (const Tool& tool : tools) {
        if (!IsTray(tool.window)) {
            continue;
        }
        RECT r = tool.rect;
        // An icon window of its own is its tool's whole area.
        if (ClassOf(tool.window) != "Shell_TrayWnd" || IsRectEmpty(&r)) {
            GetClientRect(tool.window, &r);
        }
        MapWindowPoints(tool.window, nullptr, reinterpret_cast<POINT*>(&r), 2);
        std::printf("%ld %ld %ld %ld\t%s\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
                    tool.text.c_str());
        ++icons;
    }
    std::fflush(stdout);
    return icons == 0 ? 1 : 0;
}
