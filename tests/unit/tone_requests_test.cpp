#include "platform/tone_requests.h"

#include <gtest/gtest.h>

namespace hw {
namespace {

TEST(ToneRequestsTest, ABurstOfRequestsIsOneToneAndTheNextBurstAnother) {
    ToneRequests requests;
    EXPECT_TRUE(requests.Request({800, 200}));
    // Ten windows closed in one tick: the rest join the tone that waits.
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(requests.Request({800, 200}));
    }
    const Tone tone = requests.Take();
    EXPECT_EQ(tone.frequency, 800u);
    EXPECT_EQ(tone.milliseconds, 200u);
    // Still sounding: joined as well.
    EXPECT_FALSE(requests.Request({440, 100}));
    EXPECT_EQ(requests.Take().frequency, 800u);

    requests.Sounded();
    EXPECT_TRUE(requests.Request({440, 100}));
    EXPECT_EQ(requests.Take().frequency, 440u);
    EXPECT_EQ(requests.Take().milliseconds, 100u);
}

}  // namespace
}  // namespace hw
