#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace hw {
namespace {

HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
WindowHandle FromHwnd(HWND window) {
    return reinterpret_cast<WindowHandle>(window);
}

BOOL CALLBACK EnumThunk(HWND hwnd, LPARAM param) {
    const auto& callback = *reinterpret_cast<const std::function<bool(WindowHandle)>*>(param);
    return callback(FromHwnd(hwnd)) ? TRUE : FALSE;
}

std::string ReadWith(int (*read)(HWND, LPSTR, int), HWND window, int maxChars) {
    if (maxChars <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<std::size_t>(maxChars), '\0');
    const int length = read(window, buffer.data(), maxChars);
    return std::string(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

int GetText(HWND window, LPSTR buffer, int maxChars) {
    return GetWindowTextA(window, buffer, maxChars);
}
int GetClass(HWND window, LPSTR buffer, int maxChars) {
    return GetClassNameA(window, buffer, maxChars);
}

// One message to another thread's window; nullopt when it does not answer in time.
std::optional<LRESULT> SendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                            Win32Desktop::kControlTextTimeoutMs, &result) == 0) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

}  // namespace

WindowHandle Win32Desktop::DesktopWindow() const {
    return FromHwnd(GetDesktopWindow());
}

void Win32Desktop::EnumChildWindows(WindowHandle parent,
                                    const std::function<bool(WindowHandle)>& callback) const {
    const HWND parentWindow = ToHwnd(parent);
    if (parentWindow != GetDesktopWindow()) {
        ::EnumChildWindows(parentWindow, EnumThunk, reinterpret_cast<LPARAM>(&callback));
        return;
    }
    // The desktop's own listing, in the same order (each top-level window, then its
    // descendants), without this thread's controls: listing a window's children is a trip to
    // the Wine server, and our forms hold most of the desktop's windows.
    std::vector<HWND> topLevel;
    std::vector<HWND> ours;
    const auto collect = [](HWND window, LPARAM param) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
        return TRUE;
    };
    EnumWindows(collect, reinterpret_cast<LPARAM>(&topLevel));
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&ours));
    bool stopped = false;
    const std::function<bool(WindowHandle)> descendant = [&](WindowHandle window) {
        stopped = !callback(window);
        return !stopped;
    };
    for (const HWND window : topLevel) {
        if (!callback(FromHwnd(window))) {
            return;
        }
        if (std::find(ours.begin(), ours.end(), window) != ours.end()) {
            continue;
        }
        ::EnumChildWindows(window, EnumThunk, reinterpret_cast<LPARAM>(&descendant));
        if (stopped) {
            return;
        }
    }
}

bool Win32Desktop::IsVisible(WindowHandle window) const {
    return IsWindowVisible(ToHwnd(window)) != 0;
}

WindowHandle Win32Desktop::Parent(WindowHandle window) const {
    return FromHwnd(GetParent(ToHwnd(window)));
}

WindowHandle Win32Desktop::Owner(WindowHandle window) const {
    return FromHwnd(GetWindow(ToHwnd(window), GW_OWNER));
}

long Win32Desktop::ExStyle(WindowHandle window) const {
    return GetWindowLongA(ToHwnd(window), GWL_EXSTYLE);
}

std::string Win32Desktop::Text(WindowHandle window, int maxChars) const {
    return ReadWith(GetText, ToHwnd(window), maxChars);
}

std::string Win32Desktop::ClassName(WindowHandle window, int maxChars) const {
    return ReadWith(GetClass, ToHwnd(window), maxChars);
}

WindowHandle Win32Desktop::Foreground() const {
    return FromHwnd(GetForegroundWindow());
}

