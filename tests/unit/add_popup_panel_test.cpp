/*
 * Tests the add-popup panel through the list-panels fixture. Each test builds browser windows on
 * the simulated desktop, then drives the form with simulated clicks, typing and list selections.
 * It checks the visible result: list items, box texts, the chosen option, the enabled box, focus,
 * and the messages shown. Saving tests also check the filter lists in state, the files they are
 * written to, the statistics labels and the poll flag, so a save is followed from the click to
 * disk.
 */
#include <gtest/gtest.h>

#include "tests/unit/list_panels_fixture.h"

namespace hw::test {
namespace {

using Texts = std::vector<std::string>;

// Boxes and options are in matching order: the option at each index enables the box at the same
// index, for example optDomain with txtDomain and optTitleCustom with txtTitleCustom, as
// EnabledBoxes expectations show.
const char* const kBoxes[] = {"txtTitle", "txtTitleCustom", "txtURL", "txtURLCustom", "txtDomain"};
const char* const kOptions[] = {"optTitleExact", "optTitleCustom", "optURLExact", "optURLCustom",
                                "optDomain"};

// Adds helpers for making browser windows and for reading the panel's five boxes and options as
// single values that one expectation can compare.
class AddPopupPanelTest : public ListPanelsTest {
  protected:
    // The address, when given, becomes an Edit child carrying that text; without it the window has
    // no such child. A handle of 0 is passed through as given.
    WindowHandle Browser(const std::string& title, const std::optional<std::string>& address,
                         WindowHandle handle = 0) {
        SimWindowSpec spec;
        spec.title = title;
        spec.handle = handle;
        const WindowHandle window = sim.desktop.Create(spec);
        if (address) {
            sim.desktop.AddChild(window, "Edit", *address);
        }
        return window;
    }
    // The selected option's name, and the names of the enabled boxes.
    std::string Chosen() { return TrueOnes(kOptions); }
    // Names are concatenated without a separator, so an expected value such as "txtDomain" means
    // that box alone is enabled and every other box is disabled.
    std::string EnabledBoxes() {
        std::string enabled;
        for (const char* box : kBoxes) {
            if (form[box].Enabled()) {
                enabled += box;
            }
        }
        return enabled;
    }
    Texts BoxTexts() { return TextsOfBoxes(kBoxes); }
    // True when the selection starts at 0 and spans the whole text; an empty box with an empty
    // selection also passes.
    bool WhollySelected(const char* box) {
        return form[box].SelStart() == 0 &&
               form[box].SelLength() == static_cast<int>(form[box].Text().size());
    }
    // Opens the panel, chooses the option and types the text into its box.
    void Enter(const char* option, const std::string& text) {
        // Opening the panel first resets it, so each Enter starts from the same state; the option
        // click moves focus to that option's box, and typing goes to whatever is focused.
        add.ShowAddPopupPanel();
        sim::Click(form, option);
        sim::Type(form, form.Focused()->Name(), text);
    }
};

// The boxes hold "old", the tick is set and optTitleExact is chosen before opening, so the checks
// show that opening clears the boxes and resets the option but leaves the tick alone. The window
// titled "Notes" is absent from the expected lists.
TEST_F(AddPopupPanelTest, OpeningListsTheBrowsersAndStartsAtTheDomainOptionKeepingTheTick) {
    Browser("News - Microsoft Internet Explorer", "http://ads.a.com/x");
    Browser("Top-10 - Microsoft Internet Explorer", std::nullopt);
    // A handle with its top bit set reads back negative from its entry.
    Browser("a Netscape", "b.org/p", -16);
    sim.desktop.AddTopLevel("Notes");
    for (const char* box : kBoxes) {
        form[box].SetText("old");
    }
    sim::Click(form, "chkAllowPopup");
    sim::Click(form, "optTitleExact");

    add.ShowAddPopupPanel();

    // The newest window is enumerated first.
    EXPECT_EQ(form["lstPopupsList"].Items(), (Texts{"a Netscap", "To", "News"}));
    EXPECT_EQ(form["lstPopupsListURLs"].Items(), (Texts{"b.org/p", "", "ads.a.com/x"}));
    EXPECT_EQ(BoxTexts(), Texts(5, ""));
    EXPECT_EQ(Chosen(), "optDomain");
    EXPECT_EQ(EnabledBoxes(), "txtDomain");
    EXPECT_EQ(form.Focused(), &form["txtDomain"]);
    EXPECT_EQ(activeTextBox, &form["txtDomain"]);
    EXPECT_EQ(form["chkAllowPopup"].Tag(), "true");
    EXPECT_TRUE(form["frmAddPopup"].Visible());
}

TEST_F(AddPopupPanelTest, ChoosingABrowserFillsItsTextsAndTheNextOptionKeepsThem) {
    Browser("No bar - Microsoft Internet Explorer", std::nullopt);
    Browser("News - Microsoft Internet Explorer", "https://ads.a.com/x");
    add.ShowAddPopupPanel();

    Select("lstPopupsList", 0);
    EXPECT_EQ(BoxTexts(), (Texts{"News", "News", "ads.a.com/x", "ads.a.com/x", "a.com"}));
    EXPECT_EQ(form["lstPopupsListURLs"].Selected(), 0);
    EXPECT_EQ(Chosen(), "optDomain");
    EXPECT_EQ(EnabledBoxes(), "txtDomain");
    EXPECT_EQ(form.Focused(), &form["txtDomain"]);
    EXPECT_TRUE(WhollySelected("txtDomain"));

    // The title box keeps the chosen window's title: no box is active after a choice.
    sim::Click(form, "optTitleExact");
    EXPECT_EQ(BoxTexts(), (Texts{"News", "News", "ads.a.com/x", "ads.a.com/x", "a.com"}));
    EXPECT_EQ(EnabledBoxes(), "txtTitle");
    EXPECT_TRUE(WhollySelected("txtTitle"));

    // The window without an address fills only the title boxes, clearing all three URL-derived
    // boxes.
    Select("lstPopupsList", 1);
    EXPECT_EQ(BoxTexts(), (Texts{"No bar", "No bar", "", "", ""}));
}

// The active box is the one whose text moves: "abc" typed into txtDomain ends up in
// txtTitleCustom, and txtDomain is emptied.
TEST_F(AddPopupPanelTest, AnOptionClickMovesTheActiveBoxsTextIntoItsOwnBox) {
    Browser("News - Microsoft Internet Explorer", "a.com/x");
    add.ShowAddPopupPanel();
    sim::Type(form, "txtDomain", "abc");
    sim::Click(form, "optTitleCustom");
    EXPECT_EQ(BoxTexts(), (Texts{"", "abc", "", "", ""}));
    EXPECT_EQ(EnabledBoxes(), "txtTitleCustom");
    EXPECT_EQ(form.Focused(), &form["txtTitleCustom"]);
    EXPECT_TRUE(WhollySelected("txtTitleCustom"));

    // The option already chosen changes nothing, not even the focus.
    form["lstPopupsList"].SetFocus();
    sim::Click(form, "optTitleCustom");
    EXPECT_EQ(BoxTexts(), (Texts{"", "abc", "", "", ""}));
    EXPECT_EQ(form.Focused(), &form["lstPopupsList"]);

    // Its own box, active again after a browser choice, keeps the window's title.
    Select("lstPopupsList", 0);
    sim::Click(form, "optTitleCustom");
    EXPECT_EQ(form["txtTitleCustom"].Text(), "News");

    // A box never carries its text onto itself, whichever way it came to be the active one.
    sim::Click(form, "optURLExact");
    // Sets the active box by hand to prove that the carry-over compares the boxes themselves, not
    // just the path by which one became active.
    activeTextBox = &form["txtTitle"];
    form["txtTitle"].SetText("keep");
    sim::Click(form, "optTitleExact");
    EXPECT_EQ(form["txtTitle"].Text(), "keep");
}

// One save scenario: option and tick chosen, text typed, the list expected to change with its
// contents before and after, the message shown, and both statistics captions afterwards.
struct SaveCase {
    const char* option;
    bool tick;
    const char* text;
    FilterListId list;
    FilterList before;
    FilterList after;
    const char* message;
    const char* titles;  // the statistics labels afterwards
    const char* urls;
};

// Worked cases: "  News  " with the exact option is trimmed and anchored as "^News$", then sorted
// between "a" and "z"; "^a$" becomes "^^a$$". With the tick set, the entry goes to an allow list
// and both captions stay at the preset "7". Without the tick, the caption for the list written
// shows that list's size: 3, 2 or 1.
TEST_F(AddPopupPanelTest, SaveAddsTheBuiltEntryInItsSortedPlaceAndRewritesItsFile) {
    const SaveCase cases[] = {
        {"optTitleExact",
         false,
         "  News  ",
         FilterListId::TitleFilter,
         {"a", "z"},
         {"a", "^News$", "z"},
         "Popup added to blocking list",
         "3",
         "0"},
        {"optTitleCustom",
         false,
         "News",
         FilterListId::TitleFilter,
         {"news"},
         {"news", "News"},
         "Popup added to blocking list",
         "2",
         "0"},
        {"optURLExact",
         false,
         "^a$",
         FilterListId::URLFilter,
         {},
         {"^^a$$"},
         "Popup added to blocking list",
         "0",
         "1"},
        {"optURLCustom",
         true,
         "x.org/ad",
         FilterListId::URLAllow,
         {},
         {"x.org/ad"},
         "Popup added to allow list",
         "7",
         "7"},
        {"optDomain",
         true,
         "a.com",
         FilterListId::URLAllow,
         {"b.com"},
         {"a.com", "b.com"},
         "Popup added to allow list",
         "7",
         "7"},
        {"optTitleCustom",
         true,
         "Win",
         FilterListId::TitleAllow,
         {},
         {"Win"},
         "Popup added to allow list",
         "7",
         "7"},
    };
    // Every list is cleared for each case, so the other caption reads "0" and no entry lingers
    // from an earlier case.
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.text);
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id).clear();
        }
        ListOf(state, c.list) = c.before;
        form["labStatsBlockedTitles"].SetCaption("7");
        form["labStatsBlockedURLs"].SetCaption("7");
        // The tick is clicked only when its state differs, since each click toggles it.
        if (skin::IsOn(form["chkAllowPopup"]) != c.tick) {
            sim::Click(form, "chkAllowPopup");
        }
        messages.clear();
        Enter(c.option, c.text);
        // Clicks the caption label instead of the image, so the label must trigger the same save.
        sim::Click(form, "labcmdAddPopupToBlock");

        EXPECT_EQ(ListOf(state, c.list), c.after);
        EXPECT_EQ(FileList(ListFileName(c.list)), c.after);
        EXPECT_EQ(messages, Texts{c.message});
        EXPECT_EQ(form["labStatsBlockedTitles"].Caption(), c.titles);
        EXPECT_EQ(form["labStatsBlockedURLs"].Caption(), c.urls);
        // The panel starts afresh; the tick stays as it was.
        EXPECT_EQ(BoxTexts(), Texts(5, ""));
        EXPECT_EQ(Chosen(), "optDomain");
        EXPECT_EQ(skin::IsOn(form["chkAllowPopup"]), c.tick);
        EXPECT_TRUE(mainView.pollEnabled);
    }
}

