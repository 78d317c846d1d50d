#include "engine/boss_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

// The sim desktop, remembering each placement or show request in order.
class RecordingDesktop : public SimDesktop {
  public:
    struct Call {
        WindowHandle window;
        int showCmd;
        bool async;
        bool operator==(const Call&) const = default;
    };
    bool SetPlacement(WindowHandle window, const WindowPlacement& placement) override {
        calls.push_back({window, placement.showCmd, false});
        placementFlags.push_back(placement.flags);
        return SimDesktop::SetPlacement(window, placement);
    }
    bool ShowAsync(WindowHandle window, int showCmd) override {
        calls.push_back({window, showCmd, true});
        return SimDesktop::ShowAsync(window, showCmd);
    }
    std::vector<Call> calls;
    std::vector<unsigned> placementFlags;
};

WindowHandle Browser(SimDesktop& desktop, const std::string& title, int showCmd) {
    SimWindowSpec spec;
    spec.title = title;
    spec.showCmd = showCmd;
    spec.normal = Rect{10, 20, 300, 200};
    return desktop.Create(spec);
}

WindowList Listing(const SimDesktop& desktop) {
    WindowList list;
    ListBrowserWindows(desktop, list, desktop.DesktopWindow());
    return list;
}

int ShowCmd(const SimDesktop& desktop, WindowHandle window) {
    return desktop.GetPlacement(window)->showCmd;
}

TEST(HideListedWindows, HidesInListOrderAndRestoresLastFirstWithTheirShowState) {
    RecordingDesktop desktop;
    const WindowHandle normal = Browser(desktop, "N - Netscape", kSwShowNormal);
    const WindowHandle maximized = Browser(desktop, "M - Netscape", kSwShowMaximized);
    const WindowHandle minimized = Browser(desktop, "I - Netscape", kSwShowMinimized);
    const WindowList list = Listing(desktop);
    ASSERT_EQ(list.size(), 3u);
    // Newest first in the enumeration.
    const std::vector<WindowHandle> order{minimized, maximized, normal};

    std::vector<SavedPlacement> placements{{0x999, {}}};
    HideListedWindows(desktop, list, true, placements);

    ASSERT_EQ(placements.size(), 3u);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(placements[i].window, order[i]);
        EXPECT_EQ(desktop.calls[i], (RecordingDesktop::Call{order[i], kSwHide, false}));
        EXPECT_FALSE(desktop.IsVisible(order[i]));
    }
    EXPECT_EQ(placements[1].placement.showCmd, kSwShowMaximized);
    EXPECT_EQ(placements[1].placement.normal.width, 300);

    desktop.calls.clear();
    HideListedWindows(desktop, list, false, placements);

    const std::vector<RecordingDesktop::Call> restored{{normal, kSwShowNormal, false},
                                                       {maximized, kSwShowMaximized, false},
                                                       {minimized, kSwShowMinimized, false}};
    EXPECT_EQ(desktop.calls, restored);
    EXPECT_EQ(ShowCmd(desktop, normal), kSwShowNormal);
    EXPECT_EQ(ShowCmd(desktop, maximized), kSwShowMaximized);
    EXPECT_EQ(ShowCmd(desktop, minimized), kSwShowMinimized);
    for (WindowHandle window : order) {
        EXPECT_TRUE(desktop.IsVisible(window));
    }
    // The saved placements stay until the next hide.
    EXPECT_EQ(placements.size(), 3u);
}

