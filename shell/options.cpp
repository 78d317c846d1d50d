// The thirteen program options: loading, storing, their clicks and the start-with-Windows value.
#include <algorithm>
#include <cstdlib>

#include "engine/browser_windows.h"
#include "shell/main_win.h"

namespace hw {

namespace {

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
    const double number = std::strtod(text.c_str(), &end);
    if (!text.empty() && end != nullptr && *end == '\0') {
        return number != 0.0;
    }
    return std::nullopt;
}

}  // namespace

bool ReadTruthWord(const std::string& text, bool fallback) {
    return ParseTruth(text).value_or(fallback);
}

void frmMainWin::LoadOptions() {
    const std::string app = platform_.system.ApplicationTitle();
    for (const Option& option : kOptions) {
        const std::string stored =
            platform_.settings.Get(app, option.section, option.key, option.fallback);
        // A stored value that is neither a truth word nor a number counts as the default.
        const bool on = ParseTruth(stored).value_or(*ParseTruth(option.fallback));
        if (!on) {
            continue;
        }
        ui::Control& image = Get(option.image);
        if (option.soundOption) {
            skin::SetOption(image, true);
        } else {
            skin::SetCheck(image, true);
        }
    }
}

void frmMainWin::SaveOptions() {
    const std::string app = platform_.system.ApplicationTitle();
    for (const Option& option : kOptions) {
        platform_.settings.Save(app, option.section, option.key, Get(option.image).Tag());
    }
}

void frmMainWin::SetLoadOnStartup(bool enabled) {
    const std::string app = platform_.system.ApplicationTitle();
    if (enabled) {
        platform_.registry.SetRunValue(app, "\"" + platform_.system.ProgramFolder() + "\\" +
                                                platform_.system.ProgramFileName() + ".exe\"");
    } else {
        platform_.registry.DeleteRunValue(app);
    }
}

bool frmMainWin::OptionClick(const std::string& name) {
    if (std::ranges::find(kPlainToggles, name) != std::end(kPlainToggles)) {
        skin::ToggleCheck(Get(name));
        return true;
    }
    if (name == "chkDynamicBlock") {
        chkDynamicBlock_Click();
        return true;
    }
    if (name == "optNotifyBeep" || name == "optNotifyWave") {
        SoundOptionClick(Get(name),
                         Get(name == "optNotifyBeep" ? "optNotifyWave" : "optNotifyBeep"));
        return true;
    }
    return false;
}

void frmMainWin::SoundOptionClick(ui::Control& clicked, ui::Control& other) {
    if (skin::LowerWord(clicked.Tag()) == skin::kFalse) {
        skin::SetOption(clicked, true);
        skin::SetOption(other, false);
    } else {
        skin::SetOption(clicked, false);
    }
}

void frmMainWin::chkDynamicBlock_Click() {
    ui::Control& check = Get("chkDynamicBlock");
    if (skin::LowerWord(check.Tag()) != skin::kFalse) {
        skin::SetCheck(check, false);
        return;
    }
    skin::SetCheck(check, true);
    if (!colKnownWindows) {
        return;
    }
    // Every window the last poll listed is known from now on.
    for (const std::string& entry : windowLists.lstWindows) {
        std::string handle = EntryHandleText(entry);
        if (std::ranges::find(*colKnownWindows, handle) == colKnownWindows->end()) {
            colKnownWindows->push_back(std::move(handle));
        }
    }
}

}  // namespace hw
