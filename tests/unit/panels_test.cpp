/*
 * Checks the main window's tab bar: five tab buttons, each with a label twin named with the lab
 * prefix, and each showing one panel. Shown joins the names of all visible panels, and Pressed
 * joins the names of all tabs whose Tag is down. A single expected name therefore also proves that
 * no other panel is visible and no other tab is pressed. The fixture loads the window once in its
 * constructor, after storing FirstTime as False.
 */
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

// Tabs and panels are matched by index: kTabs[i] shows kPanels[i].
const char* const kTabs[] = {"cmdProgramOptions", "cmdAddPopup", "cmdTitleList", "cmdURLList",
                             "cmdHistoryLog"};
const char* const kPanels[] = {"frmProgramOptions", "frmAddPopup", "frmTitleList", "frmURLList",
                               "frmFilterLog"};

struct PanelsTest : ::testing::Test {
    PanelsTest() {
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        main.Load();
    }
    // The one visible panel and the pressed tabs.
    std::string Shown() {
        std::string shown;
        for (const char* p : kPanels) {
            if (main[p].Visible()) {
                shown += p;
            }
        }
        // frmEditPopup has no tab, but it is included so that a stray edit panel would break the
        // single-name checks.
        if (main["frmEditPopup"].Visible()) {
            shown += "frmEditPopup";
        }
        return shown;
    }
    std::string Pressed() {
        std::string pressed;
        for (const char* t : kTabs) {
            if (main[t].Tag() == "down") {
                pressed += t;
            }
        }
        return pressed;
    }
    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
};

// Ten clicks in all: each tab by its image and by its label. After every click exactly one panel
// is shown and exactly one tab shows the button_down picture.
TEST_F(PanelsTest, EachTabByImageOrLabelShowsItsPanelAndStaysPressed) {
    for (int i = 0; i < 5; ++i) {
        for (std::string prefix : {"", "lab"}) {
            sim::Click(main, prefix + kTabs[i]);
            EXPECT_EQ(Shown(), kPanels[i]) << prefix << kTabs[i];
            EXPECT_EQ(Pressed(), kTabs[i]);
            EXPECT_EQ(main[kTabs[i]].Picture(), "button_down");
        }
    }
}

// Even after a double-click, only the title list panel is shown and only its tab is pressed.
TEST_F(PanelsTest, ADoubleClickOnATabLeavesItsPanelShownAndTheTabPressed) {
    sim::Click(main, "cmdURLList");
    sim::DblClick(main, "labcmdTitleList");
    EXPECT_EQ(Shown(), "frmTitleList");
    EXPECT_EQ(Pressed(), "cmdTitleList");
}

// A press moves the pressed look to the new tab at once, but the panel only changes on a click.
// Releasing away from the tab gives the pressed look back to the tab of the panel still shown.
TEST_F(PanelsTest, APressWithoutAClickPutsTheTabsBack) {
    sim::Click(main, "cmdURLList");
    sim::Press(main, "labcmdTitleList");
    EXPECT_EQ(Pressed(), "cmdTitleList");  // the press shows at once
    EXPECT_EQ(Shown(), "frmURLList");
    sim::ReleaseAway(main, "labcmdTitleList");
    EXPECT_EQ(Pressed(), "cmdURLList");
    EXPECT_EQ(Shown(), "frmURLList");
    sim::Press(main, "cmdHistoryLog", 2);  // other buttons press nothing
    EXPECT_EQ(Pressed(), "cmdURLList");
}

// The anchored entry shows without its ^ and $ as EXACTLY, and the bare one shows as CONTAINS. The
// empty blocked list keeps no selection (-1). The allowed list gets row 0 selected, scrolled to
// the top and focused.
TEST_F(PanelsTest, TitleListSelectsTheFirstItemsOfNonEmptyViews) {
    main.State().colTitleAllow = {"^Win a prize$", "casino"};
    sim::Click(main, "cmdTitleList");
    ui::Control& blocked = main["lvTitlesBlocked"];
    ui::Control& allowed = main["lvTitlesAllowed"];
    EXPECT_EQ(blocked.RowCount(), 0);
    EXPECT_EQ(blocked.Selected(), -1);
    ASSERT_EQ(allowed.RowCount(), 2);
    EXPECT_EQ(allowed.Row(0), (std::vector<std::string>{"Win a prize", "EXACTLY"}));
    EXPECT_EQ(allowed.Row(1), (std::vector<std::string>{"casino", "CONTAINS"}));
    EXPECT_EQ(allowed.Selected(), 0);
    EXPECT_EQ(allowed.TopRequested(), 0);
    EXPECT_EQ(main.Focused(), &allowed);
}

TEST_F(PanelsTest, EmptyListsLeaveTheFocusWhereItWas) {
    main["txtPassword"].SetFocus();
    sim::Click(main, "cmdURLList");
    EXPECT_EQ(Shown(), "frmURLList");
    // With both URL lists empty, nothing takes the focus, so it stays on the password box.
    EXPECT_EQ(main.Focused(), &main["txtPassword"]);
}

// After both resets no tab is down, and frmEditPopup is made visible by hand. The later click must
// hide it too, since Shown would otherwise also name frmEditPopup.
TEST_F(PanelsTest, HideAllPanelsThenRaisePanelButtonsLeaveNoTabPressed) {
    sim::Click(main, "cmdAddPopup");
    main.Panels().HideAllPanels();
    main.Panels().RaisePanelButtons();
    main["frmEditPopup"].SetVisible(true);
    EXPECT_EQ(Pressed(), "");
    sim::Click(main, "cmdTitleList");
    EXPECT_EQ(Pressed(), "cmdTitleList");
    EXPECT_EQ(Shown(), "frmTitleList");
}

}  // namespace
}  // namespace hw
