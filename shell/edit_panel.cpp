/*
 * Runs the edit panel. A double click or edit button on one of the four list views opens the
 * selected entry in the match option group. Save then writes the edited entry back, either in
 * place on its own list or moved to another list. Open records an EditContext holding the 1-based
 * index, the list name, the title or url kind and the original entry. SaveEditedEntry uses it to
 * find the entry again even if the list has changed. The active text box pointer is shared with
 * the Add panel, and after a save the panel returns to the list views of the kind it came from.
 */
#include "shell/edit_panel.h"

#include <algorithm>

#include "shell/dialogs.h"

namespace hw {

namespace {

// Each option's image and text box names, handed with the form to the match option group.
constexpr std::array<MatchOptionGroup::Names, 5> kEditOptions = {{
    {"optEditTitleExact", "txtEditTitleExact"},
    {"optEditTitleCustom", "txtEditTitleCustom"},
    {"optEditURLExact", "txtEditURLExact"},
    {"optEditURLCustom", "txtEditURLCustom"},
    {"optEditDomain", "txtEditDomain"},
}};

// Stored in the context to choose which list panel to return to after a save.
constexpr const char* kTitleKind = "title";
constexpr const char* kURLKind = "url";

}  // namespace

// Returns a 1-based position, or 0 when the entry is gone. The remembered index is used only when
// the entry there is still equal; otherwise the first equal entry wins, e.g. index 3 with the
// entry now at 0-based 1 returns 2.
int LocateEditedEntry(const FilterList& list, std::int32_t index, const FilterEntry& entry) {
    if (index >= 1 && static_cast<std::size_t>(index) <= list.size() &&
        list[static_cast<std::size_t>(index) - 1] == entry) {
        return index;
    }
    const auto found = std::find(list.begin(), list.end(), entry);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin()) + 1;
}

EditPanel::EditPanel(skin::SkinnedForm& form, ProgramState& state, ListStore& store,
                     IPanelArea& panels, ListPanels& lists, ui::Control*& activeTextBox)
    : form_(form),
      state_(state),
      store_(store),
      panels_(panels),
      lists_(lists),
      active_(activeTextBox),
      options_(form, kEditOptions, activeTextBox) {
    form_.BindButton("cmdEditAllowedTitle", [this] { EditAllowedTitle(); });
    form_.BindButton("cmdEditBlockedTitle", [this] { EditBlockedTitle(); });
    form_.BindButton("cmdEditAllowed", [this] { EditAllowedURL(); });
    form_.BindButton("cmdEditBlocked", [this] { EditBlockedURL(); });
    form_.BindButton("cmdEditSave", [this] { SaveEditedEntry(); });
}

void EditPanel::EditAllowedTitle() {
    // The third field marks a title list, which decides the opening option and the kind stored in
    // the context.
    Open({"lvTitlesAllowed", FilterListId::TitleAllow, true});
}

void EditPanel::EditBlockedTitle() {
    Open({"lvTitlesBlocked", FilterListId::TitleFilter, true});
}

void EditPanel::EditAllowedURL() {
    Open({"lvURLsAllowed", FilterListId::URLAllow, false});
}

void EditPanel::EditBlockedURL() {
    Open({"lvURLsBlocked", FilterListId::URLFilter, false});
}

void EditPanel::Open(const Opener& opener) {
    // The view's selected row indexes the list directly, so the view must list the entries in the
    // list's order.
    const int selected = form_[opener.view].Selected();
    const FilterList& list = ListOf(state_, opener.list);
    // No selection, or a row past the list's end, opens nothing.
    if (selected < 0 || selected >= static_cast<int>(list.size())) {
        return;
    }
    // Copied, so that Save can find the original even after the list changes.
    const FilterEntry entry = list[static_cast<std::size_t>(selected)];
    panels_.HideAllPanels();
    panels_.RaisePanelButtons();
    form_["frmEditPopup"].SetVisible(true);
    ClearEditBoxes();
    // The allow box starts matching the kind of list the entry came from.
    skin::SetCheck(form_["chkEditAllow"], IsAllowList(opener.list));
    ClearEditOptions();
    const MatchOption option = EditOpenOption(opener.title, entry);
    skin::SetOption(options_.Image(option), true);
    ui::Control& box = options_.Box(option);
    box.SetText(EditOpenText(entry));
    box.SelectAllText();
    // This box becomes the shared active box, so the next option click carries its text.
    active_ = &box;
    box.SetEnabled(true);
    // The index is stored 1-based, as LocateEditedEntry expects.
    context_ = EditContext{selected + 1, std::string(ListName(opener.list)),
                           opener.title ? kTitleKind : kURLKind, entry};
}

