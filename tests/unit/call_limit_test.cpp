/*
 * Runs AnswerWaitingCall over a table of call kinds and waited times and compares each answer
 * field by field: a busy callee gets {false, 100} until 900 ms, a refusal gets {true, 0} at once,
 * and an arriving message gets {false, 0} until 1000 ms.
 */
#include <gtest/gtest.h>

#include "platform/call_limit.h"

namespace hw {
namespace {

TEST(CallLimitTest, ABusyCalleeIsAskedAgainUntilTheLimitAndAnythingElseWaitsOrIsCancelled) {
    struct Case {
        WaitingCall what;
        unsigned waitedMs;
        CallAnswer answer;
    };
    const Case cases[] = {
        {WaitingCall::CalleeBusy, 0, {false, 100}},
        {WaitingCall::CalleeBusy, 899, {false, 100}},
        // The retry would end at the limit.
        {WaitingCall::CalleeBusy, 900, {true, 0}},
        {WaitingCall::CalleeBusy, 5000, {true, 0}},
        {WaitingCall::CalleeBusy, 0xFFFFFFFFu, {true, 0}},
        {WaitingCall::CalleeRefused, 0, {true, 0}},
        {WaitingCall::MessageArrived, 0, {false, 0}},
        {WaitingCall::MessageArrived, 999, {false, 0}},
        {WaitingCall::MessageArrived, 1000, {true, 0}},
    };
    for (const Case& c : cases) {
        // The streamed kind and time name the failing row.
        EXPECT_EQ(AnswerWaitingCall(c.what, c.waitedMs), c.answer)
            << static_cast<int>(c.what) << " " << c.waitedMs;
    }
}

}  // namespace
}  // namespace hw
