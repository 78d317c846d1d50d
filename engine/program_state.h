#pragma once
// What the program's features share: the filter lists, the engine's lists and flags, and the
// total of popups blocked. Plain data below the user interface; its owner hands it to each
// feature that uses it.
#include <optional>
#include <string>
#include <vector>

#include "engine/block_decision.h"
#include "engine/browser_windows.h"
#include "engine/engine_state.h"
#include "filterlists/filter_list.h"

namespace hw {

struct ProgramState {
    FilterList colURLFilter;
    FilterList colURLAllow;
    FilterList colTitleFilter;
    FilterList colTitleAllow;
    FilterList colAdultFilter;
    // Lists that exist only from start-up until the shut-down releases them. A poll tick that the
    // shut-down interrupted (inside a call into a browser) stops when it finds them gone.
    std::optional<std::vector<std::string>> colKnownWindows;
    std::optional<std::vector<std::string>> colKilledWindows;
    std::optional<std::vector<std::string>> colPendingLog;
    bool blnBlockingEnabled = false;
    bool blnExitRequested = false;
    // From start-up's hook to shut-down's unhook: hot keys and tray clicks are answered.
    bool hooked = false;
    long long lngPopsBlocked = 0;
    EngineState engine;
    WindowLists windowLists;
    // Built from the four decision lists when they change; see FilterMatchers::Invalidate.
    FilterMatchers matchers;
};

}  // namespace hw