TEST(HideListedWindows, AWindowRefusingItsPlacementIsShownAsynchronouslyInstead) {
    RecordingDesktop desktop;
    const WindowHandle own = Browser(desktop, "Own - Netscape", kSwShowNormal);
    const WindowHandle foreign = Browser(desktop, "Foreign - Netscape", kSwShowMaximized);
    desktop.SetPlacementFails(foreign, true);
    const WindowList list = Listing(desktop);

    std::vector<SavedPlacement> placements;
    HideListedWindows(desktop, list, true, placements);
    EXPECT_FALSE(desktop.IsVisible(foreign));
    EXPECT_FALSE(desktop.IsVisible(own));
    const std::vector<RecordingDesktop::Call> hidden{
        {foreign, kSwHide, false}, {foreign, kSwHide, true}, {own, kSwHide, false}};
    EXPECT_EQ(desktop.calls, hidden);

    desktop.calls.clear();
    HideListedWindows(desktop, list, false, placements);
    EXPECT_TRUE(desktop.IsVisible(foreign));
    EXPECT_EQ(ShowCmd(desktop, foreign), kSwShowMaximized);
    const std::vector<RecordingDesktop::Call> shown{{own, kSwShowNormal, false},
                                                    {foreign, kSwShowMaximized, false},
                                                    {foreign, kSwShowMaximized, true}};
    EXPECT_EQ(desktop.calls, shown);
}

TEST(HideListedWindows, EveryPlacementIsPostedAndKeepsTheWindowsOwnFlags) {
    RecordingDesktop desktop;
    const WindowHandle normal = Browser(desktop, "N - Netscape", kSwShowNormal);
    const WindowHandle minimized = Browser(desktop, "I - Netscape", kSwShowMinimized);
    // Minimized from maximized: the restore must bring it back maximized.
    WindowPlacement wasMaximized = *desktop.GetPlacement(minimized);
    wasMaximized.flags = kWpfRestoreToMaximized;
    ASSERT_TRUE(desktop.SetPlacement(minimized, wasMaximized));
    desktop.placementFlags.clear();
    const WindowList list = Listing(desktop);

    std::vector<SavedPlacement> placements;
    HideListedWindows(desktop, list, true, placements);
    HideListedWindows(desktop, list, false, placements);

    const unsigned async = kWpfAsyncWindowPlacement;
    const std::vector<unsigned> flags{async | kWpfRestoreToMaximized, async, async,
                                      async | kWpfRestoreToMaximized};
    EXPECT_EQ(desktop.placementFlags, flags);
    // What is saved is the window's placement, not the request.
    EXPECT_EQ(placements[0].placement.flags, kWpfRestoreToMaximized);
    EXPECT_TRUE(desktop.IsVisible(normal));
}

TEST(HideListedWindows, WindowsClosedOrOpenedMeanwhileAreLeftAlone) {
    SimDesktop desktop;
    const WindowHandle first = Browser(desktop, "A - Netscape", kSwShowNormal);
    const WindowHandle second = Browser(desktop, "B - Netscape", kSwShowNormal);
    WindowList list = Listing(desktop);
    // A window that went between the listing and the hide is not saved.
    const WindowHandle gone = Browser(desktop, "C - Netscape", kSwShowNormal);
    list.push_back(MakeWindowEntry(gone, "C - Netscape"));
    desktop.Destroy(gone);

    std::vector<SavedPlacement> placements;
    HideListedWindows(desktop, list, true, placements);
    EXPECT_EQ(placements.size(), 2u);

    desktop.Destroy(first);
    const WindowHandle opened = Browser(desktop, "D - Netscape", kSwShowNormal);
    desktop.SetVisible(opened, false);
    HideListedWindows(desktop, list, false, placements);
    EXPECT_TRUE(desktop.IsVisible(second));
    EXPECT_FALSE(desktop.IsVisible(opened));
}

class BossKeyTest : public ::testing::Test {
  protected:
    BossKeyTest() {
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        main.Load();
        normal = Browser(sim.desktop, "Page - Microsoft Internet Explorer", kSwShowNormal);
        maximized = Browser(sim.desktop, "Other - Netscape", kSwShowMaximized);
        notepad = sim.desktop.AddTopLevel("Notes - Notepad");
    }
    bool Shown() { return sim.desktop.IsVisible(normal) && sim.desktop.IsVisible(maximized); }
    bool Hidden() { return !sim.desktop.IsVisible(normal) && !sim.desktop.IsVisible(maximized); }
    std::string Look() { return main["cmdBossKey"].Tag() + "/" + main["cmdBossKey"].Picture(); }

    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
    WindowHandle normal = 0;
    WindowHandle maximized = 0;
    WindowHandle notepad = 0;
};

