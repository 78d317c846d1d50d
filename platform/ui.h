#pragma once
// The user-interface primitives: forms built from a layout table, their controls as state the
// portable code reads and writes, and the host that gives each form a native window (or, in
// tests, none). The state of every control lives here; a host only mirrors it on screen and
// feeds user input back through Form's input entry points.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace hw::ui {

enum class Kind {
    Image,     // a picture, possibly a skinned button, check or option
    Label,     // text without a background of its own
    TextBox,   // standard edit control
    ListBox,   // standard list box
    Panel,     // picture box: a container with the panel background
    ListView,  // standard list view in report mode
    Frame,     // a captioned group outline, decorative
    Timer,     // no window; ticks its form's Timer event
};

// Layout flags, combined with |.
enum Flag : unsigned {
    kNone = 0,
    kHidden = 1 << 0,      // starts invisible (holder pictures, panels)
    kPassword = 1 << 1,    // text box shows its text masked
    kMultiLine = 1 << 2,   // text box or label wraps over several lines
    kCenter = 1 << 3,      // label text centred
    kBold = 1 << 4,        // label in the bold face
    kLink = 1 << 5,        // label drawn as a link (underlined, hand cursor)
    kHeading = 1 << 6,     // label in the larger heading face
    kWhiteText = 1 << 7,   // label on a dark background
    kDisabled = 1 << 8,    // starts disabled (a timer: switched off)
    kReadOnly = 1 << 9,    // text box the user cannot change
    kSingleSel = 1 << 10,  // list view without multiple selection
};

// One row of a form's layout table. Rectangles are in pixels, relative to the parent.
struct ControlSpec {
    Kind kind;
    const char* name;
    const char* parent;  // nullptr: the form itself
    Rect rect;
    const char* caption = "";  // an image's: the word it starts with ("up", "false")
    const char* tooltip = "";
    const char* picture = "";  // skin picture name, for images and panels
    unsigned flags = kNone;
    int interval = 0;  // timers, in milliseconds
};

struct FormSpec {
    const char* name;   // "frmMainWin"
    const char* title;  // window caption (shown in the taskbar, never drawn: windows are skinned)
    int width;
    int height;
    const char* background;  // skin picture name
};

enum class Event {
    MouseDown,
    MouseUp,
    Click,
    DblClick,
    MouseMove,
    Change,   // text of a text box changed, or the selection of a list changed
    KeyDown,  // args.key holds the virtual-key code
    Timer,
};

struct EventArgs {
    int button = 0;  // 1 left, 2 right, 4 middle, as a mask
    int shift = 0;
    int x = 0;
    int y = 0;
    int key = 0;
    // Set by the form on a MouseUp: whether a Click follows it.
    bool clickFollows = false;
};

inline constexpr int kLeftButton = 1;

// A mouse press as the system reports it: a plain one, or the second press of a double-click.
enum class Press { Single, DoubleClick };

// What about a control changed, so the host updates only that.
enum class Change {
    Visible,
    Caption,
    Text,
    Picture,
    Items,
    Columns,
    Selection,
    Focus,
    Timer,  // a timer switched on or off
    Scroll,
    Enabled,        // any other control enabled or disabled
    TextSelection,  // the selected range of a text box
};

class Form;

struct ListColumn {
    std::string caption;
    int width = 0;
};

