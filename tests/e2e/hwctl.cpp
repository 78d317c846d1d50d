// Drives and inspects Hushwing and other windows from outside, for end-to-end tests.
// Forms and controls are found by name: the window property "HushwingControl" holds a global
// atom of the name. Exit status 0 on success, 1 when not found or failed, 2 on bad usage.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <wininet.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/browser_windows.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_single_instance.h"
#include "platform/win32/win32_urlcache.h"

namespace {

// Read by NameOf for every lookup; a window without this property reads as the empty name.
constexpr const char* kNameProperty = "HushwingControl";

// Printed to stderr by Run and main when the command is unknown or lacks arguments, always with
// exit status 2.
const char* const kUsage =
    "usage: hwctl COMMAND ...\n"
    "  find FORM                 HWND VISIBLE LEFT TOP WIDTH HEIGHT of a form's window\n"
    "  count FORM                number of visible windows of the form\n"
    "  enabled FORM              1 when the form's window takes input, else 0\n"
    "  rect FORM CONTROL         LEFT TOP WIDTH HEIGHT of a control, screen coordinates\n"
    "  text FORM CONTROL         the control's text (WM_GETTEXT)\n"
    "  visible FORM CONTROL      1 when the control is visible, else 0\n"
    "  password-char FORM CONTROL  the character a text box shows for each typed one\n"
    "  controls FORM             NAME HWND VISIBLE LEFT TOP WIDTH HEIGHT per named control\n"
    "  forms                     NAME HWND VISIBLE ENABLED ICONIC OWNER LEFT TOP WIDTH HEIGHT\n"
    "                            per named top-level window, in Z order\n"
    "  items FORM CONTROL        a list box's items, or a list view's rows (columns by tabs)\n"
    "  item-rect FORM CONTROL N  LEFT TOP WIDTH HEIGHT of item N (0-based), screen coordinates\n"
    "  close FORM                posts WM_CLOSE to the form's window\n"
    "  list-browsers [--enumwindows]\n"
    "                            ENTRY<tab>HANDLE<tab>TITLE<tab>ADDRESS<tab>DOMAIN per browser\n"
    "                            window (ADDRESS is (none) without an address box)\n"
    "  info HWND                 EXISTS VISIBLE SHOWCMD TITLE\n"
    "  wait-gone HWND [MS]       waits until the window is gone (default 10000 ms)\n"
    "  post-close HWND           posts WM_CLOSE\n"
    "  show HWND SHOWCMD         ShowWindowAsync\n"
    "  set-placement HWND SHOWCMD  GetWindowPlacement, then SetWindowPlacement with SHOWCMD\n"
    "  foreground                HWND TITLE of the foreground window\n"
    "  tray-icons                number of icons in the notification area\n"
    "  cache-add URL [cookie]    adds a URL cache entry (normal, or a cookie entry)\n"
    "  cache-list                the URL cache entries: TYPE (hex) URL per line\n"
    "  icon-metrics              WIDTH HEIGHT of the system's large icons, then of its small ones\n"
    "  manifest EXE              the program's own manifest as the system reads it: a line\n"
    "                            \"supportedOS {GUID}\" per system named, then \"dpiAware VALUE\"\n"
    "  hold FILE MS              keeps FILE open without sharing for MS ms, as an editor or a\n"
    "                            virus scanner may; prints \"held\" once it has it\n"
    "  hold-lock MS              takes Hushwing's one-copy lock as a running copy does and ends\n"
    "                            after MS ms without a main window, as a copy that is ending;\n"
    "                            prints \"held\" once it has it\n";

// Returns the empty string both when the property is missing and when the atom cannot be resolved,
// since GlobalGetAtomNameA then returns length 0.
std::string NameOf(HWND window) {
    const HANDLE value = GetPropA(window, kNameProperty);
    if (value == nullptr) {
        return {};
    }
    // Atom names are at most 255 characters, so 256 bytes holds any of them with its terminator.
    char name[256] = {};
    // The property's HANDLE value is the atom itself in its low 16 bits, not a pointer.
    const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(value));
    const UINT length = GlobalGetAtomNameA(atom, name, sizeof(name));
    return std::string(name, length);
}

