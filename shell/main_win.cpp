/*
 * Builds the main window and the features it owns, runs the numbered start-up steps when the form
 * loads and the shut-down steps when it unloads, and routes everything the window receives. Timer
 * ticks go by control name to the poll, the notifier, the log flush and the tray retry. Other
 * control events are offered to the lock, options, log, Add and Edit panels in that order until
 * one takes them. Window messages go to the tray first and then to the hot keys. Through its
 * IMainView overrides, the engine's features read option images and set counts, timers and the
 * icon on this window.
 */
#include "shell/main_win.h"

#include <cstdlib>

#include "platform/files.h"
#include "shell/about.h"
#include "shell/dialogs.h"
#include "shell/help.h"
#include "shell/main_win_layout.h"
#include "shell/tip.h"
#include "shell/welcome.h"

namespace hw {

namespace {

// The settings section that holds FirstTime and the tip-of-the-day key.
constexpr const char* kGeneral = "General";

// Accepts only a base-10 whole number that fills the text after any leading blanks strtol skips.
// "1" gives 1 and " 7" gives 7, while "", "abc" and "12x" give fallback (for "12x", end stops at
// 'x'). A number too large for long comes back clamped by strtol.
long ReadWholeNumber(const std::string& text, long fallback) {
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == nullptr || *end != '\0') {
        return fallback;
    }
    return number;
}

}  // namespace

// Members are made in their order in the class, not in the order written here. So panels_ is made
// after addPanel_ and editPanel_, and objActiveTextBox is already nullptr when those two take a
// reference to it. ListStore, HistoryLog, Notifier, BlockingPoll and HotKeys are each given *this
// as the view they report to.
frmMainWin::frmMainWin(Platform& platform)
    : SkinnedForm(platform.ui, layout::kMainWinForm, layout::kMainWinLayout),
      platform_(platform),
      lists_(state_, platform.files, platform.system, platform.locale, *this),
      log_(state_, platform.files, platform.system, platform.clock, *this),
      notifier_(platform.sound, platform.services, platform.system, *this),
      poll_(state_, platform.desktop, platform.browsers, platform.clock, log_, notifier_, *this),
      bossKey_(state_.engine, state_.windowLists, platform.desktop),
      hotKeys_(state_, platform.hotKeys, platform.desktop, lists_, log_, poll_, bossKey_, *this),
      lock_(*this, state_, platform),
      options_(*this, state_, platform.settings, platform.registry, platform.system),
      logPanel_(*this, state_, platform.files, log_, lists_, lock_),
      listPanels_(*this, state_, lists_),
      addPanel_(*this, state_, lists_, platform.desktop, panels_, objActiveTextBox),
      editPanel_(*this, state_, lists_, panels_, listPanels_, objActiveTextBox),
      panels_(*this, logPanel_, listPanels_, addPanel_),
      tray_(*this, state_, platform.tray, platform.system),
      privacy_([this](PrivacyOption option) { return Get(PrivacyOptionImage(option)).Tag(); },
               platform.shell, platform.urlCache, platform.registry, platform.ui) {
    BindBossKey();
    BindButton("cmdExit", [this] { ExitProgram(); });
    BindButton("cmdCleanup", [this] { PrivacyCleanup(); });
    BindButton("cmdHelp", [this] { ShowHelp(); });
    BindButton("cmdAbout", [this] { ShowAbout(); });
}

frmMainWin::~frmMainWin() = default;

void frmMainWin::BindBossKey() {
    // The button stays drawn pressed while the browsers are hidden; Ctrl+P leaves its look alone.
    Guard guard;
    // Press draws the button down only while the browsers are shown. Release raises it only while
    // they are hidden; each check reads BrowsersHidden at that moment.
    guard.press = [this] {
        if (!bossKey_.BrowsersHidden()) {
            skin::PressButton(Get("cmdBossKey"));
        }
    };
    guard.release = [this](const ui::EventArgs&) {
        if (bossKey_.BrowsersHidden()) {
            skin::RaiseButton(Get("cmdBossKey"));
        }
    };
    BindButton(
        "cmdBossKey", [this] { bossKey_.ToggleBossKey(); }, std::move(guard));
}

