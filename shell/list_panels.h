#pragma once
// The Title List and URL List panels: each shows a blocked and an allowed list side by side, and
// moves an entry between them or deletes it.
#include <array>
#include <string>
#include <vector>

#include "engine/list_store.h"
#include "engine/program_state.h"
#include "shell/match_options.h"
#include "shell/skin.h"

namespace hw {

// A list view's rows for a list: entry i as row i, its text without any "^" or "$", then its
// match-kind word.
std::vector<std::vector<std::string>> ListRows(const FilterList& list);
// The row a view selects after row deleted went and remaining rows are left; -1 for none.
int SelectionAfterDelete(int deleted, int remaining);
// The two statistics labels: the entries of the blocked title and URL lists.
void ShowBlockedCounts(ui::Form& form, const ProgramState& state);

class ListPanels {
  public:
    ListPanels(skin::SkinnedForm& form, ProgramState& state, ListStore& store);

    // Refill both views of the panel from the lists and enable each side's buttons while its
    // list has entries; each view that has rows selects its first.
    void FillTitleLists();
    void FillURLLists();

    void MoveTitleToAllowed();
    void MoveTitleToBlocked();
    void MoveURLToAllowed();
    void MoveURLToBlocked();
    void DeleteBlockedTitle();
    void DeleteAllowedTitle();
    void DeleteBlockedURL();
    void DeleteAllowedURL();

  private:
    struct Side {
        FilterListId list;
        const char* view;
        std::array<const char*, 3> buttons;  // move, edit, delete
    };
    struct Panel {
        Side blocked;
        Side allowed;
        // On the Title List panel a fill and a delete enable and disable the caption labels with
        // their buttons; on the URL List panel only a move does.
        bool captionsFollow;
        const char* countLabel;
    };
    static const Panel kTitlePanel;
    static const Panel kURLPanel;

    void Fill(const Panel& panel);
    void FillView(const Side& side);
    void Move(const Panel& panel, const Side& from, const Side& to);
    void Delete(const Panel& panel, const Side& side);
    void EnableSide(const Side& side, bool enabled, bool withCaptions);
    void ShowBlockedCount(const Panel& panel);

    skin::SkinnedForm& form_;
    ProgramState& state_;
    ListStore& store_;
};

}  // namespace hw