// Passed through the enumeration's LPARAM to Collect: the name sought, and every window bearing it
// in enumeration order.
struct Search {
    std::string name;
    std::vector<HWND> found;
};

// Always returns TRUE, so enumeration runs to the end and every window with the name is collected,
// for example both a hidden and a shown copy of one form.
BOOL CALLBACK Collect(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<Search*>(param);
    if (NameOf(window) == search.name) {
        search.found.push_back(window);
    }
    return TRUE;
}

// The first visible match, else the first match.
HWND Pick(const std::vector<HWND>& found) {
    // Example: [hidden A, visible B] gives B; [hidden A, hidden C] gives A; an empty list gives
    // null.
    for (HWND window : found) {
        if (IsWindowVisible(window)) {
            return window;
        }
    }
    return found.empty() ? nullptr : found.front();
}

// Searches only top-level windows.
HWND FindForm(const std::string& form) {
    Search search{form, {}};
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
    return Pick(search.found);
}

// Controls are sought only under the form that Pick chose; when several windows share the form
// name, the others' controls are not searched.
HWND FindControl(const std::string& form, const std::string& control) {
    HWND formWindow = FindForm(form);
    if (formWindow == nullptr) {
        return nullptr;
    }
    Search search{control, {}};
    // EnumChildWindows also visits grandchildren, so a control nested inside a frame is still
    // found.
    EnumChildWindows(formWindow, Collect, reinterpret_cast<LPARAM>(&search));
    return Pick(search.found);
}

void PrintRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    // Prints width and height rather than right and bottom.
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

HWND ParseHandle(const char* text) {
    // Base 0 accepts both "0x1F4" and "500". Example: "4294967294" truncates to LONG -2 and names
    // the same window as "-2".
    const long long value = std::strtoll(text, nullptr, 0);
    // Handles carry 32 bits; a negative decimal is the sign-extended form.
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<LONG>(value)));
}

// Signed decimal, the form ParseHandle reads back and fakebrowser logs.
long long HandleNumber(HWND window) {
    return static_cast<long long>(reinterpret_cast<LONG_PTR>(window));
}

// Both messages abort after 2 seconds or when the window is hung, so a frozen window yields an
// empty string instead of blocking the tool.
std::string ReadText(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
        return {};
    }
    // One extra byte for the terminator.
    std::vector<char> buffer(length + 1, '\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()),
                        SMTO_ABORTIFHUNG, 2000, &copied);
    // If WM_GETTEXT fails, copied stays 0 and the result is empty. Otherwise the text is cut to
    // the smaller of the two counts, e.g. length 12 and copied 12 gives 12 characters.
    return std::string(buffer.data(), copied < length ? copied : length);
}

// Memory in the process of another program's window, for the list-view messages that take a
// pointer (the system copies none of theirs across processes).
class RemoteMemory {
  public:
    // Allocates only when the owning process opened, so Valid is false if either step failed;
    // callers check Valid before At, Write or Read.
    RemoteMemory(HWND window, std::size_t size) : process_(OpenOwner(window)) {
        if (process_.Valid()) {
            address_ = VirtualAllocEx(process_.Get(), nullptr, size, MEM_COMMIT | MEM_RESERVE,
                                      PAGE_READWRITE);
        }
    }
    // Not copyable, so the remote region is released by exactly one object.
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    ~RemoteMemory() {
        if (address_ != nullptr) {
            VirtualFreeEx(process_.Get(), address_, 0, MEM_RELEASE);
        }
    }
    bool Valid() const { return address_ != nullptr; }
    // The address is meaningful only inside the other process; it is handed to messages and to
    // Read and Write, and never dereferenced here.
    char* At(std::size_t offset) const { return static_cast<char*>(address_) + offset; }
    bool Write(std::size_t offset, const void* data, std::size_t size) const {
        return WriteProcessMemory(process_.Get(), At(offset), data, size, nullptr) != FALSE;
    }
    bool Read(std::size_t offset, void* data, std::size_t size) const {
        return ReadProcessMemory(process_.Get(), At(offset), data, size, nullptr) != FALSE;
    }

