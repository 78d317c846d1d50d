#include <windows.h>

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

#include "platform/win32/win32_ui_internal.h"

namespace hw::win32 {

using hw::ui::Change;
using hw::ui::Control;
using hw::ui::Event;
using hw::ui::Kind;

static_assert(hw::ui::kWmClose == WM_CLOSE && hw::ui::kWmEndSession == WM_ENDSESSION &&
              hw::ui::kWmSysCommand == WM_SYSCOMMAND && hw::ui::kScClose == SC_CLOSE);

namespace {

constexpr UINT kLvmGetExtendedStyle = 0x1037;
constexpr UINT kLvmSetExtendedStyle = 0x1036;
constexpr LPARAM kLvsExFullRowSelect = 0x20;

Win32FormWindow* WindowOf(HWND hwnd) {
    return reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

HANDLE AtomHandle(ATOM atom) {
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(atom));
}

std::string WindowText(HWND hwnd) {
    int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<std::size_t>(std::max(length, 0)) + 1, '\0');
    int copied = GetWindowTextA(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

}  // namespace

Win32FormWindow::Win32FormWindow(Win32UiHost& host, hw::ui::Form& form)
    : host_(host), form_(form), alive_(std::make_shared<bool>(true)) {
    const hw::ui::FormSpec& spec = form.Spec();
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    int x = work.left + (work.right - work.left - spec.width) / 2;
    int y = work.top + (work.bottom - work.top - spec.height) / 2;
    // Unowned, so each form has its own taskbar button; the system menu gives Alt+F4.
    const char* windowClass = host.IsMainForm(form) ? kMainFormClass : kFormClass;
    hwnd_ = CreateWindowExA(WS_EX_APPWINDOW, windowClass, form.Caption().c_str(),
                            WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                            spec.width, spec.height, nullptr, nullptr, host.Instance(), this);
    if (hwnd_ == nullptr) {
        return;
    }
    host_.Register(hwnd_, this);
    if (host.IsMainForm(form)) {
        // A copy started as administrator runs at a higher integrity level, and Windows drops
        // messages to it from ordinary programs unless the window lets them in: a later start's
        // request to show, and the taskbar's news that it was made anew (else the tray icon is
        // lost when Explorer restarts). Those two alone.
        ChangeWindowMessageFilterEx(hwnd_, kShowMainWindow, MSGFLT_ALLOW, nullptr);
        if (host_.TaskbarCreatedMessage() != 0) {
            ChangeWindowMessageFilterEx(hwnd_, host_.TaskbarCreatedMessage(), MSGFLT_ALLOW,
                                        nullptr);
        }
    }
    formAtom_ = GlobalAddAtomA(form.Name().c_str());
    SetPropA(hwnd_, kControlProp, AtomHandle(formAtom_));

    resourceIcon_.reset(LoadIconAt(host.Instance(), MAKEINTRESOURCEA(1), false, 0));
    resourceBigIcon_.reset(LoadIconAt(host.Instance(), MAKEINTRESOURCEA(1), true, 0));
    icon_ = resourceIcon_.get();
    if (icon_ != nullptr) {
        SetIcons(icon_, resourceBigIcon_.get());
    }
    tooltip_ =
        CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, host.Instance(), nullptr);
    CreateControls();
}

Win32FormWindow::~Win32FormWindow() {
    Destroy();
}

void Win32FormWindow::CreateControls() {
    const auto& all = form_.Controls();
    controls_.assign(all.size(), nullptr);
    atoms_.assign(all.size(), 0);
    shownColumns_.assign(all.size(), {});
    for (const auto& control : all) {
        auto index = static_cast<std::size_t>(control->Index());
        if (control->GetKind() == Kind::Timer) {
            ApplyTimer(*control);
            continue;
        }
        HWND hwnd = CreateControl(*control);
        if (hwnd == nullptr) {
            continue;
        }
        controls_[index] = hwnd;
        atoms_[index] = GlobalAddAtomA(control->Name().c_str());
        SetPropA(hwnd, kControlProp, AtomHandle(atoms_[index]));
        // Later rows of the layout lie on top, as the painter assumes.
        SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        AddTooltip(*control, hwnd);
    }
}

HWND Win32FormWindow::CreateControl(Control& control) {
    HWND parent = hwnd_;
    if (const Control* container = control.Parent()) {
        HWND found = controls_[static_cast<std::size_t>(container->Index())];
        parent = found != nullptr ? found : hwnd_;
    }
    const unsigned flags = control.Flags();
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (control.Visible() ? WS_VISIBLE : 0U) |
                  (control.Enabled() ? 0U : static_cast<DWORD>(WS_DISABLED));
    DWORD exStyle = 0;
    const char* className = kImageClass;
    switch (control.GetKind()) {
        case Kind::Image:
            break;
        case Kind::Label:
            className = kLabelClass;
            break;
        case Kind::Panel:
            className = kPanelClass;
            style |= WS_CLIPCHILDREN;
            break;
        case Kind::Frame:
            className = kFrameClass;
            break;
        case Kind::TextBox:
            className = "EDIT";
            style |= WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
            if ((flags & hw::ui::kPassword) != 0) {
                style |= ES_PASSWORD;  // "*" is set once created: version 6 would show dots
            }
            if ((flags & hw::ui::kReadOnly) != 0) {
                style |= ES_READONLY;
            }
            if ((flags & hw::ui::kMultiLine) != 0) {
                style = (style & ~static_cast<DWORD>(ES_AUTOHSCROLL)) | ES_MULTILINE |
                        ES_AUTOVSCROLL | WS_VSCROLL;
            }
            break;
        case Kind::ListBox:
            className = "LISTBOX";
            style |= WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
            break;
        case Kind::ListView:
            className = WC_LISTVIEWA;
            style |= WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDATA;
            if ((flags & hw::ui::kSingleSel) != 0) {
                style |= LVS_SINGLESEL;
            }
            break;
        case Kind::Timer:
            return nullptr;
    }
    const hw::Rect& r = control.Bounds();
    const int id = control.Index() + kControlIdBase;
    HWND hwnd =
        CreateWindowExA(exStyle, className, "", style, r.left, r.top, r.width, r.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), host_.Instance(), this);
    if (hwnd == nullptr) {
        return nullptr;
    }
    const Kind kind = control.GetKind();
    if (kind == Kind::TextBox || kind == Kind::ListBox || kind == Kind::ListView) {
        SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(host_.Font(0)), FALSE);
    }
    if (kind == Kind::TextBox && (flags & hw::ui::kPassword) != 0) {
        SendMessageA(hwnd, EM_SETPASSWORDCHAR, '*', 0);
    }
    echo_ = true;
    if (kind == Kind::TextBox) {
        SetWindowTextA(hwnd, control.Text().c_str());
    } else if (kind == Kind::Label || kind == Kind::Frame) {
        // Painted by us, but kept as window text too, so other programs can read it.
        SetWindowTextA(hwnd, control.Caption().c_str());
    } else if (kind == Kind::ListBox) {
        ApplyItems(control, hwnd);
    } else if (kind == Kind::ListView) {
        ApplyColumns(control, hwnd);
        ApplyItems(control, hwnd);
    }
    echo_ = false;
    return hwnd;
}

