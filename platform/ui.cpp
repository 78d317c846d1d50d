/*
 * Keeps each control's state and each form's lifecycle in portable code, and tells the host's
 * window only what changed. Control setters update a field and call Notify, which goes through
 * Form::Changed to IFormWindow::Update once a window exists. Forms build their controls from the
 * layout table and create their window on first Load. They share the host's modal stack and
 * handling slot, so ShowModal can pick an owner and disable it until the modal form returns. The
 * input entry points drop user input while a modal child is open or after unloading, and mark the
 * running form for the length of its handler.
 */
#include "platform/ui.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace hw::ui {

Control::Control(Form& form, const ControlSpec& spec, int index)
    : form_(form),
      name_(spec.name),
      kind_(spec.kind),
      index_(index),
      rect_(spec.rect),
      flags_(spec.flags),
      tooltip_(spec.tooltip ? spec.tooltip : ""),
      visible_((spec.flags & kHidden) == 0),
      caption_(spec.caption ? spec.caption : ""),
      picture_(spec.picture ? spec.picture : ""),
      enabled_((spec.flags & kDisabled) == 0),
      interval_(spec.interval) {
    // A timer has no window, so it never counts as visible, whatever kHidden says.
    if (kind_ == Kind::Timer) {
        visible_ = false;
    }
    if (kind_ == Kind::Image) {
        // An image's layout caption is the word it starts with.
        tag_ = std::move(caption_);
        // A moved-from string is left in an unspecified state, so clearing makes the image's
        // caption reliably empty.
        caption_.clear();
    }
}

void Control::Notify(Change change) {
    form_.Changed(*this, change);
}

void Control::SetVisible(bool visible) {
    // An unchanged value returns early, so the host gets no redundant update; the caption, text
    // and picture setters follow the same rule.
    if (visible_ == visible) {
        return;
    }
    visible_ = visible;
    Notify(Change::Visible);
}

bool Control::ShownOnForm() const {
    // Walks up the parent chain; for example, a visible text box inside a hidden panel returns
    // false.
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) {
            return false;
        }
    }
    return true;
}

void Control::SetCaption(std::string caption) {
    if (caption_ == caption) {
        return;
    }
    caption_ = std::move(caption);
    Notify(Change::Caption);
}

void Control::SetText(std::string text) {
    if (text_ == text) {
        return;
    }
    text_ = std::move(text);
    // New text drops any selection, leaving an empty range at the start.
    selStart_ = 0;
    selLength_ = 0;
    Notify(Change::Text);
}

void Control::SelectAllText() {
    selStart_ = 0;
    selLength_ = static_cast<int>(text_.size());
    Notify(Change::TextSelection);
}

void Control::AcceptNativeText(std::string text) {
    text_ = std::move(text);
    // Typing leaves the caret after the text.
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
}

void Control::SetPicture(std::string picture) {
    if (picture_ == picture) {
        return;
    }
    picture_ = std::move(picture);
    Notify(Change::Picture);
}

void Control::ClearItems() {
    // Clearing notifies even when the list was already empty, and drops the selection.
    items_.clear();
    selected_ = -1;
    Notify(Change::Items);
}

void Control::AddItem(std::string item) {
    items_.push_back(std::move(item));
    Notify(Change::Items);
}

void Control::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    selected_ = -1;
    Notify(Change::Items);
}

void Control::AddColumn(int position, std::string caption, int width) {
    // Position is 1-based: 1 or less inserts first, and a position past the end appends. With two
    // columns, position 5 gives at = 2, the last slot.
    auto at = static_cast<std::size_t>(position < 1 ? 0 : position - 1);
    if (at > columns_.size()) {
        at = columns_.size();
    }
    columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(at),
                    ListColumn{std::move(caption), width});
    Notify(Change::Columns);
}

const std::vector<std::string>& Control::Row(int index) const {
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge size_t and
    // throws too.
    return rows_.at(static_cast<std::size_t>(index));
}

void Control::ClearRows() {
    rows_.clear();
    selected_ = -1;
    ensureVisible_ = -1;
    Notify(Change::Items);
}