namespace {

// One WM_GETTEXT into a buffer of the longest address: no length asked first, so no allocation
// sized by the other program's word, and one round trip where two cost twice the time.
std::optional<std::string> ReadByMessages(HWND window) {
    std::array<char, kControlTextMaxChars + 1> buffer{};
    const auto copied =
        SendWithTimeout(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    if (!copied) {
        return std::nullopt;
    }
    // The count is the other program's word too: keep only what the buffer holds.
    const std::size_t held = strnlen(buffer.data(), buffer.size() - 1);
    const auto told = static_cast<std::size_t>(*copied > 0 ? *copied : 0);
    return std::string(buffer.data(), std::min(told, held));
}

// Nothing may leave a thread of ours: an exception there would end the program.
std::optional<std::string> ReadByMessagesNoThrow(HWND window) noexcept {
    try {
        return ReadByMessages(window);
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

// A thread that reads other programs' controls for the caller, one at a time. Wine does not end
// SendMessageTimeout at its time-out while the target thread is busy, so the caller waits for the
// reader instead and, when a control does not answer, leaves that reader behind with it and
// starts another. Under Wine, starting a thread per read costs several per cent of a core, and
// a condition variable's hand-over costs twice what a pair of events does.
struct Win32Desktop::Reader {
    HANDLE wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE answered = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HWND request = nullptr;
    std::optional<std::string> text;
    LONG done = 0;
    LONG retired = 0;
    HANDLE thread = nullptr;
    LONG refs = 2;

    ~Reader() {
        CloseHandle(wake);
        CloseHandle(answered);
        if (thread != nullptr) {
            CloseHandle(thread);
        }
    }

    void Release() {
        if (InterlockedDecrement(&refs) == 0) {
            delete this;
        }
    }

    static DWORD WINAPI Run(void* param) {
        auto* self = static_cast<Reader*>(param);
        while (WaitForSingleObject(self->wake, INFINITE) == WAIT_OBJECT_0 &&
               InterlockedCompareExchange(&self->retired, 0, 0) == 0) {
            self->text = ReadByMessagesNoThrow(self->request);
            InterlockedExchange(&self->done, 1);
            SetEvent(self->answered);
        }
        self->Release();
        return 0;
    }

    // Hands the control to the reader and waits up to waitMs; nullopt when it has not answered.
    std::optional<std::string> Read(HWND window, DWORD waitMs, bool& inTime) {
        request = window;
        InterlockedExchange(&done, 0);
        SetEvent(wake);
        WaitForSingleObject(answered, waitMs);
        inTime = Done();
        return inTime ? std::move(text) : std::nullopt;
    }

    bool Done() { return InterlockedCompareExchange(&done, 0, 0) != 0; }

    // The reader ends once it is idle; the caller gives up its share.
    void Retire() {
        InterlockedExchange(&retired, 1);
        SetEvent(wake);
        Release();
    }
};

Win32Desktop::~Win32Desktop() {
    if (reader_ != nullptr) {
        reader_->Retire();
    }
    for (auto& [control, reader] : pendingReads_) {
        reader->Retire();
    }
}

std::optional<std::string> Win32Desktop::ReadControlText(WindowHandle control) const {
    const HWND window = ToHwnd(control);
    // Our own thread's controls answer at once, and a reader could not reach them while we wait.
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        return ReadByMessagesNoThrow(window);
    }
    for (auto at = pendingReads_.begin(); at != pendingReads_.end();) {
        if (at->second->Done()) {
            at->second->Retire();
            at = pendingReads_.erase(at);
        } else {
            ++at;
        }
    }
    // A control that has not answered yet keeps its reader: a hung browser costs one wait.
    if (pendingReads_.count(control) != 0) {
        return std::nullopt;
    }
    if (reader_ == nullptr) {
        auto* reader = new Reader;
        if (reader->wake != nullptr && reader->answered != nullptr) {
            reader->thread = CreateThread(nullptr, 0, Reader::Run, reader, 0, nullptr);
        }
        if (reader->thread == nullptr) {
            delete reader;
            return ReadByMessagesNoThrow(window);
        }
        reader_ = reader;
    }
    bool answered = false;
    std::optional<std::string> text = reader_->Read(window, kControlTextWaitMs, answered);
    if (!answered) {
        pendingReads_.emplace(control, reader_);
        reader_ = nullptr;
    }
    return text;
}

bool Win32Desktop::PostClose(WindowHandle window) {
    return PostMessageA(ToHwnd(window), WM_CLOSE, 0, 0) != 0;
}

std::optional<WindowPlacement> Win32Desktop::GetPlacement(WindowHandle window) const {
    WINDOWPLACEMENT native{};
    native.length = sizeof(native);
    if (GetWindowPlacement(ToHwnd(window), &native) == 0) {
        return std::nullopt;
    }
    WindowPlacement placement;
    placement.flags = native.flags;
    placement.showCmd = static_cast<int>(native.showCmd);
    placement.minX = native.ptMinPosition.x;
    placement.minY = native.ptMinPosition.y;
    placement.maxX = native.ptMaxPosition.x;
    placement.maxY = native.ptMaxPosition.y;
    const RECT& r = native.rcNormalPosition;
    placement.normal = Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    return placement;
}

bool Win32Desktop::SetPlacement(WindowHandle window, const WindowPlacement& placement) {
    WINDOWPLACEMENT native{};
    native.length = sizeof(native);
    native.flags = placement.flags;
    native.showCmd = static_cast<UINT>(placement.showCmd);
    native.ptMinPosition = POINT{placement.minX, placement.minY};
    native.ptMaxPosition = POINT{placement.maxX, placement.maxY};
    const Rect& n = placement.normal;
    native.rcNormalPosition = RECT{n.left, n.top, n.left + n.width, n.top + n.height};
    return SetWindowPlacement(ToHwnd(window), &native) != 0;
}

bool Win32Desktop::ShowAsync(WindowHandle window, int showCmd) {
    return ShowWindowAsync(ToHwnd(window), showCmd) != 0;
}

void Win32Desktop::BeginDrag(WindowHandle window) {
    ReleaseCapture();
    SendMessageA(ToHwnd(window), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace hw
