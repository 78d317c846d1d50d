/*
 * Runs forms without real windows. SimUiHost makes a SimFormWindow for each form and keeps enabled
 * timers with their due times. Modal showings are answered by the responders the test registered.
 * Timers fire only when Advance moves the host's clock. The free functions drive a form by control
 * name, feeding it presses, releases, text and selections through the form's own mouse and
 * dispatch entry points, so the form's handlers run just as they would for a user.
 */
#include "platform/sim/sim_ui.h"

#include <algorithm>
#include <stdexcept>

namespace hw::sim {

class SimFormWindow : public ui::IFormWindow {
  public:
    SimFormWindow(SimUiHost& host, ui::Form& form, WindowHandle handle)
        : host_(host), form_(form), handle_(handle) {}
    WindowHandle Handle() const override { return handle_; }
    // Only timer changes concern the simulation; every other change is ignored.
    void Update(ui::Control& control, ui::Change change) override {
        if (change == ui::Change::Timer) {
            host_.TimerChanged(control);
        }
    }
    void SetVisible(bool visible) override { visible_ = visible; }
    bool Visible() const override { return visible_; }
    void BringToFront() override { visible_ = true; }
    void SetCaption(const std::string&) override {}
    // OR-ing in 1 keeps the handle nonzero, so a loaded icon is never read as the failure value 0.
    // A failed load keeps the previous icon.
    IconHandle LoadIconFile(const std::string& path) override {
        if (!host_.iconLoads(path)) {
            return 0;
        }
        icon_ = static_cast<IconHandle>(std::hash<std::string>{}(path) | 1);
        return icon_;
    }
    IconHandle Icon() const override { return icon_; }
    void BeginDrag() override { ++host_.drags; }
    void SetEnabled(bool) override {}
    // Dropping the form's timers keeps Advance from dispatching to a destroyed form.
    void Destroy() override {
        visible_ = false;
        host_.Forget(form_);
    }