struct RefusedCase {
    const char* option;
    const char* text;
    const char* message;
};

// Blank text after trimming, or text holding | or a double quote, gets a message per option type;
// the boxes and the option stay as typed, and no list or file changes.
TEST_F(AddPopupPanelTest, ABlankOrUnstorableTextIsRefusedAndThePanelStaysAsItWas) {
    const RefusedCase cases[] = {
        {"optTitleExact", "   ", "Please enter a title to add"},
        {"optTitleCustom", "", "Please enter a title to add"},
        {"optURLExact", " ", "Please enter an URL to add"},
        {"optURLCustom", "  ", "Please enter an URL to add"},
        {"optDomain", "", "Please enter a domain to add"},
        {"optURLCustom", "a.com|", "A filter entry cannot hold \"|\" or a double quote"},
        {"optTitleExact", "say \"hi\"", "A filter entry cannot hold \"|\" or a double quote"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " [" + c.text + "]");
        messages.clear();
        Enter(c.option, c.text);
        const Texts boxes = BoxTexts();
        sim::Click(form, "cmdAddPopupToBlock");
        EXPECT_EQ(messages, Texts{c.message});
        EXPECT_EQ(BoxTexts(), boxes);
        EXPECT_EQ(Chosen(), c.option);
    }
    for (FilterListId id : kFilterListIds) {
        EXPECT_TRUE(ListOf(state, id).empty());
    }
    EXPECT_TRUE(sim.files.Replaced().empty());
}