void Win32FormWindow::AddTooltip(const Control& control, HWND hwnd) {
    if (tooltip_ == nullptr || control.Tooltip().empty()) {
        return;
    }
    TTTOOLINFOA tool{};
    // The older layout, which every version of the common controls accepts.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.uFlags = TTF_SUBCLASS | TTF_IDISHWND;
    tool.hwnd = GetParent(hwnd);
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
    tool.lpszText = const_cast<char*>(control.Tooltip().c_str());
    SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

Control* Win32FormWindow::ControlOf(HWND child) const {
    const int index = GetDlgCtrlID(child) - kControlIdBase;
    const auto& all = form_.Controls();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        return nullptr;
    }
    return all[static_cast<std::size_t>(index)].get();
}

WindowHandle Win32FormWindow::Handle() const {
    return reinterpret_cast<WindowHandle>(hwnd_);
}

void Win32FormWindow::Update(Control& control, Change change) {
    if (hwnd_ == nullptr) {
        return;
    }
    if (change == Change::Timer) {
        ApplyTimer(control);
        return;
    }
    HWND hwnd = controls_[static_cast<std::size_t>(control.Index())];
    if (hwnd == nullptr) {
        return;
    }
    const Kind kind = control.GetKind();
    echo_ = true;
    switch (change) {
        case Change::Visible:
            ShowWindow(hwnd, control.Visible() ? SW_SHOWNA : SW_HIDE);
            Repaint(control);
            break;
        case Change::Caption:
        case Change::Picture:
            if (change == Change::Caption && (kind == Kind::Label || kind == Kind::Frame)) {
                SetWindowTextA(hwnd, control.Caption().c_str());
            }
            if (kind == Kind::Panel) {
                RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            } else {
                Repaint(control);
            }
            break;
        case Change::Text:
            if (WindowText(hwnd) != control.Text()) {
                SetWindowTextA(hwnd, control.Text().c_str());
            }
            break;
        case Change::Items:
            ApplyItems(control, hwnd);
            break;
        case Change::Columns:
            ApplyColumns(control, hwnd);
            break;
        case Change::Selection:
            ApplySelection(control, hwnd);
            break;
        case Change::Scroll:
            if (kind == Kind::ListView && control.TopRequested() >= 0) {
                SendMessageA(hwnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(control.TopRequested()),
                             FALSE);
            } else if (kind == Kind::ListBox && control.TopRequested() >= 0) {
                SendMessageA(hwnd, LB_SETTOPINDEX, static_cast<WPARAM>(control.TopRequested()), 0);
            }
            break;
        case Change::Focus:
            if (GetFocus() != hwnd) {
                ::SetFocus(hwnd);
            }
            break;
        case Change::Enabled:
            EnableWindow(hwnd, control.Enabled() ? TRUE : FALSE);
            Repaint(control);
            break;
        case Change::TextSelection:
            if (kind == Kind::TextBox) {
                SendMessageA(hwnd, EM_SETSEL, static_cast<WPARAM>(control.SelStart()),
                             static_cast<LPARAM>(control.SelStart() + control.SelLength()));
            }
            break;
        case Change::Timer:
            break;
    }
    echo_ = false;
}

