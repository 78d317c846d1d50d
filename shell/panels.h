#pragma once
// The tab row and the six panels of the main window.
#include <string>
#include <vector>

#include "shell/add_popup_panel.h"
#include "shell/list_panels.h"
#include "shell/log_panel.h"
#include "shell/panel_area.h"
#include "shell/skin.h"

namespace hw {

class MainPanels : public IPanelArea {
  public:
    // form: the main window, with the five tab buttons and the six panels.
    MainPanels(skin::SkinnedForm& form, LogPanel& logPanel, ListPanels& listPanels,
               AddPopupPanel& addPanel);

    void HideAllPanels() override;
    void RaisePanelButtons() override;
    // Start-up: Program Options in front, its tab pressed.
    void ShowProgramOptions();

  private:
    void BindTab(const char* tab, skin::SkinnedForm::Action click);

    skin::SkinnedForm& form_;
    LogPanel& logPanel_;
    ListPanels& listPanels_;
    AddPopupPanel& addPanel_;
    std::vector<std::string> tabsBeforePress_;
};

}  // namespace hw