void frmMainWin::Form_Load() {
    const std::string app = platform_.system.ApplicationTitle();
    // 1. The enciphered settings file.
    lock_.ReadSecretFile();
    // 2. First run. A stored word that is not a truth value counts as the default.
    if (ReadTruthWord(platform_.settings.Get(app, kGeneral, "FirstTime", "true"), true)) {
        // FirstTime is written only after the modal wizard returns.
        RunFirstTimeWizard();
        platform_.settings.Save(app, kGeneral, "FirstTime", "False");
    }
    // 3. Tip of the day; a value that is not a number counts as the default 1.
    if (ReadWholeNumber(platform_.settings.Get(app, kGeneral, kShowTipsKey, "1"), 1) == 1) {
        ShowTipOfTheDay();
    }
    // 4. Options.
    options_.LoadOptions();
    // 5. The lists, in their order, matched in the system's own code page.
    state_.matchers.SetFolding(CaseFolding::FromLocale(platform_.locale));
    lists_.LoadLists();
    // 6. Tray icon.
    tray_.AddTrayIcon();
    // 7. Statistics.
    RefreshStatistics();
    // 8. The password box starts empty: the stored password is never shown.
    Get("txtPassword").SetText({});
    // 9. Program Options in front, its tab pressed.
    panels_.ShowProgramOptions();
    // 10. The engine's lists.
    state_.colKnownWindows.emplace();
    state_.colPendingLog.emplace();
    state_.colKilledWindows.emplace();
    // 11. List-view columns.
    AddListViewColumns();
    // 12. Blocking on.
    state_.blnBlockingEnabled = true;
    // 13. Full-row selection.
    for (const char* view :
         {"lvHistoryLog", "lvTitlesBlocked", "lvTitlesAllowed", "lvURLsBlocked", "lvURLsAllowed"}) {
        Get(view).SetFullRowSelect();
    }
    // 14. Hot keys and tray clicks are answered from here on.
    state_.hooked = true;
    // 15. Hot keys: Ctrl+A 1, Ctrl+P 2, Ctrl+B 3.
    hotKeys_.RegisterAppHotKey(Handle(), kModControl, 'A');
    hotKeys_.RegisterAppHotKey(Handle(), kModControl, 'P');
    hotKeys_.RegisterAppHotKey(Handle(), kModControl, 'B');
}

void frmMainWin::RunFirstTimeWizard() {
    frmWelcome wizard(Host(), platform_.settings, platform_.system.ApplicationTitle());
    wizard.ShowModal();
}

void frmMainWin::AddListViewColumns() {
    struct Column {
        const char* view;
        int position;
        const char* caption;
        int width;
    };
    // Positions start at 1. The four title and URL views each get two uncaptioned columns for the
    // two cells ListRows makes: the text, then the match-kind word. The log view gets four
    // captioned columns.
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

void frmMainWin::RefreshStatistics() {
    // Shows the stored pops-blocked total. At start-up this runs after LoadLists, so the two
    // blocked counts are those of the loaded lists.
    ShowPopsBlocked(state_.lngPopsBlocked);
    ShowBlockedCounts(*this, state_);
}

bool frmMainWin::Form_QueryUnload(ui::UnloadMode mode) {
    // Only the user's own close answers true, after hiding the window. Every other mode answers
    // false, including the ProgramCode unload that ExitProgram starts.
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
    hotKeys_.UnregisterAppHotKeys(Handle());
    options_.SaveOptions();
    // The startup setting follows the state of the chkLoadOnStart image as the window closes.
    options_.SetLoadOnStartup(skin::IsOn(Get("chkLoadOnStart")));
    // 5. Privacy clean-up only on the Exit command.
    if (state_.blnExitRequested) {
        PrivacyCleanup();
    }
    // 6.
    log_.FlushLog();
    // 7. Release the lists.
    state_.colKnownWindows.reset();
    state_.colKilledWindows.reset();
    state_.colPendingLog.reset();
    state_.colURLFilter.clear();
    state_.colTitleFilter.clear();
    state_.colURLAllow.clear();
    state_.colTitleAllow.clear();
    // 8.-9.
    tray_.RemoveTrayIcon();
    state_.hooked = false;
}

void frmMainWin::ExitProgram() {
    // A wrong or cancelled password leaves the program running.
    if (!lock_.PasswordAllows()) {
        return;
    }
    // This is set before Unload so that the shut-down steps see it and run the privacy clean-up.
    state_.blnExitRequested = true;
    Unload(ui::UnloadMode::ProgramCode);
}

void frmMainWin::imgClose_Click() {
    // Hides the window just like the user's own close, so the program keeps running in the tray.
    Hide();
}

void frmMainWin::ShowFromTray() {
    Show();
    BringToFront();
}

void frmMainWin::OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) {
    const std::string& name = control.Name();
    // Timer names the switch does not know are ignored. No timer event is ever offered to the
    // features below.
    if (event == ui::Event::Timer) {
        if (name == "Timer1") {
            poll_.Timer1_Timer();
        } else if (name == "Timer2") {
            notifier_.Timer2_Timer();
        } else if (name == "tmrFilterLogFlush") {
            log_.tmrFilterLogFlush_Timer();
        } else if (name == "tmrTrayRetry") {
            tray_.tmrTrayRetry_Timer();
        }
        return;
    }
    // The first feature that answers true ends the search, so a control that more than one feature
    // claims goes to the earliest one in this chain.
    if (lock_.HandleEvent(control, event) || options_.HandleEvent(control, event) ||
        logPanel_.HandleEvent(control, event) || addPanel_.HandleEvent(control, event) ||
        editPanel_.HandleEvent(control, event)) {
        return;
    }
    if (event != ui::Event::Click) {
        return;
    }
    if (name == "imgClose") {
        imgClose_Click();
    } else if (name == "labWWW") {
        labWWW_Click();
    }
}