void Control::InsertRow(int position, std::string text) {
    // Position is 0-based and clamped to the row count; the new row holds only its first-column
    // text.
    auto at = static_cast<std::size_t>(position < 0 ? 0 : position);
    if (at > rows_.size()) {
        at = rows_.size();
    }
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), {std::move(text)});
    // The selection follows its row. With row 2 selected, inserting at 1 or 2 moves it to 3;
    // inserting at 3 leaves it at 2.
    if (selected_ >= static_cast<int>(at)) {
        ++selected_;
    }
    Notify(Change::Items);
}

void Control::SetSubItem(int row, int column, std::string text) {
    // An unknown row throws. The row grows with empty cells up to the column, so a one-cell row
    // set at column 3 becomes four cells.
    auto& cells = rows_.at(static_cast<std::size_t>(row));
    auto col = static_cast<std::size_t>(column);
    if (cells.size() <= col) {
        cells.resize(col + 1);
    }
    cells[col] = std::move(text);
    Notify(Change::Items);
}

void Control::RemoveRow(int position) {
    // Position must be an existing row. Removing the selected row clears the selection, and a
    // selected row after it moves up one.
    rows_.erase(rows_.begin() + position);
    if (selected_ == position) {
        selected_ = -1;
    } else if (selected_ > position) {
        --selected_;
    }
    Notify(Change::Items);
}

void Control::SetRows(std::vector<std::vector<std::string>> rows) {
    rows_ = std::move(rows);
    selected_ = -1;
    ensureVisible_ = -1;
    Notify(Change::Items);
}

void Control::Select(int index) {
    // Selection is not range-checked and always notifies, even for the same index.
    selected_ = index;
    Notify(Change::Selection);
}

void Control::EnsureVisible(int index) {
    // Stored for the host, which reads it through TopRequested when it handles the Scroll change.
    ensureVisible_ = index;
    Notify(Change::Scroll);
}

void Control::SetFullRowSelect() {
    fullRowSelect_ = true;
    Notify(Change::Columns);
}

void Control::SetFocus() {
    // The form's focused control is set before notifying, so the host can read Focused() while it
    // handles the change.
    form_.focused_ = this;
    Notify(Change::Focus);
}

bool Control::CanTakeFocus() const {
    return (kind_ == Kind::TextBox || kind_ == Kind::ListBox || kind_ == Kind::ListView) &&
           enabled_ && ShownOnForm();
}

void Control::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // A timer reports Change::Timer so the host starts or stops its ticking; every other kind
    // reports Enabled.
    Notify(kind_ == Kind::Timer ? Change::Timer : Change::Enabled);
}

Form::Form(IUiHost& host, const FormSpec& spec, std::span<const ControlSpec> layout)
    : host_(host), spec_(spec), name_(spec.name), caption_(spec.title ? spec.title : "") {
    // Reserving keeps the vector from reallocating while the table is read, one control per layout
    // row.
    controls_.reserve(layout.size());
    for (const ControlSpec& row : layout) {
        auto control = std::make_unique<Control>(*this, row, static_cast<int>(controls_.size()));
        if (row.parent != nullptr) {
            // Get searches only the controls already built, so a parent must come before its
            // children in the layout, or this throws.
            control->parent_ = &Get(row.parent);
        }
        controls_.push_back(std::move(control));
    }
}

Form::~Form() {
    // Unhooks this form from every shared link: the child's owner, this form's own owner (enabled
    // again), the host's modal stack and its handling slot.
    if (modalChild_ != nullptr) {
        modalChild_->owner_ = nullptr;
    }
    ReleaseOwner();
    std::erase(host_.modalForms_, this);
    if (host_.handling_ == this) {
        host_.handling_ = nullptr;
    }
    if (window_) {
        window_->Destroy();
    }
}

Control& Form::Get(std::string_view name) const {
    if (Control* c = Find(name)) {
        return *c;
    }
    // The message names both the control and the form, for lookups made with a wrong name.
    throw std::out_of_range("no control " + std::string(name) + " on " + name_);
}

Control* Form::Find(std::string_view name) const {
    for (const auto& c : controls_) {
        if (c->Name() == name) {
            return c.get();
        }
    }
    return nullptr;
}

void Form::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    if (window_) {
        window_->SetCaption(caption_);
    }
}

