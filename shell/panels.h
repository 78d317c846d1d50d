#pragma once
// The tab row and the six panels of the main window.
#include <string>
#include <vector>

#include "engine/program_state.h"
#include "shell/log_panel.h"
#include "shell/skin.h"

namespace hw {

class MainPanels {
  public:
    // form: the main window, with the five tab buttons and the six panels.
    MainPanels(skin::SkinnedForm& form, ProgramState& state, LogPanel& logPanel);

    void HideAllPanels();
    void RaisePanelButtons();
    // Start-up: Program Options in front, its tab pressed.
    void ShowProgramOptions();
    void ShowAddPopupPanel();
    void FillTitleLists();
    void FillURLLists();

  private:
    void BindTab(const char* tab, skin::SkinnedForm::Action click);

    skin::SkinnedForm& form_;
    ProgramState& state_;
    LogPanel& logPanel_;
    std::vector<std::string> tabsBeforePress_;
};

}  // namespace hw