bool frmMainWin::OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
    // The hot keys see a message only when the tray did not take it.
    return tray_.TrayMessage(message, wParam, lParam) ||
           hotKeys_.MainWindowProc(message, wParam, lParam);
}

std::string frmMainWin::Option(OptionWord option) const {
    // An option's value is the Tag text of the image control that OptionImage names for it.
    return Get(OptionImage(option)).Tag();
}

void frmMainWin::ShowPopsBlocked(long long total) {
    Get("labStatsPopsBlocked").SetCaption(std::to_string(total));
}

void frmMainWin::ShowBlockedURLCount(std::size_t count) {
    Get("labStatsBlockedURLs").SetCaption(std::to_string(count));
}

void frmMainWin::SetPollEnabled(bool on) {
    // Timer1 has an interval of 500 in the layout, and its ticks reach the poll through
    // OnControlEvent.
    Get("Timer1").SetEnabled(on);
}

void frmMainWin::SetLogFlushEnabled(bool on) {
    Get("tmrFilterLogFlush").SetEnabled(on);
}

void frmMainWin::SetAnimationEnabled(bool on) {
    // Timer2 starts disabled in the layout, so the animation ticks begin only after this call
    // turns them on.
    Get("Timer2").SetEnabled(on);
}

IconHandle frmMainWin::ShowIconFile(const std::string& path) {
    return SetIconFromFile(path);
}

void frmMainWin::UpdateTrayTip() {
    tray_.UpdateTrayTip();
}

void frmMainWin::LogChanged() {
    // The log view is reloaded only while its panel is visible; a hidden panel is left as it was.
    if (Get("frmFilterLog").Visible()) {
        logPanel_.LoadLogView();
    }
}

void frmMainWin::URLListChanged() {
    // The URL views are refilled only while the URL List panel is visible.
    if (Get("frmURLList").Visible()) {
        listPanels_.FillURLLists();
    }
}

void frmMainWin::SaveTotal() {
    // The total goes to the enciphered settings file that Form_Load reads first.
    lock_.WriteToSecretFile();
}

void frmMainWin::ShowMessage(const std::string& text) {
    hw::ShowMessage(Host(), text);
}

void frmMainWin::ShowTipOfTheDay() {
    hw::ShowTipOfTheDay(Host(), platform_.random, platform_.clock, platform_.settings,
                        platform_.system.ApplicationTitle());
}

void frmMainWin::PrivacyCleanup() {
    privacy_.Run();
}

void frmMainWin::ShowHelp() {
    hw::ShowHelp(platform_.shell, platform_.system, platform_.messageBox, Host());
}

void frmMainWin::ShowAbout() {
    hw::ShowAbout(Host(), platform_.system);
}

void frmMainWin::labWWW_Click() {
    OpenWebSite(platform_.shell);
}

}  // namespace hw
