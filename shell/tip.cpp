/*
 * Shows the tip-of-the-day window. Loading fills the tip list, seeds the random source from the
 * clock and shows a random tip; Next Tip picks another, never the one on show when there is more
 * than one. The check box toggles its own picture and word, and Ok stores its state as "1" or "0"
 * under General, then closes the window. ShowTipOfTheDay builds the window on the stack and
 * returns when the modal showing ends.
 */
#include "shell/tip.h"

#include <utility>

namespace hw {

namespace {

using ui::ControlSpec;
using ui::Kind;

// clang-format off
constexpr ui::FormSpec kTipForm{"frmTip", "Tip of the Day", 420, 260, "bg_tip"};
// The holder pictures come first so the buttons and the check box can copy their looks. Each cmd
// image has its lab caption over the same rectangle, which makes it a skinned button. The check
// box has no caption label, so its events reach OnControlEvent.
constexpr ControlSpec kTipLayout[] = {
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    skin::kImgCheckOn,
    skin::kImgCheckOff,
    {Kind::Label, "labTitle", nullptr, {12, 5, 340, 18}, "Hushwing v1.0 Tip of the Day", "", "", ui::kBold | ui::kWhiteText},
    {Kind::Panel, "Picture1", nullptr, {14, 40, 392, 164}, "", "", "tip_panel"},
    {Kind::Label, "Label1", "Picture1", {64, 12, 316, 20}, "Did you know...", "", "", ui::kHeading},
    {Kind::Label, "lblTipText", "Picture1", {64, 40, 316, 114}, "", "", "", ui::kMultiLine},
    {Kind::Image, "chkLoadTipsAtStartup", nullptr, {16, 223, 12, 12}, "true", "", "check_on"},
    {Kind::Label, "Label21", nullptr, {34, 221, 150, 16}, "Show Tips at Startup"},
    {Kind::Image, "cmdNextTip", nullptr, {206, 218, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdNextTip", nullptr, {206, 218, 95, 22}, "Next Tip", "", "", ui::kCenter},
    {Kind::Image, "cmdOk", nullptr, {311, 218, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdOk", nullptr, {311, 218, 95, 22}, "Ok", "", "", ui::kCenter},
};
// clang-format on

// Each tip as its parts join, nothing between them.
constexpr const char* kTips[] = {
    "You can press CTRL-A to allow the next browser window to appear. This is useful "
    " if you have Dynamic Agressive Blocking turned on and the link will appear in a new window",
    "Hushwing has 3 different types of popup blocking? Dynamic Agressive Blocking (off "
    " at default) will always block all new browser windows unless you press Ctrl-A to allow one. "
    "Database URL Blocking and Database Title Blocking (on at default) will block popups from a "
    "database of known advertisers and popup sources",
    "You can add/remove/edit the entries in the database to customise Hushwing fully to "
    "your needs",
    "To quickly kill a popup and prevent it being displayed in the future, press Ctrl-B (block). ",
    "Hushwing has privacy options to clear the Internet cache and URL list (IE only), and clear "
    "the Recent Documents list ",
    "You can hide all your browsers in a hurry (if the boss is coming) by pressing Ctrl-P (panic). "
    "To make them visible again, press Ctrl-P again",
    "Hushwing has an adult content filter, which you can switch on if you have underage users."
    " Webpages containing adult key words will be closed (IE only). You can specify a password to "
    "lock the adult settings and prevent minors from switching the filter off",
    "Hushwing can also block popup ads sent through MSN/Windows Messenger. Just enable the "
    "option in Program Options",
};

}  // namespace

frmTip::frmTip(ui::IUiHost& host, IRandom& random, const IClock& clock, ISettingsStore& settings,
               std::string app)
    : SkinnedForm(host, kTipForm, kTipLayout),
      random_(random),
      clock_(clock),
      settings_(settings),
      app_(std::move(app)) {
    BindButton("cmdNextTip", [this] { ShowRandomTip(); });
    BindButton("cmdOk", [this] { cmdOk_Click(); });
}

void frmTip::Form_Load() {
    // Picture and word are set together, ticked on every showing.
    skin::SetCheck(Get("chkLoadTipsAtStartup"), true);
    // Seeded from the clock, so starts at different seconds of the day seed differently.
    random_.Seed(clock_.SecondsSinceMidnight());
    // Filled before the first pick, because ShowRandomTip needs the count.
    colTips.assign(std::begin(kTips), std::end(kTips));
    ShowRandomTip();
}

void frmTip::ShowRandomTip() {
    const std::int32_t previous = lngCurrentTip;
    const auto count = static_cast<std::int32_t>(colTips.size());
    do {
        // Scales the random value to a 1-based position: for a value of 0.6 with eight tips, 4.8
        // truncates to 4 and tip 5 shows.
        lngCurrentTip = static_cast<std::int32_t>(random_.Next() * count) + 1;
        // A single tip can only repeat.
    } while (lngCurrentTip == previous && count > 1);
    ShowCurrentTip();
}

void frmTip::ShowCurrentTip() {
    // With no tips the pick is 1 and the loop stops at once, so this check leaves the caption
    // unchanged.
    if (lngCurrentTip >= 1 && lngCurrentTip <= static_cast<std::int32_t>(colTips.size())) {
        Get("lblTipText").SetCaption(colTips[static_cast<std::size_t>(lngCurrentTip - 1)]);
    }
}

void frmTip::OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) {
    if (event == ui::Event::Click && control.Name() == "chkLoadTipsAtStartup") {
        skin::ToggleCheck(control);
    }
}

void frmTip::cmdOk_Click() {
    // Stored where the start-up reads it, in the form it reads.
    const bool show = skin::IsOn(Get("chkLoadTipsAtStartup"));
    settings_.Save(app_, "General", kShowTipsKey, show ? "1" : "0");
    // Closing comes after the save, so the stored value is in place before the modal showing ends.
    Unload(ui::UnloadMode::ProgramCode);
}

void ShowTipOfTheDay(ui::IUiHost& host, IRandom& random, const IClock& clock,
                     ISettingsStore& settings, const std::string& app) {
    frmTip tip(host, random, clock, settings, app);
    tip.ShowModal();
}

}  // namespace hw
