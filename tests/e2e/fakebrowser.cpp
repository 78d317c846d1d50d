// A stand-in browser for end-to-end tests: opens windows titled and styled as asked, each with
// an address box, and logs what happens to them.
//
// fakebrowser.exe [--log FILE] [--pidfile FILE] [--hang-secs N] [--hang-after N] [--lifetime N]
//                 WINDOW [--window WINDOW]...
// --hang-after N: with --hang-edit, the thread answers for N seconds before it stops.
// --hold-hotkey K registers Ctrl+K for the process first, as another program holding it would.
// WINDOW options: --title T  --class C  --edit TEXT | --no-edit  --edit-class C  --owned
//                 --popup  --toolwindow  --appwindow  --ignore-close  --hang-edit  --maximized
//                 --hidden  --huge-length  --slow-first-read MS  --x N --y N --w N --h N
// --huge-length: the address box answers WM_GETTEXTLENGTH with a length no memory can hold.
// --slow-first-read MS: the address box answers its first WM_GETTEXT MS milliseconds late.
// Log lines: "created HWND EDITHWND TITLE", "hung", "answering", "close HWND",
// "destroyed HWND", "holding ctrl+K" or "hotkey-failed ERROR", "hotkey ctrl+K", "exit", and
// "read EDITHWND" for each WM_GETTEXT a slow-first-read box has answered. Handles are decimal.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr UINT kHangMessage = WM_APP + 1;
constexpr UINT_PTR kLifetimeTimer = 1;
constexpr UINT_PTR kHangTimer = 2;

struct WindowOptions {
    std::string title = "Fake page - Microsoft Internet Explorer";
    std::string className = "FakeBrowserFrame";
    std::string edit = "http://fake.example.test/";
    std::string editClass = "Edit";
    bool noEdit = false;
    bool owned = false;
    bool popup = false;
    bool toolWindow = false;
    bool appWindow = false;
    bool ignoreClose = false;
    bool hang = false;
    bool maximized = false;
    bool hidden = false;
    bool hugeLength = false;
    int slowFirstReadMs = 0;
    int x = -1, y = -1, w = 420, h = 240;
};

std::string g_logPath;
int g_openWindows = 0;
std::map<HWND, bool> g_ignoresClose;

void Log(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    if (g_logPath.empty()) {
        return;
    }
    if (FILE* file = std::fopen(g_logPath.c_str(), "ab")) {
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }
}

std::string HandleText(HWND window) {
    return std::to_string(static_cast<long long>(reinterpret_cast<LONG_PTR>(window)));
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Log("close " + HandleText(hwnd));
            if (g_ignoresClose[hwnd]) {
                return 0;
            }
            DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            Log("destroyed " + HandleText(hwnd));
            if (--g_openWindows <= 0) {
                PostQuitMessage(0);
            }
            return 0;
        default:
            return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// An address box whose length no memory can hold; its text itself is short. A Unicode window,
// as most browsers' are: Windows passes its answer to an ANSI caller as it is.
LRESULT CALLBACK HugeLengthProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETTEXTLENGTH) {
        return static_cast<LRESULT>(0x7fffffffffffLL);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

HWND OpenHugeLengthBox(HWND frame, const WindowOptions& o) {
    static const wchar_t kClass[] = L"HugeLengthEdit";  // holds "Edit": an address box
    WNDCLASSW wc{};
    wc.lpfnWndProc = HugeLengthProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    RegisterClassW(&wc);
    const std::wstring text(o.edit.begin(), o.edit.end());
    return CreateWindowExW(WS_EX_CLIENTEDGE, kClass, text.c_str(), WS_CHILD | WS_VISIBLE, 8, 8,
                           o.w - 40, 24, frame, nullptr, wc.hInstance, nullptr);
}

// A slow-first-read address box: its own procedure, and how late its first answer comes.
struct SlowBox {
    WNDPROC previous = nullptr;
    int firstReadMs = 0;
    bool read = false;
};
std::map<HWND, SlowBox> g_slowBoxes;

LRESULT CALLBACK SlowFirstReadProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SlowBox& box = g_slowBoxes[hwnd];
    if (message != WM_GETTEXT) {
        return CallWindowProcA(box.previous, hwnd, message, wParam, lParam);
    }
    if (!box.read) {
        box.read = true;
        Sleep(static_cast<DWORD>(box.firstReadMs));
    }
    const LRESULT copied = CallWindowProcA(box.previous, hwnd, message, wParam, lParam);
    Log("read " + HandleText(hwnd));
    return copied;
}

