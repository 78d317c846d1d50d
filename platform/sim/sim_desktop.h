#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>
#include "platform/desktop.h"

namespace hw {

// A window to create on the simulated desktop.
struct SimWindowSpec {
    std::string title;
    std::string className = "SimWindow";
    // 0: a top-level window (a child of the desktop).
    WindowHandle parent = 0;
    WindowHandle owner = 0;
    bool visible = true;
    long exStyle = 0;
    // WS_POPUP: an owned popup reports its owner as its parent, as Windows does.
    bool popup = false;
    // What WM_GETTEXT answers when it differs from the window text (another process's edit
    // control shows "" to GetWindowTextA).
    std::optional<std::string> controlText;
    int showCmd = kSwShowNormal;
    Rect normal;
    // 0: the desktop picks one.
    WindowHandle handle = 0;
};

// An in-memory desktop with real window trees: parents, owners, styles, titles, placements.
// Children enumerate depth first in creation order; a new top-level window comes first, as a
// new window takes the top of the z-order.
class SimDesktop : public IDesktop {
  public:
    SimDesktop();

    WindowHandle Create(const SimWindowSpec& spec);
    // Shorthands: a visible top-level window, and a child control with its text.
    WindowHandle AddTopLevel(const std::string& title, long exStyle = 0);
    WindowHandle AddChild(WindowHandle parent, const std::string& className,
                          const std::string& text = {});
    // Destroys the window and its descendants; owned windows go with their owner.
    void Destroy(WindowHandle window);
    bool Exists(WindowHandle window) const;

    void SetTitle(WindowHandle window, const std::string& title);
    void SetControlText(WindowHandle window, const std::string& text);
    void SetVisible(WindowHandle window, bool visible);
    void SetExStyle(WindowHandle window, long exStyle);
    // A hung window's thread answers no message: ReadControlText gives nullopt.
    void SetHung(WindowHandle window, bool hung);
    // The window stays open when sent WM_CLOSE.
    void SetIgnoresClose(WindowHandle window, bool ignores);
    // SetPlacement fails for this window, as for another process's window under Wine.
    void SetPlacementFails(WindowHandle window, bool fails);
    void SetForeground(WindowHandle window);
    // Puts a top-level window first in the enumeration order.
    void BringToTop(WindowHandle window);

    // Every window PostClose was called for, in order, whether or not it closed.
    const std::vector<WindowHandle>& Closed() const { return closed_; }
    // Number of messages read from control text (WM_GETTEXT), answered or not.
    int ControlTextReads() const { return controlTextReads_; }
    const std::vector<WindowHandle>& Drags() const { return drags_; }

    WindowHandle DesktopWindow() const override { return kDesktop; }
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

    static constexpr WindowHandle kDesktop = 0x10010;

  private:
    struct Window {
        WindowHandle parent = 0;
        WindowHandle owner = 0;
        bool visible = true;
        long exStyle = 0;
        bool popup = false;
        std::string title;
        std::string className;
        std::optional<std::string> controlText;
        bool hung = false;
        bool ignoresClose = false;
        bool placementFails = false;
        WindowPlacement placement;
        std::vector<WindowHandle> children;
    };

    Window* Find(WindowHandle window);
    const Window* Find(WindowHandle window) const;
    Window& Get(WindowHandle window);
    // Returns false when the callback stopped the walk.
    bool Walk(const Window& parent, const std::function<bool(WindowHandle)>& callback) const;
    static std::string Truncate(const std::string& text, int maxChars);

    std::map<WindowHandle, Window> windows_;
    WindowHandle nextHandle_ = 0x10020;
    WindowHandle foreground_ = 0;
    std::vector<WindowHandle> closed_;
    std::vector<WindowHandle> drags_;
    mutable int controlTextReads_ = 0;
};

}  // namespace hw
