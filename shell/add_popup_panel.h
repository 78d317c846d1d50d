#pragma once
// The "Add a popup" panel: lists the open browser windows, fills the five boxes from the one the
// user chooses, and adds the entry the chosen option builds to its list.
#include "engine/list_store.h"
#include "engine/program_state.h"
#include "platform/desktop.h"
#include "shell/match_options.h"
#include "shell/panel_area.h"
#include "shell/skin.h"

namespace hw {

class AddPopupPanel {
  public:
    // activeTextBox: the box whose text the next option click carries, shared with the Edit panel.
    AddPopupPanel(skin::SkinnedForm& form, ProgramState& state, ListStore& store,
                  const IDesktop& desktop, IPanelArea& panels, ui::Control*& activeTextBox);

    // Opens the panel afresh: a new browser list, empty boxes, the domain option chosen.
    void ShowAddPopupPanel();
    void ListOpenBrowsers();
    void lstPopupsList_Click();
    void ClearAddOptions();
    void chkAllowPopup_Click();
    void AddPopupToDatabase();

    // The main window's events this panel answers; true when handled.
    bool HandleEvent(ui::Control& control, ui::Event event);

  private:
    skin::SkinnedForm& form_;
    ProgramState& state_;
    ListStore& store_;
    const IDesktop& desktop_;
    IPanelArea& panels_;
    ui::Control*& active_;
    MatchOptionGroup options_;
};

}  // namespace hw
