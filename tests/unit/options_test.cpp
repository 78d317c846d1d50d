/*
 * Drives the main window through the simulated platform to check how the option checkboxes and the
 * two sound option buttons load from the stored settings, react to clicks, and are written back at
 * shut-down. Each test builds a fresh SimPlatform and frmMainWin, puts any settings into the sim's
 * store, then calls Start so that Load reads them. A control's Tag holds its state as the word
 * true or false, and its Picture holds the matching image; the tests check both.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

struct OptionsTest : ::testing::Test {
    void Store(const char* section, const char* key, const char* value) {
        // Every key is kept under the application name Hushwing, which is the same name the window
        // reads and writes.
        sim.settings.Save("Hushwing", section, key, value);
    }
    std::string Stored(const char* section, const char* key) {
        return sim.settings.Get("Hushwing", section, key, "<none>");
    }
    void Start() {
        // FirstTime has to be stored before Load runs, because Load reads the settings once.
        Store("General", "FirstTime", "False");
        main.Load();
    }
    sim::SimPlatform sim;
    // The window is declared after sim because it is built from sim.platform and members are
    // constructed in declaration order.
    frmMainWin main{sim.platform};
};

// These are the eleven checkboxes that load ticked when nothing has been stored.
const char* const kChecks[] = {
    "chkLoadOnStart",         "chkNotifyVisual",           "chkNotifyAural",
    "chkDynamicBlock",        "chkAllowDatabaseTitle",     "chkAllowDatabaseURL",
    "chkBlockMessenger",      "chkPrivacyDeleteDocuments", "chkPrivacyClearCache",
    "chkPrivacyClearHistory", "chkPrivacyClearURLList"};

TEST_F(OptionsTest, EmptyStoreTicksEveryOptionButTheBeep) {
    Start();
    for (const char* check : kChecks) {
        EXPECT_EQ(main[check].Tag(), "true") << check;
        EXPECT_EQ(main[check].Picture(), "check_on") << check;
    }
    EXPECT_EQ(main["optNotifyWave"].Tag(), "true");
    EXPECT_EQ(main["optNotifyWave"].Picture(), "opt_on");
    EXPECT_EQ(main["optNotifyBeep"].Tag(), "false");
    EXPECT_EQ(main["optNotifyBeep"].Picture(), "opt_off");
}

// Trace of the values below: True gives true, FALSE gives false, 0 gives false, 7 gives true, and
// both maybe and an empty value fall back to ticked. Both sound options stored as true load as
// both selected, because Load doesn't make them exclusive.
TEST_F(OptionsTest, OddStoredValuesAndBothSoundOptionsTrue) {
    Store("General", "LoadOnStartup", "True");
    Store("General", "NotifyVisual", "FALSE");
    Store("General", "NotifyAural", "0");
    Store("Blocking", "Dynamic", "7");
    Store("Blocking", "DatabaseTitle", "maybe");  // neither word nor number: the default, true
    Store("Privacy", "ClearCache", "");
    Store("General", "NotifyBeep", "true");
    Store("General", "NotifyWave", "TRUE");
    Start();
    EXPECT_EQ(main["chkLoadOnStart"].Tag(), "true");
    EXPECT_EQ(main["chkNotifyVisual"].Tag(), "false");
    EXPECT_EQ(main["chkNotifyAural"].Tag(), "false");
    EXPECT_EQ(main["chkDynamicBlock"].Tag(), "true");
    EXPECT_EQ(main["chkAllowDatabaseTitle"].Tag(), "true");
    EXPECT_EQ(main["chkPrivacyClearCache"].Tag(), "true");
    EXPECT_EQ(main["optNotifyBeep"].Tag(), "true");
    EXPECT_EQ(main["optNotifyWave"].Tag(), "true");

    sim::Click(main, "optNotifyBeep");  // a click on a selected option clears only it
    EXPECT_EQ(main["optNotifyBeep"].Tag(), "false");
    EXPECT_EQ(main["optNotifyWave"].Tag(), "true");
}

// Clicking a selected option clears it and leaves the pair empty. Clicking an unselected one
// selects it and clears the other, so at most one stays selected after any click.
TEST_F(OptionsTest, SoundPairClicks) {
    Start();
    sim::Click(main, "optNotifyWave");  // selected: cleared, neither is left
    EXPECT_EQ(main["optNotifyWave"].Tag(), "false");
    EXPECT_EQ(main["optNotifyBeep"].Tag(), "false");
    sim::Click(main, "optNotifyBeep");
    EXPECT_EQ(main["optNotifyBeep"].Tag(), "true");
    EXPECT_EQ(main["optNotifyWave"].Tag(), "false");
    sim::Click(main, "optNotifyWave");
    EXPECT_EQ(main["optNotifyWave"].Tag(), "true");
    EXPECT_EQ(main["optNotifyBeep"].Tag(), "false");
    EXPECT_EQ(main["optNotifyBeep"].Picture(), "opt_off");
}

// The id of each listed window is the text before the first dash that follows an optional leading
// minus: 100, -200 and 300. Two of the four clicks turn the option on, and each of those adopts
// the listed windows, yet 300 (already known) and the other two ids each appear once.
TEST_F(OptionsTest, DynamicBlockingAdoptsListedWindowsWithoutDuplicates) {
    Start();
    main.State().windowLists.lstWindows = {"100-A - Netscape", "-200-B - Netscape", "300-C"};
    main.State().colKnownWindows->push_back("300");
    sim::Click(main, "chkDynamicBlock");  // on at start: off, nothing adopted
    EXPECT_EQ(main["chkDynamicBlock"].Tag(), "false");
    EXPECT_EQ(main.State().colKnownWindows->size(), 1u);
    sim::Click(main, "chkDynamicBlock");
    sim::Click(main, "chkDynamicBlock");
    sim::Click(main, "chkDynamicBlock");
    EXPECT_EQ(main["chkDynamicBlock"].Tag(), "true");
    EXPECT_EQ(*main.State().colKnownWindows, (std::vector<std::string>{"300", "100", "-200"}));
}

// The ClearHistory click unticks it, and the Beep click selects Beep and clears Wave. Messenger,
// which is never touched, keeps its loaded true. The run value is the quoted path built from
// programFolder and fileName with .exe added.
TEST_F(OptionsTest, ShutDownStoresTheWordsAndTheRunValue) {
    sim.system.programFolder = "C:\\Program Files\\Hushwing";
    sim.system.fileName = "Hush";
    Start();
    sim::Click(main, "chkPrivacyClearHistory");
    sim::Click(main, "optNotifyBeep");
    main.Unload(ui::UnloadMode::SessionEnd);
    EXPECT_EQ(Stored("Privacy", "ClearHistory"), "false");
    EXPECT_EQ(Stored("General", "NotifyBeep"), "true");
    EXPECT_EQ(Stored("General", "NotifyWave"), "false");
    EXPECT_EQ(Stored("Blocking", "Messenger"), "true");
    EXPECT_EQ(sim.registry.run.at("Hushwing"), "\"C:\\Program Files\\Hushwing\\Hush.exe\"");
}

TEST_F(OptionsTest, UntickedLoadOnStartDeletesTheRunValue) {
    sim.registry.run["Hushwing"] = "\"old\"";
    Start();
    sim::Click(main, "chkLoadOnStart");
    // This answers any frmMsg box shown during the exit with its cmdOk button. It is registered
    // first so the modal has a reply when it opens.
    sim.ui.OnModal("frmMsg", [](ui::Form& box) { sim::Click(box, "cmdOk"); });
    main.ExitProgram();
    EXPECT_FALSE(sim.registry.run.contains("Hushwing"));
}

}  // namespace
}  // namespace hw
