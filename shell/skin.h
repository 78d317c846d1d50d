#pragma once
// The skinned controls every window shares: image buttons, check and option images with their
// words, and dragging a window by its surface. Written once here, used by every form.
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace hw::skin {

inline constexpr const char* kUp = "up";
inline constexpr const char* kDown = "down";
inline constexpr const char* kTrue = "true";
inline constexpr const char* kFalse = "false";

// The hidden holder pictures a window carries, copied into its visible buttons, checks and
// options; each form's layout lists the ones it needs.
inline constexpr ui::ControlSpec kImgButtonUp{
    ui::Kind::Image, "imgButtonUp", nullptr, {0, 0, 95, 22}, "", "", "button_up", ui::kHidden};
inline constexpr ui::ControlSpec kImgButtonDown{
    ui::Kind::Image, "imgButtonDown", nullptr, {0, 0, 95, 22}, "", "", "button_down", ui::kHidden};
inline constexpr ui::ControlSpec kImgCheckOn{
    ui::Kind::Image, "imgCheckOn", nullptr, {0, 0, 12, 12}, "", "", "check_on", ui::kHidden};
inline constexpr ui::ControlSpec kImgCheckOff{
    ui::Kind::Image, "imgCheckOff", nullptr, {0, 0, 12, 12}, "", "", "check_off", ui::kHidden};
inline constexpr ui::ControlSpec kOptCheckOn{
    ui::Kind::Image, "optCheckOn", nullptr, {0, 0, 12, 12}, "", "", "opt_on", ui::kHidden};
inline constexpr ui::ControlSpec kOptCheckOff{
    ui::Kind::Image, "optCheckOff", nullptr, {0, 0, 12, 12}, "", "", "opt_off", ui::kHidden};

// Lower-cases ASCII letters: option and button words are compared this way.
std::string LowerWord(std::string_view word);
// An option word counts as on when its lower-cased form is "true".
bool IsOn(const ui::Control& control);
bool IsDown(const ui::Control& image);

// Copies a holder picture of the control's own form into it.
void ShowHolder(ui::Control& target, const char* holder);
void PressButton(ui::Control& image);
void RaiseButton(ui::Control& image);
// The check toggle: "false" becomes "true", any other word becomes "false".
void ToggleCheck(ui::Control& check);
void SetCheck(ui::Control& check, bool on);
void SetOption(ui::Control& option, bool selected);

// Whether a release at args (control coordinates) is over the control, so a click follows.
bool ReleasedOver(const ui::Control& control, const ui::EventArgs& args);

// Moves the window with the pointer, as a title-bar drag does; a drag that cannot start is ignored.
void DragForm(ui::Form& form);

// A form whose image buttons, caption labels and surface drag behave as the skin says; the form
// binds each button to its action and handles its other controls in OnControlEvent.
class SkinnedForm : public ui::Form {
  public:
    using Action = std::function<void()>;
    // Press and release rules for buttons that stay pressed in some state.
    struct Guard {
        std::function<void()> press;  // replaces the plain press
        // Replaces the plain release; empty: the plain one.
        std::function<void(const ui::EventArgs&)> release;
    };

    // Every image button of the layout (an image "cmd..." with its caption label "lab" + name)
    // presses and releases from the start; BindButton gives it its action. The release of a
    // double-click's second press, which clicks nothing, puts the button's look back as it was
    // before that press, whatever its guard.
    SkinnedForm(ui::IUiHost& host, const ui::FormSpec& spec,
                std::span<const ui::ControlSpec> layout);

    // image: the image control's name ("cmdExit"); its caption label is "lab" + image. The
    // window's panels bind their own buttons.
    void BindButton(const std::string& image, Action action, Guard guard = {});

  protected:
    void OnEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) final;
    void Form_MouseMove(const ui::EventArgs& args) override;
    // Every event that is not an image button's.
    virtual void OnControlEvent(ui::Control&, ui::Event, const ui::EventArgs&) {}

  private:
    struct Binding {
        Action action;
        Guard guard;
    };
    std::map<std::string, Binding, std::less<>> buttons_;
    // The button the left button last pressed, and its look before that press.
    const ui::Control* pressed_ = nullptr;
    std::string pictureBeforePress_;
    std::string wordBeforePress_;
};

}  // namespace hw::skin