  private:
    // Asks only for the memory rights that VirtualAllocEx, ReadProcessMemory and
    // WriteProcessMemory use.
    static HANDLE OpenOwner(HWND window) {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        return OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
    }
    hw::ScopedHandle process_;
    void* address_ = nullptr;
};

// Compares the class name case-insensitively. Anything that is not a list view is treated as a
// list box by the callers.
bool IsListView(HWND control) {
    char name[64] = {};
    GetClassNameA(control, name, sizeof(name));
    return lstrcmpiA(name, WC_LISTVIEWA) == 0;
}

// A list box is read directly, one item per line. A list view is read through RemoteMemory, one
// row per line with columns separated by tabs.
int PrintItems(HWND control) {
    if (!IsListView(control)) {
        const LRESULT count = SendMessageA(control, LB_GETCOUNT, 0, 0);
        // Read as UTF-16: Wine hands an ANSI caller in another process the wide text.
        for (WPARAM i = 0; static_cast<LRESULT>(i) < count; ++i) {
            // LB_GETTEXTLEN characters plus one for the terminator.
            std::vector<wchar_t> text(
                static_cast<std::size_t>(SendMessageW(control, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
            SendMessageW(control, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()));
            // Twice the wide length plus one, since a character may take two bytes in a
            // double-byte code page. A length of -1 converts the terminator too, so ansi ends in
            // NUL.
            std::vector<char> ansi(text.size() * 2 + 1, '\0');
            WideCharToMultiByte(CP_ACP, 0, text.data(), -1, ansi.data(),
                                static_cast<int>(ansi.size()), nullptr, nullptr);
            std::printf("%s\n", ansi.data());
        }
        return 0;
    }
    // Remote layout: the LVITEMA at offset 0 and a text buffer of kTextChars right after it, which
    // pszText points at so the list view writes the text there.
    constexpr std::size_t kTextChars = 1024;
    RemoteMemory memory(control, sizeof(LVITEMA) + kTextChars);
    if (!memory.Valid()) {
        return 1;
    }
    const HWND header = reinterpret_cast<HWND>(SendMessageA(control, LVM_GETHEADER, 0, 0));
    // A list view with no header has its item text read as a single column.
    const LRESULT columns = header != nullptr ? SendMessageA(header, HDM_GETITEMCOUNT, 0, 0) : 1;
    const LRESULT rows = SendMessageA(control, LVM_GETITEMCOUNT, 0, 0);
    for (LRESULT row = 0; row < rows; ++row) {
        for (LRESULT column = 0; column < columns; ++column) {
            LVITEMA item{};
            item.iSubItem = static_cast<int>(column);
            item.pszText = memory.At(sizeof(LVITEMA));
            item.cchTextMax = static_cast<int>(kTextChars);
            // Zero-filled, and only kTextChars - 1 bytes are read back, so the last byte stays
            // NUL; a failed write prints an empty cell.
            std::vector<char> text(kTextChars, '\0');
            if (memory.Write(0, &item, sizeof(item))) {
                SendMessageA(control, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                             reinterpret_cast<LPARAM>(memory.At(0)));
                memory.Read(sizeof(LVITEMA), text.data(), kTextChars - 1);
            }
            std::printf("%s%s", column > 0 ? "\t" : "", text.data());
        }
        std::printf("\n");
    }
    return 0;
}

// Prints the item's screen rectangle, or returns 1 and prints nothing.
int PrintItemRect(HWND control, int index) {
    RECT r{};
    if (IsListView(control)) {
        RemoteMemory memory(control, sizeof(RECT));
        // LVM_GETITEMRECT reads rect.left as the part to measure, so LVIR_BOUNDS must be set
        // before the rect is copied across.
        r.left = LVIR_BOUNDS;
        if (!memory.Valid() || !memory.Write(0, &r, sizeof(r)) ||
            SendMessageA(control, LVM_GETITEMRECT, static_cast<WPARAM>(index),
                         reinterpret_cast<LPARAM>(memory.At(0))) == 0 ||
            !memory.Read(0, &r, sizeof(r))) {
            return 1;
        }
    } else {
        // Rows of one height from the top item down: no pointer crosses the processes.
        const auto height = static_cast<LONG>(SendMessageA(control, LB_GETITEMHEIGHT, 0, 0));
        const auto top = static_cast<LONG>(SendMessageA(control, LB_GETTOPINDEX, 0, 0));
        GetClientRect(control, &r);
        // Example: height 16, top index 3, item 5 gives top 32 and bottom 48. Items scrolled above
        // the top get negative tops. Left and right come from the client rectangle.
        r.top = (index - top) * height;
        r.bottom = r.top + height;
    }
    // Converts both corners from the control's client area to screen coordinates, matching the
    // other rect outputs.
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&r), 2);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
}

