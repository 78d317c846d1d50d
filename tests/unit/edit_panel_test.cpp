/*
 * Exercises the panel that edits one entry of the four filter lists: an opener fills one of five
 * option boxes, the user may change option, text and allow tick, and Save either replaces the
 * entry in its list or moves it to another. Form, list state, shown messages and simulated files
 * come from the fixture, and Open fills both list panels before double-clicking a row, so each
 * test sets the lists first. Tests check which box opens, where a saved entry sorts, which files
 * are rewritten and in what order, what is refused, and how a failed write is reported or undone.
 */
#include <gtest/gtest.h>

#include "tests/unit/list_panels_fixture.h"

namespace hw::test {
namespace {

using Texts = std::vector<std::string>;

// Indexed by OpenCase::box: 0 exact title, 1 custom title, 2 exact URL, 3 custom URL, 4 domain;
// kOptions lists the matching option buttons in the same order.
const char* const kBoxes[] = {"txtEditTitleExact", "txtEditTitleCustom", "txtEditURLExact",
                              "txtEditURLCustom", "txtEditDomain"};
const char* const kOptions[] = {"optEditTitleExact", "optEditTitleCustom", "optEditURLExact",
                                "optEditURLCustom", "optEditDomain"};

// URLAllow breaks out to the shared return, so every list id maps to exactly one view.
const char* ViewOf(FilterListId list) {
    switch (list) {
        case FilterListId::TitleFilter:
            return "lvTitlesBlocked";
        case FilterListId::TitleAllow:
            return "lvTitlesAllowed";
        case FilterListId::URLFilter:
            return "lvURLsBlocked";
        case FilterListId::URLAllow:
            break;
    }
    return "lvURLsAllowed";
}

class EditPanelTest : public ListPanelsTest {
  protected:
    // Fills both panels and double-clicks the entry at row in the list's view.
    void Open(FilterListId list, int row) {
        lists.FillTitleLists();
        lists.FillURLLists();
        Select(ViewOf(list), row);
        sim::DblClick(form, ViewOf(list));
    }
    // Clicks the allow check only when its state differs, so the tick ends at allow either way.
    void Tick(bool allow) {
        if (skin::IsOn(form["chkEditAllow"]) != allow) {
            sim::Click(form, "chkEditAllow");
        }
    }
    std::string Chosen() { return TrueOnes(kOptions); }
    Texts BoxTexts() { return TextsOfBoxes(kBoxes); }
    // Concatenates the names of visible panels, so a comparison with one name also proves every
    // other panel is hidden.
    std::string Shown() {
        std::string shown;
        for (const char* panel : {"frmProgramOptions", "frmAddPopup", "frmFilterLog",
                                  "frmTitleList", "frmURLList", "frmEditPopup"}) {
            if (form[panel].Visible()) {
                shown += panel;
            }
        }
        return shown;
    }
};

struct OpenCase {
    const char* opener;  // a button or caption; nullptr: a double-click on the view
    FilterListId list;
    FilterEntry entry;
    const char* option;
    // Index into kBoxes of the box expected to hold the text.
    int box;
    const char* text;
};

TEST_F(EditPanelTest, AnOpenerChoosesTheOptionByKindAndAddressAndRecordsTheContext) {
    // For URLs and titles alike, a ^ and $ pair opens the exact box with both marks dropped, while
    // one mark alone opens the custom box with the mark kept; a bare domain opens the domain box
    // and a path opens the custom URL box.
    const OpenCase cases[] = {
        {"cmdEditBlocked", FilterListId::URLFilter, "a.com/x", "optEditURLCustom", 3, "a.com/x"},
        {nullptr, FilterListId::URLFilter, "a.com", "optEditDomain", 4, "a.com"},
        {"labcmdEditAllowed", FilterListId::URLAllow, "^a.com$", "optEditURLExact", 2, "a.com"},
        // Stored with its mark, so saving it unchanged keeps what it matches.
        {nullptr, FilterListId::URLAllow, "^a.com/x", "optEditURLCustom", 3, "^a.com/x"},
        {"cmdEditAllowedTitle", FilterListId::TitleAllow, "^News$", "optEditTitleExact", 0, "News"},
        {"labcmdEditBlockedTitle", FilterListId::TitleFilter, "Win$", "optEditTitleCustom", 1,
         "Win$"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.entry);
        // Every list gets a first entry so the one under test sits at row 1 of its view.
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id) = {"first"};
        }
        ListOf(state, c.list).push_back(c.entry);
        // Every box starts with stale text and enabled, so the checks below show that opening
        // clears and disables all but the chosen one.
        for (const char* box : kBoxes) {
            form[box].SetText("old");
            form[box].SetEnabled(true);
        }
        // The list button is pressed first, and opening the panel must leave its Tag at up.
        skin::PressButton(form["cmdURLList"]);
        lists.FillTitleLists();
        lists.FillURLLists();
        Select(ViewOf(c.list), 1);
        // Focus starts on the view and must stay there after opening, while activeTextBox names
        // the chosen box.
        form[ViewOf(c.list)].SetFocus();
        if (c.opener != nullptr) {
            sim::Click(form, c.opener);
        } else {
            sim::DblClick(form, ViewOf(c.list));
        }

