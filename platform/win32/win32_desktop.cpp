#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace hw {

static_assert(kWpfRestoreToMaximized == WPF_RESTORETOMAXIMIZED &&
              kWpfAsyncWindowPlacement == WPF_ASYNCWINDOWPLACEMENT);
static_assert(kWsExToolWindow == WS_EX_TOOLWINDOW && kWsExAppWindow == WS_EX_APPWINDOW);
static_assert(kSwHide == SW_HIDE && kSwShowNormal == SW_SHOWNORMAL &&
              kSwShowMinimized == SW_SHOWMINIMIZED && kSwShowMaximized == SW_SHOWMAXIMIZED &&
              kSwShow == SW_SHOW && kSwRestore == SW_RESTORE);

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

// A thread that reads other programs' controls for the caller, one at a time, so that no read
// holds the user-interface thread past its bound, whatever the target does. Under Wine, starting
// a thread per read costs several per cent of a core, and a condition variable's hand-over costs
// twice what a pair of events does.
struct Win32Desktop::Reader {
    HANDLE wake = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE answered = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HWND request = nullptr;
    std::optional<std::string> text;
    // Requests are numbered: a read that no one waited for still signals `answered`, so the
    // signal alone does not say whose answer it is.
    LONG asked = 0;
    LONG answeredUpTo = 0;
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
            const LONG number = InterlockedCompareExchange(&self->asked, 0, 0);
            self->text = ReadByMessagesNoThrow(self->request);
            InterlockedExchange(&self->answeredUpTo, number);
            SetEvent(self->answered);
        }
        self->Release();
        return 0;
    }

    // Only once the last request is answered (Done): the reader is then idle or about to be.
    void Submit(HWND window) {
        request = window;
        InterlockedIncrement(&asked);
        SetEvent(wake);
    }

    // Ends on this request's answer or after waitMs, never on an earlier read's signal.
    bool Wait(DWORD waitMs) {
        const DWORD start = GetTickCount();
        while (!Done()) {
            const DWORD waited = GetTickCount() - start;
            if (waited >= waitMs) {
                return false;
            }
            WaitForSingleObject(answered, waitMs - waited);
        }
        return true;
    }

    bool Done() { return InterlockedCompareExchange(&answeredUpTo, 0, 0) == asked; }

    // The reader ends once it is idle; the caller gives up its share.
    void Retire() {
        InterlockedExchange(&retired, 1);
        SetEvent(wake);
        Release();
    }
};

Win32Desktop::~Win32Desktop() {
    for (Reader* reader : idleReaders_) {
        reader->Retire();
    }
    for (auto& [control, reader] : pendingReads_) {
        reader->Retire();
    }
}

Win32Desktop::Reader* Win32Desktop::IdleReader() const {
    if (!idleReaders_.empty()) {
        Reader* reader = idleReaders_.back();
        idleReaders_.pop_back();
        return reader;
    }
    auto* reader = new Reader;
    if (reader->wake != nullptr && reader->answered != nullptr) {
        reader->thread = CreateThread(nullptr, 0, Reader::Run, reader, 0, nullptr);
    }
    if (reader->thread == nullptr) {
        delete reader;
        return nullptr;
    }
    return reader;
}

void Win32Desktop::ReapFinishedReads() const {
    for (auto at = pendingReads_.begin(); at != pendingReads_.end();) {
        Reader* reader = at->second;
        if (!reader->Done()) {
            ++at;
            continue;
        }
        if (reader->text) {
            answering_.insert(at->first);
            silent_.erase(at->first);
        }
        reader->text.reset();
        if (idleReaders_.size() < kIdleReaders) {
            idleReaders_.push_back(reader);
        } else {
            reader->Retire();
        }
        at = pendingReads_.erase(at);
    }
}

// Asks again in the background, not waited for: the next read learns whether it answered.
void Win32Desktop::AskInBackground(WindowHandle control) const {
    if (Reader* reader = IdleReader()) {
        reader->Submit(ToHwnd(control));
        pendingReads_.emplace(control, reader);
    }
}

std::optional<std::string> Win32Desktop::ReadControlText(WindowHandle control) const {
    const HWND window = ToHwnd(control);
    ReapFinishedReads();
    if (answering_.size() + silent_.size() > kRememberedControls) {
        answering_.clear();
        silent_.clear();
    }
    if (pendingReads_.count(control) != 0) {
        return std::nullopt;
    }
    // A control that answered its last read is read here, bounded by the message's time-out,
    // with no hand-over; one that stops answering costs that time-out once, then is asked in the
    // background until it answers again.
    if (answering_.count(control) != 0) {
        if (auto text = ReadByMessagesNoThrow(window)) {
            return text;
        }
        answering_.erase(control);
        silent_.insert(control);
        AskInBackground(control);
        return std::nullopt;
    }
    if (silent_.count(control) != 0) {
        AskInBackground(control);
        return std::nullopt;
    }
    // Our own thread's controls answer at once, and a reader could not reach them while we wait.
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        return ReadByMessagesNoThrow(window);
    }
    // A control met for the first time is read by a reader, waited for at most once.
    Reader* reader = IdleReader();
    if (reader == nullptr) {
        return ReadByMessagesNoThrow(window);
    }
    reader->Submit(window);
    if (!reader->Wait(kControlTextWaitMs)) {
        silent_.insert(control);
        pendingReads_.emplace(control, reader);
        return std::nullopt;
    }
    std::optional<std::string> text = std::move(reader->text);
    reader->text.reset();
    idleReaders_.push_back(reader);
    (text ? answering_ : silent_).insert(control);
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
