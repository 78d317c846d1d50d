/*
 * Tests for the help command, the web link, the about box and the tip-of-the-day form, each run
 * against a simulated platform whose shell, system info, message box, settings, clock, random
 * source and UI record what the code does. Modal forms are answered by handlers registered with
 * sim.ui.OnModal; these read captions and click a button so the modal call returns. The tip tests
 * build frmTip on that platform and check tip cycling, clock seeding and the stored show-tips
 * setting.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/sim/sim_platform.h"
#include "shell/about.h"
#include "shell/help.h"
#include "shell/tip.h"

namespace hw {
namespace {

class HelpTest : public ::testing::Test {
  protected:
    HelpTest() {
        // Answers each frmMsg box by recording its labMsg text and clicking labcmdOk, so
        // ShowHelp's modal call returns and messages lists every message shown.
        sim.ui.OnModal("frmMsg", [this](ui::Form& box) {
            messages.push_back(box["labMsg"].Caption());
            sim::Click(box, "labcmdOk");
        });
    }
    void Help() { ShowHelp(sim.shell, sim.system, sim.messageBox, sim.ui); }

    sim::SimPlatform sim;
    std::vector<std::string> messages;
};

TEST_F(HelpTest, OpensTheHelpFileFromTheProgramFolderAndSaysSoWhenItCannot) {
    sim.system.programFolder = "C:\\Program Files\\Hushwing";
    // Only the help file in the program folder can be opened, and it must be opened once with the
    // program folder as its folder.
    sim.shell.openable = {"C:\\Program Files\\Hushwing\\Hushwing.chm"};
    Help();
    ASSERT_EQ(sim.shell.openedInFolder.size(), 1u);
    EXPECT_EQ(sim.shell.openedInFolder[0].second, "C:\\Program Files\\Hushwing");
    EXPECT_TRUE(messages.empty());

    // With nothing openable, each call shows the message again through frmMsg and never through
    // the platform message box.
    sim.shell.openable.clear();
    Help();
    Help();
    EXPECT_EQ(messages, (std::vector<std::string>(
                            2, "No helpfile available, please re-install application")));
    EXPECT_TRUE(sim.messageBox.shown.empty());
}

TEST_F(HelpTest, AnErrorWhileOpeningShowsItsTextInThePlatformBoxThenTheMessage) {
    // An opening error shows its own text, titled with the program title, in the platform box
    // before the frmMsg message.
    sim.shell.failure = "Out of memory";
    sim.system.title = "Hushwing";
    Help();
    EXPECT_EQ(sim.messageBox.shown,
              (std::vector<std::pair<std::string, std::string>>{{"Out of memory", "Hushwing"}}));
    EXPECT_EQ(messages,
              (std::vector<std::string>{"No helpfile available, please re-install application"}));
}

TEST_F(HelpTest, TheWebLinkOpensTheSiteAndAFailureIsSilent) {
    sim.shell.openResult = 2;
    OpenWebSite(sim.shell);
    EXPECT_EQ(sim.shell.opened, (std::vector<std::string>{kWebSite}));
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(sim.messageBox.shown.empty());
}

TEST(AboutTest, ShowsTitleAndVersionAndOkCloses) {
    sim::SimPlatform sim;
    sim.system.title = "Hushwing";
    sim.system.version = {1, 0, 41};
    bool shown = false;
    sim.ui.OnModal("frmAbout", [&](ui::Form& box) {
        shown = true;
        EXPECT_EQ(box.Caption(), "About Hushwing");
        EXPECT_EQ(box["lblTitle"].Caption(), "Hushwing");
        EXPECT_EQ(box["lblVersion"].Caption(), "Version 1.0.41");
        // lblVersion shows all three numbers while labTitle shows only the first two; VersionText
        // pads nothing and prints 65535 in full.
        EXPECT_EQ(box["labTitle"].Caption(), "Hushwing v1.0");
        sim::Click(box, "labcmdExit");
    });
    ShowAbout(sim.ui, sim.system);
    EXPECT_TRUE(shown);

    EXPECT_EQ(VersionText({2, 10, 0}), "Version 2.10.0");
    EXPECT_EQ(VersionText({0, 0, 65535}), "Version 0.0.65535");
}

class TipTest : public ::testing::Test {
  protected:
    frmTip& Open() {
        tip.Load();
        return tip;
    }
    std::string Stored() const {
        return sim.settings.Get("Hushwing", "General", kShowTipsKey, "<none>");
    }

    sim::SimPlatform sim;
    // Declared after sim, so the platform parts frmTip is given are already built.
    frmTip tip{sim.ui, sim.random, sim.clock, sim.settings, "Hushwing"};
};

TEST_F(TipTest, NextTipNeverRepeatsAndWalksAllEightTips) {
    Open();
    EXPECT_EQ(tip["chkLoadTipsAtStartup"].Tag(), "true");
    EXPECT_EQ(tip["chkLoadTipsAtStartup"].Picture(), "check_on");
    std::set<std::string> seen;
    std::string previous = tip["lblTipText"].Caption();
    seen.insert(previous);
    for (int i = 0; i < 200; ++i) {
        // Both the button and its label advance, and no tip may follow itself.
        sim::Click(tip, i % 2 == 0 ? "cmdNextTip" : "labcmdNextTip");
        const std::string now = tip["lblTipText"].Caption();
        ASSERT_NE(now, previous) << "click " << i;
        previous = now;
        seen.insert(now);
    }
    ASSERT_EQ(seen.size(), 8u);
    // Parts of a tip join with nothing between them, blanks included.
    EXPECT_EQ(seen.count("To quickly kill a popup and prevent it being displayed in the future, "
                         "press Ctrl-B (block). "),
              1u);
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const std::string& t) {
                                return t.find("This is useful  if you have") != std::string::npos;
                            }),
              1);
}

TEST_F(TipTest, TheFirstTipFollowsTheClockSeed) {
    std::set<std::string> first;
    for (double seconds : {100.0, 2000.5, 30000.25, 45000.0, 60000.75, 86399.0}) {
        sim.clock.seconds = seconds;
        // A new form for each clock value, sharing one random source; CurrentTip must stay within
        // 1 to 8.
        frmTip fresh{sim.ui, sim.random, sim.clock, sim.settings, "Hushwing"};
        fresh.Load();
        EXPECT_GE(fresh.CurrentTip(), 1);
        EXPECT_LE(fresh.CurrentTip(), 8);
        first.insert(fresh["lblTipText"].Caption());
    }
    // Seeded afresh at each load: not every start begins with the same tip.
    EXPECT_GT(first.size(), 1u);
}

TEST_F(TipTest, OkStoresTheBoxWhereTheStartUpReadsIt) {
    struct Case {
        int clicks;
        const char* stored;
    };
    // Each click toggles the box, so the picture and stored value follow the click count: 0 or 2
    // clicks store "1" and 1 click stores "0". cmdOk and labcmdOk both save and unload.
    for (const Case& c : {Case{0, "1"}, Case{1, "0"}, Case{2, "1"}}) {
        frmTip fresh{sim.ui, sim.random, sim.clock, sim.settings, "Hushwing"};
        fresh.Load();
        for (int i = 0; i < c.clicks; ++i) {
            sim::Click(fresh, "chkLoadTipsAtStartup");
        }
        EXPECT_EQ(fresh["chkLoadTipsAtStartup"].Picture(), c.clicks % 2 ? "check_off" : "check_on");
        sim::Click(fresh, c.clicks % 2 ? "cmdOk" : "labcmdOk");
        EXPECT_TRUE(fresh.Unloaded());
        EXPECT_EQ(Stored(), c.stored) << c.clicks;
    }
}

TEST_F(TipTest, ClosingOtherwiseStoresNothing) {
    Open();
    sim::Click(tip, "chkLoadTipsAtStartup");
    // A user close leaves the setting unset, so Stored returns its default.
    tip.Unload(ui::UnloadMode::UserClose);
    EXPECT_EQ(Stored(), "<none>");
}

}  // namespace
}  // namespace hw
