#include "platform/win32/win32_desktop.h"

#include <windows.h>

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
    ::EnumChildWindows(ToHwnd(parent), EnumThunk, reinterpret_cast<LPARAM>(&callback));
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

// A text read handed to a helper thread. Wine does not end SendMessageTimeout at its time-out
// while the target thread is busy, so the caller waits for the helper instead and leaves it
// behind when the control does not answer; the helper frees the record when it is done.
struct Win32Desktop::TextRead {
    HWND window = nullptr;
    HANDLE thread = nullptr;
    LONG refs = 2;
    std::optional<std::string> text;

    void Release() {
        if (InterlockedDecrement(&refs) == 0) {
            CloseHandle(thread);
            delete this;
        }
    }
};

namespace {

std::optional<std::string> ReadByMessages(HWND window) {
    const auto length = SendWithTimeout(window, WM_GETTEXTLENGTH, 0, 0);
    if (!length) {
        return std::nullopt;
    }
    const std::size_t size = *length > 0 ? static_cast<std::size_t>(*length) : 0;
    std::vector<char> buffer(size + 1, '\0');
    const auto copied = SendWithTimeout(window, WM_GETTEXT, static_cast<WPARAM>(size + 1),
                                        reinterpret_cast<LPARAM>(buffer.data()));
    if (!copied) {
        return std::nullopt;
    }
    // The text may have shrunk between the two messages: keep what was copied.
    const auto kept = static_cast<std::size_t>(*copied > 0 ? *copied : 0);
    return std::string(buffer.data(), kept < size ? kept : size);
}

}  // namespace

Win32Desktop::~Win32Desktop() {
    for (auto& [control, read] : pendingReads_) {
        read->Release();
    }
}

std::optional<std::string> Win32Desktop::ReadControlText(WindowHandle control) const {
    const HWND window = ToHwnd(control);
    // Our own thread's controls answer at once, and a helper could not reach them while we wait.
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        return ReadByMessages(window);
    }
    for (auto at = pendingReads_.begin(); at != pendingReads_.end();) {
        if (WaitForSingleObject(at->second->thread, 0) == WAIT_OBJECT_0) {
            at->second->Release();
            at = pendingReads_.erase(at);
        } else {
            ++at;
        }
    }
    // One helper per control that has not answered yet: a hung browser gets no new ones.
    if (pendingReads_.count(control) != 0) {
        return std::nullopt;
    }
    auto* read = new TextRead;
    read->window = window;
    read->thread = CreateThread(
        nullptr, 0,
        [](void* param) -> DWORD {
            auto* own = static_cast<TextRead*>(param);
            own->text = ReadByMessages(own->window);
            own->Release();
            return 0;
        },
        read, 0, nullptr);
    if (read->thread == nullptr) {
        delete read;
        return ReadByMessages(window);
    }
    if (WaitForSingleObject(read->thread, 2 * kControlTextTimeoutMs + 50) == WAIT_OBJECT_0) {
        std::optional<std::string> text = std::move(read->text);
        read->Release();
        return text;
    }
    pendingReads_.emplace(control, read);
    return std::nullopt;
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
