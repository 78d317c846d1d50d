/*
 * Checks what a blocked item triggers through a simulated platform: the tray icon animation driven
 * by Timer2, the sounds chosen by the aural options, and the Messenger service step. The fixture's
 * icon loader records each path it loads and fails for paths placed in missing, so tests can see
 * which frames showed and make one fail. Start seeds settings so Load skips the wizard and tip,
 * then clears the records. Options sets the four notification controls before NotifyBlocked, and
 * sim.ui.Advance then runs the timers.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/notify.h"
#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

// Folder holding the animation icons and the wave file.
constexpr const char* kFolder = "C:\\Hushwing\\";

struct NotifyTest : ::testing::Test {
    NotifyTest() {
        // Installed before any test calls Start, so every icon load goes through it; a missing
        // path fails without being recorded.
        sim.ui.iconLoads = [this](const std::string& path) {
            if (missing.contains(path)) {
                return false;
            }
            loaded.push_back(path);
            return true;
        };
    }
    void Start() {
        // FirstTime False and tips "0" keep Load from raising the wizard or the tip of the day.
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        sim.settings.Save("Hushwing", "General", "Show Tips at Startup", "0");
        main.Load();
        // Icon loads and tray calls made by start-up are dropped so tests count only those from
        // notifications.
        loaded.clear();
        sim.tray.calls.clear();
    }
    // Sets the notification options as the panel would leave them.
    void Options(bool visual, bool aural, bool beep, bool wave) {
        skin::SetCheck(main["chkNotifyVisual"], visual);
        skin::SetCheck(main["chkNotifyAural"], aural);
        // Beep and wave are set separately, so both can be on at once, which the sound test uses.
        skin::SetOption(main["optNotifyBeep"], beep);
        skin::SetOption(main["optNotifyWave"], wave);
    }
    // Every tray call after Start must be a modify, since the add came from start-up and was
    // cleared.
    std::vector<TrayRecord> Modifications() const {
        std::vector<TrayRecord> records;
        for (const auto& [operation, record] : sim.tray.calls) {
            EXPECT_EQ(operation, kNimModify);
            records.push_back(record);
        }
        return records;
    }
    static std::string File(const std::string& name) { return kFolder + name; }

    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
    std::vector<std::string> loaded;
    std::set<std::string> missing;
};

TEST_F(NotifyTest, OneBlockAnimatesThreeFramesThenTheEnabledIconSilently) {
    Start();
    Options(true, false, true, true);
    // Visual on and aural off: the timer starts and no sound plays even with both sound options
    // set.
    main.Notification().NotifyBlocked();
    EXPECT_TRUE(main["Timer2"].Enabled());
    EXPECT_TRUE(sim.sound.played.empty());

    std::vector<IconHandle> icons;
    // Four ticks of 200: three animation frames and then the enabled icon, each with one tray
    // modify and a new icon handle.
    for (int tick = 0; tick < 4; ++tick) {
        sim.ui.Advance(200);
        icons.push_back(main.Icon());
        ASSERT_EQ(sim.tray.calls.size(), icons.size());
        EXPECT_EQ(sim.tray.shown->icon, main.Icon()) << "tick " << tick;
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{File("blockedanim0.ico"), File("blockedanim1.ico"),
                                                File("blockedanim2.ico"), File("popenabled.ico")}));
    EXPECT_EQ(std::set<IconHandle>(icons.begin(), icons.end()).size(), 4u);
    for (const TrayRecord& record : Modifications()) {
        EXPECT_EQ(record.tip, "Nixaway (Enabled)");
        EXPECT_EQ(record.flags, kNifMessage | kNifIcon | kNifTip);
        EXPECT_EQ(record.id, kTrayIconId);
        EXPECT_EQ(record.callbackMessage, kTrayCallback);
        EXPECT_EQ(record.window, main.Handle());
    }
    // After the enabled icon the timer stops and the frame resets to 0.
    EXPECT_FALSE(main["Timer2"].Enabled());
    EXPECT_EQ(main.Notification().intAnimationFrame, 0);

    // Further time loads nothing more.
    sim.ui.Advance(1000);
    EXPECT_EQ(loaded.size(), 4u);

    // Idle again: the next block starts from the first frame.
    main.Notification().NotifyBlocked();
    sim.ui.Advance(200);
    EXPECT_EQ(loaded.back(), File("blockedanim0.ico"));
}

TEST_F(NotifyTest, ASecondBlockDuringTheAnimationDoesNotRestartIt) {
    Start();
    Options(true, false, false, false);
    main.Notification().NotifyBlocked();
    // At 300 one tick has passed, so the frame is 1; the second call leaves it alone, and ticks at
    // 400, 600 and 800 finish the same four loads.
    sim.ui.Advance(300);
    EXPECT_EQ(main.Notification().intAnimationFrame, 1);
    main.Notification().NotifyBlocked();
    sim.ui.Advance(500);
    EXPECT_EQ(loaded, (std::vector<std::string>{File("blockedanim0.ico"), File("blockedanim1.ico"),
                                                File("blockedanim2.ico"), File("popenabled.ico")}));
    EXPECT_FALSE(main["Timer2"].Enabled());
}

// With visual off no timer runs, so nothing is loaded and the tray is untouched.
TEST_F(NotifyTest, VisualOptionOffLeavesTheTrayAlone) {
    Start();
    Options(false, false, false, false);
    main.Notification().NotifyBlocked();
    EXPECT_FALSE(main["Timer2"].Enabled());
    sim.ui.Advance(1000);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(sim.tray.calls.empty());
}

TEST_F(NotifyTest, AMissingFrameIsTriedAgainAtEveryTick) {
    Start();
    Options(true, false, false, false);
    // Frame 1 fails: ticks at 400, 600 and 800 retry it, the frame stays 1 and the icon stays
    // frame 0; once the file is back, three ticks finish the run.
    missing.insert(File("blockedanim1.ico"));
    main.Notification().NotifyBlocked();
    sim.ui.Advance(200);
    const IconHandle firstFrame = main.Icon();
    sim.ui.Advance(600);
    EXPECT_EQ(main.Notification().intAnimationFrame, 1);
    EXPECT_TRUE(main["Timer2"].Enabled());
    EXPECT_EQ(main.Icon(), firstFrame);
    EXPECT_EQ(sim.tray.calls.size(), 1u);  // no tray update for a frame that did not show

    missing.clear();
    sim.ui.Advance(600);
    EXPECT_EQ(loaded, (std::vector<std::string>{File("blockedanim0.ico"), File("blockedanim1.ico"),
                                                File("blockedanim2.ico"), File("popenabled.ico")}));
    EXPECT_FALSE(main["Timer2"].Enabled());
}

TEST_F(NotifyTest, AMissingEnabledIconEndsTheAnimationOnTheLastFrame) {
    Start();
    Options(true, false, false, false);
    // The enabled icon fails at the fourth tick: the timer still stops and the frame returns to 0,
    // while the tray keeps the last frame after three modifies.
    missing.insert(File("popenabled.ico"));
    main.Notification().NotifyBlocked();
    sim.ui.Advance(600);
    const IconHandle lastFrame = main.Icon();
    sim.ui.Advance(200);
    EXPECT_FALSE(main["Timer2"].Enabled());
    EXPECT_EQ(main.Notification().intAnimationFrame, 0);
    EXPECT_EQ(main.Icon(), lastFrame);
    EXPECT_EQ(sim.tray.shown->icon, lastFrame);
    EXPECT_EQ(sim.tray.calls.size(), 3u);
}

TEST_F(NotifyTest, SoundFollowsTheOptions) {
    // The simulation records a wave call with its path and a flags number.
    const std::string wave = "wave " + File("ir_end.wav") + " " + std::to_string(0x22011);
    struct Case {
        bool aural;
        bool beep;
        bool wave;
        std::vector<std::string> played;
    };
    // A sound needs aural on and at least one sound option; with both, the beep comes before the
    // wave.
    const Case cases[] = {
        {false, true, false, {}},
        {false, false, true, {}},
        {true, true, false, {"beep 800 200"}},
        {true, false, true, {wave}},
        {true, false, false, {}},  // neither sound option selected
        {true, true, true, {"beep 800 200", wave}},
    };
    Start();
    for (const Case& c : cases) {
        sim.sound.played.clear();
        // Visual stays off so no animation runs while sounds are checked.
        Options(false, c.aural, c.beep, c.wave);
        main.Notification().NotifyBlocked();
        EXPECT_EQ(sim.sound.played, c.played)
            << "aural " << c.aural << " beep " << c.beep << " wave " << c.wave;
    }
}

TEST_F(NotifyTest, MessengerStatusIsTheServicesOwn) {
    Start();
    // An unset service status reads as 0; the value set in the simulation comes back unchanged.
    EXPECT_EQ(main.Notification().GetMessengerStatus(), 0);
    sim.services.status["Messenger"] = 4;
    EXPECT_EQ(main.Notification().GetMessengerStatus(), 4);
}

TEST_F(NotifyTest, MessengerStepRunsTheSystemsNetWhenOptionAndServiceDisagree) {
    // The command is the system directory, net.exe and a space before the verb.
    const std::string net = "C:\\WINDOWS\\system32\\net.exe ";
    struct Case {
        const char* option;
        int status;
        std::string command;  // empty: nothing runs
    };
    // net.exe runs only where option and status disagree: option on with status 4 stops the
    // service, option off with status 1 starts it, and statuses 0, 2 and 3 never run anything.
    const Case cases[] = {
        {"true", 4, net + "stop Messenger"},
        {"true", 1, ""},
        {"true", 0, ""},
        {"true", 2, ""},
        {"true", 3, ""},
        {"false", 4, ""},
        {"false", 1, net + "start Messenger"},
        {"false", 0, ""},
        {"false", 2, ""},
        {"false", 3, ""},
    };
    Start();
    for (const Case& c : cases) {
        sim.services.commands.clear();
        main["chkBlockMessenger"].SetTag(c.option);
        sim.services.status["Messenger"] = c.status;
        main.Notification().MessengerStep();
        const std::vector<std::string> expected =
            c.command.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.command};
        EXPECT_EQ(sim.services.commands, expected) << c.option << " " << c.status;
    }
}

TEST_F(NotifyTest, MessengerStepNeverRunsABareNet) {
    Start();
    // With an empty system directory no command runs, not even net without a path.
    sim.system.systemDirectory.clear();
    sim.services.status["Messenger"] = 4;
    main["chkBlockMessenger"].SetTag("true");
    main.Notification().MessengerStep();
    EXPECT_TRUE(sim.services.commands.empty());
}

}  // namespace
}  // namespace hw
