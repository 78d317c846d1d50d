/*
 * Tests the main window's blocking switch, the cmdDisable button and its caption label, together
 * with the tray icon that reports the switch. Each test builds a simulated platform and a main
 * window on it, and calls Start before any check. Start stores FirstTime as False and turns tips
 * off, then loads and shows the window. Message boxes are answered at once, and their text is
 * collected for the checks. The tests check the blocking state, the tray tip and icon, the
 * recorded tray calls and how the button is drawn, including after a new taskbar and after refused
 * adds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

using sim::Click;

struct TraySwitchTest : ::testing::Test {
    TraySwitchTest() {
        // An icon fails to load only when its path equals missing, which a test sets before Start.
        sim.ui.iconLoads = [this](const std::string& path) { return path != missing; };
        // Each box's text is recorded and Ok is clicked, so a test can check that no box appeared,
        // or exactly which ones did.
        sim.ui.OnModal("frmMsg", [this](ui::Form& box) {
            messages.push_back(box["labMsg"].Caption());
            Click(box, "cmdOk");
        });
    }
    void Start() {
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        sim.settings.Save("Hushwing", "General", "Show Tips at Startup", "0");
        main.Load();
        main.Show();
    }
    // The shown icon must be the window's current icon, so a tip change without an icon change
    // also fails.
    void ExpectTrayShows(const std::string& tip) {
        ASSERT_TRUE(sim.tray.shown.has_value());
        EXPECT_EQ(sim.tray.shown->tip, tip);
        EXPECT_EQ(sim.tray.shown->icon, main.Icon());
    }
    // Every NIM_ADD is counted, refused ones too, so the count tracks retries whether or not the
    // taskbar took them.
    int Adds() const {
        return static_cast<int>(
            std::count_if(sim.tray.calls.begin(), sim.tray.calls.end(),
                          [](const auto& call) { return call.first == kNimAdd; }));
    }
    // Tag and picture must agree, e.g. "down" expects the picture "button_down".
    void ExpectButton(const char* word) {
        EXPECT_EQ(main["cmdDisable"].Tag(), word);
        EXPECT_EQ(main["cmdDisable"].Picture(), std::string("button_") + word);
    }

    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
    std::string missing;
    std::vector<std::string> messages;
};

TEST_F(TraySwitchTest, DisableSwitchesBlockingIconTipAndStaysPressed) {
    Start();
    const IconHandle startIcon = main.Icon();

    Click(main, "cmdDisable");
    EXPECT_FALSE(main.State().blnBlockingEnabled);
    ExpectTrayShows("Nixaway (Disabled)");
    EXPECT_NE(main.Icon(), startIcon);
    ExpectButton("down");
    EXPECT_EQ(main["labcmdDisable"].Caption(), "Disable");
    // The switch changes the existing icon with a modify, not a new add, for this window's icon
    // id.
    const auto& [operation, record] = sim.tray.calls.back();
    EXPECT_EQ(operation, kNimModify);
    EXPECT_EQ(record.window, main.Handle());
    EXPECT_EQ(record.id, kTrayIconId);
    EXPECT_EQ(record.flags, kNifMessage | kNifIcon | kNifTip);
    EXPECT_EQ(record.callbackMessage, kTrayCallback);
    const IconHandle disabledIcon = main.Icon();

    // The caption label is the same button.
    Click(main, "labcmdDisable");
    // A second switch must give yet another icon, so each state has its own icon.
    EXPECT_TRUE(main.State().blnBlockingEnabled);
    ExpectTrayShows("Nixaway (Enabled)");
    EXPECT_NE(main.Icon(), disabledIcon);
    ExpectButton("up");
    EXPECT_TRUE(messages.empty());
}

// A press released off the control leaves blocking as it was; the checks below record how the
// button is drawn after each step.
TEST_F(TraySwitchTest, APressReleasedAwayRunsNoSwitch) {
    Start();
    sim::Press(main, "cmdDisable");
    sim::ReleaseAway(main, "cmdDisable");
    EXPECT_TRUE(main.State().blnBlockingEnabled);
    ExpectButton("down");  // until the next completed click
    Click(main, "cmdDisable");
    EXPECT_FALSE(main.State().blnBlockingEnabled);
    ExpectButton("down");

    sim::Press(main, "labcmdDisable");
    ExpectButton("down");
    sim::ReleaseAway(main, "labcmdDisable");
    EXPECT_FALSE(main.State().blnBlockingEnabled);
    ExpectButton("up");
    Click(main, "cmdDisable");
    EXPECT_TRUE(main.State().blnBlockingEnabled);
    ExpectButton("up");
}

// A double click counts as one switch, not two, and the button ends drawn to match blocking:
// disabled draws "down".
TEST_F(TraySwitchTest, ADoubleClickSwitchesOnceAndLeavesTheButtonDrawnAsBlockingIs) {
    Start();
    sim::DblClick(main, "labcmdDisable");
    EXPECT_FALSE(main.State().blnBlockingEnabled);
    ExpectTrayShows("Nixaway (Disabled)");
    ExpectButton("down");
    sim::DblClick(main, "cmdDisable");
    EXPECT_TRUE(main.State().blnBlockingEnabled);
    ExpectTrayShows("Nixaway (Enabled)");
    ExpectButton("up");
    Click(main, "cmdDisable");
    EXPECT_FALSE(main.State().blnBlockingEnabled);
    ExpectButton("down");
}

// Only the disabled icon fails to load, so switching off shows one message and makes no tray call,
// and the tip stays "Enabled" while blocking is off and the button is drawn down.
TEST_F(TraySwitchTest, AMissingIconSwitchesAllTheSameAndSaysSo) {
    missing = "C:\\Hushwing\\popdisabled.ico";
    Start();
    const IconHandle startIcon = main.Icon();
    const std::size_t trayCalls = sim.tray.calls.size();

    Click(main, "cmdDisable");
    EXPECT_FALSE(main.State().blnBlockingEnabled);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Some files are missing, please re-install application"}));
    EXPECT_EQ(main.Icon(), startIcon);
    EXPECT_EQ(sim.tray.calls.size(), trayCalls);
    ExpectTrayShows("Nixaway (Enabled)");
    ExpectButton("down");

    // The enabled icon loads, so switching back raises no second message.
    Click(main, "cmdDisable");
    EXPECT_TRUE(main.State().blnBlockingEnabled);
    EXPECT_EQ(messages.size(), 1u);
    ExpectTrayShows("Nixaway (Enabled)");
}

// The visual notification plays with blocking off; at 400 ms and at 800 ms the tip still reads
// "Disabled", and Timer2 is off again by 800 ms.
TEST_F(TraySwitchTest, AnimationWhileDisabledKeepsTheDisabledTip) {
    Start();
    Click(main, "cmdDisable");
    skin::SetCheck(main["chkNotifyVisual"], true);
    main.Notification().NotifyBlocked();  // Ctrl+B still closes windows while blocking is off
    sim.ui.Advance(400);
    ExpectTrayShows("Nixaway (Disabled)");
    sim.ui.Advance(400);
    ExpectTrayShows("Nixaway (Disabled)");
    EXPECT_FALSE(main["Timer2"].Enabled());
}

TEST_F(TraySwitchTest, ANewTaskbarGetsTheIconBackAsItIsNow) {
    Start();
    Click(main, "cmdDisable");
    sim.tray.RecreateTaskbar();

    // The taskbar-created message is handled: a fresh add uses the same id, flags and callback,
    // and carries the disabled state set before the taskbar was recreated.
    EXPECT_TRUE(main.DispatchWindowMessage(sim.tray.taskbarCreated, 0, 0));
    const auto& [operation, record] = sim.tray.calls.back();
    EXPECT_EQ(operation, kNimAdd);
    EXPECT_EQ(record.id, kTrayIconId);
    EXPECT_EQ(record.flags, kNifMessage | kNifIcon | kNifTip);
    EXPECT_EQ(record.callbackMessage, kTrayCallback);
    ExpectTrayShows("Nixaway (Disabled)");

    // Gone for good once the program has taken its icon away.
    main.ExitProgram();
    const std::size_t calls = sim.tray.calls.size();
    EXPECT_FALSE(sim.tray.shown.has_value());
    main.DispatchWindowMessage(sim.tray.taskbarCreated, 0, 0);
    EXPECT_EQ(sim.tray.calls.size(), calls);
}

// At logon the taskbar may not take icons yet, and no "TaskbarCreated" follows: the program asks
// again every two seconds, and the icon that finally shows is the state of that moment.
TEST_F(TraySwitchTest, AnIconRefusedAtLogonIsAddedAgainUntilTheTaskbarTakesIt) {
    // The first three adds are refused, and retries come every 2000 ms. The add at Start is
    // refused (1); the one at 2000 ms (2) and the one at 4000 ms (3) are refused too; at 6000 ms
    // the fourth is taken and shows the state switched in between.
    sim.tray.refuseAdds = 3;
    Start();
    EXPECT_FALSE(sim.tray.shown.has_value());
    EXPECT_EQ(Adds(), 1);
    Click(main, "cmdDisable");

    // At 1999 ms no retry has run yet; one more millisecond brings the second add.
    sim.ui.Advance(1999);
    EXPECT_EQ(Adds(), 1);
    sim.ui.Advance(1);
    EXPECT_EQ(Adds(), 2);
    sim.ui.Advance(2000);
    EXPECT_EQ(Adds(), 3);
    EXPECT_FALSE(sim.tray.shown.has_value());
    sim.ui.Advance(2000);
    EXPECT_EQ(Adds(), 4);
    ExpectTrayShows("Nixaway (Disabled)");
    EXPECT_EQ(sim.tray.shown->flags, kNifMessage | kNifIcon | kNifTip);
    EXPECT_EQ(sim.tray.shown->callbackMessage, kTrayCallback);

    // Once the icon is shown, tmrTrayRetry stops: no add in the next ten seconds.
    sim.ui.Advance(10000);
    EXPECT_EQ(Adds(), 4);
    EXPECT_FALSE(main["tmrTrayRetry"].Enabled());
}

TEST_F(TraySwitchTest, AnAddThatTimesOutButPlacedTheIconEndsTheRetry) {
    // The first add gets no answer but the icon is placed anyway, so the visible icon is taken as
    // success and no retry is made.
    sim.tray.unansweredAdds = 1;
    Start();
    ExpectTrayShows("Nixaway (Enabled)");
    sim.ui.Advance(10000);
    EXPECT_EQ(Adds(), 1);
    EXPECT_FALSE(main["tmrTrayRetry"].Enabled());
}

TEST_F(TraySwitchTest, ANewTaskbarThatRefusesIsAskedAgainAndShutDownStopsAsking) {
    Start();
    sim.tray.RecreateTaskbar();
    sim.tray.refuseAdds = 1;
    // The first add for the new taskbar is refused, and the 2000 ms retry places the icon.
    main.DispatchWindowMessage(sim.tray.taskbarCreated, 0, 0);
    EXPECT_FALSE(sim.tray.shown.has_value());
    sim.ui.Advance(2000);
    ExpectTrayShows("Nixaway (Enabled)");

    // Still refused when the program exits: no icon comes back after the shut-down removed it.
    sim.tray.RecreateTaskbar();
    // Adds stay refused until ExitProgram; the ten seconds after it let adds through again but
    // must see none.
    sim.tray.refuseAdds = 1000;
    main.DispatchWindowMessage(sim.tray.taskbarCreated, 0, 0);
    main.ExitProgram();
    const int adds = Adds();
    sim.tray.refuseAdds = 0;
    sim.ui.Advance(10000);
    EXPECT_EQ(Adds(), adds);
    EXPECT_FALSE(sim.tray.shown.has_value());
}

}  // namespace
}  // namespace hw
