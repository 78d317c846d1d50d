#include <windows.h>

#include <windowsx.h>

#include <string>
#include <utility>

#include "platform/win32/win32_ui_internal.h"

namespace hw::win32 {

using hw::ui::Control;
using hw::ui::Kind;

namespace {

// Skin pixels of this colour let the surface beneath show through.
constexpr COLORREF kTransparentKey = RGB(255, 0, 255);
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr COLORREF kTextColour = RGB(0, 0, 0);
constexpr COLORREF kWhiteColour = RGB(255, 255, 255);

// Turns width and height into right and bottom edges: {10, 20, 30, 40} gives {10, 20, 40, 60}.
RECT ToRect(const hw::Rect& r) {
    return RECT{r.left, r.top, r.left + r.width, r.top + r.height};
}

// Only these kinds are drawn by DrawControl onto a surface; panels and native controls are left
// out.
bool IsPainted(Kind kind) {
    return kind == Kind::Image || kind == Kind::Label || kind == Kind::Frame;
}

// The colour that stands in for a picture the program lacks: pale for backgrounds, darker for
// the pressed and selected states, so they still read.
COLORREF StandInColour(const std::string& picture) {
    // rfind at position 0 is a prefix test: "bg_main" is pale, "btn_down" and "chk_on" are dark,
    // and "btn_up" is the middle shade.
    if (picture.rfind("bg_", 0) == 0) {
        return RGB(236, 239, 245);
    }
    const bool on =
        picture.find("down") != std::string::npos || picture.find("_on") != std::string::npos;
    return on ? RGB(150, 160, 185) : RGB(200, 208, 224);
}

// A brush is made and deleted on each call; nothing is cached.
void FillColour(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// Selects a skin bitmap into a memory DC to use as a blit source and reads its size. The
// destructor selects the old object back but deletes only the DC, because the bitmap belongs to
// the host's skin cache.
class BitmapDc {
  public:
    BitmapDc(HDC like, HBITMAP bitmap) : dc_(CreateCompatibleDC(like)) {
        old_ = SelectObject(dc_, bitmap);
        BITMAP info{};
        GetObjectA(bitmap, sizeof(info), &info);
        width_ = info.bmWidth;
        height_ = info.bmHeight;
    }
    ~BitmapDc() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    BitmapDc(const BitmapDc&) = delete;
    BitmapDc& operator=(const BitmapDc&) = delete;
    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    HDC dc_;
    HGDIOBJ old_;
    int width_ = 0;
    int height_ = 0;
};

// The pointer stored at WM_NCCREATE; it is null for messages that arrive before then.
Win32FormWindow* WindowOf(HWND hwnd) {
    return reinterpret_cast<Win32FormWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

}  // namespace

// The bitmap is made compatible with the given DC rather than the new memory DC, which would give
// a monochrome bitmap. Sizes are raised to at least 1 so the bitmap always exists.
MemoryCanvas::MemoryCanvas(HDC screen, int width, int height)
    : dc_(CreateCompatibleDC(screen)),
      bitmap_(CreateCompatibleBitmap(screen, width > 0 ? width : 1, height > 0 ? height : 1)),
      old_(SelectObject(dc_, bitmap_)) {}

// The bitmap must be deselected before it can be deleted, so old_ goes back in first.
MemoryCanvas::~MemoryCanvas() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

// Draws the container's background, then its painted children that overlap rect. The loop stops at
// the first control whose Index reaches limit, so a limit of a control's Index draws only what
// lies beneath it, and a limit of 0 draws no children at all.
void Win32FormWindow::PaintSurface(const Control* container, HDC dc, const RECT& rect, int limit) {
    PaintBackground(container, dc, rect);
    for (const auto& control : form_.Controls()) {
        if (control->Index() >= limit) {
            break;
        }
        if (control->Parent() != container || !IsPainted(control->GetKind()) ||
            !control->Visible()) {
            continue;
        }
        RECT bounds = ToRect(control->Bounds());
        RECT overlap;
        if (IntersectRect(&overlap, &bounds, &rect)) {
            DrawControl(*control, dc);
        }
    }
}

// The form itself has a null container and uses the spec's background picture, or the button face
// colour when it has none.
void Win32FormWindow::PaintBackground(const Control* container, HDC dc, const RECT& rect) {
    const std::string picture =
        container != nullptr ? container->Picture() : std::string(form_.Spec().background);
    if (picture.empty()) {
        if (container == nullptr) {
            FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
            return;
        }
        // A container without a picture of its own shows its parent's surface, itself included.
        const hw::Rect& at = container->Bounds();
        // Moves the origin so parent coordinates land where the container's do. For a container at
        // (10, 20), its dirty rect (0, 0, 50, 30) becomes (10, 20, 60, 50) in its parent. The
        // limit Index + 1 stops after the container.
        POINT old;
        OffsetViewportOrgEx(dc, -at.left, -at.top, &old);
        RECT outer = rect;
        OffsetRect(&outer, at.left, at.top);
        PaintSurface(container->Parent(), dc, outer, container->Index() + 1);
        SetViewportOrgEx(dc, old.x, old.y, nullptr);
        return;
    }
    const hw::Rect size = container != nullptr
                              ? container->Bounds()
                              : hw::Rect{0, 0, form_.Spec().width, form_.Spec().height};
    HBITMAP bitmap = host_.Skin(picture);
    if (bitmap == nullptr) {
        FillColour(dc, rect, StandInColour(picture));
        return;
    }
    // Backgrounds are drawn for their window's size; any other size is stretched to fit.
    BitmapDc source(dc, bitmap);
    // A picture that matches the window's size is copied only over the dirty rect, at the same
    // coordinates in both. For example, a 400x300 bitmap on a 400x300 form needs no scaling.
    if (source.Width() == size.width && source.Height() == size.height) {
        BitBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source.Dc(),
               rect.left, rect.top, SRCCOPY);
        return;
    }
    // Otherwise the whole picture is stretched over the whole window, whatever the dirty rect,
    // with HALFTONE smoothing. The previous stretch mode is put back afterwards.
    const int oldMode = SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, 0, 0, size.width, size.height, source.Dc(), 0, 0, source.Width(),
               source.Height(), SRCCOPY);
    SetStretchBltMode(dc, oldMode);
}

// Draws one painted control in the DC's current coordinates, which are those of its parent. Each
// branch restores the font, background mode and colour it changed.
void Win32FormWindow::DrawControl(const Control& control, HDC dc) {
    RECT bounds = ToRect(control.Bounds());
    const unsigned flags = control.Flags();
    switch (control.GetKind()) {
        case Kind::Image: {
            const std::string& picture = control.Picture();
            if (picture.empty()) {
                return;
            }
            HBITMAP bitmap = host_.Skin(picture);
            if (bitmap == nullptr) {
                FillColour(dc, bounds, StandInColour(picture));
                return;
            }
            BitmapDc source(dc, bitmap);
            // The whole bitmap is scaled to the bounds, and pixels of kTransparentKey are skipped.
            TransparentBlt(dc, bounds.left, bounds.top, bounds.right - bounds.left,
                           bounds.bottom - bounds.top, source.Dc(), 0, 0, source.Width(),
                           source.Height(), kTransparentKey);
            return;
        }
        case Kind::Label: {
            if (control.Caption().empty()) {
                return;
            }
            UINT format = DT_NOPREFIX;
            if ((flags & hw::ui::kCenter) != 0) {
                format |= DT_CENTER;
            }
            if ((flags & hw::ui::kMultiLine) != 0) {
                format |= DT_WORDBREAK;
            } else {
                // DT_VCENTER only takes effect together with DT_SINGLELINE, so multi-line centred
                // text is centred only horizontally.
                format |= DT_SINGLELINE;
                if ((flags & hw::ui::kCenter) != 0) {
                    format |= DT_VCENTER;
                }
            }
            // Disabled grey wins over white, and white wins over link blue.
            COLORREF colour = kTextColour;
            if (!control.Enabled()) {
                colour = GetSysColor(COLOR_GRAYTEXT);
            } else if ((flags & hw::ui::kWhiteText) != 0) {
                colour = kWhiteColour;
            } else if ((flags & hw::ui::kLink) != 0) {
                colour = kLinkColour;
            }
            HGDIOBJ oldFont = SelectObject(dc, host_.Font(flags));
            const int oldMode = SetBkMode(dc, TRANSPARENT);
            const COLORREF oldColour = SetTextColor(dc, colour);
            DrawTextA(dc, control.Caption().c_str(), static_cast<int>(control.Caption().size()),
                      &bounds, format);
            SetTextColor(dc, oldColour);
            SetBkMode(dc, oldMode);
            SelectObject(dc, oldFont);
            return;
        }
        case Kind::Frame: {
            // Frames use the plain face: Font(0).
            HGDIOBJ oldFont = SelectObject(dc, host_.Font(0));
            TEXTMETRICA metrics{};
            GetTextMetricsA(dc, &metrics);
            RECT outline = bounds;
            // The etched line is lowered by half a text height so that it runs through the middle
            // of the caption.
            outline.top += metrics.tmHeight / 2;
            const std::string& caption = control.Caption();
            // The caption sits 8 pixels in from each side, on the frame's top edge.
            RECT text{bounds.left + 8, bounds.top, bounds.right - 8, bounds.top + metrics.tmHeight};
            const int saved = SaveDC(dc);
            if (!caption.empty()) {
                RECT measured = text;
                // DT_CALCRECT only measures the text: it keeps the left and top edges and sets the
                // right and bottom to the text's extent.
                DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                          DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
                // The outline stops short of the caption rather than striking through it.
                ExcludeClipRect(dc, measured.left - 2, measured.top, measured.right + 2,
                                measured.bottom);
            }
            DrawEdge(dc, &outline, EDGE_ETCHED, BF_RECT);
            // Undoes the clip exclusion so the caption itself is not clipped away.
            RestoreDC(dc, saved);
            if (!caption.empty()) {
                const int oldMode = SetBkMode(dc, TRANSPARENT);
                const COLORREF oldColour = SetTextColor(
                    dc, (flags & hw::ui::kWhiteText) != 0 ? kWhiteColour : kTextColour);
                DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                          DT_SINGLELINE | DT_NOPREFIX);
                SetTextColor(dc, oldColour);
                SetBkMode(dc, oldMode);
            }
            SelectObject(dc, oldFont);
            return;
        }
        default:
            return;
    }
}

