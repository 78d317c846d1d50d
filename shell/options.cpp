/*
 * Keeps the Options panel's check boxes and sound choices in step with stored settings, the
 * registry run value and the known-window list. kOptions drives both LoadOptions and SaveOptions:
 * each row names a settings section and key, a default, and the picture control whose state it
 * holds. HandleEvent routes a click by control name to a plain toggle, the dynamic-block handler
 * or the paired sound options. State lives in each picture's Tag text, which SaveOptions writes
 * back unchanged, while LoadOptions only ever turns pictures on.
 */
#include "shell/options.h"

#include <algorithm>
#include <cstdlib>

#include "engine/browser_windows.h"

namespace hw {

namespace {

// One stored option: its settings location, its default text, the picture named by image, and
// whether it is drawn as a radio-style option rather than a check.
struct Option {
    const char* section;
    const char* key;
    const char* fallback;
    const char* image;
    bool soundOption;
};

// In the order LoadOptions and SaveOptions treat them.
constexpr Option kOptions[] = {
    {"General", "LoadOnStartup", "true", "chkLoadOnStart", false},
    {"General", "NotifyVisual", "true", "chkNotifyVisual", false},
    {"General", "NotifyAural", "true", "chkNotifyAural", false},
    {"General", "NotifyBeep", "False", "optNotifyBeep", true},
    {"General", "NotifyWave", "True", "optNotifyWave", true},
    {"Blocking", "Dynamic", "true", "chkDynamicBlock", false},
    {"Blocking", "DatabaseTitle", "true", "chkAllowDatabaseTitle", false},
    {"Blocking", "DatabaseURL", "true", "chkAllowDatabaseURL", false},
    {"Blocking", "Messenger", "true", "chkBlockMessenger", false},
    {"Privacy", "DeleteDocuments", "true", "chkPrivacyDeleteDocuments", false},
    {"Privacy", "ClearCache", "true", "chkPrivacyClearCache", false},
    {"Privacy", "ClearHistory", "true", "chkPrivacyClearHistory", false},
    {"Privacy", "ClearURLList", "true", "chkPrivacyClearURLList", false},
};

// Pictures that a click simply flips; the dynamic-block check and the two sound options are left
// out because HandleEvent gives them their own handlers.
constexpr const char* kPlainToggles[] = {
    "chkLoadOnStart",
    "chkNotifyVisual",
    "chkNotifyAural",
    "chkAllowDatabaseTitle",
    "chkAllowDatabaseURL",
    "chkBlockMessenger",
    "chkPrivacyDeleteDocuments",
    "chkPrivacyClearCache",
    "chkPrivacyClearHistory",
    "chkPrivacyClearURLList",
};

// true/false words in any case, or a number (true unless 0); anything else is nullopt.
std::optional<bool> ParseTruth(const std::string& text) {
    const std::string word = skin::LowerWord(text);
    if (word == "true") {
        return true;
    }
    if (word == "false") {
        return false;
    }
    char* end = nullptr;
    // strtod parses the original text and must consume all of it: "2" gives true, "0.0" false and
    // "2x" nullopt. An empty text also leaves end at the terminator, so the empty check keeps ""
    // from reading as 0.
    const double number = std::strtod(text.c_str(), &end);
    if (!text.empty() && end != nullptr && *end == '\0') {
        return number != 0.0;
    }
    return std::nullopt;
}

}  // namespace

// Falls back only when the text is neither a truth word nor a number, so "0" gives false even with
// a true fallback.
bool ReadTruthWord(const std::string& text, bool fallback) {
    return ParseTruth(text).value_or(fallback);
}

const char* OptionImage(OptionWord option) {
    switch (option) {
        case OptionWord::DynamicBlock:
            return "chkDynamicBlock";
        case OptionWord::AdultFilter:
            return "chkAdultFilter";
        case OptionWord::AllowDatabaseURL:
            return "chkAllowDatabaseURL";
        case OptionWord::AllowDatabaseTitle:
            return "chkAllowDatabaseTitle";
        case OptionWord::NotifyVisual:
            return "chkNotifyVisual";
        case OptionWord::NotifyAural:
            return "chkNotifyAural";
        case OptionWord::NotifyBeep:
            return "optNotifyBeep";
        case OptionWord::NotifyWave:
            return "optNotifyWave";
        case OptionWord::BlockMessenger:
            return "chkBlockMessenger";
    }
    return "";
}

OptionsPanel::OptionsPanel(ui::Form& form, ProgramState& state, ISettingsStore& settings,
                           IRegistry& registry, const ISystemInfo& system)
    : form_(form), state_(state), settings_(settings), registry_(registry), system_(system) {}

void OptionsPanel::LoadOptions() {
    const std::string app = system_.ApplicationTitle();
    for (const Option& option : kOptions) {
        const std::string stored = settings_.Get(app, option.section, option.key, option.fallback);
        // A stored value that is neither a truth word nor a number counts as the default.
        const bool on = ParseTruth(stored).value_or(*ParseTruth(option.fallback));
        // Off options are skipped, not cleared, so a picture that is already on stays on even when
        // its stored value is false.
        if (!on) {
            continue;
        }
        ui::Control& image = form_.Get(option.image);
        // NotifyBeep and NotifyWave are drawn as options, the rest as checks.
        if (option.soundOption) {
            skin::SetOption(image, true);
        } else {
            skin::SetCheck(image, true);
        }
    }
}

void OptionsPanel::SaveOptions() {
    const std::string app = system_.ApplicationTitle();
    for (const Option& option : kOptions) {
        // Stores each picture's Tag text as it stands, in kOptions order; the next LoadOptions
        // reads it back through ParseTruth.
        settings_.Save(app, option.section, option.key, form_.Get(option.image).Tag());
    }
}

void OptionsPanel::SetLoadOnStartup(bool enabled) {
    const std::string app = system_.ApplicationTitle();
    if (enabled) {
        // The run value is the full path in quotes (folder, backslash, program file name and
        // ".exe"), so a folder with spaces still reads as one command.
        registry_.SetRunValue(
            app, "\"" + system_.ProgramFolder() + "\\" + system_.ProgramFileName() + ".exe\"");
    } else {
        registry_.DeleteRunValue(app);
    }
}

bool OptionsPanel::HandleEvent(ui::Control& control, ui::Event event) {
    // Only clicks are handled; any other event, and a click on a control not named below, returns
    // false.
    if (event != ui::Event::Click) {
        return false;
    }
    const std::string& name = control.Name();
    if (std::ranges::find(kPlainToggles, name) != std::end(kPlainToggles)) {
        skin::ToggleCheck(control);
        return true;
    }
    if (name == "chkDynamicBlock") {
        chkDynamicBlock_Click();
        return true;
    }
    if (name == "optNotifyBeep" || name == "optNotifyWave") {
        // The other control of the beep/wave pair is looked up by name so the handler can switch
        // it off.
        SoundOptionClick(control,
                         form_.Get(name == "optNotifyBeep" ? "optNotifyWave" : "optNotifyBeep"));
        return true;
    }
    return false;
}

void OptionsPanel::SoundOptionClick(ui::Control& clicked, ui::Control& other) {
    // Clicking the option that is off turns it on and the other off; clicking the option that is
    // on only turns it off, so both can end up off.
    if (skin::LowerWord(clicked.Tag()) == skin::kFalse) {
        skin::SetOption(clicked, true);
        skin::SetOption(other, false);
    } else {
        skin::SetOption(clicked, false);
    }
}

void OptionsPanel::chkDynamicBlock_Click() {
    ui::Control& check = form_.Get("chkDynamicBlock");
    // Unchecking needs nothing more; only turning dynamic blocking on updates the known windows.
    if (skin::LowerWord(check.Tag()) != skin::kFalse) {
        skin::SetCheck(check, false);
        return;
    }
    skin::SetCheck(check, true);
    auto& known = state_.colKnownWindows;
    // With no known-window collection the check is still set, but no windows are recorded.
    if (!known) {
        return;
    }
    // Every window the last poll listed is known from now on.
    for (const std::string& entry : state_.windowLists.lstWindows) {
        // Only the handle text of each listed entry is kept, and a handle that is already known is
        // not added twice.
        std::string handle = EntryHandleText(entry);
        if (std::ranges::find(*known, handle) == known->end()) {
            known->push_back(std::move(handle));
        }
    }
}

}  // namespace hw
