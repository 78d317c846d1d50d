/*
 * Builds a setup wizard from one static table of skinned controls. Page 0 starts visible, and
 * pages 1 to 3 start hidden in the same screen band. Next advances intStep, and ShowStep hides the
 * previous page's named controls and shows the current page's. When intStep reaches kDone, every
 * kWizardSettings entry is written to the settings store under app_ and the form unloads. Cancel
 * unloads without writing. Each check and option image holds its state in its Tag, which clicks
 * change and saving copies into the store as it stands.
 */
#include "shell/welcome.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

namespace hw {

namespace {

using ui::ControlSpec;
using ui::Kind;

constexpr int kX = 148;  // the pages' left edge, right of the picture band
// Page width: kX + kW = 504, so page text and the right-aligned Next button (409 + 95) end 16
// pixels inside the form's 520-pixel width.
constexpr int kW = 356;
constexpr int kBoxX = kX + 18;  // caption beside a check or option image
// 338 pixels wide, so a caption beside a box ends at the same right edge, 504, as the page text.
constexpr int kBoxW = kW - 18;
constexpr unsigned kText = ui::kMultiLine;
constexpr unsigned kPageTitle = ui::kHeading;
// Pages 1 to 3 use the hidden variants so that only page 0 shows when the form loads; ShowStep
// later reveals them by name.
constexpr unsigned kHiddenText = ui::kMultiLine | ui::kHidden;
constexpr unsigned kHiddenTitle = ui::kHeading | ui::kHidden;

// clang-format off
constexpr ui::FormSpec kWelcomeForm{"frmWelcome", "Welcome to Hushwing", 520, 360, "bg_welcome"};
// Every page occupies the same band from y 40, so visibility alone decides which page is seen.
// Each 12x12 box image sits at kX with its caption at kBoxX, one pixel higher. The beep and wave
// options are indented a further 18 pixels under "Make a sound by". Each button is an image and a
// centred label sharing one rectangle, so the caption is drawn over the button picture.
constexpr ControlSpec kWelcomeLayout[] = {
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    skin::kImgCheckOn,
    skin::kImgCheckOff,
    skin::kOptCheckOn,
    skin::kOptCheckOff,
    {Kind::Label, "labTitle", nullptr, {12, 5, 300, 18}, "Welcome to Hushwing", "", "", ui::kBold | ui::kWhiteText},

    {Kind::Label, "labStep0T", nullptr, {kX, 40, kW, 22}, "Welcome to Hushwing!", "", "", kPageTitle},
    {Kind::Label, "labStep0A", nullptr, {kX, 68, kW, 72}, "Hushwing is one of the most adaptable and configurable popup killers on the market. It has no less than 3 different popup filters which you can fully control allowing you to surf popup-less and without hindrance. It also can block those annoying Messenger popups which are becoming increasingly popular", "", "", kText},
    {Kind::Label, "labStep0B", nullptr, {kX, 146, kW, 44}, "Hushwing also protects your privacy by providing some settings to clear the Internet cache, clear the recent documents list and clear the recent URL list. ", "", "", kText},
    {Kind::Label, "labStep0C", nullptr, {kX, 196, kW, 60}, "Hushwing has a BOSS KEY functionality built in. If you need to hide all your browsers in a hurry, then simply press Ctrl-P (Panic) and they will be hidden. To reveal the browsers again, press Ctrl-P again!", "", "", kText},
    {Kind::Label, "labStep0D", nullptr, {kX, 262, kW, 56}, "The following screens will allow you to choose the options you require to tailor the program to your style of surfing, or you can simply press Cancel to accept the defaults and alter any options at a later date.", "", "", kText},

    {Kind::Label, "labStep1T", nullptr, {kX, 40, kW, 22}, "Database Blocking", "", "", kHiddenTitle},
    {Kind::Label, "labStep1A", nullptr, {kX, 68, kW, 56}, "Database blocking can block popups from a huge list of known popups and advertisers. It can block by matching the title or the URL or both. You can add popups to database by pressing Ctrl-B when they are the active window.", "", "", kHiddenText},
    {Kind::Image, "chkDatabaseTitle", nullptr, {kX, 132, 12, 12}, "true", "", "check_on", ui::kHidden},
    {Kind::Label, "labStep1B", nullptr, {kBoxX, 131, kBoxW, 16}, "Enable title database blocking", "", "", ui::kHidden},
    {Kind::Image, "chkDatabaseURL", nullptr, {kX, 152, 12, 12}, "true", "", "check_on", ui::kHidden},
    {Kind::Label, "labStep1C", nullptr, {kBoxX, 151, kBoxW, 16}, "Enable URL database blocking", "", "", ui::kHidden},
    // Designed but never shown: no step shows it, and the text below says the same.
    {Kind::Label, "labStep1T2", nullptr, {kX, 176, kW, 22}, "Dynamic Agressive Blocking", "", "", kHiddenTitle},
    {Kind::Label, "labStep1D", nullptr, {kX, 200, kW, 80}, "Dynamic Agressive Blocking always prevents any popup windows from appearing and is the best filter if you want to 100% guarantee popups will be closed. However, it will also close any browser windows that open when clicking on links. If you wish to allow a browser window to appear, press Ctrl-A before clicking on the link.", "", "", kHiddenText},
    {Kind::Image, "chkDynamicBlocking", nullptr, {kX, 288, 12, 12}, "false", "", "check_off", ui::kHidden},
    {Kind::Label, "labStep1E", nullptr, {kBoxX, 287, kBoxW, 16}, "Enable dynamic agressive blocking", "", "", ui::kHidden},

    {Kind::Label, "labStep2T", nullptr, {kX, 40, kW, 22}, "Blocking Notifications", "", "", kHiddenTitle},
    {Kind::Label, "labStep2A", nullptr, {kX, 68, kW, 30}, "Hushwing can notify you in different ways when a popup is blocked. Choose the methods from the options given below.", "", "", kHiddenText},
    {Kind::Image, "chkAnimateTray", nullptr, {kX, 110, 12, 12}, "true", "", "check_on", ui::kHidden},
    {Kind::Label, "labStep2B", nullptr, {kBoxX, 109, kBoxW, 16}, "Animate the tray icon", "", "", ui::kHidden},
    {Kind::Image, "chkMakeSound", nullptr, {kX, 132, 12, 12}, "true", "", "check_on", ui::kHidden},
    {Kind::Label, "labStep2C", nullptr, {kBoxX, 131, kBoxW, 16}, "Make a sound by", "", "", ui::kHidden},
    {Kind::Image, "optPlaybeep", nullptr, {kBoxX, 154, 12, 12}, "false", "", "opt_off", ui::kHidden},
    {Kind::Label, "labStep2D", nullptr, {kBoxX + 18, 153, kBoxW - 18, 16}, "Playing a beep", "", "", ui::kHidden},
    {Kind::Image, "optPlayWave", nullptr, {kBoxX, 174, 12, 12}, "true", "", "opt_on", ui::kHidden},
    {Kind::Label, "labStep2E", nullptr, {kBoxX + 18, 173, kBoxW - 18, 16}, "Playing a wav file", "", "", ui::kHidden},

    {Kind::Label, "labStep3T", nullptr, {kX, 40, kW, 22}, "Privacy Settings", "", "", kHiddenTitle},
    {Kind::Label, "labStep3A", nullptr, {kX, 68, kW, 44}, "Hushwing can protect your privacy by clearing the Internet cache, clearing the Recent Documents menu, and clearing the recent URL list. ", "", "", kHiddenText},
    {Kind::Image, "chkPrivacy", nullptr, {kX, 122, 12, 12}, "true", "", "check_on", ui::kHidden},
    {Kind::Label, "labStep3B", nullptr, {kBoxX, 121, kBoxW, 16}, "Enable privacy options", "", "", ui::kHidden},

    {Kind::Image, "cmdCancel", nullptr, {kX, 326, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdCancel", nullptr, {kX, 326, 95, 22}, "Cancel", "", "", ui::kCenter},
    {Kind::Image, "cmdNext", nullptr, {kX + kW - 95, 326, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdNext", nullptr, {kX + kW - 95, 326, 95, 22}, "Next", "", "", ui::kCenter},
};
// clang-format on

// The controls of each page, in the order the steps hide and show them.
constexpr const char* kPage0[] = {"labStep0T", "labStep0A", "labStep0B", "labStep0C", "labStep0D"};
constexpr const char* kPage1[] = {"labStep1T",        "labStep1A",      "labStep1B",
                                  "labStep1C",        "labStep1D",      "labStep1E",
                                  "chkDatabaseTitle", "chkDatabaseURL", "chkDynamicBlocking"};
constexpr const char* kPage2[] = {"labStep2T",   "labStep2A",  "chkAnimateTray", "labStep2B",
                                  "labStep2C",   "labStep2D",  "labStep2E",      "chkMakeSound",
                                  "optPlaybeep", "optPlayWave"};
constexpr const char* kPage3[] = {"labStep3T", "labStep3A", "labStep3B", "chkPrivacy"};
// Indexed by intStep: ShowStep hides kPages[step - 1] and shows kPages[step], so the entry order
// here is the order the pages appear in.
constexpr std::array<std::span<const char* const>, 4> kPages = {kPage0, kPage1, kPage2, kPage3};
// The step after the last page, reached by the fourth Next press from page 0 (0 to 1, 2, 3, 4);
// ShowStep saves and closes on it rather than indexing kPages.
constexpr int kDone = 4;

// Boxes that toggle on their own when clicked; the beep and wave options are handled apart in
// OnControlEvent so that exactly one of them stays selected.
constexpr const char* kChecks[] = {"chkDatabaseTitle", "chkDatabaseURL", "chkDynamicBlocking",
                                   "chkAnimateTray",   "chkMakeSound",   "chkPrivacy"};

// Pairs a settings section and key with the image whose Tag is stored under them.
struct WizardSetting {
    const char* section;
    const char* key;
    const char* image;
};
// The order of writing; the one privacy box sets all four privacy options alike.
constexpr WizardSetting kWizardSettings[] = {
    {"General", "NotifyVisual", "chkAnimateTray"},
    {"General", "NotifyAural", "chkMakeSound"},
    {"General", "NotifyBeep", "optPlaybeep"},
    {"General", "NotifyWave", "optPlayWave"},
    {"Blocking", "Dynamic", "chkDynamicBlocking"},
    {"Blocking", "DatabaseTitle", "chkDatabaseTitle"},
    {"Blocking", "DatabaseURL", "chkDatabaseURL"},
    {"Privacy", "DeleteDocuments", "chkPrivacy"},
    {"Privacy", "ClearCache", "chkPrivacy"},
    {"Privacy", "ClearHistory", "chkPrivacy"},
    {"Privacy", "ClearURLList", "chkPrivacy"},
};

}  // namespace

// The store is held by reference, so it must outlive the form.
frmWelcome::frmWelcome(ui::IUiHost& host, ISettingsStore& settings, std::string app)
    : SkinnedForm(host, kWelcomeForm, kWelcomeLayout), settings_(settings), app_(std::move(app)) {
    BindButton("cmdNext", [this] { NextStep(); });
    // Cancel goes straight to Close and skips SaveWizardSettings, so the store keeps whatever it
    // held before.
    BindButton("cmdCancel", [this] { Close(); });
}

// Replaces the table's fixed title with one built from app_, both in the window caption and in the
// drawn title label.
void frmWelcome::Form_Load() {
    const std::string caption = "Welcome to " + app_;
    SetCaption(caption);
    Get("labTitle").SetCaption(caption);
}

// Only clicks matter. Buttons are handled by BindButton, and labels and any other names fall
// through untouched.
void frmWelcome::OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) {
    if (event != ui::Event::Click) {
        return;
    }
    const std::string& name = control.Name();
    if (name == "optPlaybeep") {
        SoundOptionClick(control, Get("optPlayWave"));
    } else if (name == "optPlayWave") {
        SoundOptionClick(control, Get("optPlaybeep"));
    } else if (std::ranges::find(kChecks, name) != std::end(kChecks)) {
        skin::ToggleCheck(control);
    }
}

// Flips both options on every click. Example: with beep "false" and wave on, clicking beep sets
// select true, so beep is on and wave off; clicking beep again sets select false, so beep is off
// and wave on again.
void frmWelcome::SoundOptionClick(ui::Control& clicked, ui::Control& other) {
    const bool select = skin::LowerWord(clicked.Tag()) == skin::kFalse;
    skin::SetOption(clicked, select);
    skin::SetOption(other, !select);
}

// Increments before showing, so the first Next moves from page 0 to page 1.
void frmWelcome::NextStep() {
    ++intStep;
    ShowStep();
}

void frmWelcome::ShowStep() {
    // Checked first because kPages has no entry 4; indexing it would run past the array.
    if (intStep == kDone) {
        SaveWizardSettings();
        Close();
        return;
    }
    // Keeps both step - 1 and step within 0..3. A step of 0 shows nothing new.
    if (intStep < 1 || intStep > kDone) {
        return;
    }
    const auto step = static_cast<std::size_t>(intStep);
    // Only the previous page is hidden, which suffices because steps only ever advance by one.
    for (const char* name : kPages[step - 1]) {
        Get(name).SetVisible(false);
    }
    for (const char* name : kPages[step]) {
        Get(name).SetVisible(true);
    }
}

// Writes in table order. chkPrivacy's one Tag is stored under all four privacy keys.
void frmWelcome::SaveWizardSettings() {
    for (const WizardSetting& s : kWizardSettings) {
        // A value the store refuses is skipped: the others are still worth keeping.
        settings_.Save(app_, s.section, s.key, Get(s.image).Tag());
    }
}

// Shared by Cancel and by the finish in ShowStep; both unload the form the same way.
void frmWelcome::Close() {
    Unload(ui::UnloadMode::ProgramCode);
}

}  // namespace hw
