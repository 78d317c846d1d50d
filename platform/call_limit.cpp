#include "platform/call_limit.h"

namespace hw {

CallAnswer AnswerWaitingCall(WaitingCall what, unsigned waitedMs) {
    switch (what) {
        case WaitingCall::CalleeBusy:
            // A retry that would end at the limit or past it is not started.
            if (waitedMs < kCallLimitMs - kCallRetryMs) {
                return {false, kCallRetryMs};
            }
            return {true, 0};
        case WaitingCall::CalleeRefused:
            return {true, 0};
        case WaitingCall::MessageArrived:
            return {waitedMs >= kCallLimitMs, 0};
    }
    return {true, 0};
}

}  // namespace hw
