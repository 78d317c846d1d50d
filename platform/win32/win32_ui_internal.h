#pragma once
// The native window of one form, shared by the host, the form window and the skin painter.
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/win32/win32_ui.h"

namespace hw::win32 {

inline constexpr char kFormClass[] = "HushwingForm";
// The main form's window alone has this class: a later start of the program finds the running
// copy by it, never by a caption another program could share.
inline constexpr char kMainFormClass[] = "HushwingMainWindow";
inline constexpr char kImageClass[] = "HushwingImage";
inline constexpr char kLabelClass[] = "HushwingLabel";
inline constexpr char kPanelClass[] = "HushwingPanel";
inline constexpr char kFrameClass[] = "HushwingFrame";
inline constexpr char kControlProp[] = "HushwingControl";
inline constexpr int kControlIdBase = 100;
inline constexpr UINT_PTR kTimerIdBase = 1000;
inline constexpr UINT kTrayCallback = WM_USER + 0x178;
inline constexpr WPARAM kTrayIconId = 1;
// A later start's request that the main window show itself; the window answers kShowDone.
inline constexpr UINT kShowMainWindow = WM_USER + 0x179;
inline constexpr LRESULT kShowDone = 1;

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Images, labels, frames and panels.
LRESULT CALLBACK SkinnedControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A memory DC with a bitmap of the given size selected, for painting without flicker.
class MemoryCanvas {
  public:
    MemoryCanvas(HDC screen, int width, int height);
    ~MemoryCanvas();
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;
    HDC Dc() const { return dc_; }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

class Win32FormWindow : public hw::ui::IFormWindow {
  public:
    Win32FormWindow(Win32UiHost& host, hw::ui::Form& form);
    ~Win32FormWindow() override;
    Win32FormWindow(const Win32FormWindow&) = delete;
    Win32FormWindow& operator=(const Win32FormWindow&) = delete;

    WindowHandle Handle() const override;
    void Update(hw::ui::Control& control, hw::ui::Change change) override;
    void SetVisible(bool visible) override;
    bool Visible() const override;
    void BringToFront() override;
    void SetCaption(const std::string& caption) override;
    IconHandle LoadIconFile(const std::string& path) override;
    IconHandle Icon() const override;
    void BeginDrag() override;
    void SetEnabled(bool enabled) override;
    void Destroy() override;

    hw::ui::Form& Form() const { return form_; }
    HWND Hwnd() const { return hwnd_; }
    // The control a child window of this form stands for, by its control ID.
    hw::ui::Control* ControlOf(HWND child) const;

    // Paints rect of a container's surface (nullptr: the form's) into dc, in the container's
    // coordinates: its background, then its images, labels and frames below index limit.
    void PaintSurface(const hw::ui::Control* container, HDC dc, const RECT& rect, int limit);
    // Draws an image's picture, a label's caption or a frame's outline, in its container's
    // coordinates.
    void DrawControl(const hw::ui::Control& control, HDC dc);

    LRESULT OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnSkinnedMessage(HWND hwnd, hw::ui::Control& control, UINT message, WPARAM wParam,
                             LPARAM lParam);
    // WM_COMMAND and WM_NOTIFY from the standard controls on the form or on a panel.
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  private:
    void CreateControls();
    HWND CreateControl(hw::ui::Control& control);
    void AddTooltip(const hw::ui::Control& control, HWND hwnd);
    void PaintOwnSurface(HWND hwnd, const hw::ui::Control* container);
    void PaintBackground(const hw::ui::Control* container, HDC dc, const RECT& rect);
    void PaintSkinnedControl(HWND hwnd, const hw::ui::Control& control);
    // Repaints a skinned control and every skinned sibling lying over it.
    void Repaint(const hw::ui::Control& control);
    void ApplyTimer(const hw::ui::Control& control);
    void ApplyItems(hw::ui::Control& control, HWND hwnd);
    void ApplyColumns(hw::ui::Control& control, HWND hwnd);
    void ApplySelection(hw::ui::Control& control, HWND hwnd);
    // Keeps the form's focused control in step when the user moves the focus.
    void TrackFocus(hw::ui::Control& control);
    // The list view's selection as the control shows it, taken into the form when it differs.
    void TrackSelection(hw::ui::Control& control, HWND hwnd);
    // Gives the focus back to the form's focused control when the window becomes active.
    bool RestoreFocus();
    // The window to make active on a show: this one, or the modal window it waits for.
    HWND ActivationTarget() const;
    void OnMouseButton(HWND hwnd, hw::ui::Control& control, UINT message, LPARAM lParam);
    // The capture went elsewhere while buttons were held: a release away from the control.
    void OnCaptureLost(hw::ui::Control& control);
    // An icon resource or file at the system's small or large icon size.
    static HICON LoadIconAt(HINSTANCE instance, const char* name, bool big, UINT flags);
    // The window's small and large icons; without a large one the small one serves for both.
    void SetIcons(HICON smallIcon, HICON bigIcon);
    // Runs a handler; false when it destroyed this window (then nothing of it may be used).
    template <typename Handler>
    bool Guarded(Handler&& handler) {
        std::shared_ptr<bool> alive = alive_;
        handler();
        return *alive;
    }

    Win32UiHost& host_;
    hw::ui::Form& form_;
    HWND hwnd_ = nullptr;
    HWND tooltip_ = nullptr;
    std::vector<HWND> controls_;  // by layout index; null for timers
    std::vector<ATOM> atoms_;     // by layout index
    ATOM formAtom_ = 0;
    UniqueIcon resourceIcon_;
    UniqueIcon resourceBigIcon_;
    UniqueIcon fileIcon_;
    UniqueIcon fileBigIcon_;
    // The small icon: the one the tray shows.
    HICON icon_ = nullptr;
    std::vector<std::vector<hw::ui::ListColumn>> shownColumns_;  // list views, by layout index
    int mouseButtons_ = 0;  // buttons held on the captured image or label
    bool echo_ = false;     // true while the host itself changes a native control
    std::shared_ptr<bool> alive_;
};

}  // namespace hw::win32