        const bool allow = IsAllowList(c.list);
        // Expected box texts: empty except the chosen box.
        Texts boxes(5, "");
        boxes[static_cast<std::size_t>(c.box)] = c.text;
        ui::Control& box = form[kBoxes[c.box]];
        EXPECT_EQ(Shown(), "frmEditPopup");
        EXPECT_EQ(form["cmdURLList"].Tag(), "up");
        EXPECT_EQ(Chosen(), c.option);
        EXPECT_EQ(BoxTexts(), boxes);
        for (const char* other : kBoxes) {
            EXPECT_EQ(form[other].Enabled(), &form[other] == &box) << other;
        }
        // The chosen box's whole text is selected.
        EXPECT_EQ(box.SelStart(), 0);
        EXPECT_EQ(box.SelLength(), static_cast<int>(std::string(c.text).size()));
        EXPECT_EQ(form.Focused(), &form[ViewOf(c.list)]);
        EXPECT_EQ(activeTextBox, &box);
        EXPECT_EQ(form["chkEditAllow"].Tag(), allow ? "true" : "false");
        const EditContext& context = edit.Context();
        // Row 1 is recorded as 2, so the index counts from 1.
        EXPECT_EQ(context.lngEditIndex, 2);
        EXPECT_EQ(context.strEditCollection, ListName(c.list));
        EXPECT_EQ(context.strEditKind,
                  c.list == FilterListId::TitleFilter || c.list == FilterListId::TitleAllow
                      ? "title"
                      : "url");
    }
}

// An allowed title opened first gives a context to compare against; the later opener on an empty
// view, a double-click with no row and a caption click with no row must all leave it and the boxes
// as they were.
TEST_F(EditPanelTest, WithoutASelectionNoOpenerDoesAnything) {
    state.colTitleAllow = {"^News$"};
    Open(FilterListId::TitleAllow, 0);
    const EditContext before = edit.Context();
    sim::Click(form, "cmdEditBlockedTitle");  // the blocked view is empty
    state.colURLFilter = {"a.com"};
    lists.FillURLLists();
    Select("lvURLsBlocked", -1);
    sim::DblClick(form, "lvURLsBlocked");
    sim::Click(form, "labcmdEditBlocked");
    EXPECT_EQ(edit.Context().strEditCollection, before.strEditCollection);
    EXPECT_EQ(BoxTexts(), (Texts{"News", "", "", "", ""}));
}

