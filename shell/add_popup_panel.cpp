/*
 * Runs the "Add a popup" panel inside the main window. It reads the open browser windows into two
 * list boxes that stay paired by index, one for titles and one for addresses. It copies the chosen
 * window's title, address and domain into the match option group's five boxes. It then saves the
 * entry that the chosen option builds to the list picked by that option and the allow box. The
 * active text box pointer is shared with the Edit panel by reference, so both panels steer what
 * the next option click carries. ShowAddPopupPanel resets everything and runs again after every
 * save attempt.
 */
#include "shell/add_popup_panel.h"

#include "engine/block_decision.h"
#include "engine/browser_windows.h"
#include "shell/dialogs.h"
#include "shell/list_panels.h"

namespace hw {

namespace {

// Each option's image and text box names, handed with the form to the match option group.
constexpr std::array<MatchOptionGroup::Names, 5> kAddOptions = {{
    {"optTitleExact", "txtTitle"},
    {"optTitleCustom", "txtTitleCustom"},
    {"optURLExact", "txtURL"},
    {"optURLCustom", "txtURLCustom"},
    {"optDomain", "txtDomain"},
}};

}  // namespace

AddPopupPanel::AddPopupPanel(skin::SkinnedForm& form, ProgramState& state, ListStore& store,
                             const IDesktop& desktop, IPanelArea& panels,
                             ui::Control*& activeTextBox)
    : form_(form),
      state_(state),
      store_(store),
      desktop_(desktop),
      panels_(panels),
      active_(activeTextBox),
      options_(form, kAddOptions, activeTextBox) {
    // Only the save button is bound here; option, check box and list clicks reach the panel
    // through HandleEvent.
    form_.BindButton("cmdAddPopupToBlock", [this] { AddPopupToDatabase(); });
}

void AddPopupPanel::ShowAddPopupPanel() {
    // The browser list is rebuilt on each showing, so windows opened or closed since the last
    // showing are reflected.
    ListOpenBrowsers();
    panels_.HideAllPanels();
    form_["frmAddPopup"].SetVisible(true);
    // Every option is cleared and every box emptied, so no text from an earlier window or entry
    // survives into this showing.
    ClearAddOptions();
    for (MatchOption option : kMatchOptions) {
        options_.Box(option).SetText({});
    }
    // Domain is the default option, and its box becomes the shared active box.
    options_.Choose(MatchOption::Domain);
    active_ = &options_.Box(MatchOption::Domain);
}

void AddPopupPanel::ListOpenBrowsers() {
    ui::Control& titles = form_["lstPopupsList"];
    ui::Control& addresses = form_["lstPopupsListURLs"];
    titles.ClearItems();
    addresses.ClearItems();
    WindowLists& lists = state_.windowLists;
    // Refreshes lstPopupsView in the shared window lists; each entry yields a title piece and a
    // handle.
    ListBrowserWindows(desktop_, lists.lstPopupsView, desktop_.DesktopWindow());
    std::vector<std::string> titleItems;
    std::vector<std::string> addressItems;
    for (const std::string& entry : lists.lstPopupsView) {
        // Each entry adds exactly one title and one address. An unreadable address becomes empty
        // text rather than being skipped, so index i of both list boxes always describes the same
        // window.
        titleItems.push_back(TitleFromPiece(EntryTitle(entry)));
        // The entry's own handle, sign kept: the list pairs each title with its own window.
        addressItems.push_back(
            ReadBrowserAddress(desktop_, EntryHandle(entry), lists.lstSubPopupsView)
                .value_or(std::string()));
    }
    titles.SetItems(std::move(titleItems));
    addresses.SetItems(std::move(addressItems));
}

void AddPopupPanel::lstPopupsList_Click() {
    ui::Control& titles = form_["lstPopupsList"];
    ui::Control& addresses = form_["lstPopupsListURLs"];
    const int chosen = titles.Selected();
    // A click with nothing selected, or with an index past the list, changes nothing.
    if (chosen < 0 || chosen >= static_cast<int>(titles.Items().size())) {
        return;
    }
    const auto at = static_cast<std::size_t>(chosen);
    ui::Control& title = options_.Box(MatchOption::TitleExact);
    ui::Control& url = options_.Box(MatchOption::URLExact);
    ui::Control& domain = options_.Box(MatchOption::Domain);
    title.SetText(titles.Items()[at]);
    options_.Box(MatchOption::TitleCustom).SetText(title.Text());
    // The address list follows the title list's selection so the pair stays visibly matched.
    addresses.Select(chosen);
    // Guarded on its own: if the address list is shorter, the URL boxes get empty text.
    url.SetText(at < addresses.Items().size() ? addresses.Items()[at] : std::string());
    options_.Box(MatchOption::URLCustom).SetText(url.Text());
    // The custom boxes start as copies of the exact ones, and the domain is taken from the URL
    // just set.
    domain.SetText(ExtractDomain(url.Text()));
    ClearAddOptions();
    options_.Choose(MatchOption::Domain);
    // The domain text is selected so that typing replaces it at once.
    domain.SelectAllText();
    // The boxes now hold this window's texts; the next option click carries none of them over.
    active_ = nullptr;
}

void AddPopupPanel::ClearAddOptions() {
    options_.Clear();
}

void AddPopupPanel::chkAllowPopup_Click() {
    skin::ToggleCheck(form_["chkAllowPopup"]);
}

void AddPopupPanel::AddPopupToDatabase() {
    const bool allow = skin::IsOn(form_["chkAllowPopup"]);
    const std::optional<MatchOption> option = options_.Selected();
    const std::optional<FilterEntry> entry = options_.EntryToSave("add");
    // Nothing is saved when no option is chosen or the group builds no entry.
    if (!option || !entry) {
        return;
    }
    // TargetList maps the option and the allow flag to the list the entry goes to.
    const FilterListId target = TargetList(*option, allow);
    // A duplicate is reported and the panel reset; nothing is written.
    if (IsInCollection(ListOf(state_, target), *entry)) {
        ShowMessage(form_.Host(),
                    allow ? "Popup already in allow list" : "Popup already in blocking list");
        ShowAddPopupPanel();
        return;
    }
    // A false from AddEntry means the list file was not written, and the message names that file.
    if (store_.AddEntry(target, *entry)) {
        ShowMessage(form_.Host(),
                    allow ? "Popup added to allow list" : "Popup added to blocking list");
    } else {
        ShowMessage(form_.Host(), ListNotSavedMessage(ListFileName(target)));
    }
    // Reset after either outcome, so the next addition starts from a fresh browser list.
    ShowAddPopupPanel();
    // Counts are redrawn only after an addition to a block list.
    if (!allow) {
        ShowBlockedCounts(form_, state_);
    }
}

// Only clicks are answered, and the option group is asked first whether the control belongs to it.
bool AddPopupPanel::HandleEvent(ui::Control& control, ui::Event event) {
    if (event != ui::Event::Click) {
        return false;
    }
    if (const std::optional<MatchOption> option = options_.OptionOf(control)) {
        options_.Click(*option);
        return true;
    }
    if (control.Name() == "chkAllowPopup") {
        chkAllowPopup_Click();
        return true;
    }
    if (control.Name() == "lstPopupsList") {
        lstPopupsList_Click();
        return true;
    }
    return false;
}

}  // namespace hw