class Control {
  public:
    Control(Form& form, const ControlSpec& spec, int index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    int Index() const { return index_; }
    Control* Parent() const { return parent_; }
    const Rect& Bounds() const { return rect_; }
    unsigned Flags() const { return flags_; }
    const std::string& Tooltip() const { return tooltip_; }
    Form& Owner() const { return form_; }

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Visible itself and every container up to the form.
    bool ShownOnForm() const;

    // A label's caption.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // A text box's text. Setting it leaves nothing selected, as the edit control does.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    // A text box's selected range, in characters.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    // Selects the whole text, from its start over its full length.
    void SelectAllText();

    // The word an image control holds: option word or button state word.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Whether a point in the control's own coordinates lies on it.
    bool Covers(int x, int y) const {
        return x >= 0 && y >= 0 && x < rect_.width && y < rect_.height;
    }

    // An image's or panel's picture, by skin picture name.
    const std::string& Picture() const { return picture_; }
    void SetPicture(std::string picture);

    // List box items.
    const std::vector<std::string>& Items() const { return items_; }
    void ClearItems();
    void AddItem(std::string item);
    void SetItems(std::vector<std::string> items);

    // List view: columns, rows of sub-item texts, one selected row (-1 none).
    const std::vector<ListColumn>& Columns() const { return columns_; }
    void AddColumn(int position, std::string caption, int width);
    int RowCount() const { return static_cast<int>(rows_.size()); }
    const std::vector<std::string>& Row(int index) const;
    void ClearRows();
    void InsertRow(int position, std::string text);
    void SetSubItem(int row, int column, std::string text);
    void RemoveRow(int position);
    void SetRows(std::vector<std::vector<std::string>> rows);
    int Selected() const { return selected_; }
    void Select(int index);  // -1 clears the selection; also for list boxes
    void EnsureVisible(int index);
    int TopRequested() const { return ensureVisible_; }
    void SetFullRowSelect();
    bool FullRowSelect() const { return fullRowSelect_; }

    void SetFocus();
    // A text box, list box or list view that is shown and enabled.
    bool CanTakeFocus() const;

    // Timers tick while enabled; other controls take input while enabled.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }

    // Called by a host when the user changed the native control; no echo back to the host.
    void AcceptNativeText(std::string text);
    void AcceptNativeSelection(int index) { selected_ = index; }

  private:
    friend class Form;
    void Notify(Change change);

    Form& form_;
    std::string name_;
    Kind kind_;
    int index_;
    Control* parent_ = nullptr;
    Rect rect_;
    unsigned flags_;
    std::string tooltip_;
    bool visible_;
    std::string caption_;
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    std::string tag_;
    std::string picture_;
    std::vector<std::string> items_;
    std::vector<ListColumn> columns_;
    std::vector<std::vector<std::string>> rows_;
    int selected_ = -1;
    int ensureVisible_ = -1;
    bool fullRowSelect_ = false;
    bool enabled_ = false;
    int interval_ = 0;
};

// The native side of one form, made by the host.
class IFormWindow {
  public:
    virtual ~IFormWindow() = default;
    virtual WindowHandle Handle() const = 0;
    virtual void Update(Control& control, Change change) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Visible() const = 0;
    virtual void BringToFront() = 0;
    virtual void SetCaption(const std::string& caption) = 0;
    // Loads an icon file as the window's icon; 0 when it cannot be loaded (the old icon stays).
    virtual IconHandle LoadIconFile(const std::string& path) = 0;
    virtual IconHandle Icon() const = 0;
    // Starts moving the window with the pointer, as a title-bar drag does.
    virtual void BeginDrag() = 0;
    // Lets the window take mouse and keyboard input, or refuses it while a modal window it owns
    // is open.
    virtual void SetEnabled(bool enabled) = 0;
    // Destroys the native window; no more input arrives.
    virtual void Destroy() = 0;
};

class IUiHost {
  public:
    virtual ~IUiHost() = default;
    virtual std::unique_ptr<IFormWindow> CreateWindowFor(Form& form) = 0;
    // Shows the form owned by owner (nullptr: none) and runs a nested message loop until it
    // closes. The owner has already been disabled and is enabled again before the form hides.
    virtual void RunModal(Form& form, Form* owner) = 0;
    // Lets pending messages run.
    virtual void DoEvents() = 0;
    // Runs the program's message loop until the main form unloads.
    virtual int Run(Form& mainForm) = 0;

  private:
    friend class Form;
    // Shared by the forms of this host: the modal forms open now, oldest first, and the form
    // whose handler runs now; together they say which window opens a modal one.
    std::vector<Form*> modalForms_;
    Form* handling_ = nullptr;
};

// How a form was asked to close, as the platform reports it.
enum class UnloadMode { UserClose = 0, ProgramCode = 1, SessionEnd = 2, TaskManager = 3 };

inline constexpr unsigned kWmClose = 0x0010;
inline constexpr unsigned kWmEndSession = 0x0016;
inline constexpr unsigned kWmSysCommand = 0x0112;
inline constexpr std::uintptr_t kScClose = 0xF060;

// The unload a window message asks for, if any. Only the user's close through the system (Alt+F4,
// the system menu's Close: WM_SYSCOMMAND SC_CLOSE) is UserClose; WM_CLOSE on its own comes from
// another program, as the Task Manager and taskkill send it; WM_ENDSESSION with a true wParam is
// the session ending.
std::optional<UnloadMode> UnloadModeFor(unsigned message, std::uintptr_t wParam);

class Form {
  public:
    Form(IUiHost& host, const FormSpec& spec, std::span<const ControlSpec> layout);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const FormSpec& Spec() const { return spec_; }
    IUiHost& Host() const { return host_; }

