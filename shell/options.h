#pragma once
// The Program Options panel: the thirteen options, their clicks, loading and storing them, and
// the start-with-Windows value.
#include <string>

#include "engine/main_view.h"
#include "engine/program_state.h"
#include "platform/registry.h"
#include "platform/settings.h"
#include "platform/sysinfo.h"
#include "shell/skin.h"

namespace hw {

// A stored truth value: true/false in any case, or a number (true unless 0); else the fallback.
bool ReadTruthWord(const std::string& text, bool fallback);

// The option image that holds an option's word on the main window.
const char* OptionImage(OptionWord option);

class OptionsPanel {
  public:
    OptionsPanel(ui::Form& form, ProgramState& state, ISettingsStore& settings, IRegistry& registry,
                 const ISystemInfo& system);

    void LoadOptions();
    void SaveOptions();
    void SetLoadOnStartup(bool enabled);
    // A click on one of the options' images; false when the event is no option's.
    bool HandleEvent(ui::Control& control, ui::Event event);
    void SoundOptionClick(ui::Control& clicked, ui::Control& other);
    void chkDynamicBlock_Click();

  private:
    ui::Form& form_;
    ProgramState& state_;
    ISettingsStore& settings_;
    IRegistry& registry_;
    const ISystemInfo& system_;
};

}  // namespace hw
