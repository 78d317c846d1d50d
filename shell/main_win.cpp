#include "shell/main_win.h"

#include <cstdlib>

#include "filterlists/filter_list.h"
#include "shell/main_win_layout.h"

namespace hw {

namespace {

constexpr const char* kGeneral = "General";

long ReadWholeNumber(const std::string& text, long fallback) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0') {
        return fallback;
    }
    return number;
}

}  // namespace

frmMainWin::frmMainWin(Platform& platform)
    : SkinnedForm(platform.ui, layout::kMainWinForm, layout::kMainWinLayout), platform_(platform) {
    BindButtons();
}

frmMainWin::~frmMainWin() = default;

void frmMainWin::BindButtons() {
    BindTabs();
    BindLock();
    BindLog();
    BindTray();
    BindBossKey();
    BindButton("cmdExit", [this] { ExitProgram(); });
}

void frmMainWin::Form_Load() {
    const std::string app = platform_.system.ApplicationTitle();
    // 1. The enciphered settings file.
    ReadSecretFile();
    // 2. First run. A stored word that is not a truth value counts as the default.
    if (ReadTruthWord(platform_.settings.Get(app, kGeneral, "FirstTime", "true"), true)) {
        RunFirstTimeWizard();
        platform_.settings.Save(app, kGeneral, "FirstTime", "False");
    }
    // 3. Tip of the day; a value that is not a number counts as the default 1.
    if (ReadWholeNumber(platform_.settings.Get(app, kGeneral, "Show Tips at Startup", "1"), 1) ==
        1) {
        ShowTipOfTheDay();
    }
    // 4. Options.
    LoadOptions();
    // 5. The lists, in their order.
    const std::string folder = platform_.system.ProgramFolder();
    std::vector<std::string>* lists[] = {&colURLFilter, &colURLAllow, &colTitleFilter,
                                         &colTitleAllow, &colAdultFilter};
    for (std::size_t i = 0; i < kListFilesInLoadOrder.size(); ++i) {
        *lists[i] = LoadFilterList(platform_.files, platform_.locale, folder,
                                   std::string(kListFilesInLoadOrder[i]));
    }
    // 6. Tray icon.
    AddTrayIcon();
    // 7. Statistics.
    RefreshStatistics();
    // 8. The password box starts empty: the stored password is never shown.
    Get("txtPassword").SetText({});
    // 9. Program Options in front, its tab pressed.
    HideAllPanels();
    Get("frmProgramOptions").SetVisible(true);
    skin::PressButton(Get("cmdProgramOptions"));
    // 10. The engine's lists.
    colKnownWindows.emplace();
    colPendingLog.emplace();
    colKilledWindows.emplace();
    // 11. List-view columns.
    AddListViewColumns();
    // 12. Blocking on.
    blnBlockingEnabled = true;
    // 13. Full-row selection.
    for (const char* view :
         {"lvHistoryLog", "lvTitlesBlocked", "lvTitlesAllowed", "lvURLsBlocked", "lvURLsAllowed"}) {
        SetFullRowSelect(Get(view));
    }
    // 14. Hot keys and tray clicks are answered from here on.
    hooked_ = true;
    // 15. Hot keys: Ctrl+A 1, Ctrl+P 2, Ctrl+B 3.
    RegisterAppHotKey(Handle(), kModControl, 'A');
    RegisterAppHotKey(Handle(), kModControl, 'P');
    RegisterAppHotKey(Handle(), kModControl, 'B');
}

void frmMainWin::AddListViewColumns() {
    struct Column {
        const char* view;
        int position;
        const char* caption;
        int width;
    };
    static constexpr Column kColumns[] = {
        {"lvHistoryLog", 1, "When", 90}, {"lvHistoryLog", 2, "Title", 130},
        {"lvHistoryLog", 3, "URL", 130}, {"lvHistoryLog", 4, "Filter", 75},
        {"lvTitlesBlocked", 1, "", 380}, {"lvTitlesBlocked", 2, "", 100},
        {"lvTitlesAllowed", 1, "", 380}, {"lvTitlesAllowed", 2, "", 100},
        {"lvURLsBlocked", 1, "", 368},   {"lvURLsBlocked", 2, "", 100},
        {"lvURLsAllowed", 1, "", 380},   {"lvURLsAllowed", 2, "", 100},
    };
    for (const Column& c : kColumns) {
        Get(c.view).AddColumn(c.position, c.caption, c.width);
    }
}

