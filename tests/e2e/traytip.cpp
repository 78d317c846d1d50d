// Reads the notification area as Wine's tray shows it, for end-to-end tests: one line per icon,
// "LEFT TOP WIDTH HEIGHT<tab>TOOLTIP". The tooltip texts live in the tray process, so they are
// read through memory allocated there. Exit status 0 when at least one icon was found.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

BOOL CALLBACK CollectIcons(HWND window, LPARAM param) {
    if (ClassOf(window) == "__wine_tray_icon" && IsWindowVisible(window)) {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    }
    return TRUE;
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

// Every tool of one tooltip window, by the window it belongs to.
void ReadTools(HWND tooltip, std::map<HWND, std::string>& tips) {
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
            tips[tool.hwnd] = ansi;
        }
    }
    CloseHandle(process);
}

}  // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY);
    std::vector<HWND> icons;
    EnumChildWindows(GetDesktopWindow(), CollectIcons, reinterpret_cast<LPARAM>(&icons));
    std::vector<HWND> tooltips;
    EnumWindows(CollectTooltips, reinterpret_cast<LPARAM>(&tooltips));
    std::map<HWND, std::string> tips;
    for (HWND tooltip : tooltips) {
        ReadTools(tooltip, tips);
    }
    for (HWND icon : icons) {
        RECT r{};
        GetWindowRect(icon, &r);
        const auto tip = tips.find(icon);
        std::printf("%ld %ld %ld %ld\t%s\n", r.left, r.top, r.right - r.left, r.bottom - r.top,
                    tip == tips.end() ? "" : tip->second.c_str());
    }
    std::fflush(stdout);
    return icons.empty() ? 1 : 0;
}