// Paints a panel's own surface (its background, with no children) for WM_PAINT, limited to the
// dirty rect.
void Win32FormWindow::PaintOwnSurface(HWND hwnd, const Control* container) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const RECT& dirty = ps.rcPaint;
    const int width = dirty.right - dirty.left;
    const int height = dirty.bottom - dirty.top;
    if (width > 0 && height > 0) {
        MemoryCanvas canvas(dc, width, height);
        // For a dirty rect of (30, 40)-(130, 90), the canvas is 100x50 and window point (30, 40)
        // lands on canvas pixel (0, 0).
        SetViewportOrgEx(canvas.Dc(), -dirty.left, -dirty.top, nullptr);
        // The controls are child windows that paint themselves; only the background here.
        PaintSurface(container, canvas.Dc(), dirty, 0);
        // The BitBlt source coordinates are logical, so the origin must be reset for (0, 0) to
        // mean the canvas corner.
        SetViewportOrgEx(canvas.Dc(), 0, 0, nullptr);
        BitBlt(dc, dirty.left, dirty.top, width, height, canvas.Dc(), 0, 0, SRCCOPY);
    }
    EndPaint(hwnd, &ps);
}

// Paints a whole skinned control window, ignoring the dirty rect. The canvas uses the parent's
// coordinates: the parent's surface up to this control's Index goes first, then the control on
// top, and the result is copied to the window's (0, 0).
void Win32FormWindow::PaintSkinnedControl(HWND hwnd, const Control& control) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    const hw::Rect& at = control.Bounds();
    if (at.width > 0 && at.height > 0) {
        MemoryCanvas canvas(dc, at.width, at.height);
        SetViewportOrgEx(canvas.Dc(), -at.left, -at.top, nullptr);
        PaintSurface(control.Parent(), canvas.Dc(), ToRect(at), control.Index());
        DrawControl(control, canvas.Dc());
        SetViewportOrgEx(canvas.Dc(), 0, 0, nullptr);
        BitBlt(dc, 0, 0, at.width, at.height, canvas.Dc(), 0, 0, SRCCOPY);
    }
    EndPaint(hwnd, &ps);
}

