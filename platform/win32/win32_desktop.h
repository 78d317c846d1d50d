#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <vector>
#include "platform/desktop.h"

namespace hw {

// The desktop's windows through user32. Another program's address box is read by message
// with a time-out, on a reader thread when it may not answer, so a hung browser cannot freeze
// the caller.
class Win32Desktop : public IDesktop {
  public:
    // Upper bound for the message that reads a control's text, and for the caller's wait.
    static constexpr unsigned kControlTextTimeoutMs = 250;
    static constexpr unsigned kControlTextWaitMs = 500;

    Win32Desktop() = default;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;
    ~Win32Desktop() override;

    WindowHandle DesktopWindow() const override;
    void EnumChildWindows(WindowHandle parent,
                          const std::function<bool(WindowHandle)>& callback) const override;
    bool IsVisible(WindowHandle window) const override;
    WindowHandle Parent(WindowHandle window) const override;
    WindowHandle Owner(WindowHandle window) const override;
    long ExStyle(WindowHandle window) const override;
    std::string Text(WindowHandle window, int maxChars) const override;
    std::string ClassName(WindowHandle window, int maxChars) const override;
    WindowHandle Foreground() const override;
    std::optional<std::string> ReadControlText(WindowHandle control) const override;
    bool PostClose(WindowHandle window) override;
    std::optional<WindowPlacement> GetPlacement(WindowHandle window) const override;
    bool SetPlacement(WindowHandle window, const WindowPlacement& placement) override;
    bool ShowAsync(WindowHandle window, int showCmd) override;
    void BeginDrag(WindowHandle window) override;

  private:
    struct Reader;
    static constexpr std::size_t kIdleReaders = 2;
    static constexpr std::size_t kRememberedControls = 4096;

    Reader* IdleReader() const;
    void ReapFinishedReads() const;
    void AskInBackground(WindowHandle control) const;

    // Readers of other threads' controls with nothing to do, started at the first such read.
    mutable std::vector<Reader*> idleReaders_;
    // Reads not waited for, or no longer, by control.
    mutable std::map<WindowHandle, Reader*> pendingReads_;
    // Controls whose last read was answered, and those whose last read was not.
    mutable std::set<WindowHandle> answering_;
    mutable std::set<WindowHandle> silent_;
};

}  // namespace hw
