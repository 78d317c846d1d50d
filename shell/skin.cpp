/*
 * Implements the skin. Checks, options and buttons show one of the form's hidden holder pictures
 * and keep a lower-case word in their tag. SkinnedForm routes every event of an image button or
 * its caption label through one binding. A left press records the button's picture and word, then
 * runs the guard's press or the plain one; the release runs the guard's release or the plain
 * raise; the click runs the bound action. All other events go to OnControlEvent.
 */
#include "shell/skin.h"

#include "platform/ascii.h"

namespace hw::skin {

std::string LowerWord(std::string_view word) {
    return LowerAscii(word);
}

bool IsOn(const ui::Control& control) {
    return LowerWord(control.Tag()) == kTrue;
}

bool IsDown(const ui::Control& image) {
    return LowerWord(image.Tag()) == kDown;
}

void ShowHolder(ui::Control& target, const char* holder) {
    // The holder is looked up by name on the control's own form.
    target.SetPicture(target.Owner()[holder].Picture());
}

void PressButton(ui::Control& image) {
    ShowHolder(image, "imgButtonDown");
    // Picture and word change together, so IsDown and the tab restore read the same state the user
    // sees.
    image.SetTag(kDown);
}

void RaiseButton(ui::Control& image) {
    ShowHolder(image, "imgButtonUp");
    image.SetTag(kUp);
}

void SetCheck(ui::Control& check, bool on) {
    ShowHolder(check, on ? "imgCheckOn" : "imgCheckOff");
    check.SetTag(on ? kTrue : kFalse);
}

void ToggleCheck(ui::Control& check) {
    SetCheck(check, LowerWord(check.Tag()) == kFalse);
}

void SetOption(ui::Control& option, bool selected) {
    ShowHolder(option, selected ? "optCheckOn" : "optCheckOff");
    option.SetTag(selected ? kTrue : kFalse);
}

bool ReleasedOver(const ui::Control& control, const ui::EventArgs& args) {
    return control.Covers(args.x, args.y);
}

void DragForm(ui::Form& form) {
    form.BeginDrag();
}

SkinnedForm::SkinnedForm(ui::IUiHost& host, const ui::FormSpec& spec,
                         std::span<const ui::ControlSpec> layout)
    : ui::Form(host, spec, layout) {
    for (const auto& control : Controls()) {
        const std::string& name = control->Name();
        if (control->GetKind() == ui::Kind::Image && name.starts_with("cmd") &&
            Find("lab" + name) != nullptr) {
            // Registered unbound: until BindButton, the button presses and raises but its click
            // does nothing.
            buttons_.emplace(name, Binding{});
        }
    }
}

void SkinnedForm::BindButton(const std::string& image, Action action, Guard guard) {
    buttons_[image] = Binding{std::move(action), std::move(guard)};
}

void SkinnedForm::OnEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) {
    std::string_view name = control.Name();
    auto it = buttons_.find(name);
    // A caption label sits over its image, so its events count as the button's: "labcmdOk" finds
    // "cmdOk" once its first three characters are dropped.
    if (it == buttons_.end() && name.starts_with("lab")) {
        it = buttons_.find(name.substr(3));
    }
    if (it == buttons_.end()) {
        OnControlEvent(control, event, args);
        return;
    }
    ui::Control& image = Get(it->first);
    const Binding& binding = it->second;
    switch (event) {
        case ui::Event::MouseDown:
            // Only the left button presses, as only the left button clicks.
            if (args.button == 1) {
                pressed_ = &image;
                pictureBeforePress_ = image.Picture();
                wordBeforePress_ = image.Tag();
                binding.guard.press ? binding.guard.press() : PressButton(image);
            }
            break;
        case ui::Event::MouseUp:
            if (args.button != 1) {
                break;
            }
            // Restoring needs a release over the button, with no click to follow, on the same
            // button whose press was recorded; otherwise the release rule runs.
            if (!args.clickFollows && ReleasedOver(control, args) && pressed_ == &image) {
                // A double-click's second half shows its press but clicks nothing: the button
                // goes back to the look its first half's click left it in.
                image.SetPicture(pictureBeforePress_);
                image.SetTag(wordBeforePress_);
            } else {
                binding.guard.release ? binding.guard.release(args) : RaiseButton(image);
            }
            break;
        case ui::Event::Click:
            if (binding.action) {
                // Copy: the action may rebind or unload the form.
                Action action = binding.action;
                action();
            }
            break;
        default:
            OnControlEvent(control, event, args);
            break;
    }
}

void SkinnedForm::Form_MouseMove(const ui::EventArgs& args) {
    // Moves with the left button held over the form's surface drag the window.
    if (args.button == 1) {
        DragForm(*this);
    }
}

}  // namespace hw::skin
