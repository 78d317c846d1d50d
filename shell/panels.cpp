/*
 * Builds the main window's tab row. Each of the five tab buttons gets a click that hides the
 * panels, fills that panel's lists, shows it and selects the first rows. Each also gets a press
 * guard that makes the tabs act as one group: a press records every tab's word, and a release off
 * the tab puts those words back. ShowProgramOptions sets the start-up look without any mouse
 * press.
 */
#include "shell/panels.h"

#include <array>

namespace hw {

namespace {

// The five tab buttons, in the order their words are recorded and restored; the edit panel has no
// tab.
constexpr std::array<const char*, 5> kTabs = {"cmdProgramOptions", "cmdAddPopup", "cmdURLList",
                                              "cmdTitleList", "cmdHistoryLog"};

// Selects the first item, scrolls it into view and gives the view the focus; an empty view is
// left alone.
void SelectFirstItem(ui::Control& view) {
    if (view.RowCount() <= 0) {
        return;
    }
    view.Select(-1);
    view.Select(0);
    view.EnsureVisible(0);
    view.SetFocus();
}

}  // namespace

MainPanels::MainPanels(skin::SkinnedForm& form, LogPanel& logPanel, ListPanels& listPanels,
                       AddPopupPanel& addPanel)
    : form_(form), logPanel_(logPanel), listPanels_(listPanels), addPanel_(addPanel) {
    // The tab already looks pressed: its guard pressed it on mouse down, and the release over it
    // left it so.
    BindTab("cmdProgramOptions", [this] {
        HideAllPanels();
        form_.Get("frmProgramOptions").SetVisible(true);
    });
    BindTab("cmdAddPopup", [this] { addPanel_.ShowAddPopupPanel(); });
    // The lists are filled before the panel shows, so selecting their first rows finds them
    // populated.
    BindTab("cmdTitleList", [this] {
        HideAllPanels();
        listPanels_.FillTitleLists();
        form_.Get("frmTitleList").SetVisible(true);
        SelectFirstItem(form_.Get("lvTitlesBlocked"));
        SelectFirstItem(form_.Get("lvTitlesAllowed"));
    });
    BindTab("cmdURLList", [this] {
        HideAllPanels();
        listPanels_.FillURLLists();
        form_.Get("frmURLList").SetVisible(true);
        SelectFirstItem(form_.Get("lvURLsBlocked"));
        SelectFirstItem(form_.Get("lvURLsAllowed"));
    });
    BindTab("cmdHistoryLog", [this] {
        HideAllPanels();
        logPanel_.LoadLogView();
        form_.Get("frmFilterLog").SetVisible(true);
        SelectFirstItem(form_.Get("lvHistoryLog"));
    });
}

void MainPanels::BindTab(const char* tab, skin::SkinnedForm::Action click) {
    skin::SkinnedForm::Guard guard;
    guard.press = [this, tab] {
        // Remember the tabs, so a press that ends without a click puts them back.
        tabsBeforePress_.clear();
        for (const char* t : kTabs) {
            tabsBeforePress_.push_back(form_.Get(t).Tag());
        }
        RaisePanelButtons();
        skin::PressButton(form_.Get(tab));
    };
    guard.release = [this, tab](const ui::EventArgs& args) {
        // Released over the tab, a click follows and the new look stands. A release with no
        // recorded press (the record is empty until the first press) has nothing to restore.
        // Example: with Title List down, pressing URL List and sliding off presses Title List
        // again and raises URL List.
        if (skin::ReleasedOver(form_.Get(tab), args) || tabsBeforePress_.size() != kTabs.size()) {
            return;
        }
        for (std::size_t i = 0; i < kTabs.size(); ++i) {
            ui::Control& t = form_.Get(kTabs[i]);
            skin::LowerWord(tabsBeforePress_[i]) == skin::kDown ? skin::PressButton(t)
                                                                : skin::RaiseButton(t);
        }
    };
    form_.BindButton(tab, std::move(click), std::move(guard));
}

void MainPanels::ShowProgramOptions() {
    HideAllPanels();
    form_.Get("frmProgramOptions").SetVisible(true);
    // No mouse press happens at start-up, so the tab is pressed here.
    skin::PressButton(form_.Get("cmdProgramOptions"));
}

void MainPanels::HideAllPanels() {
    for (const char* panel : {"frmProgramOptions", "frmAddPopup", "frmFilterLog", "frmTitleList",
                              "frmURLList", "frmEditPopup"}) {
        form_.Get(panel).SetVisible(false);
    }
}

void MainPanels::RaisePanelButtons() {
    for (const char* tab : kTabs) {
        skin::RaiseButton(form_.Get(tab));
    }
}

}  // namespace hw
