/*
 * Request claims the busy flag before storing a tone; Take reads it on the sounder thread, and
 * Sounded frees the flag.
 */
#include "platform/tone_requests.h"

namespace hw {

bool ToneRequests::Request(Tone tone) {
    if (busy_.exchange(true)) {
        return false;
    }
    frequency_.store(tone.frequency);
    milliseconds_.store(tone.milliseconds);
    return true;
}

Tone ToneRequests::Take() const {
    return {frequency_.load(), milliseconds_.load()};
}

void ToneRequests::Sounded() {
    busy_.store(false);
}

}  // namespace hw