// Later siblings paint this control as part of their background. So this control's window, and
// each later painted sibling whose bounds overlap it, must be redrawn. controls_ is indexed by
// Index, and entries without a window are skipped.
void Win32FormWindow::Repaint(const Control& control) {
    const RECT bounds = ToRect(control.Bounds());
    for (const auto& other : form_.Controls()) {
        if (other->Index() < control.Index() || other->Parent() != control.Parent()) {
            continue;
        }
        HWND hwnd = controls_[static_cast<std::size_t>(other->Index())];
        if (hwnd == nullptr || !IsPainted(other->GetKind())) {
            continue;
        }
        RECT otherBounds = ToRect(other->Bounds());
        RECT overlap;
        if (other.get() == &control || IntersectRect(&overlap, &bounds, &otherBounds)) {
            InvalidateRect(hwnd, nullptr, FALSE);
            // Paint now: a click's action may keep the loop busy, and the press must show.
            UpdateWindow(hwnd);
        }
    }
}

// mouseButtons_ holds a bit for each button pressed on a skinned control. shift is 1 for Shift and
// 2 for Ctrl, and a right button is 2.
void Win32FormWindow::OnMouseButton(HWND hwnd, Control& control, UINT message, LPARAM lParam) {
    hw::ui::EventArgs args;
    args.x = GET_X_LPARAM(lParam);
    args.y = GET_Y_LPARAM(lParam);
    args.shift = ((GetKeyState(VK_SHIFT) < 0) ? 1 : 0) | ((GetKeyState(VK_CONTROL) < 0) ? 2 : 0);
    const bool left =
        message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP;
    args.button = left ? hw::ui::kLeftButton : 2;
    if (message != WM_LBUTTONUP && message != WM_RBUTTONUP) {
        // Captured first: a control that held the capture gets its release before this press.
        SetCapture(hwnd);
        mouseButtons_ |= args.button;
        // The class has CS_DBLCLKS, so a double-click's second press comes as its own message.
        form_.MouseButtonDown(
            control, args,
            message == WM_LBUTTONDBLCLK ? hw::ui::Press::DoubleClick : hw::ui::Press::Single);
        return;
    }
    // A release counts only when its press was recorded. After left down, right down, left up, the
    // capture stays until the right button is also released.
    if ((mouseButtons_ & args.button) == 0) {
        return;  // the press went elsewhere
    }
    mouseButtons_ &= ~args.button;
    // Let go before the click, whose action may open a window that wants the mouse.
    if (mouseButtons_ == 0 && GetCapture() == hwnd) {
        ReleaseCapture();
    }
    form_.MouseButtonUp(control, args);
}