void Win32FormWindow::ApplyTimer(const Control& control) {
    const UINT_PTR id = kTimerIdBase + static_cast<UINT_PTR>(control.Index());
    if (control.Enabled() && control.Interval() > 0) {
        SetTimer(hwnd_, id, static_cast<UINT>(control.Interval()), nullptr);
    } else {
        KillTimer(hwnd_, id);
    }
}

void Win32FormWindow::ApplyItems(Control& control, HWND hwnd) {
    if (control.GetKind() == Kind::ListView) {
        // Rows are answered on demand (owner data), so any count shows at once.
        SendMessageA(hwnd, LVM_SETITEMCOUNT, static_cast<WPARAM>(control.RowCount()),
                     LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
        ApplySelection(control, hwnd);
        InvalidateRect(hwnd, nullptr, FALSE);
        return;
    }
    if (control.GetKind() != Kind::ListBox) {
        return;
    }
    const auto& items = control.Items();
    auto shown =
        static_cast<std::size_t>(std::max<LRESULT>(SendMessageA(hwnd, LB_GETCOUNT, 0, 0), 0));
    SendMessageA(hwnd, WM_SETREDRAW, FALSE, 0);
    if (shown + 1 == items.size()) {
        // One item added: append it rather than refill, so adding n items stays linear.
        SendMessageA(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items.back().c_str()));
    } else {
        SendMessageA(hwnd, LB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) {
            SendMessageA(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
    }
    SendMessageA(hwnd, WM_SETREDRAW, TRUE, 0);
    ApplySelection(control, hwnd);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void Win32FormWindow::ApplyColumns(Control& control, HWND hwnd) {
    if (control.GetKind() != Kind::ListView) {
        return;
    }
    // Rebuilt only when they differ, so turning on full-row selection keeps the user's widths.
    std::vector<hw::ui::ListColumn>& shown =
        shownColumns_[static_cast<std::size_t>(control.Index())];
    const auto& wanted = control.Columns();
    const bool same = std::equal(
        shown.begin(), shown.end(), wanted.begin(), wanted.end(),
        [](const auto& a, const auto& b) { return a.caption == b.caption && a.width == b.width; });
    if (!same) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SendMessageA(hwnd, LVM_DELETECOLUMN, 0, 0);
        }
        shown = wanted;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            LVCOLUMNA lvc{};
            lvc.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
            lvc.pszText = const_cast<char*>(shown[i].caption.c_str());
            lvc.cx = shown[i].width;
            lvc.iSubItem = static_cast<int>(i);
            SendMessageA(hwnd, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&lvc));
        }
    }
    if (control.FullRowSelect()) {
        LRESULT style = SendMessageA(hwnd, kLvmGetExtendedStyle, 0, 0);
        SendMessageA(hwnd, kLvmSetExtendedStyle, 0, style | kLvsExFullRowSelect);
    }
}

