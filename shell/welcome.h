#pragma once
// The first-run wizard: three pages of the options that matter most, written to the settings
// store when the user presses Next on the last page; Cancel writes nothing. One wizard a showing.
#include <cstdint>
#include <string>

#include "platform/settings.h"
#include "shell/skin.h"

namespace hw {

class frmWelcome : public skin::SkinnedForm {
  public:
    // app: the application title the settings are stored under.
    frmWelcome(ui::IUiHost& host, ISettingsStore& settings, std::string app);

  protected:
    void Form_Load() override;
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) override;

  private:
    void NextStep();
    void ShowStep();
    void SaveWizardSettings();
    // The beep/wave pair: a click always leaves exactly one of the two selected.
    void SoundOptionClick(ui::Control& clicked, ui::Control& other);
    void Close();

    ISettingsStore& settings_;
    std::string app_;
    std::int16_t intStep = 0;
};

}  // namespace hw
