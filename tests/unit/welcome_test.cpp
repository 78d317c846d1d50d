/*
 * Tests the welcome wizard, its four pages and the settings it writes when it finishes. The
 * fixture loads a wizard over a simulated UI host and settings store. Next clicks the Next button
 * and its caption label in turn. Written reads each stored key back in the order the store
 * recorded it. Nothing may be written before the last Next. Finishing writes eleven values in a
 * fixed order, and any other close writes none.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "shell/welcome.h"

namespace hw {
namespace {

using sim::Click;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Controls of each page in page order; at each step exactly the current page's list must be
// visible.
const std::vector<std::vector<std::string>> kPages = {
    {"labStep0T", "labStep0A", "labStep0B", "labStep0C", "labStep0D"},
    {"labStep1T", "labStep1A", "labStep1B", "labStep1C", "labStep1D", "labStep1E",
     "chkDatabaseTitle", "chkDatabaseURL", "chkDynamicBlocking"},
    {"labStep2T", "labStep2A", "chkAnimateTray", "labStep2B", "labStep2C", "labStep2D", "labStep2E",
     "chkMakeSound", "optPlaybeep", "optPlayWave"},
    {"labStep3T", "labStep3A", "labStep3B", "chkPrivacy"},
};

struct WelcomeTest : ::testing::Test {
    sim::SimUiHost host;
    sim::SimSettingsStore settings;
    frmWelcome wizard{host, settings, "Hushwing"};

    WelcomeTest() { wizard.Load(); }
    // Alternating covers both the button and its caption label, e.g. Next(3) clicks cmdNext,
    // labcmdNext, cmdNext.
    void Next(int times) {
        for (int i = 0; i < times; ++i) {
            Click(wizard, i % 2 == 0 ? "cmdNext" : "labcmdNext");
        }
    }
    // Every stored value, in the order it was written.
    Pairs Written() const {
        Pairs out;
        for (const std::string& name : settings.saveOrder) {
            const auto slash = name.find('/');
            out.emplace_back(name, settings.Get("Hushwing", name.substr(0, slash),
                                                name.substr(slash + 1), "<none>"));
        }
        return out;
    }
};

TEST_F(WelcomeTest, EachNextShowsOnePageAndHidesTheOneBefore) {
    EXPECT_EQ(wizard.Caption(), "Welcome to Hushwing");
    EXPECT_EQ(wizard["labTitle"].Caption(), "Welcome to Hushwing");
    // Each of the four steps shows one page, keeps all four buttons visible and captions Next
    // "Next", even on the last page; the fourth Next unloads the wizard.
    for (int step = 0; step < 4; ++step) {
        for (int page = 0; page < 4; ++page) {
            for (const std::string& name : kPages[static_cast<std::size_t>(page)]) {
                EXPECT_EQ(wizard[name].Visible(), page == step) << name << " at step " << step;
            }
        }
        // labStep1T2 stays hidden on every page.
        EXPECT_FALSE(wizard["labStep1T2"].Visible()) << step;
        for (const char* button : {"cmdNext", "labcmdNext", "cmdCancel", "labcmdCancel"}) {
            EXPECT_TRUE(wizard[button].Visible()) << button << " at step " << step;
        }
        EXPECT_EQ(wizard["labcmdNext"].Caption(), "Next");
        Next(1);
    }
    EXPECT_TRUE(wizard.Unloaded());
}

TEST_F(WelcomeTest, FinishingUntouchedWritesTheElevenDefaultsInOrder) {
    Next(3);
    EXPECT_TRUE(settings.saveOrder.empty()) << "nothing is written before the last Next";
    Next(1);
    EXPECT_TRUE(wizard.Unloaded());
    EXPECT_EQ(Written(), (Pairs{{"General/NotifyVisual", "true"},
                                {"General/NotifyAural", "true"},
                                {"General/NotifyBeep", "false"},
                                {"General/NotifyWave", "true"},
                                {"Blocking/Dynamic", "false"},
                                {"Blocking/DatabaseTitle", "true"},
                                {"Blocking/DatabaseURL", "true"},
                                {"Privacy/DeleteDocuments", "true"},
                                {"Privacy/ClearCache", "true"},
                                {"Privacy/ClearHistory", "true"},
                                {"Privacy/ClearURLList", "true"}}));
}

// Unticking chkAnimateTray gives NotifyVisual false, and unticking chkMakeSound gives NotifyAural
// false. optPlaybeep sets beep true and wave false. Unticking chkPrivacy sets all four Privacy
// values false, and the clicks on captions change nothing.
TEST_F(WelcomeTest, ChoicesMadeOnEarlierPagesAreKeptAndSaved) {
    Next(1);
    Click(wizard, "chkDynamicBlocking");
    Click(wizard, "chkDatabaseURL");
    Click(wizard, "labStep1B");  // a caption beside a box takes no clicks
    Next(1);
    Click(wizard, "chkAnimateTray");
    Click(wizard, "chkMakeSound");
    Click(wizard, "optPlaybeep");
    Next(1);
    Click(wizard, "chkPrivacy");
    Click(wizard, "labStep3B");
    EXPECT_EQ(wizard["chkDynamicBlocking"].Picture(), "check_on");
    EXPECT_EQ(wizard["chkPrivacy"].Picture(), "check_off");
    Next(1);
    EXPECT_EQ(Written(), (Pairs{{"General/NotifyVisual", "false"},
                                {"General/NotifyAural", "false"},
                                {"General/NotifyBeep", "true"},
                                {"General/NotifyWave", "false"},
                                {"Blocking/Dynamic", "true"},
                                {"Blocking/DatabaseTitle", "true"},
                                {"Blocking/DatabaseURL", "false"},
                                {"Privacy/DeleteDocuments", "false"},
                                {"Privacy/ClearCache", "false"},
                                {"Privacy/ClearHistory", "false"},
                                {"Privacy/ClearURLList", "false"}}));
}

// Wave starts selected. Clicking it swaps to beep, clicking it again swaps back, and optPlaybeep
// works the same way, so one option is always on. The caption labStep2D changes nothing, and each
// picture follows its option's state.
TEST_F(WelcomeTest, TheSoundPairAlwaysKeepsExactlyOneSelected) {
    Next(2);
    struct Case {
        const char* click;
        const char* beep;
        const char* wave;
    };
    // A click on the selected option swaps the selection rather than clearing it.
    for (const Case& c :
         {Case{"optPlayWave", "true", "false"}, Case{"optPlayWave", "false", "true"},
          Case{"optPlaybeep", "true", "false"}, Case{"optPlaybeep", "false", "true"},
          Case{"labStep2D", "false", "true"}}) {
        Click(wizard, c.click);
        EXPECT_EQ(wizard["optPlaybeep"].Tag(), c.beep) << c.click;
        EXPECT_EQ(wizard["optPlayWave"].Tag(), c.wave) << c.click;
        EXPECT_EQ(wizard["optPlaybeep"].Picture(),
                  skin::IsOn(wizard["optPlaybeep"]) ? "opt_on" : "opt_off");
        EXPECT_EQ(wizard["optPlayWave"].Picture(),
                  skin::IsOn(wizard["optPlayWave"]) ? "opt_on" : "opt_off");
    }
}

// A fresh wizard is made for every page and each of the three ways to close: cmdCancel,
// labcmdCancel and Alt+F4, which is an Unload with UserClose. chkPrivacy is clicked on every page,
// and the store must stay empty either way.
TEST(WelcomeCancel, CancelOrAnyOtherCloseOnEveryPageWritesNothing) {
    for (int page = 0; page < 4; ++page) {
        for (const char* way : {"cmdCancel", "labcmdCancel", "Alt+F4"}) {
            sim::SimUiHost host;
            sim::SimSettingsStore settings;
            frmWelcome wizard(host, settings, "Hushwing");
            wizard.Load();
            for (int i = 0; i < page; ++i) {
                Click(wizard, "cmdNext");
            }
            Click(wizard, "chkPrivacy");  // hidden or not, a choice is not a write
            if (std::string(way) == "Alt+F4") {
                EXPECT_TRUE(wizard.Unload(ui::UnloadMode::UserClose));
            } else {
                Click(wizard, way);
            }
            EXPECT_TRUE(wizard.Unloaded()) << way << " on page " << page;
            EXPECT_TRUE(settings.values.empty()) << way << " on page " << page;
        }
    }
}

TEST_F(WelcomeTest, AValueTheStoreRefusesIsSkippedAndTheRestWritten) {
    // Refused keys are left out, so nine of the eleven values are written in their usual order,
    // and NotifyBeep reads back as the default.
    settings.refused = {"General/NotifyBeep", "Privacy/ClearCache"};
    Next(4);
    EXPECT_TRUE(wizard.Unloaded());
    EXPECT_EQ(settings.saveOrder,
              (std::vector<std::string>{
                  "General/NotifyVisual", "General/NotifyAural", "General/NotifyWave",
                  "Blocking/Dynamic", "Blocking/DatabaseTitle", "Blocking/DatabaseURL",
                  "Privacy/DeleteDocuments", "Privacy/ClearHistory", "Privacy/ClearURLList"}));
    EXPECT_EQ(settings.Get("Hushwing", "General", "NotifyBeep", "<none>"), "<none>");
}

}  // namespace
}  // namespace hw