TEST_F(EditPanelTest, AnOptionClickMovesTheTextBeingEditedIntoItsBox) {
    state.colTitleFilter = {"Win"};
    Open(FilterListId::TitleFilter, 0);
    // Changing option carries the current text into the new box, disables the old one, focuses the
    // new one and selects its three characters.
    sim::Click(form, "optEditURLExact");
    EXPECT_EQ(BoxTexts(), (Texts{"", "", "Win", "", ""}));
    EXPECT_FALSE(form["txtEditTitleCustom"].Enabled());
    EXPECT_TRUE(form["txtEditURLExact"].Enabled());
    EXPECT_EQ(form.Focused(), &form["txtEditURLExact"]);
    EXPECT_EQ(form["txtEditURLExact"].SelLength(), 3);
}

struct PairCase {
    FilterListId source;
    FilterListId target;
    std::vector<std::string> files;  // rewritten, in order
};

TEST_F(EditPanelTest, EachSourceAndTargetPairReplacesOrMovesAndRewritesItsFiles) {
    using L = FilterListId;
    const std::string tf = "titlefilter.dat", ta = "titleallow.dat", uf = "urlfilter.dat",
                      ua = "urlallow.dat";
    // A move writes the receiving file first.
    const PairCase cases[] = {
        {L::TitleFilter, L::TitleFilter, {tf}},    {L::TitleFilter, L::TitleAllow, {ta, tf}},
        {L::TitleFilter, L::URLFilter, {uf, tf}},  {L::TitleFilter, L::URLAllow, {ua, tf}},
        {L::TitleAllow, L::TitleFilter, {tf, ta}}, {L::TitleAllow, L::TitleAllow, {ta}},
        {L::TitleAllow, L::URLFilter, {uf, ta}},   {L::TitleAllow, L::URLAllow, {ua, ta}},
        {L::URLFilter, L::TitleFilter, {tf, uf}},  {L::URLFilter, L::TitleAllow, {ta, uf}},
        {L::URLFilter, L::URLFilter, {uf}},        {L::URLFilter, L::URLAllow, {ua, uf}},
        {L::URLAllow, L::TitleFilter, {tf, ua}},   {L::URLAllow, L::TitleAllow, {ta, ua}},
        {L::URLAllow, L::URLFilter, {uf, ua}},     {L::URLAllow, L::URLAllow, {ua}},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(ListName(c.source)) + " to " + std::string(ListName(c.target)));
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id) = {"a.x", "z.x"};
        }
        // The source holds m.x at row 1; saving it as n.x must land between a.x and z.x, so both
        // the removal and the sorting are visible.
        ListOf(state, c.source) = {"a.x", "m.x", "z.x"};
        Open(c.source, 1);
        // The custom box of the target's kind is used so the text goes in unchanged.
        const bool title = c.target == L::TitleFilter || c.target == L::TitleAllow;
        const char* option = title ? "optEditTitleCustom" : "optEditURLCustom";
        sim::Click(form, option);
        sim::Type(form, title ? "txtEditTitleCustom" : "txtEditURLCustom", "n.x");
        Tick(IsAllowList(c.target));
        messages.clear();
        // Only files replaced by this Save are compared, so the count is taken just before it.
        const std::size_t writes = sim.files.Replaced().size();

        sim::Click(form, "cmdEditSave");

        if (c.source == c.target) {
            EXPECT_EQ(ListOf(state, c.target), (FilterList{"a.x", "n.x", "z.x"}));
        } else {
            EXPECT_EQ(ListOf(state, c.source), (FilterList{"a.x", "z.x"}));
            EXPECT_EQ(ListOf(state, c.target), (FilterList{"a.x", "n.x", "z.x"}));
        }
        std::vector<std::string> expected;
        for (const std::string& file : c.files) {
            expected.push_back(Path(file));
        }
        EXPECT_EQ(std::vector<std::string>(
                      sim.files.Replaced().begin() + static_cast<std::ptrdiff_t>(writes),
                      sim.files.Replaced().end()),
                  expected);
        // The target file on disk must match the list in memory.
        EXPECT_EQ(FileList(ListFileName(c.target)), ListOf(state, c.target));
        EXPECT_EQ(messages, Texts{IsAllowList(c.target) ? "Popup allowed entry has been updated"
                                                        : "Popup blocked entry has been updated"});
        const bool fromTitle = c.source == L::TitleFilter || c.source == L::TitleAllow;
        // After saving, the panel for the source's kind is shown and its view reloaded, and both
        // blocked counts follow the lists.
        EXPECT_EQ(Shown(), fromTitle ? "frmTitleList" : "frmURLList");
        EXPECT_EQ(TextsOf(ViewOf(c.source)), ListOf(state, c.source));
        EXPECT_EQ(form["labStatsBlockedTitles"].Caption(),
                  std::to_string(state.colTitleFilter.size()));
        EXPECT_EQ(form["labStatsBlockedURLs"].Caption(), std::to_string(state.colURLFilter.size()));
    }
}

