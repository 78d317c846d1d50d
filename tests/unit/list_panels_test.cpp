/*
 * Checks how ListPanels fills the four list views and how clicks on the fixture's form move and
 * delete entries. Each move or delete changes the list in ProgramState, rewrites the affected
 * files through the store, and refreshes views, selection, side buttons and blocked counts.
 * Results are read from state, from view rows, from the sim's record of replaced files and from
 * reloading a file as the next start would. Refused writes, double clicks and clicks with nothing
 * selected are covered too.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/unit/list_panels_fixture.h"

namespace hw::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Anchors are stripped and turned into the kind: ^ and $ give EXACTLY, only ^ gives BEGINS WITH,
// only $ gives ENDS WITH, neither gives CONTAINS; "a$b" shows that a $ in the middle is dropped as
// well. An empty list shows no selection, -1.
TEST_F(ListPanelsTest, FillShowsEachEntryWithoutMarksBesideItsKindAndSelectsTheFirst) {
    state.colTitleFilter = {"^Free Offer$", "a$b", "^x", "x$", "^", "$", "^$", ""};
    lists.FillTitleLists();
    EXPECT_EQ(RowsOf("lvTitlesBlocked"), (Rows{{"Free Offer", "EXACTLY"},
                                               {"ab", "CONTAINS"},
                                               {"x", "BEGINS WITH"},
                                               {"x", "ENDS WITH"},
                                               {"", "BEGINS WITH"},
                                               {"", "ENDS WITH"},
                                               {"", "EXACTLY"},
                                               {"", "CONTAINS"}}));
    EXPECT_EQ(form["lvTitlesBlocked"].Selected(), 0);
    EXPECT_EQ(form["lvTitlesAllowed"].RowCount(), 0);
    EXPECT_EQ(form["lvTitlesAllowed"].Selected(), -1);
}

// Each button is enabled while its list has entries; on the title panel the "lab" caption follows
// its button, while on the URL panel the captions stay enabled even when the button is not.
TEST_F(ListPanelsTest, FillEnablesASideWhileItsListHasEntriesCaptionsOnlyOnTheTitlePanel) {
    state.colTitleFilter = {"t"};
    state.colURLAllow = {"u"};
    lists.FillTitleLists();
    lists.FillURLLists();
    for (const char* button : {"cmdAllowTitle", "cmdEditBlockedTitle", "cmdDeleteBlockedTitle",
                               "cmdBlock", "cmdEditAllowed", "cmdDeleteAllowed"}) {
        EXPECT_TRUE(form[button].Enabled()) << button;
        EXPECT_TRUE(form[std::string("lab") + button].Enabled()) << button;
    }
    for (const char* button : {"cmdBlockTitle", "cmdEditAllowedTitle", "cmdDeleteAllowedTitle"}) {
        EXPECT_FALSE(form[button].Enabled()) << button;
        EXPECT_FALSE(form[std::string("lab") + button].Enabled()) << button;
    }
    for (const char* button : {"cmdAllow", "cmdEditBlocked", "cmdDeleteBlocked"}) {
        EXPECT_FALSE(form[button].Enabled()) << button;
        EXPECT_TRUE(form[std::string("lab") + button].Enabled()) << button;
    }
}

struct MoveCase {
    const char* button;
    FilterListId from;
    FilterListId to;
    const char* fromView;
    const char* toView;
    const char* fromButton;  // the Delete of the side the entry leaves
    const char* toButton;    // a button of the receiving side
    const char* countLabel;
    // "0" when the entry moves to an allowed list, "1" when it moves to a blocked one.
    const char* count;  // after moving the only entry
};

// Half the cases click the "lab" caption, showing that the caption acts the same as its button.
const MoveCase kMoves[] = {
    {"cmdAllowTitle", FilterListId::TitleFilter, FilterListId::TitleAllow, "lvTitlesBlocked",
     "lvTitlesAllowed", "cmdDeleteBlockedTitle", "cmdEditAllowedTitle", "labStatsBlockedTitles",
     "0"},
    {"labcmdBlockTitle", FilterListId::TitleAllow, FilterListId::TitleFilter, "lvTitlesAllowed",
     "lvTitlesBlocked", "cmdDeleteAllowedTitle", "cmdDeleteBlockedTitle", "labStatsBlockedTitles",
     "1"},
    {"cmdAllow", FilterListId::URLFilter, FilterListId::URLAllow, "lvURLsBlocked", "lvURLsAllowed",
     "cmdDeleteBlocked", "cmdEditAllowed", "labStatsBlockedURLs", "0"},
    {"labcmdBlock", FilterListId::URLAllow, FilterListId::URLFilter, "lvURLsAllowed",
     "lvURLsBlocked", "cmdDeleteAllowed", "cmdDeleteBlocked", "labStatsBlockedURLs", "1"},
};

// Each move must replace exactly two files, the receiving list's file first and then the file of
// the list the entry left, leave both sides' views and buttons swapped, and raise no message.
TEST_F(ListPanelsTest, MoveWritesTheReceivingFileFirstAndSwapsTheSidesButtons) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.button);
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id).clear();
        }
        ListOf(state, c.from) = {"^Only$"};
        lists.FillTitleLists();
        lists.FillURLLists();
        ASSERT_FALSE(form[c.toButton].Enabled());
        const std::size_t writesBefore = sim.files.Replaced().size();

        sim::Click(form, c.button);

        EXPECT_TRUE(ListOf(state, c.from).empty());
        EXPECT_EQ(ListOf(state, c.to), FilterList{"^Only$"});
        EXPECT_EQ(RowsOf(c.toView), (Rows{{"Only", "EXACTLY"}}));
        EXPECT_EQ(form[c.toView].Selected(), 0);
        EXPECT_EQ(form[c.fromView].RowCount(), 0);
        for (const std::string prefix : {"", "lab"}) {
            EXPECT_FALSE(form[prefix + c.fromButton].Enabled());
            EXPECT_TRUE(form[prefix + c.toButton].Enabled());
        }
        const std::vector<std::string>& written = sim.files.Replaced();
        ASSERT_EQ(written.size(), writesBefore + 2);
        EXPECT_EQ(written[writesBefore], Path(ListFileName(c.to)));
        EXPECT_EQ(written[writesBefore + 1], Path(ListFileName(c.from)));
        EXPECT_EQ(FileList(ListFileName(c.to)), FilterList{"^Only$"});
        EXPECT_TRUE(FileList(ListFileName(c.from)).empty());
        EXPECT_EQ(form[c.countLabel].Caption(), c.count);
        EXPECT_TRUE(messages.empty());
    }
}

// The receiving list keeps the duplicate and stays sorted; the moved "dup" lands after the one
// already there, so the selection is row 2.
TEST_F(ListPanelsTest, AMovedEntryTheTargetHoldsStandsTwiceAndTheMovedOneIsSelected) {
    state.colTitleFilter = {"dup", "q"};
    state.colTitleAllow = {"a", "dup", "z"};
    lists.FillTitleLists();
    Select("lvTitlesBlocked", 0);
    lists.MoveTitleToAllowed();
    EXPECT_EQ(state.colTitleAllow, (FilterList{"a", "dup", "dup", "z"}));
    EXPECT_EQ(TextsOf("lvTitlesAllowed"), (std::vector<std::string>{"a", "dup", "dup", "z"}));
    EXPECT_EQ(form["lvTitlesAllowed"].Selected(), 2);
    EXPECT_EQ(TextsOf("lvTitlesBlocked"), (std::vector<std::string>{"q"}));
    EXPECT_TRUE(form["cmdAllowTitle"].Enabled());
}

// Were the entry moved in memory all the same, the next write of the list it left would drop it
// from that file too, and it would be in neither.
TEST_F(ListPanelsTest, AMoveWhoseReceivingFileIsRefusedIsUndoneSoALaterWriteKeepsTheEntry) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.button);
        // A fresh file system per case, so the earlier case's files and unwritable flag do not
        // carry over.
        sim.files = SimFileSystem();
        // Out of order, as a file edited by hand loads: the undo must not leave it sorted, or the
        // view's rows would no longer be the list's entries.
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id) = {"z", "y"};
        }
        ListOf(state, c.from) = {"a", "b", "c"};
        for (FilterListId id : kFilterListIds) {
            sim.files.Put(Path(ListFileName(id)), FormatFilterListFile(ListOf(state, id)));
        }
        sim.files.SetUnwritable(Path(ListFileName(c.to)), true);
        ShowBlockedCounts(form, state);
        lists.FillTitleLists();
        lists.FillURLLists();
        Select(c.fromView, 1);
        messages.clear();

        sim::Click(form, c.button);

        // The move is undone in memory and views alike: both lists keep their order, row 1 stays
        // selected, counts match the lists and no file is replaced.
        EXPECT_EQ(messages, (std::vector<std::string>{ListNotSavedMessage(ListFileName(c.to))}));
        EXPECT_EQ(ListOf(state, c.from), (FilterList{"a", "b", "c"}));
        EXPECT_EQ(ListOf(state, c.to), (FilterList{"z", "y"}));
        EXPECT_EQ(TextsOf(c.fromView), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(form[c.fromView].Selected(), 1);
        EXPECT_EQ(TextsOf(c.toView), (std::vector<std::string>{"z", "y"}));
        EXPECT_EQ(form["labStatsBlockedTitles"].Caption(),
                  std::to_string(state.colTitleFilter.size()));
        EXPECT_EQ(form["labStatsBlockedURLs"].Caption(), std::to_string(state.colURLFilter.size()));
        EXPECT_TRUE(sim.files.Replaced().empty());

        Select(c.fromView, 0);
        // Deleting "a" afterwards still writes a source file that keeps "b" and "c", and the
        // receiving file is left as it was.
        sim::Click(form, c.fromButton);
        EXPECT_EQ(FileList(ListFileName(c.from)), (FilterList{"b", "c"}));
        EXPECT_EQ(sim.files.Peek(Path(ListFileName(c.to))), FormatFilterListFile({"z", "y"}));
    }
}

struct UnsavedCase {
    const char* button;
    const char* unwritable;
    FilterList urlFilter;  // in memory afterwards
    FilterList urlAllow;
    std::vector<std::string> written;  // in order
    FilterList urlFilterFile;          // as the next start reads them
    FilterList urlAllowFile;
};

// Memory and the views take each change even when a file refuses it, and the message names that
// file. For cmdAllow, the receiving urlallow.dat is written first, then urlfilter.dat fails, so
// b.com stands in both files. For the deletes nothing is replaced, so each file still holds the
// removed entry.
TEST_F(ListPanelsTest, AFailedWriteIsReportedKeepsTheEntryInAFileAndHoldsForThisRun) {
    const UnsavedCase cases[] = {
        // The file it left failed: it stands in both files.
        {"cmdAllow",
         "urlfilter.dat",
         {"a.com"},
         {"b.com", "z.com"},
         {"urlallow.dat"},
         {"a.com", "b.com"},
         {"b.com", "z.com"}},
        {"cmdDeleteBlocked",
         "urlfilter.dat",
         {"a.com"},
         {"z.com"},
         {},
         {"a.com", "b.com"},
         {"z.com"}},
        {"cmdDeleteAllowed",
         "urlallow.dat",
         {"a.com", "b.com"},
         {},
         {},
         {"a.com", "b.com"},
         {"z.com"}},
    };
    for (const UnsavedCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.unwritable);
        sim.files = SimFileSystem();
        sim.files.Put(Path("urlfilter.dat"), "\"a.com|b.com\"\r\n");
        sim.files.Put(Path("urlallow.dat"), "\"z.com\"\r\n");
        sim.files.SetUnwritable(Path(c.unwritable), true);
        state.colURLFilter = {"a.com", "b.com"};
        state.colURLAllow = {"z.com"};
        form["labStatsBlockedURLs"].SetCaption("2");
        lists.FillURLLists();
        // Row 1 of the blocked view is b.com and row 0 of the allowed view is z.com, the entries
        // each case acts on.
        Select("lvURLsBlocked", 1);
        Select("lvURLsAllowed", 0);
        messages.clear();

        sim::Click(form, c.button);

        EXPECT_EQ(messages, (std::vector<std::string>{"The list could not be saved to \"" +
                                                      std::string(c.unwritable) + "\""}));
        EXPECT_EQ(state.colURLFilter, c.urlFilter);
        EXPECT_EQ(state.colURLAllow, c.urlAllow);
        EXPECT_EQ(Rewritten(), c.written);
        EXPECT_EQ(FileList("urlfilter.dat"), c.urlFilterFile);
        EXPECT_EQ(FileList("urlallow.dat"), c.urlAllowFile);
        // Blocking goes on with the change.
        EXPECT_EQ(TextsOf("lvURLsBlocked"), c.urlFilter);
        EXPECT_EQ(form["labStatsBlockedURLs"].Caption(), std::to_string(c.urlFilter.size()));
    }
}

struct DeleteCase {
    const char* image;
    bool clickCaption;
    FilterListId list;
    const char* view;
    const char* countLabel;  // nullptr: an allowed list, no count changes
    bool captionsFollow;
};

// Deleting the middle of a, b, c leaves row 1, now c, selected; blocked lists update their count
// while allowed lists leave the preset 7 alone. Two more deletes empty the list, disabling the
// button, and the caption too only on the title panel.
TEST_F(ListPanelsTest, DeleteRewritesTheFileSelectsTheNextAndEmptiesToDisabledButtons) {
    const DeleteCase cases[] = {
        {"cmdDeleteBlockedTitle", false, FilterListId::TitleFilter, "lvTitlesBlocked",
         "labStatsBlockedTitles", true},
        {"cmdDeleteAllowedTitle", true, FilterListId::TitleAllow, "lvTitlesAllowed", nullptr, true},
        {"cmdDeleteBlocked", true, FilterListId::URLFilter, "lvURLsBlocked", "labStatsBlockedURLs",
         false},
        {"cmdDeleteAllowed", false, FilterListId::URLAllow, "lvURLsAllowed", nullptr, false},
    };
    for (const DeleteCase& c : cases) {
        const std::string caption = std::string("lab") + c.image;
        const std::string button = c.clickCaption ? caption : c.image;
        SCOPED_TRACE(button);
        const std::string file = ListFileName(c.list);
        ListOf(state, c.list) = {"a", "b", "c"};
        // 7 matches no list size, so any count update is seen.
        form["labStatsBlockedTitles"].SetCaption("7");
        form["labStatsBlockedURLs"].SetCaption("7");
        lists.FillTitleLists();
        lists.FillURLLists();
        Select(c.view, 1);

        sim::Click(form, button);
        EXPECT_EQ(ListOf(state, c.list), (FilterList{"a", "c"}));
        EXPECT_EQ(TextsOf(c.view), (std::vector<std::string>{"a", "c"}));
        EXPECT_EQ(form[c.view].Selected(), 1);
        EXPECT_EQ(FileList(file), (FilterList{"a", "c"}));
        EXPECT_EQ(sim.files.Replaced().back(), Path(file));
        if (c.countLabel != nullptr) {
            EXPECT_EQ(form[c.countLabel].Caption(), "2");
        } else {
            EXPECT_EQ(form["labStatsBlockedTitles"].Caption(), "7");
            EXPECT_EQ(form["labStatsBlockedURLs"].Caption(), "7");
        }

        sim::Click(form, button);
        sim::Click(form, button);
        EXPECT_TRUE(ListOf(state, c.list).empty());
        EXPECT_TRUE(FileList(file).empty());
        EXPECT_FALSE(form[c.image].Enabled());
        EXPECT_EQ(form[caption].Enabled(), !c.captionsFollow);
        // Nothing is selected now: a further click changes nothing.
        const std::size_t writes = sim.files.Replaced().size();
        sim::Click(form, caption);
        EXPECT_EQ(sim.files.Replaced().size(), writes);
    }
    EXPECT_TRUE(messages.empty());
}

// The next entry is selected after a delete or a move, so a second run would act on it.
TEST_F(ListPanelsTest, ADoubleClickOnADeleteOrMoveButtonActsOnTheSelectedEntryOnce) {
    struct Case {
        const char* button;
        const char* view;
        FilterListId from;
        std::optional<FilterListId> to;
    };
    const Case cases[] = {
        {"labcmdDeleteBlockedTitle", "lvTitlesBlocked", FilterListId::TitleFilter, std::nullopt},
        {"labcmdAllowTitle", "lvTitlesBlocked", FilterListId::TitleFilter,
         FilterListId::TitleAllow},
        {"cmdBlock", "lvURLsAllowed", FilterListId::URLAllow, FilterListId::URLFilter},
        {"cmdDeleteAllowed", "lvURLsAllowed", FilterListId::URLAllow, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (FilterListId id : kFilterListIds) {
            ListOf(state, id).clear();
        }
        ListOf(state, c.from) = {"a", "b", "c", "d", "e"};
        lists.FillTitleLists();
        lists.FillURLLists();
        Select(c.view, 0);
        const std::size_t writesBefore = sim.files.Replaced().size();

        sim::DblClick(form, c.button);

        EXPECT_EQ(ListOf(state, c.from), (FilterList{"b", "c", "d", "e"}));
        EXPECT_EQ(FileList(ListFileName(c.from)), (FilterList{"b", "c", "d", "e"}));
        EXPECT_EQ(sim.files.Replaced().size(), writesBefore + (c.to ? 2 : 1));
        if (c.to) {
            EXPECT_EQ(ListOf(state, *c.to), FilterList{"a"});
        }
        // Drops a leading "lab" to reach the image name, e.g. "labcmdAllowTitle" gives
        // "cmdAllowTitle".
        const std::string image = std::string(c.button).substr(c.button[0] == 'l' ? 3 : 0);
        EXPECT_EQ(form[image].Tag(), "up");
    }
}

TEST_F(ListPanelsTest, NoSelectionMovesAndDeletesNothing) {
    state.colTitleFilter = {"a"};
    state.colTitleAllow = {"b"};
    state.colURLFilter = {"c"};
    state.colURLAllow = {"d"};
    lists.FillTitleLists();
    lists.FillURLLists();
    for (const char* view :
         {"lvTitlesBlocked", "lvTitlesAllowed", "lvURLsBlocked", "lvURLsAllowed"}) {
        // Row -1 clears the selection in every view, so each button below finds no entry to act on
        // and no file is replaced.
        Select(view, -1);
    }
    for (const char* button :
         {"cmdAllowTitle", "cmdBlockTitle", "cmdAllow", "cmdBlock", "cmdDeleteBlockedTitle",
          "cmdDeleteAllowedTitle", "cmdDeleteBlocked", "cmdDeleteAllowed"}) {
        sim::Click(form, button);
    }
    EXPECT_EQ(state.colTitleFilter, FilterList{"a"});
    EXPECT_EQ(state.colTitleAllow, FilterList{"b"});
    EXPECT_EQ(state.colURLFilter, FilterList{"c"});
    EXPECT_EQ(state.colURLAllow, FilterList{"d"});
    EXPECT_TRUE(sim.files.Replaced().empty());
}

}  // namespace
}  // namespace hw::test