// Builds the browser list from one of two sources, then prints every entry the same way.
int ListBrowsers(bool enumWindows) {
    hw::Win32Desktop desktop;
    hw::WindowList list;
    if (enumWindows) {
        // The same callback over EnumWindows, to compare with the listing under the desktop.
        struct Context {
            hw::Win32Desktop* desktop;
            hw::WindowList* list;
        } context{&desktop, &list};
        // The lambda captures nothing, so it converts to the callback pointer; its state travels
        // through LPARAM. The callback's result is returned as it is, so the callback can stop the
        // enumeration.
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                auto& c = *reinterpret_cast<Context*>(param);
                return hw::EnumBrowserWindowsProc(*c.desktop, *c.list,
                                                  reinterpret_cast<hw::WindowHandle>(window));
            },
            reinterpret_cast<LPARAM>(&context));
    } else {
        hw::ListBrowserWindows(desktop, list, desktop.DesktopWindow());
    }
    // One list is passed to every ReadBrowserAddress call.
    hw::WindowList children;
    for (const std::string& entry : list) {
        const hw::WindowHandle handle = hw::EntryHandle(entry);
        const auto address = hw::ReadBrowserAddress(desktop, handle, children);
        // Without an address, the entry prints "(none)" and the domain taken from an empty string.
        std::printf("%s\t%lld\t%s\t%s\t%s\n", entry.c_str(), static_cast<long long>(handle),
                    hw::EntryTitle(entry).c_str(), address ? address->c_str() : "(none)",
                    hw::ExtractDomain(address.value_or("")).c_str());
    }
    return 0;
}

// Counts into the int that param points at; hidden tray windows are not counted.
BOOL CALLBACK CountTrayIcons(HWND window, LPARAM param) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    // Wine's notification area draws each icon as a window of its own: in explorer's taskbar, or
    // in the X11 driver's stand-alone tray when there is no desktop window.
    const std::string cls = name;
    if ((cls == "__wine_tray_icon" || cls == "__winex11_tray_icon") && IsWindowVisible(window)) {
        ++*reinterpret_cast<int*>(param);
    }
    return TRUE;
}

// A cache entry as a browser leaves one: a small local file committed under the address.
int AddCacheEntry(const std::string& url, bool cookie) {
    // Gets a local file name with the chosen extension from the cache, writes six bytes to it,
    // then commits it under the URL. Zero FILETIMEs are given for expiry and last change. Returns
    // 0 only if every step succeeds.
    char file[MAX_PATH] = {};
    if (!CreateUrlCacheEntryA(url.c_str(), 0, cookie ? "txt" : "htm", file, 0)) {
        return 1;
    }
    const HANDLE out =
        CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return 1;
    }
    DWORD written = 0;
    WriteFile(out, "cached", 6, &written, nullptr);
    CloseHandle(out);
    FILETIME never{};
    const DWORD type = cookie ? (NORMAL_CACHE_ENTRY | COOKIE_CACHE_ENTRY) : NORMAL_CACHE_ENTRY;
    return CommitUrlCacheEntryA(url.c_str(), file, never, never, type, nullptr, 0, nullptr, nullptr)
               ? 0
               : 1;
}