void EditPanel::ClearEditOptions() {
    options_.Clear();
}

void EditPanel::ClearEditBoxes() {
    for (MatchOption option : kMatchOptions) {
        options_.Box(option).SetText({});
    }
}

void EditPanel::chkEditAllow_Click() {
    skin::ToggleCheck(form_["chkEditAllow"]);
}

void EditPanel::SaveEditedEntry() {
    const bool allow = skin::IsOn(form_["chkEditAllow"]);
    const std::optional<MatchOption> option = options_.Selected();
    const std::optional<FilterListId> source = ListByName(context_.strEditCollection);
    // Nothing happens when no option is chosen or the stored list name no longer names a list.
    if (!option || !source) {
        return;
    }
    // The group gets "allow" or "block" from the allow box; if no entry is built, nothing is
    // saved.
    const std::optional<FilterEntry> built = options_.EntryToSave(allow ? "allow" : "block");
    if (!built) {
        return;
    }
    const FilterEntry& entry = *built;
    const FilterListId target = TargetList(*option, allow);
    FilterList& from = ListOf(state_, *source);
    FilterList& to = ListOf(state_, target);
    // Looked up again, since the list may have been sorted or changed since Open.
    const int at = LocateEditedEntry(from, context_.lngEditIndex, context_.entry);
    if (at == 0) {
        ShowMessage(form_.Host(), "This entry is no longer on its list");
        return;
    }
    // A target list that already holds the entry stops the save with a message, and nothing is
    // written.
    if (IsInCollection(to, entry)) {
        ShowMessage(form_.Host(),
                    allow ? "Popup already in allow list" : "Popup already in block list");
        return;
    }
    std::optional<std::string> unsaved;
    if (*source == target) {
        // In the edited entry's place, so the stable sort keeps it on its side of equal keys.
        from[static_cast<std::size_t>(at) - 1] = entry;
        // Reordered after the replace, then written; a failed write still leaves the change in
        // memory.
        store_.ReorganiseCollection(from);
        if (!store_.WriteFilterList(target)) {
            unsaved = ListFileName(target);
        }
    } else {
        // A move between lists takes the one found position from the source and puts the entry on
        // the target in a single call.
        unsaved =
            store_.WriteMovedEntry({*source, {static_cast<std::size_t>(at) - 1}, target, entry})
                .unsaved;
    }
    if (unsaved) {
        ShowMessage(form_.Host(), ListNotSavedMessage(*unsaved));
    } else {
        ShowMessage(form_.Host(), allow ? "Popup allowed entry has been updated"
                                        : "Popup blocked entry has been updated");
    }
    // Counts are redrawn after every save that got this far, saved or not.
    ShowBlockedCounts(form_, state_);
    // Returns to the list panel of the kind that was opened, refilled so it shows the change.
    if (context_.strEditKind == kURLKind) {
        panels_.HideAllPanels();
        lists_.FillURLLists();
        form_["frmURLList"].SetVisible(true);
    } else if (context_.strEditKind == kTitleKind) {
        panels_.HideAllPanels();
        lists_.FillTitleLists();
        form_["frmTitleList"].SetVisible(true);
    }
}

bool EditPanel::HandleEvent(ui::Control& control, ui::Event event) {
    const std::string& name = control.Name();
    // Double clicks on the four views open the editor; clicks go to the option group first, then
    // to the allow box.
    if (event == ui::Event::DblClick) {
        if (name == "lvTitlesAllowed") {
            EditAllowedTitle();
        } else if (name == "lvTitlesBlocked") {
            EditBlockedTitle();
        } else if (name == "lvURLsAllowed") {
            EditAllowedURL();
        } else if (name == "lvURLsBlocked") {
            EditBlockedURL();
        } else {
            return false;
        }
        return true;
    }
    if (event != ui::Event::Click) {
        return false;
    }
    if (const std::optional<MatchOption> option = options_.OptionOf(control)) {
        options_.Click(*option);
        return true;
    }
    if (name == "chkEditAllow") {
        chkEditAllow_Click();
        return true;
    }
    return false;
}

}  // namespace hw
