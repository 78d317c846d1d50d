#pragma once
// The simulated user interface: forms live only as their control state, modal windows are
// answered by responders the test registers, and timers tick only when the test moves the clock.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace hw::sim {

class SimUiHost : public ui::IUiHost {
  public:
    using Responder = std::function<void(ui::Form&)>;

    std::unique_ptr<ui::IFormWindow> CreateWindowFor(ui::Form& form) override;
    void RunModal(ui::Form& form, ui::Form* owner) override;
    void DoEvents() override { ++doEventsCalls; }
    int Run(ui::Form& mainForm) override;

    // Answers every modal showing of the named form; the responder must close it.
    void OnModal(const std::string& formName, Responder responder);
    // Moves the clock, firing due timers in time order.
    void Advance(int milliseconds);
    long long Now() const { return now_; }
    // Icon files that fail to load, by path.
    std::function<bool(const std::string&)> iconLoads = [](const std::string&) { return true; };

    std::vector<std::string> modalLog;  // form names, in the order they were shown modally
    // The owner of each modal showing, by form name ("" for none), in the same order.
    std::vector<std::string> modalOwners;
    int doEventsCalls = 0;
    int drags = 0;  // window drags started

  private:
    friend class SimFormWindow;
    struct TimerState {
        ui::Control* control;
        long long due;
    };
    void TimerChanged(ui::Control& control);
    void Forget(ui::Form& form);

    std::map<std::string, Responder> responders_;
    std::vector<TimerState> timers_;
    long long now_ = 0;
    WindowHandle nextHandle_ = 0x10000;
};

// Driving a form by control name, as a user would; the form turns the presses and releases into
// its events, as it does for the real host.
void Press(ui::Form& form, const std::string& control, int button = 1);
// A release over the control: with the left button, its click follows.
void Release(ui::Form& form, const std::string& control, int button = 1);
// A release with the pointer moved off the control: no click follows.
void ReleaseAway(ui::Form& form, const std::string& control);
// Press and release over the control: press, release, click.
void Click(ui::Form& form, const std::string& control);
// What the system delivers for a double-click: a click, then the second press as a double-click
// and its release; a list view or list box then reports its double-click.
void DblClick(ui::Form& form, const std::string& control);
void Type(ui::Form& form, const std::string& control, const std::string& text);
// Types after what the focused text box holds, without choosing a control first; throws when the
// focus is on no text box, where the keys would go nowhere.
void TypeKeys(ui::Form& form, const std::string& text);
void SelectItem(ui::Form& form, const std::string& control, int index);
void Key(ui::Form& form, int virtualKey);

}  // namespace hw::sim