TEST_F(EditPanelTest, AReplacementKeepsTheEditedEntrysSideOfAnEqualNeighbour) {
    // An entry that differs from a neighbour only by case sorts on the side its old text was on: c
    // saved as bX goes after Bx, and a saved as BX goes before it.
    state.colTitleFilter = {"a", "Bx", "c"};
    Open(FilterListId::TitleFilter, 2);
    sim::Type(form, "txtEditTitleCustom", "bX");
    sim::Click(form, "cmdEditSave");
    EXPECT_EQ(state.colTitleFilter, (FilterList{"a", "Bx", "bX"}));

    Open(FilterListId::TitleFilter, 0);
    sim::Type(form, "txtEditTitleCustom", "BX");
    sim::Click(form, "cmdEditSave");
    EXPECT_EQ(state.colTitleFilter, (FilterList{"BX", "Bx", "bX"}));

    // A one-entry list is replaced in memory and on disk even when only the case changes.
    state.colURLAllow = {"solo.org"};
    Open(FilterListId::URLAllow, 0);
    sim::Type(form, "txtEditDomain", "SOLO.org");
    sim::Click(form, "cmdEditSave");
    EXPECT_EQ(state.colURLAllow, FilterList{"SOLO.org"});
    EXPECT_EQ(FileList("urlallow.dat"), FilterList{"SOLO.org"});
}

TEST_F(EditPanelTest, AnEntryResortedMeanwhileIsFoundByItsTextAndAGoneOneIsNotReplaced) {
    state.colURLFilter = {"a.com", "b.com"};
    // Row 1 is b.com when the panel opens; the added 0.com moves it to row 2 before Save.
    Open(FilterListId::URLFilter, 1);
    // Ctrl+B adds a domain that sorts first while the panel is open.
    state.colURLFilter.push_back("0.com");
    store.ReorganiseCollection(state.colURLFilter);
    sim::Type(form, "txtEditDomain", "c.com");
    sim::Click(form, "cmdEditSave");
    // b.com was found by its text and replaced, not the entry now at row 1.
    EXPECT_EQ(state.colURLFilter, (FilterList{"0.com", "a.com", "c.com"}));

    // Row 2 is now c.com; removing it before Save makes the save do nothing but show a message,
    // with no write and the panel left open.
    Open(FilterListId::URLFilter, 2);
    state.colURLFilter.pop_back();
    messages.clear();
    const std::size_t writes = sim.files.Replaced().size();
    sim::Type(form, "txtEditDomain", "d.com");
    sim::Click(form, "cmdEditSave");
    EXPECT_EQ(messages, Texts{"This entry is no longer on its list"});
    EXPECT_EQ(state.colURLFilter, (FilterList{"0.com", "a.com"}));
    EXPECT_EQ(sim.files.Replaced().size(), writes);
    EXPECT_EQ(Shown(), "frmEditPopup");
}

struct RefusedCase {
    FilterListId list;
    FilterEntry entry;
    const char* option;  // nullptr: the option the entry opens under
    bool allow;
    const char* text;  // nullptr: the text as opened
    const char* message;
};