void Form::Load() {
    // A second call does nothing, so Form_Load runs once for each window. After Unload has reset
    // the window, a Load would build a new one.
    if (window_) {
        return;
    }
    window_ = host_.CreateWindowFor(*this);
    Form_Load();
}

void Form::Show() {
    Load();
    // Focus is placed only when the window goes from hidden to visible, so showing an already
    // visible form leaves the user's focus alone.
    const bool wasVisible = window_->Visible();
    window_->SetVisible(true);
    if (!wasVisible) {
        FocusOnShow();
    }
}

void Form::FocusOnShow() {
    // Keeps the remembered control if it can still take focus; otherwise it clears it and takes
    // the first suitable control in layout order.
    if (focused_ != nullptr && focused_->CanTakeFocus()) {
        focused_->SetFocus();
        return;
    }
    focused_ = nullptr;
    for (const auto& control : controls_) {
        if (control->CanTakeFocus()) {
            control->SetFocus();
            return;
        }
    }
}

void Form::Hide() {
    if (modal_) {
        ReleaseOwner();
    }
    if (window_) {
        window_->SetVisible(false);
    }
}

bool Form::Visible() const {
    // A form that has no window counts as hidden.
    return window_ && window_->Visible();
}

void Form::BringToFront() {
    if (window_) {
        window_->BringToFront();
    }
}

WindowHandle Form::Handle() const {
    return window_ ? window_->Handle() : 0;
}

IconHandle Form::SetIconFromFile(const std::string& path) {
    // Loads first so there is a window to hold the icon.
    Load();
    return window_->LoadIconFile(path);
}

IconHandle Form::Icon() const {
    return window_ ? window_->Icon() : 0;
}

void Form::BeginDrag() {
    if (window_) {
        window_->BeginDrag();
    }
}

void Form::ShowModal() {
    Load();
    // Form_Load may have unloaded the form; then there is nothing to show.
    if (unloaded_) {
        return;
    }
    std::vector<Form*>& open = host_.modalForms_;
    // The newest open modal form owns the new one; with none open, the form whose handler is
    // running does. A dialog opened from the main form's Click makes the main form its owner and
    // disables it.
    Form* owner = open.empty() ? host_.handling_ : open.back();
    // No owner when that would be this form itself, when the owner has no window to disable, or
    // when it already has a modal child.
    if (owner == this || (owner != nullptr && (!owner->window_ || owner->modalChild_))) {
        owner = nullptr;
    }
    if (owner != nullptr) {
        // As the dialog manager does: the owner takes no input until this form closes.
        owner_ = owner;
        owner->modalChild_ = this;
        owner->window_->SetEnabled(false);
    }
    open.push_back(this);
    modal_ = true;
    IUiHost& host = host_;
    host.RunModal(*this, owner);
    // After the nested loop returns, the form leaves the stack and enables its owner. ReleaseOwner
    // does nothing if Unload or Hide has already done it.
    std::erase(host.modalForms_, this);
    modal_ = false;
    ReleaseOwner();
}

void Form::ReleaseOwner() {
    // Clearing first makes a repeated call return early.
    Form* owner = std::exchange(owner_, nullptr);
    if (owner == nullptr) {
        return;
    }
    owner->modalChild_ = nullptr;
    if (owner->window_) {
        owner->window_->SetEnabled(true);
    }
}

