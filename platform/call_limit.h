#pragma once
// The rule of the message filter that bounds calls into other programs (ComCallLimit on Win32),
// kept apart from COM so a test can reach it.

namespace hw {

// A call into another program that has not answered after this long is cancelled.
inline constexpr unsigned kCallLimitMs = 1000;
// A busy callee is asked again after this long.
inline constexpr unsigned kCallRetryMs = 100;

// What COM asks the filter about a call that waits: the callee is busy and would take the call
// later, the callee refused it, or a message arrived for the caller meanwhile.
enum class WaitingCall { CalleeBusy, CalleeRefused, MessageArrived };

// The filter's answer: cancel the call, or go on (a busy callee is asked again after retryMs).
struct CallAnswer {
    bool cancel = false;
    unsigned retryMs = 0;
    bool operator==(const CallAnswer&) const = default;
};

// waitedMs: how long the call has waited so far.
CallAnswer AnswerWaitingCall(WaitingCall what, unsigned waitedMs);

}  // namespace hw
