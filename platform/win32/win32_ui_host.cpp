/*
 * Creates and runs the Win32 side of the user interface. At construction it makes the four Tahoma
 * faces, loads the common controls and registers the form and skinned-control window classes; the
 * destructor unregisters them. Skin bitmaps are loaded from resources on first request and cached,
 * a missing one included. Run, RunModal and DoEvents each pass their messages through Deliver,
 * which offers WM_KEYDOWN first to the form registered for the target's root window.
 */
#include <windows.h>

#include <commctrl.h>

#include <cctype>

#include "platform/win32/win32_ui.h"
#include "platform/win32/win32_ui_internal.h"

namespace hw::win32 {
namespace {

// A failed registration is not reported. The class has no background brush, so its windows paint
// every pixel themselves.
void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC proc, UINT style = 0) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExA(&wc);
}

HFONT MakeFont(int points, int weight, bool underline) {
    HDC screen = GetDC(nullptr);
    // A negative height asks for that character height rather than cell height. At 96 DPI, 8
    // points gives -MulDiv(8, 96, 72) = -11.
    int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    return CreateFontA(height, 0, 0, 0, weight, FALSE, underline ? TRUE : FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, "Tahoma");
}

}  // namespace

Win32UiHost::Win32UiHost(HINSTANCE instance)
    : instance_(instance),
      taskbarCreated_(RegisterWindowMessageA("TaskbarCreated")),
      plain_(MakeFont(8, FW_NORMAL, false)),
      bold_(MakeFont(8, FW_BOLD, false)),
      heading_(MakeFont(11, FW_BOLD, false)),
      link_(MakeFont(8, FW_NORMAL, true)) {
    INITCOMMONCONTROLSEX icc{};
    icc.dwSize = sizeof(icc);
    icc.dwICC = ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&icc);
    RegisterWindowClass(instance_, kFormClass, FormWindowProc);
    // The main form gets a class of its own, so its window can be told apart from the other
    // forms'.
    RegisterWindowClass(instance_, kMainFormClass, FormWindowProc);
    // Without CS_DBLCLKS a double-click's second press would be a plain press, and a second
    // click of the button.
    for (const char* name : {kImageClass, kLabelClass}) {
        RegisterWindowClass(instance_, name, SkinnedControlProc, CS_DBLCLKS);
    }
    for (const char* name : {kPanelClass, kFrameClass}) {
        RegisterWindowClass(instance_, name, SkinnedControlProc);
    }
}

Win32UiHost::~Win32UiHost() {
    for (const char* name :
         {kFormClass, kMainFormClass, kImageClass, kLabelClass, kPanelClass, kFrameClass}) {
        UnregisterClassA(name, instance_);
    }
}

std::unique_ptr<hw::ui::IFormWindow> Win32UiHost::CreateWindowFor(hw::ui::Form& form) {
    return std::make_unique<Win32FormWindow>(*this, form);
}

// Looks up the cache by the name as given, then loads the upper-cased resource name: "bg_main" is
// loaded as "BG_MAIN". A failed load caches null, so the lookup is not repeated.
HBITMAP Win32UiHost::Skin(const std::string& picture) {
    auto found = skins_.find(picture);
    if (found != skins_.end()) {
        return found->second.get();
    }
    std::string resource = picture;
    for (char& c : resource) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    auto* bitmap = static_cast<HBITMAP>(
        LoadImageA(instance_, resource.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    return skins_.emplace(picture, UniqueBitmap(bitmap)).first->second.get();
}

// Heading wins over bold, and bold wins over link, so kBold | kLink gives bold without an
// underline.
HFONT Win32UiHost::Font(unsigned flags) {
    if ((flags & hw::ui::kHeading) != 0) {
        return heading_.get();
    }
    if ((flags & hw::ui::kBold) != 0) {
        return bold_.get();
    }
    if ((flags & hw::ui::kLink) != 0) {
        return link_.get();
    }
    return plain_.get();
}

void Win32UiHost::Register(HWND hwnd, Win32FormWindow* window) {
    forms_[hwnd] = window;
}

void Win32UiHost::Unregister(HWND hwnd) {
    forms_.erase(hwnd);
}

void Win32UiHost::Deliver(MSG& msg) {
    if (msg.message == WM_KEYDOWN && msg.hwnd != nullptr) {
        // Keys reach their form before the focused control, as with a form that previews keys.
        auto found = forms_.find(GetAncestor(msg.hwnd, GA_ROOT));
        if (found != forms_.end()) {
            found->second->Form().DispatchKey(static_cast<int>(msg.wParam));
            // The key handler may have destroyed the target window, and dispatching to it
            // afterwards would be pointless.
            if (!IsWindow(msg.hwnd)) {
                return;
            }
        }
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void Win32UiHost::RunModal(hw::ui::Form& form, hw::ui::Form* owner) {
    // Owned, it stays above its owner and the activation returns there when it closes.
    auto* hwnd = reinterpret_cast<HWND>(form.Handle());
    if (hwnd != nullptr && owner != nullptr) {
        SetWindowLongPtrA(hwnd, GWLP_HWNDPARENT, static_cast<LONG_PTR>(owner->Handle()));
    }
    form.Show();  // on top and in front; the other forms' timers and hot keys keep running
    MSG msg;
    // The loop ends when the form is unloaded or hidden, which lets the caller of RunModal
    // continue.
    while (!form.Unloaded() && form.Visible()) {
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0 || got == -1) {
            // The outer loop must see the quit too.
            PostQuitMessage(got == 0 ? static_cast<int>(msg.wParam) : 0);
            return;
        }
        Deliver(msg);
    }
}

void Win32UiHost::DoEvents() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        Deliver(msg);
    }
}

// Returns 0 when the main form is already unloaded, -1 when GetMessageA fails, and otherwise the
// exit code carried by WM_QUIT.
int Win32UiHost::Run(hw::ui::Form& mainForm) {
    mainForm_ = &mainForm;
    if (mainForm.Unloaded()) {
        return 0;
    }
    MSG msg;
    BOOL got;
    while ((got = GetMessageA(&msg, nullptr, 0, 0)) != 0) {
        if (got == -1) {
            return -1;
        }
        Deliver(msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace hw::win32