TEST_F(BossKeyTest, CtrlPHidesTheBrowsersAndBringsThemBackMaximizedAsTheyWere) {
    main.DispatchWindowMessage(kWmHotKey, 2, 0);
    EXPECT_TRUE(main.State().engine.blnBrowsersHidden);
    EXPECT_TRUE(Hidden());
    EXPECT_TRUE(sim.desktop.IsVisible(notepad));
    EXPECT_EQ(main.State().windowLists.lstBossKey.size(), 2u);
    EXPECT_EQ(main.State().engine.placements.size(), 2u);

    // A browser opened meanwhile is neither listed for the restore nor touched by it.
    const WindowHandle later = Browser(sim.desktop, "Later - Netscape", kSwShowNormal);
    main.DispatchWindowMessage(kWmHotKey, 2, 0);
    EXPECT_FALSE(main.State().engine.blnBrowsersHidden);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(ShowCmd(sim.desktop, maximized), kSwShowMaximized);
    EXPECT_EQ(ShowCmd(sim.desktop, normal), kSwShowNormal);
    EXPECT_TRUE(sim.desktop.IsVisible(later));

    // The next hide lists afresh.
    main.DispatchWindowMessage(kWmHotKey, 2, 0);
    EXPECT_FALSE(sim.desktop.IsVisible(later));
    EXPECT_EQ(main.State().engine.placements.size(), 3u);
}

TEST_F(BossKeyTest, TheButtonStaysPressedWhileTheBrowsersAreHidden) {
    EXPECT_EQ(Look(), "up/button_up");
    sim::Click(main, "cmdBossKey");
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Look(), "down/button_down");

    // A press while hidden changes nothing; the release raises it, the click restores.
    sim::Press(main, "labcmdBossKey");
    EXPECT_EQ(Look(), "down/button_down");
    sim::ReleaseAway(main, "labcmdBossKey");
    EXPECT_EQ(Look(), "up/button_up");
    EXPECT_TRUE(Hidden());
    sim::Click(main, "labcmdBossKey");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Look(), "up/button_up");

    // The caption label hides as the image does.
    sim::Click(main, "labcmdBossKey");
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Look(), "down/button_down");
    // The right button neither presses nor releases.
    sim::Press(main, "cmdBossKey", 2);
    sim::Release(main, "cmdBossKey", 2);
    EXPECT_EQ(Look(), "down/button_down");
}

TEST_F(BossKeyTest, ADoubleClickHidesOnceAndLeavesTheButtonDrawnAsTheBrowsersAre) {
    sim::DblClick(main, "labcmdBossKey");
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Look(), "down/button_down");
    sim::DblClick(main, "cmdBossKey");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Look(), "up/button_up");
    sim::Click(main, "cmdBossKey");
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Look(), "down/button_down");
}

TEST_F(BossKeyTest, CtrlPLeavesTheButtonsLookAlone) {
    main.DispatchWindowMessage(kWmHotKey, 2, 0);
    EXPECT_EQ(Look(), "up/button_up");
    EXPECT_TRUE(Hidden());
    // The button restores, keeping its raised look throughout.
    sim::Press(main, "cmdBossKey");
    EXPECT_EQ(Look(), "up/button_up");
    sim::Click(main, "cmdBossKey");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Look(), "up/button_up");

    sim::Click(main, "cmdBossKey");
    ASSERT_EQ(Look(), "down/button_down");
    main.DispatchWindowMessage(kWmHotKey, 2, 0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Look(), "down/button_down");
}

}  // namespace
}  // namespace hw
