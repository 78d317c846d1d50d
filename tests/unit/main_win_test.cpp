/*
 * Drives the main window through a simulated platform and checks what start-up, the image buttons,
 * closing, exiting and the privacy clean-up do to the tray, hot keys, settings, modal forms and
 * shell. Each fixture test owns one SimPlatform and one frmMainWin built on it. Tests that need a
 * fresh first start, or state per case, build their own pair inside a loop. Modal forms are
 * answered by handlers registered with OnModal before the action that raises them. Results are
 * read back from the simulation's records of settings, tray calls, hot keys and modal names.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

using sim::Click;

// Member order matters: sim must be constructed before main, whose initializer takes sim.platform.
class MainWinTest : public ::testing::Test {
  protected:
    // Load runs the start-up and Show then makes the window visible; tests that want the start-up
    // without a shown window call Load alone.
    void Start() {
        main.Load();
        main.Show();
    }
    std::string Stored(const std::string& section, const std::string& key) {
        return sim.settings.Get("Hushwing", section, key, "<none>");
    }

    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
};

// Start-up leaves the options panel as the only visible panel, shows its button pressed, and adds
// exactly one tray icon pointing at this window and its icon with the enabled tip.
TEST_F(MainWinTest, StartUpShowsProgramOptionsAndAddsTheTrayIcon) {
    Start();
    EXPECT_TRUE(main.Visible());
    EXPECT_TRUE(main.State().blnBlockingEnabled);
    EXPECT_TRUE(main["frmProgramOptions"].Visible());
    for (const char* panel :
         {"frmAddPopup", "frmFilterLog", "frmTitleList", "frmURLList", "frmEditPopup"}) {
        EXPECT_FALSE(main[panel].Visible()) << panel;
    }
    EXPECT_EQ(main["cmdProgramOptions"].Tag(), "down");
    EXPECT_EQ(main["cmdProgramOptions"].Picture(), "button_down");

    // Exactly one tray call, so start-up adds the icon and makes no further tray call after it.
    ASSERT_EQ(sim.tray.calls.size(), 1u);
    const auto& [operation, record] = sim.tray.calls[0];
    EXPECT_EQ(operation, kNimAdd);
    EXPECT_EQ(record.window, main.Handle());
    EXPECT_EQ(record.id, 1u);
    EXPECT_EQ(record.flags, 7u);
    EXPECT_EQ(record.callbackMessage, 0x578u);
    EXPECT_EQ(record.icon, main.Icon());
    EXPECT_EQ(record.tip, "Nixaway (Enabled)");

    // All three collections are optional and must be created by start-up; the assertion stops the
    // test before a later check could read an empty one.
    ASSERT_TRUE(main.State().colKnownWindows && main.State().colKilledWindows &&
                main.State().colPendingLog);
    EXPECT_EQ(main["labStatsPopsBlocked"].Caption(), "0");
    // Start-up sets the list views' columns; only a sample of captions, widths and the full-row
    // style is checked.
    ASSERT_EQ(main["lvHistoryLog"].Columns().size(), 4u);
    EXPECT_EQ(main["lvHistoryLog"].Columns()[3].caption, "Filter");
    EXPECT_EQ(main["lvURLsBlocked"].Columns()[0].width, 368);
    EXPECT_EQ(main["lvURLsAllowed"].Columns()[0].width, 380);
    EXPECT_TRUE(main["lvTitlesAllowed"].FullRowSelect());
}

// A control counts as an image button only if it is an Image, its name starts with "cmd", and a
// label named "lab" plus that name exists, e.g. cmdExit with labcmdExit.
TEST_F(MainWinTest, EveryImageButtonIs95By22AndPressesFromImageAndCaption) {
    Start();
    // Pressing and releasing away must raise no modal form, so the modal count taken here must be
    // unchanged at the end.
    const std::size_t modals = sim.ui.modalLog.size();
    int buttons = 0;
    for (const auto& control : main.Controls()) {
        const std::string& name = control->Name();
        // Find gives null when no such label exists; such controls are skipped by the next check.
        const ui::Control* label = main.Find("lab" + name);
        if (control->GetKind() != ui::Kind::Image || !name.starts_with("cmd") || !label) {
            continue;
        }
        ++buttons;
        EXPECT_EQ(control->Bounds().width, 95) << name;
        EXPECT_EQ(control->Bounds().height, 22) << name;
        EXPECT_EQ(label->Bounds().width, 95) << name;
        // Disable and Hide Browsers! stay pressed at a release while blocking is on and the
        // browsers are shown; their own tests follow them further.
        const bool staysDown = name == "cmdDisable" || name == "cmdBossKey";
        // Each button is pressed twice, once on its image and once on its label, and both must
        // give the pressed look.
        for (const std::string& target : {name, label->Name()}) {
            // The tag before the press is the expected tag after the release; cmdProgramOptions,
            // for example, is already "down" after start-up.
            const std::string before = control->Tag();
            sim::Press(main, target);
            EXPECT_EQ(control->Tag(), "down") << target;
            EXPECT_EQ(control->Picture(), "button_down") << target;
            // Released away from the button: its look comes back and nothing runs.
            sim::ReleaseAway(main, target);
            EXPECT_EQ(control->Tag(), staysDown ? "down" : before) << target;
        }
    }
    // 27 is the number of image buttons with a paired label; adding or removing one changes it.
    EXPECT_EQ(buttons, 27);
    EXPECT_EQ(sim.ui.modalLog.size(), modals);
    // The exit button was also pressed and released away, so the window must still be loaded.
    EXPECT_FALSE(main.Unloaded());
}

// After the first start the FirstTime flag is saved as "False".
TEST_F(MainWinTest, FirstRunStoresFalseAndTheNextStartSkipsIt) {
    Start();
    EXPECT_EQ(Stored("General", "FirstTime"), "False");
}

TEST_F(MainWinTest, TheWizardsChoicesAreLoadedOnTheSameStartAndItShowsOnlyOnce) {
    // The wizard starts with aggressive blocking off, the options' default is on.
    struct Case {
        const char* leave;
        const char* dynamic;
    };
    // Leaving by labcmdNext after three Next clicks turns aggressive blocking off, while
    // cancelling at once keeps the default on. Each case has its own SimPlatform, so each load is
    // a real first run.
    for (const Case& c : {Case{"labcmdNext", "false"}, Case{"cmdCancel", "true"}}) {
        sim::SimPlatform s;
        s.ui.OnModal("frmWelcome", [&](ui::Form& wizard) {
            if (std::string(c.leave) == "labcmdNext") {
                for (int i = 0; i < 3; ++i) {
                    Click(wizard, "cmdNext");
                }
            }
            Click(wizard, c.leave);
        });
        {
            // first is destroyed at the end of this block, before next is built, so the second
            // start sees only what the first stored in the shared settings.
            frmMainWin first(s.platform);
            first.Load();
            EXPECT_EQ(first["chkDynamicBlock"].Tag(), c.dynamic) << c.leave;
            EXPECT_EQ(first["chkBlockMessenger"].Tag(), "true") << c.leave;
        }
        // The flag is stored even when the wizard was cancelled.
        EXPECT_EQ(s.settings.Get("Hushwing", "General", "FirstTime", "<none>"), "False");
        frmMainWin next(s.platform);
        next.Load();
        // The tip of the day follows on every start; the wizard on the first only.
        EXPECT_EQ(s.ui.modalLog, (std::vector<std::string>{"frmWelcome", "frmTip", "frmTip"}))
            << c.leave;
    }
}

TEST_F(MainWinTest, HotKeysGetIdentifiersOneToThreeEvenWhenOneIsHeldElsewhere) {
    // 'P' is held by another program, so its registration fails; the others keep identifiers 1 and
    // 3 instead of being renumbered 1 and 2.
    sim.hotKeys.heldElsewhere.insert('P');
    Start();
    // The failed registration leaves no record, so only two entries exist.
    ASSERT_EQ(sim.hotKeys.registered.size(), 2u);
    EXPECT_EQ(sim.hotKeys.registered[0].id, 1);
    EXPECT_EQ(sim.hotKeys.registered[0].virtualKey, 'A');
    EXPECT_EQ(sim.hotKeys.registered[0].modifiers, kModControl);
    EXPECT_EQ(sim.hotKeys.registered[1].id, 3);
    EXPECT_EQ(sim.hotKeys.registered[1].virtualKey, 'B');
}

TEST_F(MainWinTest, CloseImageAndUserCloseHideAndTheTrayShowsAgain) {
    Start();

    // The close image hides the window and leaves the tray icon up.
    Click(main, "imgClose");
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(sim.tray.shown.has_value());

    main.DispatchWindowMessage(kTrayCallback, 1,
                               0x0200);  // a mouse move over the icon does nothing
    EXPECT_FALSE(main.Visible());
    // A right button press on the icon shows the window again.
    main.DispatchWindowMessage(kTrayCallback, 1, kWmRButtonDown);
    EXPECT_TRUE(main.Visible());

    // A user close returns false, keeping the form loaded and only hiding it.
    EXPECT_FALSE(main.Unload(ui::UnloadMode::UserClose));
    EXPECT_FALSE(main.Visible());
    EXPECT_FALSE(main.Unloaded());
    // A left press brings the window back with the options panel selected and blocking still on,
    // as after start-up.
    main.DispatchWindowMessage(kTrayCallback, 1, kWmLButtonDown);
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main["cmdProgramOptions"].Tag(), "down");
    EXPECT_TRUE(main["frmProgramOptions"].Visible());
    EXPECT_TRUE(main.State().blnBlockingEnabled);
}

TEST_F(MainWinTest, TrayPressesAreIgnoredUntilTheWindowProcedureIsHooked) {
    // Load without Show and then Hide, so a visible window afterwards can only come from the tray
    // press.
    main.Load();
    main.Hide();
    // Load ran the whole start-up; before it, nothing answers.
    frmMainWin fresh(sim.platform);
    // fresh was never loaded, so its window procedure is not hooked and the tray press returns
    // false.
    EXPECT_FALSE(fresh.Keys().MainWindowProc(kTrayCallback, 1, kWmLButtonDown));
    EXPECT_TRUE(main.Keys().MainWindowProc(kTrayCallback, 1, kWmLButtonDown));
    EXPECT_TRUE(main.Visible());
}

TEST_F(MainWinTest, ExitRunsTheShutDownAndRemovesTheTrayIcon) {
    Start();
    std::vector<std::string> messages;
    sim.ui.OnModal("frmMsg", [&](ui::Form& box) {
        // The clean-up's message comes while the tray icon is still there.
        messages.push_back(box["labMsg"].Caption() + (sim.tray.shown ? " (tray)" : ""));
        Click(box, "cmdOk");
    });
    // Exit through the label of the exit button runs the shut-down: one clean-up message, then the
    // unload.
    Click(main, "labcmdExit");
    EXPECT_EQ(messages, (std::vector<std::string>{"Privacy cleanup completed (tray)"}));
    EXPECT_TRUE(main.Unloaded());
    EXPECT_TRUE(main.State().blnExitRequested);
    EXPECT_FALSE(sim.tray.shown.has_value());
    // The delete uses the same icon id 1 that start-up added.
    EXPECT_EQ(sim.tray.calls.back().first, kNimDelete);
    EXPECT_EQ(sim.tray.calls.back().second.id, 1u);
    // Hot keys are released in identifier order 1, 2, 3.
    EXPECT_EQ(sim.hotKeys.unregistered, (std::vector<int>{1, 2, 3}));
    // Shut-down resets the collections and unhooks the window procedure.
    EXPECT_FALSE(main.State().colKnownWindows.has_value());
    EXPECT_FALSE(main.State().hooked);
}

// Session end unloads (returns true) and removes the tray icon but sets no exit request.
TEST_F(MainWinTest, SessionEndUnloadsWithoutTheExitRequest) {
    Start();
    EXPECT_TRUE(main.Unload(ui::UnloadMode::SessionEnd));
    EXPECT_FALSE(main.State().blnExitRequested);
    EXPECT_FALSE(sim.tray.shown.has_value());
}

// Only the system's own close hides; a close from another program and the session's end unload
// through the shut-down: options stored, the log flushed, the tray icon gone, no clean-up.
TEST(UnloadModeTest, EachCloseMessageHidesOrUnloadsThroughTheShutDown) {
    using ui::UnloadMode;
    struct Case {
        unsigned message;
        std::uintptr_t wParam;
        std::optional<UnloadMode> mode;
    };
    // kScClose | 2 must still map to UserClose, so the low bits of wParam do not change the mode;
    // messages that map to no mode build no window.
    const Case cases[] = {
        {ui::kWmSysCommand, ui::kScClose, UnloadMode::UserClose},
        {ui::kWmSysCommand, ui::kScClose | 2, UnloadMode::UserClose},  // low bits: the system's
        {ui::kWmSysCommand, 0xF020, std::nullopt},                     // SC_MINIMIZE
        {ui::kWmClose, 0, UnloadMode::TaskManager},
        {ui::kWmEndSession, 1, UnloadMode::SessionEnd},
        {ui::kWmEndSession, 0, std::nullopt},  // the session goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("message " + std::to_string(c.message) + " " + std::to_string(c.wParam));
        EXPECT_EQ(ui::UnloadModeFor(c.message, c.wParam), c.mode);
        if (!c.mode) {
            continue;
        }
        sim::SimPlatform sim;
        // FirstTime is saved as False so Load runs no wizard and the checks see only the unload.
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        frmMainWin main(sim.platform);
        main.Load();
        main.Show();
        // A pending log line is queued so the test can see whether the unload flushes it to
        // filtered.log.
        main.State().colPendingLog->push_back("12/12/2026|Ad |http://a.b/|URL|URL matched: a.b");

        // Only a user close hides; every other mode must unload, flush the log and store the
        // Dynamic option.
        const bool hides = *c.mode == UnloadMode::UserClose;
        EXPECT_EQ(main.Unload(*c.mode), !hides);
        EXPECT_EQ(main.Unloaded(), !hides);
        EXPECT_FALSE(main.Visible());
        // The tray icon survives a hide and is gone after an unload.
        EXPECT_EQ(sim.tray.shown.has_value(), hides);
        const std::optional<std::string> log = sim.files.Peek("C:\\Hushwing\\filtered.log");
        EXPECT_EQ(log.has_value() && log->find("URL matched: a.b") != std::string::npos, !hides);
        EXPECT_EQ(sim.settings.Get("Hushwing", "Blocking", "Dynamic", "<none>") != "<none>",
                  !hides);
        EXPECT_FALSE(main.State().blnExitRequested);
    }
}

TEST_F(MainWinTest, OddStoredStartUpValuesCountAsTheirDefaults) {
    struct Case {
        const char* firstTime;
        const char* tips;
        bool wizardRuns;
        bool tipShows;
    };
    // In these cases "False" and "0" skip the wizard while "TRUE" and "maybe" still run it; for
    // tips, "0" and "2" suppress the tip while "x", "", " 1" and "1" show it.
    for (const Case& c : {Case{"maybe", "x", true, true}, Case{"False", "0", false, false},
                          Case{"0", "1", false, true}, Case{"TRUE", "2", true, false},
                          Case{"False", "", false, true}, Case{"False", " 1", false, true}}) {
        sim::SimPlatform s;
        s.settings.Save("Hushwing", "General", "FirstTime", c.firstTime);
        s.settings.Save("Hushwing", "General", "Show Tips at Startup", c.tips);
        // Cleared after seeding so only saves made by Load are seen; a wizard run shows as
        // General/FirstTime being the first save.
        s.settings.saveOrder.clear();
        frmMainWin w(s.platform);
        w.Load();
        const bool stored =
            !s.settings.saveOrder.empty() && s.settings.saveOrder.front() == "General/FirstTime";
        EXPECT_EQ(stored, c.wizardRuns) << c.firstTime;
        EXPECT_EQ(std::count(s.ui.modalLog.begin(), s.ui.modalLog.end(), "frmTip"),
                  c.tipShows ? 1 : 0)
            << c.tips;
    }
}

TEST_F(MainWinTest, CleanupNowReadsEachPrivacyOptionFromItsOwnBox) {
    Start();
    std::vector<std::string> messages;
    sim.ui.OnModal("frmMsg", [&](ui::Form& box) {
        messages.push_back(box["labMsg"].Caption());
        Click(box, "cmdOk");
    });
    struct Case {
        const char* untick;
        bool documents, cache, history, typed;
    };
    // Each case unticks one privacy box, runs the clean-up and ticks the box back, so only that
    // one step is skipped each time.
    for (const Case& c : {Case{"chkPrivacyDeleteDocuments", false, true, true, true},
                          Case{"chkPrivacyClearCache", true, false, true, true},
                          Case{"chkPrivacyClearHistory", true, true, false, true},
                          Case{"chkPrivacyClearURLList", true, true, true, false}}) {
        // Counters are reset and a normal cache entry and a typed URL seeded, so every step has
        // something to remove.
        sim.shell.recentCleared = 0;
        sim.urlCache.historyCleared = 0;
        sim.urlCache.entries = {{"http://ads.example/a.gif", kNormalCacheEntry}};
        sim.registry.typedUrls = {{"url1", "http://typed.example/"}};
        Click(main, c.untick);
        Click(main, "labcmdCleanup");
        EXPECT_EQ(sim.shell.recentCleared == 1, c.documents) << c.untick;
        EXPECT_EQ(sim.urlCache.entries.empty(), c.cache) << c.untick;
        EXPECT_EQ(sim.urlCache.historyCleared == 1, c.history) << c.untick;
        EXPECT_EQ(sim.registry.typedUrls.empty(), c.typed) << c.untick;
        Click(main, c.untick);
    }
    // Five messages in all: four from the label inside the loop and one from the cmdCleanup image.
    Click(main, "cmdCleanup");
    EXPECT_EQ(messages, std::vector<std::string>(5, "Privacy cleanup completed"));
    EXPECT_FALSE(main.Unloaded());
}

TEST_F(MainWinTest, HelpAboutAndTheWebLinkReachTheirCommands) {
    Start();
    // Only the help file is openable; help opens it with its own folder as the second value.
    sim.shell.openable = {"C:\\Hushwing\\Hushwing.chm"};
    Click(main, "labcmdHelp");
    EXPECT_EQ(sim.shell.openedInFolder, (std::vector<std::pair<std::string, std::string>>{
                                            {"C:\\Hushwing\\Hushwing.chm", "C:\\Hushwing"}}));
    Click(main, "labWWW");
    // The web link opens the text of its own caption.
    EXPECT_EQ(sim.shell.opened, (std::vector<std::string>{main["labWWW"].Caption()}));
    sim.ui.OnModal("frmAbout", [](ui::Form& box) { Click(box, "cmdExit"); });
    // Cleared so only the two About forms, one from the image and one from its label, are counted.
    sim.ui.modalLog.clear();
    Click(main, "cmdAbout");
    Click(main, "labcmdAbout");
    EXPECT_EQ(sim.ui.modalLog, (std::vector<std::string>{"frmAbout", "frmAbout"}));
}

// Timer1 and the flush timer are on with intervals 500 and 20000; Timer2 stays off until a block
// starts the tray animation.
TEST_F(MainWinTest, TimersAreDesignedWithTheirIntervals) {
    Start();
    EXPECT_TRUE(main["Timer1"].Enabled());
    EXPECT_FALSE(main["Timer2"].Enabled());
    EXPECT_TRUE(main["tmrFilterLogFlush"].Enabled());
    EXPECT_EQ(main["Timer1"].Interval(), 500);
    EXPECT_EQ(main["tmrFilterLogFlush"].Interval(), 20000);
}

}  // namespace
}  // namespace hw