// Blank texts, where spaces count as blank, are refused with a message worded by kind and tick;
// saving an unchanged entry counts as a duplicate of itself; a move into a list that holds the
// text is refused with that list's message; and a pipe is rejected.
TEST_F(EditPanelTest, ABlankDuplicateOrUnstorableTextChangesNothing) {
    const RefusedCase cases[] = {
        {FilterListId::TitleFilter, "x", nullptr, false, "   ", "Please enter a title to block"},
        {FilterListId::TitleFilter, "x", nullptr, true, "", "Please enter a title to allow"},
        {FilterListId::URLAllow, "a/b", "optEditURLExact", true, " ",
         "Please enter an URL to allow"},
        {FilterListId::URLFilter, "a.com", nullptr, false, "", "Please enter a domain to block"},
        {FilterListId::TitleFilter, "news", nullptr, false, nullptr, "Popup already in block list"},
        {FilterListId::URLAllow, "^a.com$", nullptr, true, nullptr, "Popup already in allow list"},
        {FilterListId::URLAllow, "^a.com/x", nullptr, true, nullptr, "Popup already in allow list"},
        // Another list already holding the entry refuses the move.
        {FilterListId::TitleAllow, "news", nullptr, false, nullptr, "Popup already in block list"},
        {FilterListId::URLFilter, "a.com", nullptr, false, "a|b",
         "A filter entry cannot hold \"|\" or a double quote"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.entry + " " + (c.text != nullptr ? c.text : "unchanged"));
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id).clear();
        }
        // news sits in the blocked titles unless the case replaces that list, so the move case
        // meets a duplicate.
        state.colTitleFilter = {"news"};
        ListOf(state, c.list) = {c.entry};
        Open(c.list, 0);
        if (c.option != nullptr) {
            sim::Click(form, c.option);
        }
        if (c.text != nullptr) {
            sim::Type(form, activeTextBox->Name(), c.text);
        }
        Tick(c.allow);
        // Box texts are captured after typing so the refusal is shown to leave them as typed.
        const Texts boxes = BoxTexts();
        messages.clear();
        sim::Click(form, "labcmdEditSave");
        EXPECT_EQ(messages, Texts{c.message});
        EXPECT_EQ(ListOf(state, c.list), FilterList{c.entry});
        EXPECT_EQ(BoxTexts(), boxes);
        EXPECT_EQ(Shown(), "frmEditPopup");
    }
    // Across all cases not one file was written.
    EXPECT_TRUE(sim.files.Replaced().empty());
}

struct UnsavedCase {
    bool allow;  // the tick at Save
    const char* text;
    const char* unwritable;
    FilterList titleFilter;  // in memory afterwards
    FilterList titleAllow;
    Texts written;  // in order
    FilterList titleFilterFile;
    FilterList titleAllowFile;
};

TEST_F(EditPanelTest, AFailedWriteIsReportedInPlaceOfTheUpdateAndNeverLosesTheEntry) {
    const UnsavedCase cases[] = {
        // A move whose left file fails: the entry stands in both files.
        {false, "Win", "titleallow.dat", {"Win"}, {}, {"titlefilter.dat"}, {"Win"}, {"Win"}},
        // A replacement in place.
        {true, "Won", "titleallow.dat", {}, {"Won"}, {}, {}, {"Win"}},
    };
    for (const UnsavedCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.unwritable);
        // A fresh file system per case, with titleallow.dat holding Win as one quoted CRLF line
        // and the named file refusing writes.
        sim.files = SimFileSystem();
        sim.files.Put(Path("titleallow.dat"), "\"Win\"\r\n");
        sim.files.SetUnwritable(Path(c.unwritable), true);
        state.colTitleFilter.clear();
        state.colTitleAllow = {"Win"};
        Open(FilterListId::TitleAllow, 0);
        sim::Type(form, "txtEditTitleCustom", c.text);
        Tick(c.allow);
        messages.clear();

        sim::Click(form, "cmdEditSave");

        // The failure message names the file and takes the place of the usual updated message.
        EXPECT_EQ(messages,
                  Texts{"The list could not be saved to \"" + std::string(c.unwritable) + "\""});
        EXPECT_EQ(state.colTitleFilter, c.titleFilter);
        EXPECT_EQ(state.colTitleAllow, c.titleAllow);
        // In the move, titlefilter.dat is written before titleallow.dat fails, so memory drops Win
        // from the allow list while both files still hold it; in the replacement nothing is
        // written and the file keeps Win.
        EXPECT_EQ(Rewritten(), c.written);
        EXPECT_EQ(FileList("titlefilter.dat"), c.titleFilterFile);
        EXPECT_EQ(FileList("titleallow.dat"), c.titleAllowFile);
        // The save goes on as usual after the message.
        EXPECT_EQ(Shown(), "frmTitleList");
        EXPECT_EQ(TextsOf("lvTitlesAllowed"), c.titleAllow);
        EXPECT_EQ(form["labStatsBlockedTitles"].Caption(), std::to_string(c.titleFilter.size()));
    }
}

