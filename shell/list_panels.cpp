/*
 * Runs the Title List and URL List panels from two static tables, kTitlePanel and kURLPanel. Each
 * table names a blocked and an allowed side, and each side has its list, list view and three
 * buttons. The public methods only pick a table and a side; Fill, Move and Delete do the work on
 * the lists held in ProgramState. Row i of a view is entry i of its list, so a selected row is
 * used directly as a list index. A move goes through ListStore::WriteMovedEntry, while a delete
 * erases from the in-memory list itself and then has the store write that list's file.
 */
#include "shell/list_panels.h"

#include <algorithm>

#include "shell/dialogs.h"

namespace hw {

// Row i is built from entry i, and Move and Delete rely on this when they turn a selected row into
// a list index.
std::vector<std::vector<std::string>> ListRows(const FilterList& list) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(list.size());
    for (const std::string& entry : list) {
        std::string text;
        for (char c : entry) {
            // Every '^' and '$' is dropped wherever it stands, so "^ad$" shows as "ad" and "a$b"
            // as "ab". The kind word in the second cell is still taken from the unstripped entry.
            if (c != '^' && c != '$') {
                text += c;
            }
        }
        rows.push_back({std::move(text), std::string(MatchKindWord(GetMatchKind(entry)))});
    }
    return rows;
}

// Deleting row 2 with 4 rows left gives min(2, 3) = 2, the row that moved up into its place.
// Deleting the last row, 4, with 4 left gives 3, the new last row. With 0 rows left the answer is
// -1.
int SelectionAfterDelete(int deleted, int remaining) {
    return remaining <= 0 ? -1 : std::min(deleted, remaining - 1);
}

void ShowBlockedCounts(ui::Form& form, const ProgramState& state) {
    form["labStatsBlockedTitles"].SetCaption(std::to_string(state.colTitleFilter.size()));
    form["labStatsBlockedURLs"].SetCaption(std::to_string(state.colURLFilter.size()));
}

// Buttons are in move, edit, delete order. Only the move and delete buttons are bound in the
// constructor below, while EnableSide turns all three on and off together.
const ListPanels::Panel ListPanels::kTitlePanel{
    {FilterListId::TitleFilter,
     "lvTitlesBlocked",
     {"cmdAllowTitle", "cmdEditBlockedTitle", "cmdDeleteBlockedTitle"}},
    {FilterListId::TitleAllow,
     "lvTitlesAllowed",
     {"cmdBlockTitle", "cmdEditAllowedTitle", "cmdDeleteAllowedTitle"}},
    true,
    "labStatsBlockedTitles"};

// captionsFollow is false here, so on this panel only a move enables or disables the caption
// labels.
const ListPanels::Panel ListPanels::kURLPanel{
    {FilterListId::URLFilter, "lvURLsBlocked", {"cmdAllow", "cmdEditBlocked", "cmdDeleteBlocked"}},
    {FilterListId::URLAllow, "lvURLsAllowed", {"cmdBlock", "cmdEditAllowed", "cmdDeleteAllowed"}},
    false,
    "labStatsBlockedURLs"};

ListPanels::ListPanels(skin::SkinnedForm& form, ProgramState& state, ListStore& store)
    : form_(form), state_(state), store_(store) {
    form_.BindButton("cmdAllowTitle", [this] { MoveTitleToAllowed(); });
    form_.BindButton("cmdBlockTitle", [this] { MoveTitleToBlocked(); });
    form_.BindButton("cmdDeleteBlockedTitle", [this] { DeleteBlockedTitle(); });
    form_.BindButton("cmdDeleteAllowedTitle", [this] { DeleteAllowedTitle(); });
    form_.BindButton("cmdAllow", [this] { MoveURLToAllowed(); });
    form_.BindButton("cmdBlock", [this] { MoveURLToBlocked(); });
    form_.BindButton("cmdDeleteBlocked", [this] { DeleteBlockedURL(); });
    form_.BindButton("cmdDeleteAllowed", [this] { DeleteAllowedURL(); });
}

void ListPanels::FillTitleLists() {
    Fill(kTitlePanel);
}

void ListPanels::FillURLLists() {
    Fill(kURLPanel);
}

void ListPanels::MoveTitleToAllowed() {
    Move(kTitlePanel, kTitlePanel.blocked, kTitlePanel.allowed);
}

void ListPanels::MoveTitleToBlocked() {
    Move(kTitlePanel, kTitlePanel.allowed, kTitlePanel.blocked);
}

void ListPanels::MoveURLToAllowed() {
    Move(kURLPanel, kURLPanel.blocked, kURLPanel.allowed);
}

