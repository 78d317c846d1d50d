/*
 * Bundles references to every platform interface into one aggregate, so a caller builds the
 * services once and passes the whole set along. The struct owns nothing and its references cannot
 * be reseated, so every referenced service must outlive it.
 */
#pragma once
// Every outside service the program uses, handed in as one bundle of references.
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/hotkeys.h"
#include "platform/locale.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/shellops.h"
#include "platform/sound.h"
#include "platform/sysinfo.h"
#include "platform/tray.h"
#include "platform/ui.h"
#include "platform/urlcache.h"

namespace hw {

class IPasswordHasher;

struct Platform {
    ui::IUiHost& ui;
    IDesktop& desktop;
    IHotKeys& hotKeys;
    ITray& tray;
    ISound& sound;
    IBrowserAutomation& browsers;
    IServices& services;
    ISettingsStore& settings;
    IRegistry& registry;
    IShell& shell;
    IUrlCache& urlCache;
    IFileSystem& files;
    ISystemInfo& system;
    IClock& clock;
    IRandom& random;
    ILocale& locale;
    IStandardMessageBox& messageBox;
    // IPasswordHasher is only declared above, so code calling through this member needs its full
    // definition from elsewhere.
    IPasswordHasher& passwords;
};

}  // namespace hw