// std::exchange passes on the buttons that were held and clears them in the same step.
void Win32FormWindow::OnCaptureLost(Control& control) {
    // Alt+Tab or another window taking the mouse while a button is held.
    form_.MouseCaptureLost(control, std::exchange(mouseButtons_, 0));
}

LRESULT Win32FormWindow::OnSkinnedMessage(HWND hwnd, Control& control, UINT message, WPARAM wParam,
                                          LPARAM lParam) {
    LRESULT result = 0;
    switch (message) {
        case WM_ERASEBKGND:
            // Returning 1 marks the background as erased; WM_PAINT covers every pixel through the
            // canvas.
            return 1;
        case WM_PAINT:
            // Panels paint only their own surface, because their children are windows of their
            // own. Every other kind paints its parent's surface and then itself.
            if (control.GetKind() == Kind::Panel) {
                PaintOwnSurface(hwnd, &control);
            } else {
                PaintSkinnedControl(hwnd, control);
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            // Only images and labels take clicks here; other kinds fall through to DefWindowProcA.
            if (control.GetKind() == Kind::Image || control.GetKind() == Kind::Label) {
                OnMouseButton(hwnd, control, message, lParam);
                return 0;
            }
            break;
        case WM_CAPTURECHANGED:
            // lParam is the window gaining capture. Regaining it ourselves, or losing it with no
            // button held, is not a loss.
            if (reinterpret_cast<HWND>(lParam) != hwnd && mouseButtons_ != 0) {
                OnCaptureLost(control);
            }
            break;
        case WM_SETCURSOR:
            if (control.GetKind() == Kind::Label && (control.Flags() & hw::ui::kLink) != 0 &&
                LOWORD(lParam) == HTCLIENT) {
                SetCursor(LoadCursor(nullptr, IDC_HAND));
                // TRUE stops the default handler from setting the class's arrow cursor.
                return TRUE;
            }
            break;
        case WM_COMMAND:
        case WM_NOTIFY:
            // Notifications from native controls placed on a panel arrive at the panel's window.
            if (OnChildNotify(message, wParam, lParam, result)) {
                return result;
            }
            break;
        default:
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Routes each skinned control window's messages to its form. lpCreateParams carries the
// Win32FormWindow pointer given at creation.
LRESULT CALLBACK SkinnedControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    Win32FormWindow* window = WindowOf(hwnd);
    Control* control = window != nullptr ? window->ControlOf(hwnd) : nullptr;
    // Messages for a window the form does not map to a control, or that arrive before the form's
    // own window handle is set, get default handling.
    if (control == nullptr || window->Hwnd() == nullptr) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return window->OnSkinnedMessage(hwnd, *control, message, wParam, lParam);
}

}  // namespace hw::win32
