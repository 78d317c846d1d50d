#pragma once
// The tip of the day: a random tip, never the same twice in a row, and the box that says whether
// the next start shows the window again. One window a showing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "shell/skin.h"

namespace hw {

inline constexpr const char* kShowTipsKey = "Show Tips at Startup";

class frmTip : public skin::SkinnedForm {
  public:
    // app: the settings store's application title, where Ok stores the box's state.
    frmTip(ui::IUiHost& host, IRandom& random, const IClock& clock, ISettingsStore& settings,
           std::string app);

    // The position (1-based) of the tip on show; 0 before the first.
    std::int32_t CurrentTip() const { return lngCurrentTip; }

  protected:
    void Form_Load() override;
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) override;

  private:
    void ShowRandomTip();
    void ShowCurrentTip();
    void cmdOk_Click();

    IRandom& random_;
    const IClock& clock_;
    ISettingsStore& settings_;
    std::string app_;
    std::vector<std::string> colTips;
    std::int32_t lngCurrentTip = 0;
};

// Creates the tip window, shows it modally and returns once it has closed.
void ShowTipOfTheDay(ui::IUiHost& host, IRandom& random, const IClock& clock,
                     ISettingsStore& settings, const std::string& app);

}  // namespace hw