std::optional<UnloadMode> UnloadModeFor(unsigned message, std::uintptr_t wParam) {
    switch (message) {
        case kWmSysCommand:
            // The low four bits of the command are the system's own.
            if ((wParam & 0xFFF0) == kScClose) {
                return UnloadMode::UserClose;
            }
            return std::nullopt;
        case kWmClose:
            return UnloadMode::TaskManager;
        case kWmEndSession:
            // WM_ENDSESSION with wParam 0 means the session goes on, so no unload.
            if (wParam != 0) {
                return UnloadMode::SessionEnd;
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

bool Form::Unload(UnloadMode mode) {
    // A repeated Unload, or one made from inside Form_Unload, reports success without asking
    // again.
    if (unloaded_ || unloading_) {
        return true;
    }
    if (Form_QueryUnload(mode)) {
        return false;
    }
    unloading_ = true;
    Form_Unload();
    // From here TakesInput is false and Dispatch drops every event.
    unloaded_ = true;
    // The owner is enabled before this window goes, so the activation returns to it.
    ReleaseOwner();
    if (window_) {
        window_->Destroy();
        window_.reset();
    }
    return true;
}

namespace {

// Marks the form whose handler runs, so a modal form it opens is owned by it.
class Handling {
  public:
    // Saves the slot's previous value and restores it when the scope ends, even if the handler
    // throws, so handlers nested across forms unwind to the right form.
    Handling(Form*& slot, Form* form) : slot_(slot), outer_(std::exchange(slot, form)) {}
    ~Handling() { slot_ = outer_; }
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

  private:
    Form*& slot_;
    Form* outer_;
};

}  // namespace

void Form::Dispatch(Control& control, Event event, const EventArgs& args) {
    // Timers tick on while a modal form is open; the user's input does not arrive.
    if (unloaded_ || (event != Event::Timer && !TakesInput())) {
        return;
    }
    // A press on anything but an image or label records that control for FocusOnShow without
    // sending a Focus change.
    if (event == Event::MouseDown && control.GetKind() != Kind::Image &&
        control.GetKind() != Kind::Label) {
        focused_ = &control;
    }
    Handling handling(host_.handling_, this);
    OnEvent(control, event, args);
}

void Form::MouseButtonDown(Control& control, const EventArgs& args, Press press) {
    const bool left = args.button == kLeftButton;
    if (left) {
        // Only a second press that follows a click repeats it; after a press released away or
        // cut short by a lost capture it is the user's first effective click.
        const bool repeatsAClick =
            press == Press::DoubleClick && leftPress_ == &control && leftPressClicked_;
        // For a click followed by a double-click on one button: the first release set
        // leftPressClicked_, so this second press clears leftPressMayClick_ and its release gives
        // no Click.
        leftPress_ = &control;
        leftPressMayClick_ = !repeatsAClick;
        leftPressClicked_ = false;
    }
    Dispatch(control, Event::MouseDown, args);
    // DblClick follows MouseDown, and only for the left button.
    if (left && press == Press::DoubleClick) {
        Dispatch(control, Event::DblClick, args);
    }
}

void Form::MouseButtonUp(Control& control, const EventArgs& args) {
    EventArgs release = args;
    release.clickFollows = false;
    if (args.button == kLeftButton) {
        release.clickFollows =
            std::exchange(leftPressMayClick_, true) && control.Covers(args.x, args.y);
        leftPressClicked_ = release.clickFollows;
    }
    Dispatch(control, Event::MouseUp, release);
    if (release.clickFollows) {
        Dispatch(control, Event::Click, release);
    }
}

void Form::MouseCaptureLost(Control& control, int buttons) {
    // Releases the left button, then the right (2); a middle button in the mask gets no release.
    for (int button : {kLeftButton, 2}) {
        if ((buttons & button) != 0) {
            EventArgs args;
            args.button = button;
            // A point of -1 fails Covers, so a left release sends MouseUp with no Click.
            args.x = -1;
            args.y = -1;
            MouseButtonUp(control, args);
        }
    }
}

void Form::DispatchSurface(Event event, const EventArgs& args) {
    // Only MouseMove reaches the form's surface handler; other events are dropped.
    if (TakesInput() && event == Event::MouseMove) {
        Handling handling(host_.handling_, this);
        Form_MouseMove(args);
    }
}

void Form::DispatchKey(int virtualKey) {
    if (TakesInput()) {
        Handling handling(host_.handling_, this);
        Form_KeyDown(virtualKey);
    }
}

bool Form::DispatchWindowMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    // Hot keys and tray presses go on while a modal form is open.
    if (unloaded_) {
        return false;
    }
    // Marks this form as the one handling, so a modal form opened by a hot key is owned by it.
    Handling handling(host_.handling_, this);
    return OnMessage(message, wParam, lParam);
}

void Form::Changed(Control& control, Change change) {
    // Before Load there is no window, so changes stay only in the controls.
    if (window_) {
        window_->Update(control, change);
    }
}

}  // namespace hw::ui
