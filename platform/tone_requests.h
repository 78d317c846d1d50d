#pragma once
// The tones asked of one sounder thread. Windows' Beep holds its caller for the whole tone, so
// the tone is sounded elsewhere; a request made while a tone waits or sounds joins that tone, as a
// wave file asked for while another plays is not started: a burst of blocks is one short tone,
// not a drone, and costs the caller nothing.
#include <atomic>

namespace hw {

struct Tone {
    unsigned frequency = 0;
    unsigned milliseconds = 0;
};

class ToneRequests {
  public:
    // True when the sounder must be woken for this tone; false when it joins the one under way.
    bool Request(Tone tone);
    // On the sounder's thread, once woken: the tone to sound.
    Tone Take() const;
    // On the sounder's thread: the tone has ended, so the next request is a tone of its own.
    void Sounded();

  private:
    std::atomic<bool> busy_{false};
    std::atomic<unsigned> frequency_{0};
    std::atomic<unsigned> milliseconds_{0};
};

}  // namespace hw