  private:
    SimUiHost& host_;
    ui::Form& form_;
    WindowHandle handle_;
    bool visible_ = false;
    IconHandle icon_ = 1;
};

// Handles step by 4 from 0x10000, so the first is 0x10004. Timers enabled at creation fall due one
// interval from now: at now 500 with interval 250, the timer is due at 750.
std::unique_ptr<ui::IFormWindow> SimUiHost::CreateWindowFor(ui::Form& form) {
    nextHandle_ += 4;
    auto window = std::make_unique<SimFormWindow>(*this, form, nextHandle_);
    for (const auto& control : form.Controls()) {
        if (control->GetKind() == ui::Kind::Timer && control->Enabled()) {
            timers_.push_back({control.get(), now_ + control->Interval()});
        }
    }
    return window;
}

// The showing is logged before the responder runs, so it appears in modalLog even if the responder
// throws. Afterwards the form must be unloaded or hidden.
void SimUiHost::RunModal(ui::Form& form, ui::Form* owner) {
    modalLog.push_back(form.Name());
    modalOwners.push_back(owner != nullptr ? owner->Name() : std::string());
    form.Show();
    auto it = responders_.find(form.Name());
    if (it == responders_.end()) {
        throw std::logic_error("no responder for modal " + form.Name());
    }
    it->second(form);
    if (!form.Unloaded() && form.Visible()) {
        throw std::logic_error("responder left " + form.Name() + " open");
    }
}

// There is no loop to run. Only a main form that is already unloaded is accepted, returning 0.
int SimUiHost::Run(ui::Form& mainForm) {
    if (!mainForm.Unloaded()) {
        throw std::logic_error("the sim has no message loop; drive the form from the test");
    }
    return 0;
}

void SimUiHost::OnModal(const std::string& formName, Responder responder) {
    responders_[formName] = std::move(responder);
}

// The timer is rescheduled from the current clock, so re-enabling it or changing its interval
// restarts its count.
void SimUiHost::TimerChanged(ui::Control& control) {
    std::erase_if(timers_, [&](const TimerState& t) { return t.control == &control; });
    if (control.Enabled()) {
        timers_.push_back({&control, now_ + control.Interval()});
    }
}

void SimUiHost::Forget(ui::Form& form) {
    std::erase_if(timers_, [&](const TimerState& t) { return &t.control->Owner() == &form; });
}

// Each pass picks the earliest due timer and sets the clock to that time. It reschedules the timer
// before dispatching, because the handler may change timers_ and invalidate next. A timer due
// exactly at the end still fires. For example, a 100 ms timer under Advance(250) fires at 100 and
// 200, then the clock stops at 250 with the timer due at 300.
void SimUiHost::Advance(int milliseconds) {
    const long long end = now_ + milliseconds;
    for (;;) {
        auto next = std::min_element(
            timers_.begin(), timers_.end(),
            [](const TimerState& a, const TimerState& b) { return a.due < b.due; });
        if (next == timers_.end() || next->due > end) {
            break;
        }
        now_ = next->due;
        ui::Control* control = next->control;
        next->due += control->Interval();
        control->Owner().Dispatch(*control, ui::Event::Timer);
    }
    now_ = end;
}

namespace {
ui::EventArgs Button(int button) {
    ui::EventArgs args;
    args.button = button;
    return args;
}
}  // namespace

void Press(ui::Form& form, const std::string& control, int button) {
    form.MouseButtonDown(form[control], Button(button));
}

void Release(ui::Form& form, const std::string& control, int button) {
    form.MouseButtonUp(form[control], Button(button));
}

// The point (-10, -10) lies outside the control, so the form sees the release away from it.
void ReleaseAway(ui::Form& form, const std::string& control) {
    ui::EventArgs args = Button(1);
    args.x = -10;
    args.y = -10;
    form.MouseButtonUp(form[control], args);
}

void Click(ui::Form& form, const std::string& control) {
    Press(form, control);
    Release(form, control);
}

// A list control gets the click and then one DblClick event. Any other control gets its second
// press flagged DoubleClick, then the release.
void DblClick(ui::Form& form, const std::string& control) {
    Click(form, control);
    ui::Control& c = form[control];
    if (c.GetKind() == ui::Kind::ListView || c.GetKind() == ui::Kind::ListBox) {
        // The standard list controls report a double-click of their own.
        form.Dispatch(c, ui::Event::DblClick, Button(1));
        return;
    }
    form.MouseButtonDown(c, Button(1), ui::Press::DoubleClick);
    Release(form, control);
}

namespace {
void TypeInto(ui::Form& form, ui::Control& c, const std::string& text) {
    c.AcceptNativeText(text);
    form.Dispatch(c, ui::Event::Change);
}
}  // namespace

// A form that takes no input ignores the typing silently. The focus moves first, as a user's
// choice of control would.
void Type(ui::Form& form, const std::string& control, const std::string& text) {
    if (!form.TakesInput()) {
        return;
    }
    ui::Control& c = form[control];
    c.SetFocus();
    TypeInto(form, c, text);
}

void TypeKeys(ui::Form& form, const std::string& text) {
    ui::Control* focused = form.Focused();
    if (!form.TakesInput() || focused == nullptr || focused->GetKind() != ui::Kind::TextBox) {
        throw std::logic_error("keys typed on " + form.Name() + " reach no text box");
    }
    TypeInto(form, *focused, focused->Text() + text);
}

// The selection is set first, then Change and Click follow in that order.
void SelectItem(ui::Form& form, const std::string& control, int index) {
    if (!form.TakesInput()) {
        return;
    }
    ui::Control& c = form[control];
    c.AcceptNativeSelection(index);
    form.Dispatch(c, ui::Event::Change);
    form.Dispatch(c, ui::Event::Click, Button(1));
}

void Key(ui::Form& form, int virtualKey) {
    form.DispatchKey(virtualKey);
}

}  // namespace hw::sim
