/*
 * Drives the main window's hot key handling through the simulated platform and checks what each
 * key does to engine flags, the desktop, the URL filter list, its file and the pending log. The
 * fixture puts settings and a URL filter file in the sim, loads frmMainWin, then builds a
 * foreground browser whose window tree holds an address box before sending hot key messages.
 * Results are read back through State(), named controls, the sim's desktop and files, and a reload
 * of the filter file as the next start would see it. One test checks ManualBlockTitle directly,
 * the title cut that the log records carry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/boss_key.h"
#include "filterlists/filter_list.h"
#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

class HotKeysTest : public ::testing::Test {
  protected:
    // The setting and the file must both be in the sim before Load, which reads them; the file's
    // two domains, a.com and z.org, are what later tests expect as the untouched list and the
    // blocked count of 2.
    HotKeysTest() {
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        sim.files.Put("C:\\Hushwing\\urlfilter.dat", "\"a.com|z.org\"\r\n");
        main.Load();
    }

    // Sends kWmHotKey with the id as the message's first parameter; true means the loaded window
    // took the message, which every id is expected to give.
    bool HotKey(std::uintptr_t id) { return main.DispatchWindowMessage(kWmHotKey, id, 0); }

    // A browser window, in front, with an address box showing address (none when nullopt).
    WindowHandle ForegroundBrowser(const std::string& title,
                                   const std::optional<std::string>& address) {
        const WindowHandle window = sim.desktop.AddTopLevel(title);
        // The address box is an Edit nested under a ReBarWindow32 child of the window; with
        // nullopt only the bar is added, which hot key 3 treats as an empty address.
        const WindowHandle bar = sim.desktop.AddChild(window, "ReBarWindow32");
        if (address) {
            sim.desktop.AddChild(bar, "Edit", *address);
        }
        // Hot key 3 acts on the window in front, so the window made by the latest call is the one
        // a test targets.
        sim.desktop.SetForeground(window);
        return window;
    }

    std::vector<std::string> UrlFile() {
        // Reads the file back from the sim's files rather than from memory, so it shows only what
        // was actually saved.
        return LoadFilterList(sim.files, sim.locale, "C:\\Hushwing", "urlfilter.dat");
    }
    std::string LastRecordWithoutTime() {
        // Callers assert the pending log is not empty first, since back() needs an element.
        const std::string& record = main.State().colPendingLog->back();
        // Keeps the record from its first '|' on, dropping the leading field, which the name says
        // holds the time; with no '|' in the record, substr would throw std::out_of_range.
        return record.substr(record.find('|'));
    }
    static std::string Decimal(WindowHandle window) {
        // The window's entry as MakeWindowEntry builds it with an empty second argument, less its
        // last character; tests compare it with the entries in colKilledWindows and
        // colKnownWindows.
        std::string entry = MakeWindowEntry(window, "");
        entry.pop_back();
        return entry;
    }

    // sim is declared before main so it is built first; main takes sim.platform in its
    // initializer.
    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
};

// Matching is case-sensitive; a browser name at the very start, an empty title or an unrelated
// title all give nullopt, and otherwise the text before the name is kept, trailing " - " included.
TEST(ManualBlockTitle, CutsBeforeTheBrowserNamesAndRefusesOtherWindows) {
    struct Case {
        const char* text;
        std::optional<std::string> title;
    };
    const Case cases[] = {
        {"Page - Microsoft Internet Explorer", "Page - "},
        {"Some page - Netscape", "Some page - "},
        {"a Netscape", "a "},
        {"Netscape", std::nullopt},
        {"Microsoft Internet Explorer", std::nullopt},
        {"Page - microsoft internet explorer", std::nullopt},
        {"Notepad", std::nullopt},
        {"", std::nullopt},
        // Both names: the cut falls at the sum of their positions, here 12 + 1.
        {"Netscape - Microsoft Internet Explorer", "Netscape - M"},
        // The sum passes the end of the title: the title is kept whole, never padding.
        {"0123456789012345678901234567890Netscape Microsoft Internet Explorer",
         "0123456789012345678901234567890Netscape Microsoft Internet Explorer"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ManualBlockTitle(c.text), c.title) << c.text;
    }
}

// Ids 4 and 0 are taken but change nothing; 2 hides the browser and a second press shows it again;
// 3 closes the window in front; 1 sets blnAllowNext, and a second press leaves it set instead of
// clearing it.
TEST_F(HotKeysTest, EachIdentifierDoesItsOwnActionAndNoneIsPassedOn) {
    const WindowHandle browser =
        ForegroundBrowser("Page - Microsoft Internet Explorer", "http://a.x.y/p");

    EXPECT_TRUE(HotKey(4));
    EXPECT_TRUE(HotKey(0));
    EXPECT_FALSE(main.State().engine.blnAllowNext);
    EXPECT_FALSE(main.State().engine.blnBrowsersHidden);
    EXPECT_TRUE(sim.desktop.Closed().empty());

    EXPECT_TRUE(HotKey(2));
    EXPECT_TRUE(main.State().engine.blnBrowsersHidden);
    EXPECT_FALSE(sim.desktop.IsVisible(browser));
    EXPECT_TRUE(HotKey(2));
    EXPECT_TRUE(sim.desktop.IsVisible(browser));

    EXPECT_TRUE(HotKey(3));
    EXPECT_EQ(sim.desktop.Closed(), std::vector<WindowHandle>{browser});

    EXPECT_TRUE(HotKey(1));
    EXPECT_TRUE(main.State().engine.blnAllowNext);
    EXPECT_TRUE(HotKey(1));
    EXPECT_TRUE(main.State().engine.blnAllowNext);
}

// A frmMainWin that was never loaded, and one unloaded at session end, both return false for ids 1
// to 3, so the message is passed on and no flag, window or list changes.
TEST_F(HotKeysTest, HotKeysAreIgnoredBeforeTheHookAndAfterShutDown) {
    const WindowHandle browser =
        ForegroundBrowser("Page - Microsoft Internet Explorer", "http://a.x.y/p");
    // fresh shares the sim with main but Load is never called on it.
    frmMainWin fresh(sim.platform);
    for (std::uintptr_t id : {1u, 2u, 3u}) {
        EXPECT_FALSE(fresh.Keys().MainWindowProc(kWmHotKey, id, 0)) << id;
    }
    EXPECT_FALSE(fresh.State().engine.blnAllowNext);
    EXPECT_FALSE(fresh.State().engine.blnBrowsersHidden);

    ASSERT_TRUE(main.Unload(ui::UnloadMode::SessionEnd));
    // Unload also drops hotKeyCount to 0 and, as checked below, empties colURLFilter.
    EXPECT_EQ(main.State().engine.hotKeyCount, 0);
    for (std::uintptr_t id : {1u, 2u, 3u}) {
        EXPECT_FALSE(main.Keys().MainWindowProc(kWmHotKey, id, 0)) << id;
    }
    EXPECT_FALSE(main.State().engine.blnAllowNext);
    EXPECT_TRUE(sim.desktop.IsVisible(browser));
    EXPECT_TRUE(sim.desktop.Closed().empty());
    EXPECT_TRUE(main.State().colURLFilter.empty());
}

TEST_F(HotKeysTest, CtrlBBlocksTheDomainLogsAndClosesEvenWithBlockingOff) {
    main.State().blnBlockingEnabled = false;
    const WindowHandle browser =
        ForegroundBrowser("Page - Microsoft Internet Explorer", "http://a.x.y/p");

    HotKey(3);

    const std::vector<std::string> sorted{"a.com", "x.y", "z.org"};
    EXPECT_EQ(main.State().colURLFilter, sorted);
    EXPECT_EQ(UrlFile(), sorted);
    EXPECT_EQ(main["labStatsBlockedURLs"].Caption(), "3");
    // The URL List panel is not shown, so it is not filled.
    EXPECT_EQ(main["lvURLsBlocked"].RowCount(), 0);
    ASSERT_EQ(main.State().colPendingLog->size(), 1u);
    EXPECT_EQ(LastRecordWithoutTime(), "|Page - |a.x.y/p|MANUAL|Hotkey pressed");
    EXPECT_EQ(sim.desktop.Closed(), std::vector<WindowHandle>{browser});
    EXPECT_FALSE(sim.desktop.Exists(browser));
    EXPECT_EQ(*main.State().colKilledWindows, std::vector<std::string>{Decimal(browser)});
    // The poll's own pause around the re-sort leaves it running.
    EXPECT_TRUE(main["Timer1"].Enabled());
}

// Opening the URL List panel fills lvURLsBlocked with the file's two domains; after hot key 3 it
// has three rows, x.y at row 1 between a.com and z.org.
TEST_F(HotKeysTest, CtrlBRefreshesTheUrlListPanelWhenItIsShown) {
    sim::Click(main, "cmdURLList");
    ASSERT_EQ(main["lvURLsBlocked"].RowCount(), 2);
    ForegroundBrowser("Page - Microsoft Internet Explorer", "http://a.x.y/p");

    HotKey(3);

    ASSERT_EQ(main["lvURLsBlocked"].RowCount(), 3);
    EXPECT_EQ(main["lvURLsBlocked"].Row(1)[0], "x.y");
}

TEST_F(HotKeysTest, CtrlBSaysWhenTheListCouldNotBeSavedOnceTheWindowIsClosed) {
    std::vector<std::string> messages;
    std::size_t closedBeforeMessage = 0;
    // The refusal is reported through a modal frmMsg; the handler keeps its text and how many
    // windows were closed by then, which shows the report comes after the window is closed.
    sim.ui.OnModal("frmMsg", [&](ui::Form& box) {
        messages.push_back(box["labMsg"].Caption());
        closedBeforeMessage = sim.desktop.Closed().size();
        sim::Click(box, "cmdOk");
    });
    sim.files.SetUnwritable("C:\\Hushwing\\urlfilter.dat", true);
    ForegroundBrowser("Page - Microsoft Internet Explorer", "http://a.x.y/p");

    HotKey(3);

    EXPECT_EQ(messages,
              std::vector<std::string>{"The list could not be saved to \"urlfilter.dat\""});
    EXPECT_EQ(closedBeforeMessage, 1u);
    EXPECT_EQ(main.State().colPendingLog->size(), 1u);
    // The file keeps its old two entries while memory, the count label and the URL matcher all
    // hold x.y.
    EXPECT_EQ(UrlFile(), (std::vector<std::string>{"a.com", "z.org"}));
    // The domain stays blocked for this run.
    EXPECT_EQ(main.State().colURLFilter, (std::vector<std::string>{"a.com", "x.y", "z.org"}));
    EXPECT_EQ(main["labStatsBlockedURLs"].Caption(), "3");
    EXPECT_TRUE(main.State().matchers.urlBlock(main.State().colURLFilter).Matches("www.x.y/ad"));

    // Saved: nothing to say.
    sim.files.SetUnwritable("C:\\Hushwing\\urlfilter.dat", false);
    messages.clear();
    ForegroundBrowser("Two - Microsoft Internet Explorer", "http://b.q.r/");
    HotKey(3);
    EXPECT_TRUE(messages.empty());
    // The whole list is written, so the domain refused earlier reaches the file together with q.r.
    EXPECT_EQ(UrlFile(), (std::vector<std::string>{"a.com", "q.r", "x.y", "z.org"}));
}

// No Edit under the bar: the log record's URL field is empty, no domain is added and the file is
// not written, yet the window is still closed.
TEST_F(HotKeysTest, CtrlBWithoutAnAddressBoxLogsAnEmptyUrlAndLeavesTheListAlone) {
    const int writes = sim.files.WriteCount();
    const WindowHandle browser = ForegroundBrowser("Some page - Netscape", std::nullopt);

    HotKey(3);

    EXPECT_EQ(main.State().colURLFilter, (std::vector<std::string>{"a.com", "z.org"}));
    EXPECT_EQ(sim.files.WriteCount(), writes);
    EXPECT_EQ(main["labStatsBlockedURLs"].Caption(), "2");
    ASSERT_EQ(main.State().colPendingLog->size(), 1u);
    EXPECT_EQ(LastRecordWithoutTime(), "|Some page - ||MANUAL|Hotkey pressed");
    EXPECT_FALSE(sim.desktop.Exists(browser));
}

TEST_F(HotKeysTest, CtrlBOnAnAddressWithoutDomainOrOnANonBrowserBlocksNothing) {
    const int writes = sim.files.WriteCount();
    // "/p" has the empty domain: logged and closed, the list untouched.
    const WindowHandle rootOnly = ForegroundBrowser("Page - Microsoft Internet Explorer", "/p");
    HotKey(3);
    EXPECT_FALSE(sim.desktop.Exists(rootOnly));
    ASSERT_EQ(main.State().colPendingLog->size(), 1u);
    EXPECT_EQ(LastRecordWithoutTime(), "|Page - |/p|MANUAL|Hotkey pressed");

    // ManualBlockTitle gives nullopt for each of these titles, so hot key 3 leaves the window open
    // and logs nothing.
    for (const char* title : {"Notepad", "Netscape", "Microsoft Internet Explorer"}) {
        const WindowHandle other = ForegroundBrowser(title, "http://a.x.y/p");
        HotKey(3);
        EXPECT_TRUE(sim.desktop.Exists(other)) << title;
    }
    EXPECT_EQ(main.State().colPendingLog->size(), 1u);
    EXPECT_EQ(sim.desktop.Closed().size(), 1u);
    EXPECT_EQ(main.State().colURLFilter.size(), 2u);
    EXPECT_EQ(sim.files.WriteCount(), writes);
}

// Blocking one domain from two hosts keeps both copies in memory and in the file; the count label
// counts entries, 4, not distinct domains.
TEST_F(HotKeysTest, CtrlBTwiceOnOneDomainListsItTwice) {
    ForegroundBrowser("One - Microsoft Internet Explorer", "http://a.x.y/p");
    HotKey(3);
    ForegroundBrowser("Two - Microsoft Internet Explorer", "https://b.x.y/q");
    HotKey(3);

    const std::vector<std::string> expected{"a.com", "x.y", "x.y", "z.org"};
    EXPECT_EQ(main.State().colURLFilter, expected);
    EXPECT_EQ(UrlFile(), expected);
    EXPECT_EQ(main["labStatsBlockedURLs"].Caption(), "4");
    EXPECT_EQ(main.State().colPendingLog->size(), 2u);
    EXPECT_EQ(sim.desktop.Closed().size(), 2u);
}

// Hot key 1 sets an allowance while the window is already in colKnownWindows: hot key 3 still
// blocks and logs the domain, but the window stays open, is not recorded as killed, and
// blnAllowNext stays set.
TEST_F(HotKeysTest, CtrlBWithAnAllowancePendingOnAKnownWindowBlocksTheDomainButLeavesItOpen) {
    const WindowHandle browser =
        ForegroundBrowser("Page - Microsoft Internet Explorer", "http://a.x.y/p");
    main.State().colKnownWindows->push_back(Decimal(browser));
    HotKey(1);

    HotKey(3);

    EXPECT_EQ(main.State().colURLFilter, (std::vector<std::string>{"a.com", "x.y", "z.org"}));
    ASSERT_EQ(main.State().colPendingLog->size(), 1u);
    EXPECT_EQ(LastRecordWithoutTime(), "|Page - |a.x.y/p|MANUAL|Hotkey pressed");
    EXPECT_TRUE(sim.desktop.Exists(browser));
    EXPECT_TRUE(sim.desktop.Closed().empty());
    EXPECT_TRUE(main.State().colKilledWindows->empty());
    EXPECT_TRUE(main.State().engine.blnAllowNext);
}

// The window is not yet in colKnownWindows: hot key 3 adds its entry there, uses up the allowance
// and leaves the window open, while still logging one record.
TEST_F(HotKeysTest, CtrlBWithAnAllowancePendingOnANewWindowAdoptsIt) {
    const WindowHandle browser =
        ForegroundBrowser("Page - Microsoft Internet Explorer", "http://a.x.y/p");
    HotKey(1);

    HotKey(3);

    EXPECT_TRUE(sim.desktop.Exists(browser));
    EXPECT_EQ(*main.State().colKnownWindows, std::vector<std::string>{Decimal(browser)});
    EXPECT_FALSE(main.State().engine.blnAllowNext);
    EXPECT_EQ(main.State().colPendingLog->size(), 1u);
}

}  // namespace
}  // namespace hw