    // The window caption: the layout's title until the form sets another.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    Control& operator[](std::string_view name) const { return Get(name); }
    Control& Get(std::string_view name) const;  // throws std::out_of_range for unknown names
    Control* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

    // Creates the native window (hidden), then runs Form_Load.
    void Load();
    bool Loaded() const { return window_ != nullptr; }
    void Show();
    void Hide();
    bool Visible() const;
    void BringToFront();
    WindowHandle Handle() const;
    IconHandle SetIconFromFile(const std::string& path);
    IconHandle Icon() const;
    void BeginDrag();

    // Shows the form modally, owned by the newest modal form open or else by the form whose
    // handler opens it; returns when it has closed.
    void ShowModal();
    bool Modal() const { return modal_; }
    // False while a modal form it owns is open: the user works only in that one.
    bool TakesInput() const { return modalChild_ == nullptr && !unloaded_; }
    // Asks the form to unload: Form_QueryUnload may cancel, else Form_Unload runs and the window
    // goes.
    bool Unload(UnloadMode mode);
    bool Unloaded() const { return unloaded_; }

    // Input from the host or a test: dispatches to the form's handlers.
    void Dispatch(Control& control, Event event, const EventArgs& args = {});
    // Mouse buttons on an image or label, as the host saw them; the release goes to the control
    // that got the press, at a point in its own coordinates. A press is MouseDown (and DblClick
    // for a double-click's second press); a release is MouseUp, then Click when the left button
    // came up over the control. A double-click's second press whose first press on that control
    // clicked gives no Click of its own, so a double-click runs a button's action once; after a
    // first press that gave none it is an ordinary press.
    void MouseButtonDown(Control& control, const EventArgs& args, Press press = Press::Single);
    void MouseButtonUp(Control& control, const EventArgs& args);
    // The mouse capture lost while buttons (a mask) were held on the control: they come up away
    // from it, so no click follows.
    void MouseCaptureLost(Control& control, int buttons);
    // Input on the form's own surface.
    void DispatchSurface(Event event, const EventArgs& args = {});
    // Keys reach the form first, whichever control has the focus.
    void DispatchKey(int virtualKey);
    // A window message the form may answer itself (hot keys, tray callbacks); true when handled.
    bool DispatchWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    Control* Focused() const { return focused_; }

    // Called by Control when its state changed.
    void Changed(Control& control, Change change);

  protected:
    virtual void Form_Load() {}
    // Returns true to cancel the unload.
    virtual bool Form_QueryUnload(UnloadMode) { return false; }
    virtual void Form_Unload() {}
    virtual void OnEvent(Control& control, Event event, const EventArgs& args) = 0;
    virtual void Form_MouseMove(const EventArgs&) {}
    virtual void Form_KeyDown(int) {}
    virtual bool OnMessage(unsigned, std::uintptr_t, std::intptr_t) { return false; }

  private:
    friend class Control;
    // Gives the keyboard focus to the focused control, or to the first that can take it.
    void FocusOnShow();
    // Enables the owner again; a modal form does it before it hides.
    void ReleaseOwner();

    IUiHost& host_;
    FormSpec spec_;
    std::string name_;
    std::string caption_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::unique_ptr<IFormWindow> window_;
    Control* focused_ = nullptr;
    Form* owner_ = nullptr;       // while shown modally
    Form* modalChild_ = nullptr;  // the modal form this one owns, while it is open
    bool modal_ = false;
    // The left button's last press: its control, whether it may click, and whether it clicked.
    const Control* leftPress_ = nullptr;
    bool leftPressMayClick_ = true;
    bool leftPressClicked_ = false;
    bool unloaded_ = false;
    bool unloading_ = false;
};

// A virtual-key code the forms look at.
constexpr int kVkReturn = 0x0D;
constexpr int kVkSpace = 0x20;
constexpr int kVkEscape = 0x1B;

}  // namespace hw::ui