struct UndoneMoveCase {
    const char* option;  // nullptr: the option the entry opened under
    const char* text;
    bool allow;
    FilterListId target;
};

// An edit that also moves the entry is undone whole when the receiving file refuses: the entry
// as it was, in its own place, so a later write of its list keeps it.
TEST_F(EditPanelTest, AMoveWhoseReceivingFileIsRefusedPutsTheOriginalEntryBack) {
    // Two cases move Win into the blocked titles, one unchanged and one renamed; the third moves
    // it to the allowed URLs through the custom URL option.
    const UndoneMoveCase cases[] = {
        {nullptr, "Win", false, FilterListId::TitleFilter},
        {nullptr, "Won", false, FilterListId::TitleFilter},
        {"optEditURLCustom", "win.example", true, FilterListId::URLAllow},
    };
    for (const UndoneMoveCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " to " + std::string(ListName(c.target)));
        sim.files = SimFileSystem();
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id) = {"z"};
        }
        state.colTitleAllow = {"Alpha", "Win", "Zed"};
        // Only the receiving file refuses writes.
        sim.files.SetUnwritable(Path(ListFileName(c.target)), true);
        // Counts are shown first so the checks below prove the undone move leaves them at 1.
        ShowBlockedCounts(form, state);
        Open(FilterListId::TitleAllow, 1);
        if (c.option != nullptr) {
            sim::Click(form, c.option);
        }
        sim::Type(form, activeTextBox->Name(), c.text);
        Tick(c.allow);
        messages.clear();

        sim::Click(form, "cmdEditSave");

        EXPECT_EQ(messages, Texts{ListNotSavedMessage(ListFileName(c.target))});
        // The source list is back in its order with Win at row 1, the target still holds only z,
        // and nothing was written.
        EXPECT_EQ(state.colTitleAllow, (FilterList{"Alpha", "Win", "Zed"}));
        EXPECT_EQ(ListOf(state, c.target), FilterList{"z"});
        EXPECT_TRUE(sim.files.Replaced().empty());
        EXPECT_EQ(Shown(), "frmTitleList");
        EXPECT_EQ(TextsOf("lvTitlesAllowed"), (Texts{"Alpha", "Win", "Zed"}));
        EXPECT_EQ(TextsOf(ViewOf(c.target)), Texts{"z"});
        EXPECT_EQ(form["labStatsBlockedTitles"].Caption(), "1");
        EXPECT_EQ(form["labStatsBlockedURLs"].Caption(), "1");

        // Deleting Alpha rewrites titleallow.dat, and Win in that file shows the entry was really
        // restored.
        Select("lvTitlesAllowed", 0);
        sim::Click(form, "cmdDeleteAllowedTitle");
        EXPECT_EQ(FileList("titleallow.dat"), (FilterList{"Win", "Zed"}));
    }
}

}  // namespace
}  // namespace hw::test