// Registers a class under the given name unless the system already has one.
void EnsureClass(const std::string& name, WNDPROC proc) {
    WNDCLASSA existing{};
    if (GetClassInfoA(nullptr, name.c_str(), &existing) ||
        GetClassInfoA(GetModuleHandleA(nullptr), name.c_str(), &existing)) {
        return;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = name.c_str();
    RegisterClassA(&wc);
}

HWND Open(const WindowOptions& o, int index) {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    EnsureClass(o.className, FrameProc);
    HWND owner = nullptr;
    if (o.owned) {
        EnsureClass("FakeBrowserOwner", DefWindowProcA);
        owner = CreateWindowExA(0, "FakeBrowserOwner", "fake owner", WS_OVERLAPPEDWINDOW, 0, 0, 100,
                                100, nullptr, nullptr, instance, nullptr);
    }
    DWORD exStyle = 0;
    if (o.toolWindow) {
        exStyle |= WS_EX_TOOLWINDOW;
    }
    if (o.appWindow) {
        exStyle |= WS_EX_APPWINDOW;
    }
    const DWORD style =
        o.popup ? (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME) : WS_OVERLAPPEDWINDOW;
    // Separate screen areas: unmanaged windows stay on top and would catch each other's clicks.
    const int x = o.x >= 0 ? o.x : 560 + 30 * (index % 12);
    const int y = o.y >= 0 ? o.y : 300 + 30 * (index % 12);
    HWND frame = CreateWindowExA(exStyle, o.className.c_str(), o.title.c_str(), style, x, y, o.w,
                                 o.h, owner, nullptr, instance, nullptr);
    if (frame == nullptr) {
        Log("error CreateWindowEx " + std::to_string(GetLastError()));
        return nullptr;
    }
    ++g_openWindows;
    g_ignoresClose[frame] = o.ignoreClose;
    HWND edit = nullptr;
    if (o.hugeLength) {
        edit = OpenHugeLengthBox(frame, o);
    } else if (!o.noEdit) {
        EnsureClass(o.editClass, DefWindowProcA);
        edit = CreateWindowExA(WS_EX_CLIENTEDGE, o.editClass.c_str(), o.edit.c_str(),
                               WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 8, 8, o.w - 40, 24, frame,
                               nullptr, instance, nullptr);
    }
    if (edit != nullptr && o.slowFirstReadMs > 0) {
        g_slowBoxes[edit].firstReadMs = o.slowFirstReadMs;
        g_slowBoxes[edit].previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SlowFirstReadProc)));
    }
    if (!o.hidden) {
        ShowWindow(frame, o.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        UpdateWindow(frame);
    }
    Log("created " + HandleText(frame) + " " + HandleText(edit) + " " + o.title);
    return frame;
}

