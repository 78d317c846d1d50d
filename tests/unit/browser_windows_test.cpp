#include "engine/browser_windows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/sim/sim_desktop.h"

namespace hw {
namespace {

constexpr long kWsExWindowEdge = 0x100;

struct BrowserCase {
    const char* name;
    std::string title;
    long exStyle;
    bool owned;
    bool popup;
    bool visible;
    bool listed;
};

void PrintTo(const BrowserCase& c, std::ostream* os) {
    *os << c.name;
}

class BrowserTest : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(BrowserTest, TaskbarStyleAndTitleDecideTheListing) {
    const BrowserCase& c = GetParam();
    SimDesktop desktop;
    SimWindowSpec owner;
    owner.title = "owner";
    owner.visible = false;
    const WindowHandle ownerHandle = desktop.Create(owner);

    SimWindowSpec spec;
    spec.title = c.title;
    spec.exStyle = c.exStyle;
    spec.owner = c.owned ? ownerHandle : 0;
    spec.popup = c.popup;
    spec.visible = c.visible;
    const WindowHandle window = desktop.Create(spec);

    WindowList list{"stale"};
    ListBrowserWindows(desktop, list, desktop.DesktopWindow());
    if (c.listed) {
        EXPECT_EQ(list, WindowList{MakeWindowEntry(window, c.title)});
    } else {
        EXPECT_TRUE(list.empty()) << list.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserTest,
    ::testing::Values(
        BrowserCase{"netscape_page", "Some page - Netscape", 0, false, false, true, true},
        BrowserCase{"ie_page", "Page - Microsoft Internet Explorer", kWsExWindowEdge, false, false,
                    true, true},
        BrowserCase{"tool_window", "Some page - Netscape", kWsExToolWindow, false, false, true,
                    false},
        BrowserCase{"hidden", "Some page - Netscape", 0, false, false, false, false},
        BrowserCase{"owned", "Some page - Netscape", 0, true, false, true, false},
        BrowserCase{"owned_app_window", "Some page - Netscape", kWsExAppWindow, true, false, true,
                    true},
        BrowserCase{"owned_app_tool_window", "Some page - Netscape",
                    kWsExAppWindow | kWsExToolWindow, true, false, true, true},
        // An owned popup reports its owner as parent, so the parent test drops it first.
        BrowserCase{"owned_popup_app_window", "Some page - Netscape", kWsExAppWindow, true, true,
                    true, false},
        BrowserCase{"unowned_app_tool_window", "Some page - Netscape",
                    kWsExAppWindow | kWsExToolWindow, false, false, true, false},
        BrowserCase{"ie_name_alone", "Microsoft Internet Explorer", 0, false, false, true, false},
        BrowserCase{"netscape_alone", "Netscape", 0, false, false, true, false},
        BrowserCase{"netscape_second", "aNetscape", 0, false, false, true, false},
        BrowserCase{"netscape_third", "a Netscape", 0, false, false, true, true},
        BrowserCase{"both_names_at_start", "NetscapeMicrosoft Internet Explorer", 0, false, false,
                    true, true},
        BrowserCase{"lower_case_name", "page - microsoft internet explorer", 0, false, false, true,
                    false},
        BrowserCase{"untitled", "", 0, false, false, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BrowserWindows, OnlyTopLevelWindowsInEnumerationOrder) {
    SimDesktop desktop;
    const WindowHandle first = desktop.AddTopLevel("One - Netscape");
    desktop.AddChild(first, "Static", "child - Netscape");
    const WindowHandle other = desktop.AddTopLevel("Notepad");
    desktop.AddChild(other, "Edit", "x - Microsoft Internet Explorer");
    const WindowHandle second = desktop.AddTopLevel("Two - Microsoft Internet Explorer");

    WindowList list;
    ListBrowserWindows(desktop, list, desktop.DesktopWindow());
    // The newest window is on top and enumerated first.
    EXPECT_EQ(list, (WindowList{MakeWindowEntry(second, "Two - Microsoft Internet Explorer"),
                                MakeWindowEntry(first, "One - Netscape")}));
}

TEST(BrowserWindows, TitleIsReadWithATenTwentyTwoCharacterLimit) {
    SimDesktop desktop;
    const std::string longTitle = std::string(1013, 'x') + " Netscape!";  // 1023 characters
    const WindowHandle cut = desktop.AddTopLevel(longTitle);
    desktop.AddTopLevel(std::string(1015, 'x') + "Netscape");  // name cut off at 1022

    WindowList list;
    ListBrowserWindows(desktop, list, desktop.DesktopWindow());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], MakeWindowEntry(cut, longTitle.substr(0, 1022)));
}

TEST(ChildWindows, EveryDescendantDepthFirstVisibleOrNot) {
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Netscape");
    const WindowHandle bar = desktop.AddChild(frame, "ReBar", "bar");
    const WindowHandle edit = desktop.AddChild(bar, "Edit", "");
    SimWindowSpec hidden;
    hidden.parent = frame;
    hidden.title = "status";
    hidden.visible = false;
    const WindowHandle status = desktop.Create(hidden);
    desktop.AddTopLevel("elsewhere");

    WindowList list{"stale"};
    ListChildWindows(desktop, list, frame);
    EXPECT_EQ(list, (WindowList{MakeWindowEntry(bar, "bar"), MakeWindowEntry(edit, ""),
                                MakeWindowEntry(status, "status")}));
    EXPECT_EQ(list[1], std::to_string(edit) + "-");
}

TEST(ChildWindows, TextIsCutAtFiveHundredElevenCharacters) {
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Netscape");
    const WindowHandle child = desktop.AddChild(frame, "Static", std::string(600, 'c'));
    WindowList list;
    ListChildWindows(desktop, list, frame);
    EXPECT_EQ(list, WindowList{MakeWindowEntry(child, std::string(511, 'c'))});
}

struct EntryCase {
    WindowHandle handle;
    std::string title;
    std::string entry;
    WindowHandle readBack;
    std::string titlePiece;
};

TEST(WindowEntry, HandleIsSigned32BitAndReadsBackSignExtended) {
    const EntryCase cases[] = {
        {0x10020, "Page - Microsoft Internet Explorer", "65568-Page - Microsoft Internet Explorer",
         0x10020, "Page "},
        {0x2A, "A-B - Netscape", "42-A-B - Netscape", 0x2A, "A"},
        {0x7FFFFFFF, "", "2147483647-", 0x7FFFFFFF, ""},
        // The upper 32 bits of a handle carry nothing; a set top bit reads back negative.
        {static_cast<WindowHandle>(0x80000010LL), "T - Netscape", "-2147483632-T - Netscape",
         static_cast<WindowHandle>(-2147483632LL), "T "},
        {static_cast<WindowHandle>(-1), "x-y", "-1-x-y", static_cast<WindowHandle>(-1), "x"},
    };
    for (const EntryCase& c : cases) {
        const std::string entry = MakeWindowEntry(c.handle, c.title);
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(EntryHandle(entry), c.readBack) << entry;
        EXPECT_EQ(EntryTitle(entry), c.titlePiece) << entry;
    }
}

TEST(WindowEntry, MalformedEntriesReadAsNoHandle) {
    EXPECT_EQ(EntryHandle(""), 0);
    EXPECT_EQ(EntryHandle("-"), 0);
    EXPECT_EQ(EntryHandle("abc-Netscape"), 0);
    EXPECT_EQ(EntryTitle("123"), "");
}

struct AddressCase {
    const char* name;
    std::string className;
    std::string text;
    std::string address;
    std::string domain;
};

void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class AddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressTest, AddressAndDomainFromTheFirstEditDescendant) {
    const AddressCase& c = GetParam();
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Microsoft Internet Explorer");
    const WindowHandle bar = desktop.AddChild(frame, "ReBarWindow32");
    desktop.AddChild(bar, c.className, c.text);

    WindowList list;
    const auto address = ReadBrowserAddress(desktop, frame, list);
    ASSERT_TRUE(address.has_value());
    EXPECT_EQ(*address, c.address);
    EXPECT_EQ(ExtractDomain(*address), c.domain);
    EXPECT_EQ(list.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressTest,
    ::testing::Values(AddressCase{"https", "Edit", "https://x.y.z/a?b", "x.y.z/a?b", "y.z"},
                      AddressCase{"http", "Edit", "http://a.x.y/p", "a.x.y/p", "x.y"},
                      AddressCase{"ftp", "Edit", "ftp://files.host/pub", "files.host/pub", "host"},
                      AddressCase{"rich_edit", "RichEdit20A", "http://x.y.z/p", "x.y.z/p", "y.z"},
                      AddressCase{"upper_scheme_kept", "Edit", "HTTP://x.y", "HTTP://x.y", "HTTP:"},
                      AddressCase{"schemes_anywhere", "Edit", "go http://a.b/ftp://c", "go a.b/c",
                                  "b"},
                      AddressCase{"empty", "Edit", "", "", ""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(BrowserAddress, NoEditDescendantMeansNoAddress) {
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Netscape");
    desktop.AddChild(frame, "EDIT", "http://upper.case/class");
    desktop.AddChild(frame, "Static", "http://x.y");
    WindowList list;
    EXPECT_EQ(ReadBrowserAddress(desktop, frame, list), std::nullopt);
    EXPECT_EQ(list.size(), 2u);
}

TEST(BrowserAddress, FirstEditInEnumerationOrderWins) {
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Netscape");
    const WindowHandle bar = desktop.AddChild(frame, "ReBar");
    desktop.AddChild(bar, "ComboBoxEx32Edit", "http://deep.first/x");
    desktop.AddChild(frame, "Edit", "http://shallow.second/y");
    WindowList list;
    EXPECT_EQ(ReadBrowserAddress(desktop, frame, list), "deep.first/x");
}

TEST(BrowserAddress, ReadsTheControlByMessageNotItsWindowText) {
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Netscape");
    SimWindowSpec edit;
    edit.parent = frame;
    edit.className = "Edit";
    edit.controlText = "http://a.b.c/";
    desktop.Create(edit);
    WindowList list;
    EXPECT_EQ(ReadBrowserAddress(desktop, frame, list), "a.b.c/");
}

TEST(BrowserAddress, HungAddressBoxGivesTheEmptyAddress) {
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Netscape");
    const WindowHandle edit = desktop.AddChild(frame, "Edit", "http://x.y.z/");
    desktop.SetHung(edit, true);
    WindowList list;
    EXPECT_EQ(ReadBrowserAddress(desktop, frame, list), std::string());
    EXPECT_EQ(desktop.ControlTextReads(), 1);
}

TEST(BrowserAddress, NegativeHandleOfTheEditIsFollowed) {
    SimDesktop desktop;
    const WindowHandle frame = desktop.AddTopLevel("Page - Netscape");
    SimWindowSpec edit;
    edit.parent = frame;
    edit.className = "Edit";
    edit.title = "http://neg.handle.test/";
    edit.handle = static_cast<WindowHandle>(-0x7FFFFF00LL);
    desktop.Create(edit);
    WindowList list;
    EXPECT_EQ(ReadBrowserAddress(desktop, frame, list), "neg.handle.test/");
}

TEST(Domain, CutAtFirstSlashThenAfterFirstDot) {
    const std::pair<std::string, std::string> cases[] = {
        {"x.y.z/p", "y.z"}, {"y.z", "z"},     {"x", "x"},    {"/p", ""},
        {"", ""},           {"a.b/c.d", "b"}, {".x/y", "x"}, {"x./", ""},
    };
    for (const auto& [address, domain] : cases) {
        EXPECT_EQ(ExtractDomain(address), domain) << address;
    }
}

TEST(SimDesktopPlacement, HideKeepsTheMaximizedStateAndCanFail) {
    SimDesktop desktop;
    SimWindowSpec spec;
    spec.title = "Max - Netscape";
    spec.showCmd = kSwShowMaximized;
    const WindowHandle window = desktop.Create(spec);

    WindowPlacement saved = desktop.GetPlacement(window).value();
    WindowPlacement hide = saved;
    hide.showCmd = kSwHide;
    ASSERT_TRUE(desktop.SetPlacement(window, hide));
    EXPECT_FALSE(desktop.IsVisible(window));
    ASSERT_TRUE(desktop.SetPlacement(window, saved));
    EXPECT_TRUE(desktop.IsVisible(window));
    EXPECT_EQ(desktop.GetPlacement(window)->showCmd, kSwShowMaximized);

    desktop.SetPlacementFails(window, true);
    EXPECT_FALSE(desktop.SetPlacement(window, hide));
    EXPECT_TRUE(desktop.IsVisible(window));
}

TEST(SimDesktopClose, PostCloseIsLoggedAndHonouredUnlessIgnored) {
    SimDesktop desktop;
    const WindowHandle closes = desktop.AddTopLevel("a - Netscape");
    const WindowHandle stays = desktop.AddTopLevel("b - Netscape");
    desktop.SetIgnoresClose(stays, true);
    EXPECT_TRUE(desktop.PostClose(closes));
    EXPECT_TRUE(desktop.PostClose(stays));
    EXPECT_FALSE(desktop.PostClose(closes));
    EXPECT_FALSE(desktop.Exists(closes));
    EXPECT_TRUE(desktop.Exists(stays));
    EXPECT_EQ(desktop.Closed(), (std::vector<WindowHandle>{closes, stays}));
}

}  // namespace
}  // namespace hw
