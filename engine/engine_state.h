#pragma once
// The few process-wide values of the blocking engine.
#include <vector>

#include "platform/desktop.h"

namespace hw {

struct SavedPlacement {
    WindowHandle window = 0;
    WindowPlacement placement;
};

struct EngineState {
    bool blnAllowNext = false;       // Ctrl+A: let the next new browser window through
    bool blnBrowsersHidden = false;  // the boss key has hidden the browsers
    int hotKeyCount = 0;             // identifiers handed out so far
    std::vector<SavedPlacement> placements;
};

}  // namespace hw
