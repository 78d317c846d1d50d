#pragma once
// The windows a start of the main window with an empty settings store shows before the main
// window, answered as a user does: the tip of the day closed with Ok, its box left ticked.
// A fixture holds one, declared after its simulated platform.
#include "platform/sim/sim_platform.h"

namespace hw::test {

struct StartUpWindowsAnswered {
    explicit StartUpWindowsAnswered(sim::SimPlatform& sim) {
        sim.ui.OnModal("frmTip", [](ui::Form& tip) { sim::Click(tip, "cmdOk"); });
    }
};

}  // namespace hw::test