// Both lists already hold "^News$", which is what "News" with the exact option builds, so each
// tick state is refused with its own message. The panel still resets, unlike the refusals for
// blank text.
TEST_F(AddPopupPanelTest, AnEntryItsListHoldsIsRefusedAndThePanelStartsAfresh) {
    state.colTitleFilter = {"^News$"};
    state.colTitleAllow = {"^News$"};
    for (const bool tick : {false, true}) {
        messages.clear();
        if (tick) {
            sim::Click(form, "chkAllowPopup");
        }
        Enter("optTitleExact", "News");
        sim::Click(form, "cmdAddPopupToBlock");
        EXPECT_EQ(messages,
                  Texts{tick ? "Popup already in allow list" : "Popup already in blocking list"});
        EXPECT_EQ(BoxTexts(), Texts(5, ""));
        EXPECT_EQ(Chosen(), "optDomain");
    }
    EXPECT_EQ(state.colTitleFilter, FilterList{"^News$"});
    EXPECT_EQ(state.colTitleAllow, FilterList{"^News$"});
    EXPECT_TRUE(sim.files.Replaced().empty());
}

// The write fails, but the entry stays in memory, sorted ahead of "old.com", and the matcher uses
// it. The file keeps its old line. The URL caption becomes the block list's size, 2, and stays at
// "7" when the allow list is written.
TEST_F(AddPopupPanelTest, AFileThatCannotBeWrittenIsReportedAndTheEntryHoldsForThisRun) {
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick ? "allow" : "block");
        const FilterListId target = tick ? FilterListId::URLAllow : FilterListId::URLFilter;
        const std::string file = ListFileName(target);
        sim.files.Put(Path(file), "\"old.com\"\r\n");
        sim.files.SetUnwritable(Path(file), true);
        ListOf(state, target) = {"old.com"};
        form["labStatsBlockedURLs"].SetCaption("7");
        if (skin::IsOn(form["chkAllowPopup"]) != tick) {
            sim::Click(form, "chkAllowPopup");
        }
        messages.clear();
        Enter("optDomain", "a.com");
        sim::Click(form, "cmdAddPopupToBlock");

        EXPECT_EQ(messages, Texts{"The list could not be saved to \"" + file + "\""});
        EXPECT_EQ(ListOf(state, target), (FilterList{"a.com", "old.com"}));
        // The decision uses it from now on.
        const ListMatcher& matcher = tick ? state.matchers.urlAllow(state.colURLAllow)
                                          : state.matchers.urlBlock(state.colURLFilter);
        EXPECT_TRUE(matcher.Matches("a.com/x"));
        EXPECT_EQ(FileList(file), FilterList{"old.com"});
        EXPECT_EQ(form["labStatsBlockedURLs"].Caption(), tick ? "7" : "2");
        EXPECT_EQ(BoxTexts(), Texts(5, ""));
        EXPECT_EQ(Chosen(), "optDomain");
    }
    EXPECT_TRUE(sim.files.Replaced().empty());
}

// The file lists the accented entry before the 10,000-character one, because 'c' sorts before 'k'.
// Matching works on substrings and ignores letter case, including for the escaped characters. The
// unaccented address does not match.
TEST_F(AddPopupPanelTest, LongAndAccentedEntriesAreStoredAndMatched) {
    const std::string longText(10000, 'k');
    const std::string accented = "caf\xE9-cr\xE8me.fr";  // code page 1252
    for (const std::string& text : {longText, accented}) {
        Enter("optURLCustom", text);
        sim::Click(form, "cmdAddPopupToBlock");
    }
    EXPECT_EQ(FileList("urlfilter.dat"), (FilterList{accented, longText}));
    const ListMatcher& blocked = state.matchers.urlBlock(state.colURLFilter);
    EXPECT_TRUE(blocked.Matches("www.CAF\xC9-CR\xC8ME.FR/pop"));
    EXPECT_TRUE(blocked.Matches("x/" + longText + "/y"));
    EXPECT_FALSE(blocked.Matches("cafe-creme.fr"));
}

}  // namespace
}  // namespace hw::test
