#include <gtest/gtest.h>

#include <optional>

#include "platform/sim/sim_single_instance.h"
#include "platform/single_instance.h"

namespace hw {
namespace {

using sim::SimSession;
using sim::SimSingleInstance;

const std::string kAlice = SingleInstanceName("Hushwing", "S-1-5-21-1-2-3-1001");
const std::string kBob = SingleInstanceName("Hushwing", "S-1-5-21-1-2-3-1002");

TEST(SingleInstanceTest, NameLiesInTheSessionNamespaceOnePerUser) {
    EXPECT_EQ(kAlice, "Local\\Hushwing.S-1-5-21-1-2-3-1001");
    EXPECT_NE(kAlice, kBob);
    // Past the namespace a backslash would be a folder that does not exist.
    const std::string named = SingleInstanceName("Hush\\wing", "DOMAIN\\alice");
    EXPECT_EQ(named.rfind('\\'), std::string("Local").size()) << named;
    EXPECT_NE(named, SingleInstanceName("Hush\\wing", "DOMAIN\\bob"));
}

TEST(SingleInstanceTest, OnlyTheFirstStartRunsAndALaterOneAsksTheRunningCopy) {
    SimSession session;
    SimSingleInstance first(session, kAlice);
    ASSERT_TRUE(RunsProgram(first));
    EXPECT_EQ(session.showRequests, 0) << "a first start has no copy to ask";

    for (int start = 1; start <= 2; ++start) {
        SimSingleInstance later(session, kAlice);
        EXPECT_FALSE(RunsProgram(later));
        EXPECT_EQ(session.showRequests, start);
    }
    // The later starts ended without taking the lock from the running copy.
    SimSingleInstance again(session, kAlice);
    EXPECT_FALSE(RunsProgram(again));
}

TEST(SingleInstanceTest, AHungRunningCopyStillEndsTheLaterStart) {
    SimSession session;
    session.runningCopy = [] { return false; };
    SimSingleInstance first(session, kAlice);
    ASSERT_TRUE(RunsProgram(first));
    SimSingleInstance later(session, kAlice);
    EXPECT_FALSE(RunsProgram(later));
    EXPECT_EQ(session.showRequests, 1);
}

TEST(SingleInstanceTest, AnotherUserRunsTheirOwnCopyAndTheLockGoesWithTheProcess) {
    SimSession session;
    std::optional<SimSingleInstance> alice;
    alice.emplace(session, kAlice);
    ASSERT_TRUE(RunsProgram(*alice));
    SimSingleInstance bob(session, kBob);
    EXPECT_TRUE(RunsProgram(bob));

    alice.reset();
    SimSingleInstance restart(session, kAlice);
    EXPECT_TRUE(RunsProgram(restart));
    EXPECT_EQ(session.showRequests, 0);
}

}  // namespace
}  // namespace hw