// Registry form with lowercase hex and no newline; the caller adds one.
void PrintGuid(const GUID& id) {
    std::printf("{%08lx-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x}", id.Data1, id.Data2, id.Data3,
                id.Data4[0], id.Data4[1], id.Data4[2], id.Data4[3], id.Data4[4], id.Data4[5],
                id.Data4[6], id.Data4[7]);
}

// Opens the activation context from resource 1 of the executable. Without that resource
// CreateActCtxA fails and the status is 1. Otherwise the status is 0, even when nothing is
// printed.
int PrintManifest(const std::string& exe) {
    ACTCTXA request{};
    request.cbSize = sizeof(request);
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = exe.c_str();
    request.lpResourceName = MAKEINTRESOURCEA(1);
    HANDLE context = CreateActCtxA(&request);
    if (context == INVALID_HANDLE_VALUE) {
        return 1;
    }
    // Aligned to 8, the boundary the wide layout places its elements on.
    alignas(8) unsigned char buffer[4096] = {};
    SIZE_T size = 0;
    if (QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, buffer,
                     sizeof(buffer), &size) &&
        size >= sizeof(DWORD)) {
        DWORD count = 0;
        std::memcpy(&count, buffer, sizeof(count));
        // Later systems add a 64-bit MaxVersionTested to each element, which moves the first one
        // to an 8-byte boundary; the size returned tells which layout this is.
        const std::size_t wide = 16 + 4 + 4 + 8;
        const std::size_t narrow = 16 + 4;
        // Example: count 2 with size 72 = 8 + 2 * 32 is wide, with elements at 8 and 40; size 44 =
        // 4 + 2 * 20 is narrow, with elements at 4 and 24. A count of 0 counts as narrow and
        // prints nothing.
        const bool isWide = count != 0 && size == 8 + count * wide;
        const std::size_t first = isWide ? 8 : 4;
        const std::size_t stride = isWide ? wide : narrow;
        // Also stops before any element that would run past the size returned.
        for (DWORD i = 0; i < count && first + (i + 1) * stride <= size; ++i) {
            GUID id{};
            DWORD type = 0;
            std::memcpy(&id, buffer + first + i * stride, sizeof(id));
            std::memcpy(&type, buffer + first + i * stride + sizeof(id), sizeof(type));
            if (type == ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) {
                std::printf("supportedOS ");
                PrintGuid(id);
                std::printf("\n");
            }
        }
    }
    wchar_t value[64] = {};
    SIZE_T written = 0;
    // Prints nothing when the manifest has no dpiAware setting.
    if (QueryActCtxSettingsW(0, context, L"http://schemas.microsoft.com/SMI/2005/WindowsSettings",
                             L"dpiAware", value, 64, &written)) {
        std::printf("dpiAware %ls\n", value);
    }
    ReleaseActCtx(context);
    return 0;
}

// Used with EnumWindows, so lines come top-level in Z order. Unnamed windows are skipped, and
// OWNER is 0 when there is none.
BOOL CALLBACK PrintForm(HWND window, LPARAM) {
    const std::string name = NameOf(window);
    if (!name.empty()) {
        RECT r{};
        GetWindowRect(window, &r);
        std::printf("%s %lld %d %d %d %lld %ld %ld %ld %ld\n", name.c_str(), HandleNumber(window),
                    IsWindowVisible(window) ? 1 : 0, IsWindowEnabled(window) ? 1 : 0,
                    IsIconic(window) ? 1 : 0, HandleNumber(GetWindow(window, GW_OWNER)), r.left,
                    r.top, r.right - r.left, r.bottom - r.top);
    }
    return TRUE;
}

// Tells the waiting test that what it asked for is held, then keeps it for the given milliseconds.
int HoldFor(const std::string& milliseconds) {
    // Flushed so that a test reading the pipe sees "held" before the sleep begins. A non-numeric
    // argument sleeps 0 ms.
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(std::atol(milliseconds.c_str())));
    return 0;
}