void ListPanels::MoveURLToBlocked() {
    Move(kURLPanel, kURLPanel.allowed, kURLPanel.blocked);
}

void ListPanels::DeleteBlockedTitle() {
    Delete(kTitlePanel, kTitlePanel.blocked);
}

void ListPanels::DeleteAllowedTitle() {
    Delete(kTitlePanel, kTitlePanel.allowed);
}

void ListPanels::DeleteBlockedURL() {
    Delete(kURLPanel, kURLPanel.blocked);
}

void ListPanels::DeleteAllowedURL() {
    Delete(kURLPanel, kURLPanel.allowed);
}

// Row 0 is selected right after a fill, so a Move or Delete pressed next acts on the first entry.
void ListPanels::FillView(const Side& side) {
    ui::Control& view = form_[side.view];
    view.SetRows(ListRows(ListOf(state_, side.list)));
    if (view.RowCount() > 0) {
        view.Select(0);
    }
}

void ListPanels::Fill(const Panel& panel) {
    FillView(panel.blocked);
    FillView(panel.allowed);
    for (const Side* side : {&panel.blocked, &panel.allowed}) {
        EnableSide(*side, !ListOf(state_, side->list).empty(), panel.captionsFollow);
    }
}

void ListPanels::Move(const Panel& panel, const Side& from, const Side& to) {
    ui::Control& fromView = form_[from.view];
    // This refers to the live list in ProgramState, so the empty check further down sees the list
    // as WriteMovedEntry left it.
    const FilterList& source = ListOf(state_, from.list);
    const int i = fromView.Selected();
    // No selection (-1), or a row past the list's end, leaves everything unchanged.
    if (i < 0 || i >= static_cast<int>(source.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(i);
    const MoveOutcome moved = store_.WriteMovedEntry({from.list, {index}, to.list, source[index]});
    // An undone move leaves the views as they are.
    if (moved.at) {
        fromView.RemoveRow(i);
        Fill(panel);
        // The destination side now holds an entry, so its buttons and captions go on, on either
        // panel.
        EnableSide(to, true, true);
        if (source.empty()) {
            EnableSide(from, false, true);
        }
        ui::Control& toView = form_[to.view];
        // moved.at is the entry's position in the destination list, which is also its row after
        // the refill above.
        const int at = static_cast<int>(*moved.at);
        toView.Select(at);
        toView.EnsureVisible(at);
        ShowBlockedCount(panel);
    }
    // The not-saved message is shown whether or not the views changed.
    if (moved.unsaved) {
        ShowMessage(form_.Host(), ListNotSavedMessage(*moved.unsaved));
    }
}

void ListPanels::Delete(const Panel& panel, const Side& side) {
    ui::Control& view = form_[side.view];
    // This refers to the live list that the matchers work from, which is why they are invalidated
    // right after the erase.
    FilterList& list = ListOf(state_, side.list);
    const int i = view.Selected();
    if (i < 0 || i >= static_cast<int>(list.size())) {
        return;
    }
    list.erase(list.begin() + i);
    state_.matchers.Invalidate();
    view.RemoveRow(i);
    // The next entry takes the selection, so Delete pressed again works down the list.
    const int next = SelectionAfterDelete(i, view.RowCount());
    if (next >= 0) {
        view.Select(next);
        view.EnsureVisible(next);
    } else {
        EnableSide(side, false, panel.captionsFollow);
    }
    // The file is written only after the in-memory erase and the view update, so a failed write
    // still leaves the entry gone in memory, and only the message reports it.
    const bool saved = store_.WriteFilterList(side.list);
    // Allowed lists have no count label, so only a delete on the blocked side refreshes one.
    if (!IsAllowList(side.list)) {
        ShowBlockedCount(panel);
    }
    if (!saved) {
        ShowMessage(form_.Host(), ListNotSavedMessage(ListFileName(side.list)));
    }
}

// Each caption label is named "lab" plus its button's name, e.g. labcmdAllowTitle, and the layout
// places it on the button's own rectangle.
void ListPanels::EnableSide(const Side& side, bool enabled, bool withCaptions) {
    for (const char* button : side.buttons) {
        form_[button].SetEnabled(enabled);
        if (withCaptions) {
            form_[std::string("lab") + button].SetEnabled(enabled);
        }
    }
}

// This counts the blocked side only: labStatsBlockedTitles for the title panel,
// labStatsBlockedURLs for the URL panel.
void ListPanels::ShowBlockedCount(const Panel& panel) {
    form_[panel.countLabel].SetCaption(std::to_string(ListOf(state_, panel.blocked.list).size()));
}

}  // namespace hw