void frmMainWin::AddTrayIcon() {
    TrayRecord record;
    record.window = Handle();
    record.id = kTrayIconId;
    record.flags = kNifMessage | kNifIcon | kNifTip;
    record.callbackMessage = kTrayCallback;
    record.icon = Icon();
    record.tip = "Nixaway (Enabled)";
    platform_.tray.Notify(kNimAdd, record);
}

void frmMainWin::RemoveTrayIcon() {
    TrayRecord record;
    record.window = Handle();
    record.id = kTrayIconId;
    platform_.tray.Notify(kNimDelete, record);
}

void frmMainWin::RefreshStatistics() {
    Get("labStatsPopsBlocked").SetCaption(std::to_string(lngPopsBlocked));
    Get("labStatsBlockedTitles").SetCaption(std::to_string(colTitleFilter.size()));
    Get("labStatsBlockedURLs").SetCaption(std::to_string(colURLFilter.size()));
}

bool frmMainWin::Form_QueryUnload(ui::UnloadMode mode) {
    if (mode == ui::UnloadMode::UserClose) {
        // The user's own close only hides: the program goes on in the tray.
        Hide();
        return true;
    }
    return false;
}

void frmMainWin::Form_Unload() {
    // 1. Timers off first, so no poll or flush runs while the window is taken down.
    Get("Timer1").SetEnabled(false);
    Get("Timer2").SetEnabled(false);
    Get("tmrFilterLogFlush").SetEnabled(false);
    // 2.-4.
    UnregisterAppHotKeys(Handle());
    SaveOptions();
    SetLoadOnStartup(skin::IsOn(Get("chkLoadOnStart")));
    // 5. Privacy clean-up only on the Exit command.
    if (blnExitRequested) {
        PrivacyCleanup();
    }
    // 6.
    FlushLog();
    // 7. Release the lists.
    colKnownWindows.reset();
    colKilledWindows.reset();
    colPendingLog.reset();
    colURLFilter.clear();
    colTitleFilter.clear();
    colURLAllow.clear();
    colTitleAllow.clear();
    // 8.-9.
    RemoveTrayIcon();
    hooked_ = false;
}

void frmMainWin::ExitProgram() {
    // A wrong or cancelled password leaves the program running.
    if (blnPasswordSet && !AskPassword(Host(), AdultPasswordVerifier())) {
        return;
    }
    blnExitRequested = true;
    Unload(ui::UnloadMode::ProgramCode);
}

void frmMainWin::imgClose_Click() {
    Hide();
}

void frmMainWin::ReorganiseCollection(std::vector<std::string>& collection) {
    matchers.Invalidate();
    collection = hw::ReorganiseCollection(std::move(collection), platform_.locale,
                                          [this](bool on) { Get("Timer1").SetEnabled(on); });
}

void frmMainWin::WriteFilterList(const std::vector<std::string>& collection,
                                 const std::string& fileName) {
    hw::WriteFilterList(platform_.files, platform_.system.ProgramFolder(), fileName, collection);
}

void frmMainWin::ShowFromTray() {
    Show();
    BringToFront();
}

void frmMainWin::OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) {
    const std::string& name = control.Name();
    if (event == ui::Event::Timer) {
        if (name == "Timer1") {
            Timer1_Timer();
        } else if (name == "Timer2") {
            Timer2_Timer();
        } else if (name == "tmrFilterLogFlush") {
            tmrFilterLogFlush_Timer();
        }
        return;
    }
    if (LockEvent(control, event) || LogEvent(control, event)) {
        return;
    }
    if (event != ui::Event::Click) {
        return;
    }
    if (name == "imgClose") {
        imgClose_Click();
    } else {
        OptionClick(name);
    }
}

bool frmMainWin::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    return TrayMessage(message, wParam, lParam) || MainWindowProc(message, wParam, lParam);
}

void frmMainWin::SetFullRowSelect(ui::Control& listView) {
    listView.SetFullRowSelect();
}

// Operations whose subsystems do their least until they are built.
void frmMainWin::RunFirstTimeWizard() {}
void frmMainWin::ShowTipOfTheDay() {}
void frmMainWin::PrivacyCleanup() {}

}  // namespace hw
