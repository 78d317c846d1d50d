#pragma once
// Every simulated service in one object, wired into the Platform bundle the program takes.
#include "platform/platform.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_locale.h"
#include "platform/sim/sim_password_hasher.h"
#include "platform/sim/sim_services.h"
#include "platform/sim/sim_ui.h"

namespace hw::sim {

struct SimPlatform {
    SimPlatform() {
        // A start with nothing stored opens the wizard and then the tip of the day: tests about
        // something else skip the wizard and close the tip with Ok, as a user may.
        ui.OnModal("frmWelcome", [](ui::Form& wizard) { Click(wizard, "cmdCancel"); });
        ui.OnModal("frmTip", [](ui::Form& tip) { Click(tip, "cmdOk"); });
        clock.steady = [this] { return static_cast<std::int64_t>(ui.Now()); };
    }

    SimUiHost ui;
    SimDesktop desktop;
    SimHotKeys hotKeys;
    SimTray tray;
    SimSound sound;
    SimBrowserAutomation browsers;
    SimServices services;
    SimSettingsStore settings;
    SimRegistry registry;
    SimShell shell;
    SimUrlCache urlCache;
    SimFileSystem files;
    SimSystemInfo system;
    SimClock clock;
    SimRandom random;
    SimLocale locale;
    SimMessageBox messageBox;
    // Few iterations keep tests fast; the format and checks are the program's own.
    SimPasswordHasher passwords{1000};

    Platform platform{ui,       desktop,  hotKeys,  tray,   sound,      browsers,
                      services, settings, registry, shell,  urlCache,   files,
                      system,   clock,    random,   locale, messageBox, passwords};
};

}  // namespace hw::sim