int Number(const char* text) {
    return std::atoi(text);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<WindowOptions> windows(1);
    std::string pidFile;
    int hangSecs = 20;
    int hangAfterSecs = 0;
    int lifetimeSecs = 600;
    std::string holdKey;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        WindowOptions& o = windows.back();
        if (arg == "--window") {
            windows.emplace_back();
        } else if (arg == "--log" && hasValue) {
            g_logPath = argv[++i];
        } else if (arg == "--pidfile" && hasValue) {
            pidFile = argv[++i];
        } else if (arg == "--hang-secs" && hasValue) {
            hangSecs = Number(argv[++i]);
        } else if (arg == "--hang-after" && hasValue) {
            hangAfterSecs = Number(argv[++i]);
        } else if (arg == "--hold-hotkey" && hasValue) {
            holdKey = argv[++i];
        } else if (arg == "--lifetime" && hasValue) {
            lifetimeSecs = Number(argv[++i]);
        } else if (arg == "--title" && hasValue) {
            o.title = argv[++i];
        } else if (arg == "--class" && hasValue) {
            o.className = argv[++i];
        } else if (arg == "--edit" && hasValue) {
            o.edit = argv[++i];
        } else if (arg == "--edit-class" && hasValue) {
            o.editClass = argv[++i];
        } else if (arg == "--no-edit") {
            o.noEdit = true;
        } else if (arg == "--owned") {
            o.owned = true;
        } else if (arg == "--popup") {
            o.popup = true;
        } else if (arg == "--toolwindow") {
            o.toolWindow = true;
        } else if (arg == "--appwindow") {
            o.appWindow = true;
        } else if (arg == "--ignore-close") {
            o.ignoreClose = true;
        } else if (arg == "--hang-edit") {
            o.hang = true;
        } else if (arg == "--maximized") {
            o.maximized = true;
        } else if (arg == "--hidden") {
            o.hidden = true;
        } else if (arg == "--huge-length") {
            o.hugeLength = true;
        } else if (arg == "--slow-first-read" && hasValue) {
            o.slowFirstReadMs = Number(argv[++i]);
        } else if ((arg == "--x" || arg == "--y" || arg == "--w" || arg == "--h") && hasValue) {
            const int value = Number(argv[++i]);
            (arg == "--x" ? o.x : arg == "--y" ? o.y : arg == "--w" ? o.w : o.h) = value;
        } else {
            std::fprintf(stderr, "fakebrowser: unknown or incomplete option %s\n", arg.c_str());
            return 2;
        }
    }
    if (!pidFile.empty()) {
        if (FILE* file = std::fopen(pidFile.c_str(), "wb")) {
            std::fprintf(file, "%lu\n", GetCurrentProcessId());
            std::fclose(file);
        }
    }
    constexpr int kHeldHotKeyId = 1;
    if (!holdKey.empty()) {
        const UINT key = static_cast<UINT>(static_cast<unsigned char>(holdKey[0]));
        if (RegisterHotKey(nullptr, kHeldHotKeyId, MOD_CONTROL, key)) {
            Log("holding ctrl+" + holdKey);
        } else {
            Log("hotkey-failed " + std::to_string(GetLastError()));
        }
    }
    bool hang = false;
    HWND first = nullptr;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        HWND frame = Open(windows[i], static_cast<int>(i));
        first = first != nullptr ? first : frame;
        hang = hang || windows[i].hang;
    }
    if (g_openWindows == 0) {
        return 1;
    }
    if (hang && hangAfterSecs > 0) {
        SetTimer(first, kHangTimer, static_cast<UINT>(hangAfterSecs) * 1000u, nullptr);
    } else if (hang) {
        // The thread stops answering once it has drawn its windows.
        PostMessageA(first, kHangMessage, 0, 0);
    }
    if (lifetimeSecs > 0) {
        SetTimer(nullptr, kLifetimeTimer, static_cast<UINT>(lifetimeSecs) * 1000u, nullptr);
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == first && msg.wParam == kHangTimer) {
            KillTimer(first, kHangTimer);
            msg.message = kHangMessage;
        }
        if (msg.message == kHangMessage) {
            Log("hung");
            Sleep(static_cast<DWORD>(hangSecs) * 1000u);
            Log("answering");
            continue;
        }
        if (msg.message == WM_TIMER && msg.hwnd == nullptr) {
            break;
        }
        if (msg.message == WM_HOTKEY && msg.wParam == kHeldHotKeyId) {
            Log("hotkey ctrl+" + holdKey);
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Log("exit");
    return 0;
}
