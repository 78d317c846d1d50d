// Builds the Win32 platform and runs the main window until it unloads.
#include <windows.h>

#include "platform/platform.h"
#include "platform/user_copy_files.h"
#include "platform/win32/win32_browser.h"
#include "platform/win32/win32_clock.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_files.h"
#include "platform/win32/win32_hotkeys.h"
#include "platform/win32/win32_locale.h"
#include "platform/win32/win32_msgbox.h"
#include "platform/win32/win32_password_hasher.h"
#include "platform/win32/win32_random.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_services.h"
#include "platform/win32/win32_settings.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_single_instance.h"
#include "platform/win32/win32_sound.h"
#include "platform/win32/win32_sysinfo.h"
#include "platform/win32/win32_tray.h"
#include "platform/win32/win32_ui.h"
#include "platform/win32/win32_urlcache.h"
#include "shell/main_win.h"

namespace {

constexpr char kApplication[] = "Hushwing";

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Before anything is made, registered or read: a second copy would rewrite the list files
    // from its own memory. A later start shows the running copy and ends, touching nothing; only
    // a copy caught ending is waited for, and then this start runs in its place.
    hw::Win32SingleInstance instanceLock(kApplication);
    if (!hw::RunsProgram(instanceLock)) {
        return 0;
    }
    hw::ComInit com;
    hw::ComCallLimit callLimit(com);
    hw::win32::Win32UiHost ui(instance);
    hw::Win32Desktop desktop;
    hw::Win32HotKeys hotKeys;
    hw::Win32Tray tray;
    hw::Win32Sound sound;
    hw::Win32BrowserAutomation browsers;
    hw::Win32Services services;
    hw::Win32SettingsStore settings;
    hw::Win32Registry registry;
    hw::Win32Shell shell;
    hw::Win32UrlCache urlCache;
    hw::Win32SystemInfo system(kApplication);
    hw::Win32FileSystem diskFiles;
    // The list files, the log and the settings file move to a per-user copy when their own
    // folder refuses a standard user's write.
    hw::UserCopyFiles files(diskFiles, hw::UserCopyFolder(system));
    hw::Win32Clock clock;
    hw::Win32Random random;
    hw::Win32Locale locale;
    hw::Win32MessageBox messageBox;
    hw::Win32PasswordHasher passwords;
    hw::Platform platform{ui,       desktop,  hotKeys,  tray,   sound,      browsers,
                          services, settings, registry, shell,  urlCache,   files,
                          system,   clock,    random,   locale, messageBox, passwords};

    hw::frmMainWin main(platform);
    // Before its window is made: that window takes the class a later start looks for.
    ui.SetMainForm(main);
    main.Load();
    main.Show();
    return ui.Run(main);
}
