#pragma once
// The Win32 host of the user-interface primitives: every form a borderless top-level window,
// every named control a child window findable by its ID and "HushwingControl" property, the
// skin pictures taken from the program's BITMAP resources.
#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui.h"

namespace hw::win32 {

class Win32FormWindow;

// Deleters for the handles the UI layer owns.
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct IconDeleter {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDeleter>;

class Win32UiHost : public hw::ui::IUiHost {
  public:
    explicit Win32UiHost(HINSTANCE instance);
    ~Win32UiHost() override;
    Win32UiHost(const Win32UiHost&) = delete;
    Win32UiHost& operator=(const Win32UiHost&) = delete;

    std::unique_ptr<hw::ui::IFormWindow> CreateWindowFor(hw::ui::Form& form) override;
    void RunModal(hw::ui::Form& form, hw::ui::Form* owner) override;
    void DoEvents() override;
    int Run(hw::ui::Form& mainForm) override;

    HINSTANCE Instance() const { return instance_; }
    // The skin picture of that name, or nullptr when the program has no such bitmap.
    HBITMAP Skin(const std::string& picture);
    // The label face for a control's flags (bold, heading, link); plain Tahoma 8 for 0.
    HFONT Font(unsigned flags);
    UINT TaskbarCreatedMessage() const { return taskbarCreated_; }
    // Names the program's main form before its window is made, which then gets the main window's
    // own class; Run names it too. Its window's end ends the message loop.
    void SetMainForm(const hw::ui::Form& form) { mainForm_ = &form; }
    bool IsMainForm(const hw::ui::Form& form) const { return mainForm_ == &form; }

    void Register(HWND hwnd, Win32FormWindow* window);
    void Unregister(HWND hwnd);

  private:
    // Translates and dispatches one message, giving key presses to their form first.
    void Deliver(MSG& msg);

    HINSTANCE instance_;
    UINT taskbarCreated_;
    std::map<std::string, UniqueBitmap> skins_;  // null: no such bitmap, asked once
    UniqueFont plain_, bold_, heading_, link_;
    std::unordered_map<HWND, Win32FormWindow*> forms_;
    const hw::ui::Form* mainForm_ = nullptr;
};

}  // namespace hw::win32