void Win32FormWindow::ApplySelection(Control& control, HWND hwnd) {
    const int selected = control.Selected();
    if (control.GetKind() == Kind::ListBox) {
        SendMessageA(hwnd, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
        return;
    }
    if (control.GetKind() != Kind::ListView) {
        return;
    }
    const bool wasEcho = echo_;
    echo_ = true;
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = 0;
    SendMessageA(hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    if (selected >= 0 && selected < control.RowCount()) {
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(selected),
                     reinterpret_cast<LPARAM>(&item));
    }
    echo_ = wasEcho;
}

void Win32FormWindow::TrackFocus(Control& control) {
    if (form_.Focused() != &control) {
        control.SetFocus();  // the native focus is already there, so this changes nothing on screen
    }
}

void Win32FormWindow::TrackSelection(Control& control, HWND hwnd) {
    const auto shown = static_cast<int>(
        SendMessageA(hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    const int selected = shown >= 0 ? shown : -1;
    // A deselection counts as much as a selection: a click on the empty area clears it.
    if (selected != control.Selected()) {
        control.AcceptNativeSelection(selected);
        form_.Dispatch(control, Event::Change);
    }
}

bool Win32FormWindow::RestoreFocus() {
    const Control* focused = form_.Focused();
    if (focused == nullptr) {
        return false;
    }
    HWND target = controls_[static_cast<std::size_t>(focused->Index())];
    if (target == nullptr || IsWindowVisible(target) == 0 || IsWindowEnabled(target) == 0) {
        return false;
    }
    ::SetFocus(target);
    return true;
}

void Win32FormWindow::SetVisible(bool visible) {
    if (hwnd_ == nullptr) {
        return;
    }
    ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
    if (visible) {
        SetForegroundWindow(ActivationTarget());
    }
}

bool Win32FormWindow::Visible() const {
    return hwnd_ != nullptr && IsWindowVisible(hwnd_) != 0;
}

void Win32FormWindow::BringToFront() {
    if (hwnd_ == nullptr) {
        return;
    }
    // Minimised from its taskbar button, it comes back at its size.
    ShowWindow(hwnd_, IsIconic(hwnd_) != 0 ? SW_RESTORE : SW_SHOW);
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const HWND target = ActivationTarget();
    SetForegroundWindow(target);
    BringWindowToTop(target);
}

HWND Win32FormWindow::ActivationTarget() const {
    // Under an open modal window the keyboard stays there, as the taskbar hands it on Windows:
    // a disabled window made active would take the focus from the modal window's box.
    if (IsWindowEnabled(hwnd_) != FALSE) {
        return hwnd_;
    }
    return GetLastActivePopup(hwnd_);
}

IconHandle Win32FormWindow::LoadIconFile(const std::string& path) {
    HICON loaded = LoadIconAt(nullptr, path.c_str(), false, LR_LOADFROMFILE);
    if (loaded == nullptr) {
        return 0;
    }
    HICON big = LoadIconAt(nullptr, path.c_str(), true, LR_LOADFROMFILE);
    SetIcons(loaded, big);
    // The window no longer refers to the previous file icons, so they can go.
    fileIcon_.reset(loaded);
    fileBigIcon_.reset(big);
    icon_ = loaded;
    return reinterpret_cast<IconHandle>(loaded);
}

HICON Win32FormWindow::LoadIconAt(HINSTANCE instance, const char* name, bool big, UINT flags) {
    // Each picture at the system's own size for its place, not the small one stretched.
    const int width = GetSystemMetrics(big ? SM_CXICON : SM_CXSMICON);
    const int height = GetSystemMetrics(big ? SM_CYICON : SM_CYSMICON);
    return static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, width, height, flags));
}

void Win32FormWindow::SetIcons(HICON smallIcon, HICON bigIcon) {
    if (hwnd_ == nullptr) {
        return;
    }
    // The small one in the caption and the tray, the large one in Alt+Tab and on the taskbar.
    SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    SendMessageA(hwnd_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(bigIcon != nullptr ? bigIcon : smallIcon));
}

IconHandle Win32FormWindow::Icon() const {
    return reinterpret_cast<IconHandle>(icon_);
}

void Win32FormWindow::SetCaption(const std::string& caption) {
    if (hwnd_ != nullptr) {
        SetWindowTextA(hwnd_, caption.c_str());
    }
}

void Win32FormWindow::BeginDrag() {
    if (hwnd_ == nullptr) {
        return;
    }
    ReleaseCapture();
    SendMessageA(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void Win32FormWindow::SetEnabled(bool enabled) {
    if (hwnd_ != nullptr) {
        EnableWindow(hwnd_, enabled ? TRUE : FALSE);
    }
}

void Win32FormWindow::Destroy() {
    if (hwnd_ == nullptr) {
        return;
    }
    *alive_ = false;
    HWND hwnd = hwnd_;
    hwnd_ = nullptr;
    host_.Unregister(hwnd);
    // No message reaches this object once the handles are gone.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i] != nullptr) {
            RemovePropA(controls_[i], kControlProp);
            GlobalDeleteAtom(atoms_[i]);
            const Kind kind = form_.Controls()[i]->GetKind();
            if (kind != Kind::TextBox && kind != Kind::ListBox && kind != Kind::ListView) {
                SetWindowLongPtrA(controls_[i], GWLP_USERDATA, 0);
            }
        }
    }
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i] == nullptr) {
            KillTimer(hwnd, kTimerIdBase + i);
        }
    }
    RemovePropA(hwnd, kControlProp);
    GlobalDeleteAtom(formAtom_);
    if (tooltip_ != nullptr) {
        DestroyWindow(tooltip_);
        tooltip_ = nullptr;
    }
    DestroyWindow(hwnd);
    controls_.clear();
    atoms_.clear();
    icon_ = nullptr;
    fileIcon_.reset();
    fileBigIcon_.reset();
    resourceIcon_.reset();
    resourceBigIcon_.reset();
    if (host_.IsMainForm(form_)) {
        PostQuitMessage(0);
    }
}

