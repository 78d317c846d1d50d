#pragma once
// The Edit popup panel: opens on the entry selected in one of the four list views and saves it
// back, changed, into its own list or into another.
#include <cstdint>
#include <string>

#include "engine/list_store.h"
#include "engine/program_state.h"
#include "shell/list_panels.h"
#include "shell/match_options.h"
#include "shell/panel_area.h"
#include "shell/skin.h"

namespace hw {

// What the latest opening recorded for the save.
struct EditContext {
    std::int32_t lngEditIndex = 0;  // 1-based position in the source list
    std::string strEditCollection;  // "colTitleFilter", "colTitleAllow", "colURLFilter", ...
    std::string strEditKind;        // "title" or "url": the panel shown after the save
    // The entry as it was opened: a list re-sorted meanwhile (Ctrl+B) moves it.
    FilterEntry entry;
};

// The 1-based position of the edited entry: its recorded position while that still holds it,
// else the first entry equal to it; 0 when the list no longer holds it.
int LocateEditedEntry(const FilterList& list, std::int32_t index, const FilterEntry& entry);

class EditPanel {
  public:
    EditPanel(skin::SkinnedForm& form, ProgramState& state, ListStore& store, IPanelArea& panels,
              ListPanels& lists, ui::Control*& activeTextBox);

    // Each opens the panel on its view's selected entry; without a selection nothing happens.
    void EditAllowedTitle();
    void EditBlockedTitle();
    void EditAllowedURL();
    void EditBlockedURL();
    void ClearEditOptions();
    void ClearEditBoxes();
    void chkEditAllow_Click();
    void SaveEditedEntry();

    const EditContext& Context() const { return context_; }

    // The main window's events this panel answers (its clicks and the list views'
    // double-clicks); true when handled.
    bool HandleEvent(ui::Control& control, ui::Event event);

  private:
    struct Opener {
        const char* view;
        FilterListId list;
        bool title;
    };
    void Open(const Opener& opener);

    skin::SkinnedForm& form_;
    ProgramState& state_;
    ListStore& store_;
    IPanelArea& panels_;
    ListPanels& lists_;
    ui::Control*& active_;
    MatchOptionGroup options_;
    EditContext context_;
};

}  // namespace hw
