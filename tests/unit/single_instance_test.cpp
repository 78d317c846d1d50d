#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/sim/sim_single_instance.h"
#include "platform/single_instance.h"

namespace hw {
namespace {

using sim::SimMainWindow;
using sim::SimSession;
using sim::SimSingleInstance;

const std::string kAlice = "S-1-5-21-1-2-3-1001";
const std::string kBob = "S-1-5-21-1-2-3-1002";

TEST(SingleInstanceTest, NameLiesInTheSessionNamespaceOnePerUser) {
    EXPECT_EQ(SingleInstanceName("Hushwing", kAlice), "Local\\Hushwing.S-1-5-21-1-2-3-1001");
    EXPECT_NE(SingleInstanceName("Hushwing", kAlice), SingleInstanceName("Hushwing", kBob));
    // Past the namespace a backslash would be a folder that does not exist.
    const std::string named = SingleInstanceName("Hush\\wing", "DOMAIN\\alice");
    EXPECT_EQ(named.rfind('\\'), std::string("Local").size()) << named;
    EXPECT_NE(named, SingleInstanceName("Hush\\wing", "DOMAIN\\bob"));
}

// A later start while the user's copy runs, starts, hangs or ends. It waits a second at most: for
// the answer of a window it found, or for the lock when it found none, never both.
TEST(SingleInstanceTest, ALaterStartShowsTheRunningCopyOrWaitsForItToEnd) {
    const std::optional<std::string> unreadable;
    struct Case {
        const char* what;
        bool held;
        std::vector<SimMainWindow> windows;
        std::optional<unsigned> endsAfter;
        bool runs;
        unsigned waited;
        std::vector<int> showRequests;  // per window
    };
    const Case cases[] = {
        {"lock free", false, {}, std::nullopt, true, 0, {}},
        {"running copy answers", true, {{kAlice}}, std::nullopt, false, 0, {1}},
        {"no window, the copy ends within the second", true, {}, 300, true, 300, {}},
        {"no window, the copy does not end", true, {}, std::nullopt, false, 1000, {}},
        {"no window, the copy ends too late", true, {}, 1500, false, 1000, {}},
        {"running copy hangs", true, {{kAlice, false}}, 300, false, 1000, {1}},
        // Another user's copy on the same desktop is never shown in place of the user's own.
        {"another user's copy first", true, {{kBob}, {kAlice}}, std::nullopt, false, 0, {0, 1}},
        {"only another user's copy", true, {{kBob}}, std::nullopt, false, 1000, {0}},
        // A copy whose user cannot be read may be another user's.
        {"only a copy of unknown user", true, {{unreadable}}, 300, true, 300, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimSession session;
        std::optional<SimSingleInstance> running;
        if (c.held) {
            running.emplace(session, kAlice);
            ASSERT_TRUE(running->Acquire());
        }
        session.mainWindows = c.windows;
        session.runningCopyEndsAfter = c.endsAfter;

        SimSingleInstance later(session, kAlice);
        EXPECT_EQ(RunsProgram(later), c.runs);
        EXPECT_EQ(session.waitedMilliseconds, c.waited);
        EXPECT_LE(session.waitedMilliseconds, kRunningCopyWaitMilliseconds);
        std::vector<int> requests;
        for (const SimMainWindow& window : session.mainWindows) {
            requests.push_back(window.showRequests);
        }
        EXPECT_EQ(requests, c.showRequests);

        // The lock stays with the start that runs: the later one, or the copy until it ends.
        SimSingleInstance next(session, kAlice);
        EXPECT_FALSE(next.Acquire());
        running.reset();
        EXPECT_EQ(next.Acquire(), !c.runs);
    }
}

TEST(SingleInstanceTest, PickRunningCopyTakesTheFirstWindowOfTheUsersOwn) {
    const std::optional<std::string> unreadable;
    using Owners = std::vector<std::optional<std::string>>;
    EXPECT_EQ(PickRunningCopy({}, kAlice), std::nullopt);
    EXPECT_EQ(PickRunningCopy(Owners{unreadable, kBob, kAlice, kAlice}, kAlice), 2u);
    EXPECT_EQ(PickRunningCopy(Owners{unreadable, kBob}, kAlice), std::nullopt);
    // A start that cannot read its own user takes no window, even one of unknown user.
    EXPECT_EQ(PickRunningCopy(Owners{unreadable, std::string()}, ""), std::nullopt);
}

TEST(SingleInstanceTest, AnotherUserRunsTheirOwnCopyAndTheLockGoesWithTheProcess) {
    SimSession session;
    std::optional<SimSingleInstance> alice;
    alice.emplace(session, kAlice);
    ASSERT_TRUE(RunsProgram(*alice));
    session.mainWindows.push_back({kAlice});
    SimSingleInstance bob(session, kBob);
    EXPECT_TRUE(RunsProgram(bob));
    EXPECT_EQ(session.mainWindows[0].showRequests, 0);

    alice.reset();
    session.mainWindows.clear();
    SimSingleInstance restart(session, kAlice);
    EXPECT_TRUE(RunsProgram(restart));
    EXPECT_EQ(session.waitedMilliseconds, 0u);
}

}  // namespace
}  // namespace hw