LRESULT Win32FormWindow::OnFormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kShowMainWindow && host_.IsMainForm(form_)) {
        // A later start of the program asks: answered exactly as a tray press is.
        Guarded([&] { form_.DispatchWindowMessage(kTrayCallback, kTrayIconId, WM_LBUTTONDOWN); });
        return kShowDone;
    }
    if (message == WM_HOTKEY || message == kTrayCallback ||
        (message == host_.TaskbarCreatedMessage() && message != 0)) {
        bool handled = false;
        if (!Guarded([&] { handled = form_.DispatchWindowMessage(message, wParam, lParam); })) {
            return 0;
        }
        if (handled) {
            return 0;
        }
        return DefWindowProcA(hwnd_, message, wParam, lParam);
    }
    LRESULT result = 0;
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            PaintOwnSurface(hwnd_, nullptr);
            return 0;
        case WM_MOUSEMOVE: {
            hw::ui::EventArgs args;
            args.button = ((wParam & MK_LBUTTON) != 0 ? 1 : 0) |
                          ((wParam & MK_RBUTTON) != 0 ? 2 : 0) |
                          ((wParam & MK_MBUTTON) != 0 ? 4 : 0);
            args.shift = ((wParam & MK_SHIFT) != 0 ? 1 : 0) | ((wParam & MK_CONTROL) != 0 ? 2 : 0);
            args.x = GET_X_LPARAM(lParam);
            args.y = GET_Y_LPARAM(lParam);
            form_.DispatchSurface(Event::MouseMove, args);
            return 0;
        }
        case WM_TIMER: {
            const auto index = static_cast<std::size_t>(wParam - kTimerIdBase);
            const auto& all = form_.Controls();
            if (wParam >= kTimerIdBase && index < all.size() &&
                all[index]->GetKind() == Kind::Timer && all[index]->Enabled()) {
                form_.Dispatch(*all[index], Event::Timer);
            }
            return 0;
        }
        case WM_COMMAND:
        case WM_NOTIFY:
            if (OnChildNotify(message, wParam, lParam, result)) {
                return result;
            }
            break;
        case WM_SYSCOMMAND:
        case WM_CLOSE:
        case WM_ENDSESSION:
            // The form decides: it may cancel and hide itself instead. The system's close is
            // taken here, before DefWindowProc turns it into a WM_CLOSE like any other program's.
            if (const auto mode = hw::ui::UnloadModeFor(message, wParam)) {
                form_.Unload(*mode);
                return 0;
            }
            if (message != WM_SYSCOMMAND) {
                return 0;
            }
            break;
        case WM_ACTIVATE:
            // As the dialog manager does: the control that had the focus gets it back.
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && RestoreFocus()) {
                return 0;
            }
            break;
        case WM_QUERYENDSESSION:
            return TRUE;
        default:
            break;
    }
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool Win32FormWindow::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    if (message == WM_COMMAND) {
        HWND child = reinterpret_cast<HWND>(lParam);
        Control* control = child != nullptr ? ControlOf(child) : nullptr;
        if (control == nullptr || echo_) {
            return false;
        }
        const WORD code = HIWORD(wParam);
        if (code == EN_SETFOCUS || (control->GetKind() == Kind::ListBox && code == LBN_SETFOCUS)) {
            TrackFocus(*control);
            return false;
        }
        if (control->GetKind() == Kind::TextBox && code == EN_CHANGE) {
            control->AcceptNativeText(WindowText(child));
            form_.Dispatch(*control, Event::Change);
            return true;
        }
        if (control->GetKind() == Kind::ListBox && code == LBN_SELCHANGE) {
            control->AcceptNativeSelection(
                static_cast<int>(SendMessageA(child, LB_GETCURSEL, 0, 0)));
            form_.Dispatch(*control, Event::Change);
            // A choice by mouse or keyboard is the list box's click, as in the sim.
            form_.Dispatch(*control, Event::Click);
            return true;
        }
        if (control->GetKind() == Kind::ListBox && code == LBN_DBLCLK) {
            form_.Dispatch(*control, Event::DblClick);
            return true;
        }
        return false;
    }
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    Control* control = header != nullptr ? ControlOf(header->hwndFrom) : nullptr;
    if (control == nullptr || control->GetKind() != Kind::ListView ||
        controls_[static_cast<std::size_t>(control->Index())] != header->hwndFrom) {
        return false;
    }
    switch (header->code) {
        case LVN_GETDISPINFOA: {
            LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(lParam)->item;
            if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
                item.pszText[0] = '\0';
                if (item.iItem >= 0 && item.iItem < control->RowCount() && item.iSubItem >= 0) {
                    const auto& row = control->Row(item.iItem);
                    const auto column = static_cast<std::size_t>(item.iSubItem);
                    if (column < row.size()) {
                        lstrcpynA(item.pszText, row[column].c_str(), item.cchTextMax);
                    }
                }
            }
            return true;
        }
        case LVN_ODFINDITEMA:
            result = -1;
            return true;
        case LVN_ITEMCHANGED: {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            const bool selection = (change->uChanged & LVIF_STATE) != 0 &&
                                   ((change->uNewState ^ change->uOldState) & LVIS_SELECTED) != 0;
            if (selection && !echo_) {
                TrackSelection(*control, header->hwndFrom);
            }
            return true;
        }
        case LVN_ODSTATECHANGED:
            // Owner data: a range of items changed state at once.
            if (!echo_) {
                TrackSelection(*control, header->hwndFrom);
            }
            return true;
        case NM_SETFOCUS:
            TrackFocus(*control);
            return false;
        case NM_CLICK:
            if (!echo_) {
                form_.Dispatch(*control, Event::Click);
            }
            return true;
        case NM_DBLCLK:
            if (!echo_) {
                form_.Dispatch(*control, Event::DblClick);
            }
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    Win32FormWindow* window = WindowOf(hwnd);
    if (window == nullptr || window->Hwnd() != hwnd) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return window->OnFormMessage(message, wParam, lParam);
}

}  // namespace hw::win32