// a[0] is the command, and need(n) holds when at least n arguments follow it. A command that
// matches nothing, or lacks arguments (e.g. "rect FORM" with no CONTROL), falls through to the
// usage text with status 2.
int Run(const std::vector<std::string>& a) {
    const std::string& command = a[0];
    const auto need = [&](std::size_t count) { return a.size() >= count + 1; };
    hw::Win32Desktop desktop;
    if (command == "find" && need(1)) {
        HWND form = FindForm(a[1]);
        if (form == nullptr) {
            return 1;
        }
        RECT r{};
        GetWindowRect(form, &r);
        std::printf("%lld %d %ld %ld %ld %ld\n", HandleNumber(form), IsWindowVisible(form) ? 1 : 0,
                    r.left, r.top, r.right - r.left, r.bottom - r.top);
        return 0;
    }
    if (command == "count" && need(1)) {
        // Counts every visible window bearing the name, not just the one Pick would choose.
        Search search{a[1], {}};
        EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
        int visible = 0;
        for (HWND window : search.found) {
            visible += IsWindowVisible(window) ? 1 : 0;
        }
        std::printf("%d\n", visible);
        return 0;
    }
    if (command == "enabled" && need(1)) {
        HWND form = FindForm(a[1]);
        if (form == nullptr) {
            return 1;
        }
        std::printf("%d\n", IsWindowEnabled(form) ? 1 : 0);
        return 0;
    }
    if (command == "password-char" && need(2)) {
        HWND control = FindControl(a[1], a[2]);
        if (control == nullptr) {
            return 1;
        }
        const auto shown = static_cast<unsigned>(SendMessageA(control, EM_GETPASSWORDCHAR, 0, 0));
        // A space when the box shows typed characters as they are.
        std::printf("%c\n", shown != 0 ? static_cast<char>(shown) : ' ');
        return 0;
    }
    if ((command == "rect" || command == "text" || command == "visible") && need(2)) {
        HWND control = FindControl(a[1], a[2]);
        if (control == nullptr) {
            return 1;
        }
        if (command == "rect") {
            PrintRect(control);
        } else if (command == "text") {
            std::printf("%s\n", ReadText(control).c_str());
        } else {
            std::printf("%d\n", IsWindowVisible(control) ? 1 : 0);
        }
        return 0;
    }
    if (command == "controls" && need(1)) {
        HWND form = FindForm(a[1]);
        if (form == nullptr) {
            return 1;
        }
        desktop.EnumChildWindows(reinterpret_cast<hw::WindowHandle>(form), [](hw::WindowHandle h) {
            HWND window = reinterpret_cast<HWND>(h);
            const std::string name = NameOf(window);
            if (!name.empty()) {
                RECT r{};
                GetWindowRect(window, &r);
                std::printf("%s %lld %d %ld %ld %ld %ld\n", name.c_str(), HandleNumber(window),
                            IsWindowVisible(window) ? 1 : 0, r.left, r.top, r.right - r.left,
                            r.bottom - r.top);
            }
            // Returning true keeps the enumeration going over all children.
            return true;
        });
        return 0;
    }
    if (command == "forms") {
        EnumWindows(PrintForm, 0);
        return 0;
    }
    if ((command == "items" || command == "item-rect") && need(2)) {
        HWND control = FindControl(a[1], a[2]);
        if (control == nullptr) {
            return 1;
        }
        if (command == "items") {
            return PrintItems(control);
        }
        // item-rect without an index is bad usage, status 2.
        return need(3) ? PrintItemRect(control, std::atoi(a[3].c_str())) : 2;
    }
    if (command == "close" && need(1)) {
        HWND form = FindForm(a[1]);
        // Status 1 covers both a missing form and a failed post.
        return form != nullptr && PostMessageA(form, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (command == "list-browsers") {
        return ListBrowsers(need(1) && a[1] == "--enumwindows");
    }
    if (command == "info" && need(1)) {
        HWND window = ParseHandle(a[1].c_str());
        const auto handle = reinterpret_cast<hw::WindowHandle>(window);
        const auto placement = desktop.GetPlacement(handle);
        // Prints even for a window that no longer exists, with SHOWCMD -1 when no placement could
        // be read, then returns 1 for it.
        std::printf("%d %d %d %s\n", IsWindow(window) ? 1 : 0, desktop.IsVisible(handle) ? 1 : 0,
                    placement ? placement->showCmd : -1, desktop.Text(handle, 1024).c_str());
        return IsWindow(window) ? 0 : 1;
    }
    if (command == "wait-gone" && need(1)) {
        HWND window = ParseHandle(a[1].c_str());
        const DWORD limit = need(2) ? static_cast<DWORD>(std::atol(a[2].c_str())) : 10000;
        const DWORD start = GetTickCount();
        // Polls every 50 ms. The unsigned difference of tick counts stays right across a wrap of
        // GetTickCount.
        while (IsWindow(window)) {
            if (GetTickCount() - start >= limit) {
                return 1;
            }
            Sleep(50);
        }
        return 0;
    }
    if (command == "post-close" && need(1)) {
        return desktop.PostClose(reinterpret_cast<hw::WindowHandle>(ParseHandle(a[1].c_str()))) ? 0
                                                                                                : 1;
    }
    if (command == "show" && need(2)) {
        // The result is not checked, so the status is always 0.
        desktop.ShowAsync(reinterpret_cast<hw::WindowHandle>(ParseHandle(a[1].c_str())),
                          std::atoi(a[2].c_str()));
        return 0;
    }
    if (command == "set-placement" && need(2)) {
        const auto handle = reinterpret_cast<hw::WindowHandle>(ParseHandle(a[1].c_str()));
        // Reads the placement first so that only showCmd changes and the saved position stays as
        // it was.
        auto placement = desktop.GetPlacement(handle);
        if (!placement) {
            return 1;
        }
        placement->showCmd = std::atoi(a[2].c_str());
        return desktop.SetPlacement(handle, *placement) ? 0 : 1;
    }
    if (command == "foreground") {
        const hw::WindowHandle window = desktop.Foreground();
        std::printf("%lld %s\n", static_cast<long long>(window),
                    desktop.Text(window, 1024).c_str());
        // Status 1 when no window is in the foreground.
        return window != 0 ? 0 : 1;
    }
    if (command == "tray-icons") {
        int count = 0;
        // Searches every descendant of the desktop window, where each tray icon window is found.
        EnumChildWindows(GetDesktopWindow(), CountTrayIcons, reinterpret_cast<LPARAM>(&count));
        std::printf("%d\n", count);
        return 0;
    }
    if (command == "cache-add" && need(1)) {
        return AddCacheEntry(a[1], need(2) && a[2] == "cookie");
    }
    if (command == "cache-list") {
        for (const hw::UrlCacheEntry& entry : hw::Win32UrlCache().Entries()) {
            std::printf("%lx %s\n", entry.entryType, entry.sourceUrl.c_str());
        }
        return 0;
    }
    if (command == "icon-metrics") {
        std::printf("%d %d %d %d\n", GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
        return 0;
    }
    if (command == "manifest" && need(1)) {
        return PrintManifest(a[1]);
    }
    if (command == "hold" && need(2)) {
        // Share mode 0 makes other opens of the file fail while it is held. The handle stays open
        // until the block ends, after HoldFor returns.
        hw::ScopedHandle file(CreateFileA(a[1].c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.Valid()) {
            return 1;
        }
        return HoldFor(a[2]);
    }
    if (command == "hold-lock" && need(1)) {
        // Status 1 if the lock cannot be acquired; otherwise it is held for the whole sleep.
        hw::Win32SingleInstance lock("Hushwing");
        if (!lock.Acquire()) {
            return 1;
        }
        return HoldFor(a[1]);
    }
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

// Passes argv[1] onward, so a[0] in Run is the command.
int main(int argc, char** argv) {
    // Plain LF line ends for the shell scripts that read this.
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    // Flushed before returning, so output written without a newline still reaches the reading
    // script.
    std::fflush(stdout);
    return status;
}
