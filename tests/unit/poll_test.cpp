/*
 * Drives the blocking poll through the simulated desktop, browsers, sound, files and timer. Each
 * Tick advances the UI clock half a second so the poll runs, and the tests then check which
 * windows were closed or quit, the pending log records, the blocked count and the notification.
 * PollProgram loads the window with dynamic, database and messenger blocking and both
 * notifications off, with one browser window already open, and runs one tick so that window is
 * known before a test adds its own. Further tests cover ticks nested inside browser calls, hung
 * browsers and their back-off, a shut-down in the middle of a tick, and the text helpers of the
 * block decision.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/block_decision.h"
#include "engine/browser_backoff.h"
#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

using Call = sim::SimBrowser::Call;

// The program started with every option off, so each test switches on only what it needs, and
// one tick already run so the windows opened before start are known.
struct PollProgram {
    // Settings and the existing window must be in place before Load. The first Tick then adopts
    // that window, so no test sees it as new.
    PollProgram() {
        for (const char* key : {"Dynamic", "DatabaseTitle", "DatabaseURL", "Messenger"}) {
            sim.settings.Save("Hushwing", "Blocking", key, "false");
        }
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        sim.settings.Save("Hushwing", "General", "NotifyVisual", "false");
        sim.settings.Save("Hushwing", "General", "NotifyAural", "false");
        existing = Browser("Home - Microsoft Internet Explorer", "http://home.example.com/");
        main.Load();
        Tick();
    }
    WindowHandle Browser(const std::string& title, const std::optional<std::string>& address) {
        const WindowHandle w = sim.desktop.AddTopLevel(title);
        // The Edit child carries the address bar text. Without it the window has no address, as
        // for browsers whose page is read through Page instead.
        if (address) {
            sim.desktop.AddChild(w, "Edit", *address);
        }
        return w;
    }
    // The automation object of the Internet Explorer window w, showing html.
    std::shared_ptr<sim::SimBrowser> Page(WindowHandle w, const std::string& url,
                                          const std::string& html) {
        // The browser is shared with the test so its calls, quit flag and hooks can be read and
        // set after the poll has used it.
        auto b = std::make_shared<sim::SimBrowser>();
        b->window = w;
        b->url = url;
        b->html = html;
        sim.browsers.browsers.push_back(b);
        return b;
    }
    // One tick is 500 ms, the same half-second step the back-off test counts in.
    void Tick() { sim.ui.Advance(500); }
    // This sets the box through skin::SetCheck rather than a simulated click.
    void Set(const char* check, bool on) { skin::SetCheck(main[check], on); }
    // The tray animation and the wave on every block.
    void NotifyOn() {
        Set("chkNotifyVisual", true);
        Set("chkNotifyAural", true);
        skin::SetOption(main["optNotifyWave"], true);
    }
    // Timer2 running is taken as the tray animation being on.
    bool Animating() { return main["Timer2"].Enabled(); }
    const std::vector<std::string>& Pending() { return *main.State().colPendingLog; }
    bool Closed(WindowHandle w) {
        const auto& closed = sim.desktop.Closed();
        return std::find(closed.begin(), closed.end(), w) != closed.end();
    }
    // The record's filter code and reason.
    std::string Logged(std::size_t i) {
        const std::string& record = Pending().at(i);
        const auto third = record.find('|', record.find('|', record.find('|') + 1) + 1);
        return record.substr(third + 1);
    }

    sim::SimPlatform sim;
    frmMainWin main{sim.platform};
    WindowHandle existing = 0;
};

// The fixture comes from PollProgram so that PollShutDownTest can build a fresh program for each
// of its cases.
struct PollTest : ::testing::Test, PollProgram {};

// This uses its own platform with the defaults, so dynamic blocking is on. The two windows opened
// before Load are adopted on the first tick, and the second tick still closes neither because both
// are known.
TEST_F(PollTest, FirstTickAdoptsEveryWindowAndTestsNothing) {
    sim::SimPlatform s;
    s.settings.Save("Hushwing", "General", "FirstTime", "False");
    frmMainWin w(s.platform);
    const WindowHandle a = s.desktop.AddTopLevel("A - Netscape");
    const WindowHandle b = s.desktop.AddTopLevel("B - Microsoft Internet Explorer");
    w.Load();  // dynamic blocking is on by default
    s.ui.Advance(500);
    EXPECT_EQ(w.State().colKnownWindows->size(), 2u);
    EXPECT_TRUE(s.desktop.Closed().empty());
    EXPECT_TRUE(w.State().colPendingLog->empty());
    s.ui.Advance(500);
    EXPECT_TRUE(s.desktop.Closed().empty()) << a << b;
}

TEST(PollCodePageTest, StartUpMatchesTitlesInTheSystemsCodePage) {
    sim::SimPlatform s;
    s.locale = SimLocale(1251);
    s.settings.Save("Hushwing", "General", "FirstTime", "False");
    s.settings.Save("Hushwing", "Blocking", "Dynamic", "false");
    // CHE and YA: code page 1252 has no lower case for the multiplication sign and sharp s.
    s.files.Put("C:\\Hushwing\\titlefilter.dat",
                "\"^\xD7\xC5\xD0\xCD\xDB\xC9 \xDF\xD9\xC8\xCA$\"\r\n");
    frmMainWin w(s.platform);
    s.desktop.AddTopLevel("Home - Netscape");
    w.Load();
    s.ui.Advance(500);
    const WindowHandle popup =
        s.desktop.AddTopLevel("\xF7\xE5\xF0\xED\xFB\xE9 \xFF\xF9\xE8\xEA - Netscape");
    s.ui.Advance(500);
    EXPECT_EQ(s.desktop.Closed(), (std::vector<WindowHandle>{popup}));
}

// The popup ignores its close and so stays on the desktop. The later ticks must neither log it nor
// close it again, which shows it was remembered after the first close.
TEST_F(PollTest, DynamicBlockingLogsClosesAndRemembersAnIgnoredClose) {
    Set("chkDynamicBlock", true);
    const WindowHandle popup = Browser("Ad - Microsoft Internet Explorer", "http://ads.x.y/p");
    sim.desktop.SetIgnoresClose(popup, true);
    Tick();
    EXPECT_TRUE(Closed(popup));
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Logged(0), "DYNAMIC|DYNAMIC");
    EXPECT_NE(Pending()[0].find("|Ad |ads.x.y/p|"), std::string::npos);  // piece2 unchanged
    Tick();
    Tick();
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_EQ(sim.desktop.Closed().size(), 1u);
    EXPECT_FALSE(Closed(existing));
}

// Even a window that outlives its close is closed and logged once. It is remembered by its signed
// id text -16.
TEST_F(PollTest, AHandleWithItsTopBitSetIsKilledOnceAndRemembered) {
    Set("chkDynamicBlock", true);
    SimWindowSpec spec;
    spec.title = "High - Netscape";
    spec.handle = -16;  // a handle with its top bit set, sign-extended as 64-bit Windows does
    const WindowHandle high = sim.desktop.Create(spec);
    sim.desktop.SetIgnoresClose(high, true);
    Tick();
    Tick();
    EXPECT_EQ(sim.desktop.Closed(), (std::vector<WindowHandle>{high}));
    EXPECT_EQ(*main.State().colKilledWindows, (std::vector<std::string>{"-16"}));
    EXPECT_EQ(Pending().size(), 1u);
}

TEST_F(PollTest, AllowedUrlSparesOnlyUnderTheUrlOption) {
    Set("chkDynamicBlock", true);
    main.State().colURLAllow = {"x.y"};
    const WindowHandle first = Browser("P1 - Netscape", "http://www.x.y/");
    Set("chkAllowDatabaseURL", true);
    Tick();
    EXPECT_FALSE(Closed(first));
    Set("chkAllowDatabaseURL", false);
    Tick();
    EXPECT_TRUE(Closed(first));
}

TEST_F(PollTest, VerdictTableOverUrlAndTitleLists) {
    main.State().colURLFilter = {"ads", "^x.y"};
    main.State().colTitleFilter = {"^Casino$"};
    main.State().colTitleAllow = {"friendly"};
    Set("chkAllowDatabaseURL", true);
    Set("chkAllowDatabaseTitle", true);
    struct Case {
        const char* title;
        const char* address;
        const char* logged;  // nullptr: spared
    };
    const Case cases[] = {
        {"Win - Netscape", "http://x.y/ads", "URL|URL matched: ^x.y"},
        {"Win - Netscape", "http://w.x.y/p", nullptr},
        {"CASINO - Netscape", "http://z.com/", "TITLE|Title matched: ^Casino$"},
        {"Casino Royale - Netscape", "http://z.com/", nullptr},
        {"friendly ads - Netscape", "http://ads.com/", nullptr},  // the allowed title spares
        {"Casino - Netscape", "http://my.ads.com/", "TITLE|Title matched: ^Casino$"},
    };
    std::size_t logged = 0;
    for (const Case& c : cases) {
        const WindowHandle w = Browser(c.title, std::string(c.address));
        Tick();
        EXPECT_EQ(Closed(w), c.logged != nullptr) << c.title << " " << c.address;
        if (c.logged != nullptr) {
            ASSERT_EQ(Pending().size(), ++logged);
            EXPECT_EQ(Logged(logged - 1), c.logged);
        }
        // Each case's window is destroyed so it can't be tested again in the next case.
        sim.desktop.Destroy(w);
    }
}

// The allowance survives ticks that see only known windows. It is spent on the first new window,
// which goes through unlogged and silent. The next new window is closed with the wave sound and
// the animation.
TEST_F(PollTest, CtrlAAllowanceSparesExactlyOneNewWindowAndWaitsAcrossKnownOnes) {
    Set("chkDynamicBlock", true);
    NotifyOn();
    main.State().engine.blnAllowNext = true;
    Tick();
    Tick();
    EXPECT_TRUE(main.State().engine.blnAllowNext);  // only known windows were examined
    const WindowHandle first = Browser("One - Netscape", "http://a.b/");
    Tick();
    EXPECT_FALSE(Closed(first));
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(main.State().engine.blnAllowNext);
    // The window let through neither sounds nor animates.
    EXPECT_TRUE(sim.sound.played.empty());
    EXPECT_FALSE(Animating());
    const WindowHandle second = Browser("Two - Netscape", "http://a.b/");
    Tick();
    EXPECT_FALSE(Closed(first));
    EXPECT_TRUE(Closed(second));
    EXPECT_EQ(Pending().size(), 1u);
    EXPECT_EQ(sim.sound.played, (std::vector<std::string>{"wave C:\\Hushwing\\ir_end.wav " +
                                                          std::to_string(kBlockSoundFlags)}));
    EXPECT_TRUE(Animating());
}

// This window has no address child, so its page is read through automation. The body's surrounded
// keyword makes the poll quit the browser.
TEST_F(PollTest, APopupQuitByThePageSearchIsLoggedNotifiedAndCountedOnce) {
    main.State().colAdultFilter = {"poker"};
    Set("chkAdultFilter", true);
    Set("chkDynamicBlock", true);  // every later test of the window would condemn it again
    NotifyOn();
    // A new window: the browser still lists it while it quits.
    const WindowHandle popup = Browser("Poker - Microsoft Internet Explorer", std::nullopt);
    auto browser = Page(popup, "http://poker.example.com/", "<p>free poker night</p>");
    const long long before = main.State().lngPopsBlocked;
    Tick();
    EXPECT_TRUE(browser->quit);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Logged(0), "ADULT|poker");
    EXPECT_EQ(main.State().lngPopsBlocked, before + 1);
    EXPECT_EQ(sim.sound.played.size(), 1u);
    EXPECT_FALSE(Closed(popup));  // quit, not also sent WM_CLOSE
}

// The hook runs a nested tick during the first page read. Inside it Timer1 is found off, and the
// nested tick reads no page, since BodyHtml is called once in all. Afterwards the timer is back
// on, and the outer tick alone logs both the quit browser and the dynamic close of the other
// window.
TEST_F(PollTest, ATickArrivingWhileAPageIsReadDoesNothing) {
    main.State().colAdultFilter = {"poker"};
    Set("chkAdultFilter", true);
    Set("chkDynamicBlock", true);
    auto browser = Page(Browser("Poker - Microsoft Internet Explorer", std::nullopt),
                        "http://poker.example.com/", "<p>free poker night</p>");
    const WindowHandle other = Browser("Other - Netscape", "http://other.example.com/");
    // The timer's message, run by COM's wait loop while the page is read.
    int reads = 0;
    bool pollOffInside = false;
    browser->whileCalled = [&](Call call) {
        if (call == Call::BodyHtml && ++reads == 1) {  // once: the old code would nest without end
            main.Poll().Timer1_Timer();
            pollOffInside = !main["Timer1"].Enabled();
        }
    };
    const long long before = main.State().lngPopsBlocked;
    Tick();
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(pollOffInside);
    EXPECT_TRUE(main["Timer1"].Enabled());
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Logged(0), "ADULT|poker");
    EXPECT_EQ(Logged(1), "DYNAMIC|DYNAMIC");
    EXPECT_EQ(main.State().lngPopsBlocked, before + 2);
    EXPECT_EQ(sim.desktop.Closed(), (std::vector<WindowHandle>{other}));
}

// The hung browser gets only its window call, and the browser after it is not called at all that
// tick. The title test still closes both Casino windows, logging two records. On the next tick the
// hung browser is still waiting out its back-off, and the other browser is read and quit.
TEST_F(PollTest, AHungBrowserLeavesTheRestOfThePageSearchToTheNextTickButNoWindowUnchecked) {
    main.State().colAdultFilter = {"poker"};
    main.State().colTitleFilter = {"Casino"};
    Set("chkAdultFilter", true);
    Set("chkAllowDatabaseTitle", true);
    auto page = [&](const char* title) {
        return Page(Browser(title, std::nullopt), "http://site.example.com/",
                    "<p>free poker night</p>");
    };
    auto hung = page("Casino - Microsoft Internet Explorer");
    auto next = page("Next - Microsoft Internet Explorer");
    hung->hung = true;
    const WindowHandle other = Browser("Casino - Netscape", "http://site.example.com/");
    Tick();
    // One call into the hung browser (its window handle, so it is known by its id), none after.
    EXPECT_EQ(hung->calls, (std::vector<Call>{Call::Window}));
    EXPECT_TRUE(next->calls.empty());
    // The title test still reaches every window, the hung browser's own included.
    EXPECT_TRUE(Closed(*hung->window));
    EXPECT_TRUE(Closed(other));
    EXPECT_FALSE(Closed(*next->window));
    EXPECT_EQ(Pending().size(), 2u);
    Tick();
    EXPECT_EQ(hung->calls.size(), 1u);
    EXPECT_TRUE(next->quit);
    ASSERT_EQ(Pending().size(), 3u);
    EXPECT_EQ(Logged(2), "ADULT|poker");
}

// Twenty ticks are ten seconds. The gaps run 20, 40 and 80 ticks while the browser stays silent.
// Once it answers, it is read at the next tick, and a new silence starts again at 20.
TEST_F(PollTest, AHungBrowserIsCalledAgainAfterTenSecondsThenTwiceAsLongUntilItAnswers) {
    Set("chkAdultFilter", true);
    auto browser = Page(existing, "http://home.example.com/", "<p>home</p>");
    browser->hung = true;
    // The half-second ticks from one call into the browser to the next.
    auto ticksToNextCall = [&] {
        const std::size_t calls = browser->calls.size();
        int ticks = 0;
        // The 2000-tick cap ends the loop even if the browser is never called again.
        while (browser->calls.size() == calls && ticks < 2000) {
            Tick();
            ++ticks;
        }
        return ticks;
    };
    Tick();
    ASSERT_EQ(browser->calls.size(), 1u);
    EXPECT_EQ(ticksToNextCall(), 20);
    EXPECT_EQ(ticksToNextCall(), 40);
    browser->hung = false;
    EXPECT_EQ(ticksToNextCall(), 80);
    // It answered: read at every tick, and the next silence waits ten seconds again.
    EXPECT_EQ(ticksToNextCall(), 1);
    // Three unanswered window reads, then window, address and page at each of two ticks.
    EXPECT_EQ(browser->calls.size(), 3u + 3 + 3);
    browser->hung = true;
    EXPECT_EQ(ticksToNextCall(), 1);
    EXPECT_EQ(ticksToNextCall(), 20);
}

// Starting from 0 the wait is ten seconds, and each step doubles the previous one. The doubling
// stops at 320000 ms: 200000 gives 320000, not 400000.
TEST(BrowserBackOffTest, TenSecondsDoublingUpToTheLongestWait) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 10'000},
        {10'000, 20'000},
        {20'000, 40'000},
        {160'000, 320'000},
        {200'000, 320'000},
        {320'000, 320'000},
        {kLongestBackOffMs, kLongestBackOffMs},
    };
    for (const auto& [previous, next] : cases) {
        EXPECT_EQ(NextBackOffMs(previous), next) << previous;
    }
}

// The session ends while COM waits on the shell's listing or on a browser: its wait loop runs the
// WM_ENDSESSION that unloads the program. The tick then stops, touching nothing after it.
TEST(PollShutDownTest, AShutDownDuringACallEndsTheTickWithNothingDoneAfterIt) {
    struct Case {
        const char* name;
        std::optional<Call> during;  // none: the shell's listing
    };
    const Case cases[] = {{"listing", std::nullopt},      {"window", Call::Window},
                          {"address", Call::LocationUrl}, {"page", Call::BodyHtml},
                          {"title", Call::LocationName},  {"quit", Call::Quit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Call> during = c.during;
        // A fresh program is built for each case because the unload ends the window for good.
        PollProgram run;
        ProgramState& state = run.main.State();
        state.colAdultFilter = {"poker"};
        run.Set("chkAdultFilter", true);
        run.Set("chkDynamicBlock", true);
        run.NotifyOn();
        // Closed and logged before: the shut-down must save its record.
        const WindowHandle earlier = run.Browser("Earlier - Netscape", "http://a.example.com/");
        run.Tick();
        ASSERT_TRUE(run.Closed(earlier));
        auto page = [&](const char* title) {
            auto b = run.Page(run.Browser(title, std::nullopt), "http://poker.example.com/",
                              "<p>free poker night</p>");
            b->name = "Poker";
            return b;
        };
        auto first = page("One - Microsoft Internet Explorer");
        auto second = page("Two - Microsoft Internet Explorer");
        const WindowHandle popup = run.Browser("Ad - Netscape", "http://ads.example.com/");

        struct Trace {
            std::size_t closed, sounds, secondCalls;
            long long total;
            int writes;
            std::optional<std::string> log;
            bool operator==(const Trace&) const = default;
        };
        auto trace = [&] {
            return Trace{run.sim.desktop.Closed().size(),
                         run.sim.sound.played.size(),
                         second->calls.size(),
                         state.lngPopsBlocked,
                         run.sim.files.WriteCount(),
                         run.sim.files.Peek(run.main.Log().LogPath())};
        };
        std::optional<Trace> atShutDown;
        // The guard makes the unload and the trace happen once, even if the hook fires again.
        auto shutDown = [&] {
            if (!atShutDown) {
                run.main.Unload(*ui::UnloadModeFor(ui::kWmEndSession, 1));
                atShutDown = trace();
            }
        };
        if (during) {
            first->whileCalled = [&](Call call) {
                if (call == *during) {
                    shutDown();
                }
            };
        } else {
            run.sim.browsers.whileListing = shutDown;
        }
        // The tick must return with the same closes, sounds, calls, count, file writes and log as
        // at the unload. The second browser must not be quit, the popup must not be closed, and
        // the unload must already have saved the earlier record. Five more seconds must change
        // nothing.
        run.Tick();
        ASSERT_TRUE(atShutDown);
        EXPECT_TRUE(run.main.Unloaded());
        EXPECT_EQ(trace(), *atShutDown);
        EXPECT_FALSE(second->quit);
        EXPECT_FALSE(run.Closed(popup));
        ASSERT_TRUE(atShutDown->log);
        EXPECT_NE(atShutDown->log->find("|Earlier |"), std::string::npos);
        run.sim.ui.Advance(5000);
        EXPECT_EQ(trace(), *atShutDown);
    }
}

// PageText turns &nbsp; into spaces, so poker in the known window's page is surrounded and that
// browser is quit with the keyword as reason. In the new window's page the keywords only sit
// inside words, so it isn't quit, but it is still recorded with the generic reason.
TEST_F(PollTest, PageSearchQuitsKnownBrowsersWithASurroundedKeyword) {
    main.State().colAdultFilter = {"casino", "poker"};
    Set("chkAdultFilter", true);
    auto page = [&](WindowHandle w, const char* html) {
        auto b = Page(w, "http://site.example.com/", html);
        b->name = "Site";
        return b;
    };
    auto known = page(existing, "<p>free&nbsp;poker&nbsp;night</p>");
    auto inWord =
        page(Browser("W - Microsoft Internet Explorer", std::nullopt), "<p>pokerface casinos</p>");
    Tick();
    EXPECT_TRUE(known->quit);
    EXPECT_FALSE(inWord->quit);
    ASSERT_FALSE(Pending().empty());
    EXPECT_EQ(Logged(0), "ADULT|poker");
    // The new window's own page holds the keyword inside a word: the per-window test condemns.
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Logged(1), "ADULT|Content contained adult keyword");
}

// While blocking is disabled, no window is closed, no service command is sent and Timer1 keeps
// running. The popup, still unknown, is closed at the first tick after blocking is re-enabled.
TEST_F(PollTest, BlockingOffTouchesNothingAndTheTimerKeepsTicking) {
    Set("chkDynamicBlock", true);
    Set("chkBlockMessenger", true);
    main.State().blnBlockingEnabled = false;
    const WindowHandle popup = Browser("Ad - Netscape", "http://a.b/");
    Tick();
    Tick();
    EXPECT_FALSE(Closed(popup));
    EXPECT_TRUE(sim.services.commands.empty());
    EXPECT_TRUE(main["Timer1"].Enabled());
    main.State().blnBlockingEnabled = true;
    Tick();
    EXPECT_TRUE(Closed(popup));
    EXPECT_TRUE(main["Timer1"].Enabled());
}

// The entry added after the first tick must be matched once the list has been re-sorted with
// ReorganiseCollection.
TEST_F(PollTest, MatchersFollowTheListsAfterAReSort) {
    Set("chkAllowDatabaseURL", true);
    main.State().colURLFilter = {"first.com"};
    const WindowHandle a = Browser("A - Netscape", "http://second.com/");
    Tick();
    EXPECT_FALSE(Closed(a));
    main.State().colURLFilter.push_back("second.com");
    main.Lists().ReorganiseCollection(main.State().colURLFilter);
    Tick();
    EXPECT_TRUE(Closed(a));
}

TEST(BlockDecision, TextRules) {
    // TitleFromPiece drops the last character, so Page plus a space gives Page and a one-character
    // piece gives empty. PageText replaces only a complete &nbsp; including its semicolon.
    // HasWebScheme finds a lower-case scheme anywhere in the text. An empty keyword matches
    // nothing.
    EXPECT_EQ(TitleFromPiece("Page "), "Page");
    EXPECT_EQ(TitleFromPiece("P"), "");
    EXPECT_EQ(TitleFromPiece(""), "");
    EXPECT_EQ(PageText("a&nbsp;b&nbsp;&nbsp;c&nbsp"), "a b  c&nbsp");
    EXPECT_TRUE(HasWebScheme("res://x http://y"));
    EXPECT_FALSE(HasWebScheme("HTTP://x"));
    EXPECT_EQ(FindSurroundedKeyword("a Poker b poker c", {"poker"}), "poker");
    EXPECT_FALSE(FindSurroundedKeyword("a  b", {"", "x"}));
    EXPECT_FALSE(ContainsKeyword("anything", {""}));
}

}  // namespace
}  // namespace hw
