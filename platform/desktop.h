#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include "platform/types.h"

namespace hw {

constexpr long kWsExToolWindow = 0x80;
constexpr long kWsExAppWindow = 0x40000;
constexpr int kSwHide = 0;
constexpr int kSwShowNormal = 1;
constexpr int kSwShowMinimized = 2;
constexpr int kSwShowMaximized = 3;
constexpr int kSwShow = 5;
constexpr int kSwRestore = 9;
// WINDOWPLACEMENT flags: SetWindowPlacement posts the change to another thread's window.
constexpr unsigned kWpfRestoreToMaximized = 0x2;
constexpr unsigned kWpfAsyncWindowPlacement = 0x4;
// The longest control text read from another program: Internet Explorer's longest address.
constexpr std::size_t kControlTextMaxChars = 2083;

// A window's show state and normal position, as GetWindowPlacement reports them.
struct WindowPlacement {
    unsigned flags = 0;
    int showCmd = kSwShowNormal;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    Rect normal;
};

// Other programs' windows on the desktop: enumeration, inspection and control.
class IDesktop {
  public:
    virtual ~IDesktop() = default;
    virtual WindowHandle DesktopWindow() const = 0;
    // Every descendant of parent, depth first; the callback returns false to stop. Under the
    // desktop, the child controls of this program's own forms may be left out: none is a
    // top-level window, so no listing of browser windows takes one.
    virtual void EnumChildWindows(WindowHandle parent,
                                  const std::function<bool(WindowHandle)>& callback) const = 0;
    virtual bool IsVisible(WindowHandle window) const = 0;
    virtual WindowHandle Parent(WindowHandle window) const = 0;
    virtual WindowHandle Owner(WindowHandle window) const = 0;
    virtual long ExStyle(WindowHandle window) const = 0;
    // The window text, at most maxChars - 1 characters, as GetWindowTextA gives it.
    virtual std::string Text(WindowHandle window, int maxChars) const = 0;
    // The class name, at most maxChars - 1 characters.
    virtual std::string ClassName(WindowHandle window, int maxChars) const = 0;
    virtual WindowHandle Foreground() const = 0;
    // Reads a control's text, at most kControlTextMaxChars characters, by WM_GETTEXT with a
    // time-out; nullopt when it does not answer in time.
    virtual std::optional<std::string> ReadControlText(WindowHandle control) const = 0;
    // Posts WM_CLOSE.
    virtual bool PostClose(WindowHandle window) = 0;
    virtual std::optional<WindowPlacement> GetPlacement(WindowHandle window) const = 0;
    virtual bool SetPlacement(WindowHandle window, const WindowPlacement& placement) = 0;
    virtual bool ShowAsync(WindowHandle window, int showCmd) = 0;
    // Releases the mouse capture and starts a caption drag of our own window.
    virtual void BeginDrag(WindowHandle window) = 0;
};

}  // namespace hw
