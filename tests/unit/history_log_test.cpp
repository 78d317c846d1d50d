/*
 * Tests for the blocked-popup history log. They cover the history record helpers (building,
 * normalising, splitting, wrapping, viewing and appending) and, through frmMainWin on a simulated
 * platform, the path from AddToLog into colPendingLog, out to the log file on FlushLog or the
 * flush timer, and back into lvHistoryLog and its count labels. FlakyFiles wraps the simulated
 * file system so appends can fail after a set number and a hook can run inside a write. The tests
 * use it to check that a flush that fails part way, or is interrupted by a new block, never loses
 * or repeats a record. A record is five bar-separated fields written as a quoted line.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/history_record.h"
#include "platform/sim/sim_platform.h"
#include "shell/main_win.h"

namespace hw {
namespace {

using Lines = std::vector<std::string>;

// The sim file system, with writes that can fail after a number of appends and a hook that runs
// inside a write, as a hot key handled while a flush waits would.
class FlakyFiles : public IFileSystem {
  public:
    // Keeps a reference, so the wrapped file system must outlive this object.
    explicit FlakyFiles(SimFileSystem& inner) : inner_(inner) {}
    std::optional<std::string> ReadAll(const std::string& path) const override {
        return inner_.ReadAll(path);
    }
    WriteResult ReplaceAll(const std::string& path, std::string_view bytes) override {
        RunHook(path);
        return inner_.ReplaceAll(path, bytes);
    }
    WriteResult Append(const std::string& path, std::string_view bytes) override {
        RunHook(path);
        // The hook runs before the failure check, and a failing append never reaches the inner
        // system. At -1, appendsLeft is never counted down, so every append succeeds.
        if (appendsLeft == 0) {
            return WriteResult::Failed;
        }
        if (appendsLeft > 0) {
            --appendsLeft;
        }
        return inner_.Append(path, bytes);
    }
    bool Exists(const std::string& path) const override { return inner_.Exists(path); }
    bool Remove(const std::string& path) override { return inner_.Remove(path); }
    bool CreateFolder(const std::string& path) override { return inner_.CreateFolder(path); }

    int appendsLeft = -1;  // appends that still succeed; -1 every one
    // Runs once, inside the next write to a path holding hookPath.
    std::function<void()> hook;
    std::string hookPath;

  private:
    void RunHook(const std::string& path) {
        if (hook && path.find(hookPath) != std::string::npos) {
            // Moved out and cleared before running, so a write made by the hook itself cannot run
            // it again.
            auto run = std::move(hook);
            hook = nullptr;
            run();
        }
    }
    SimFileSystem& inner_;
};

const std::string kLog = "C:\\Hushwing\\filtered.log";
// Written by a flush after the log; tests remove it and check whether it returns to learn whether
// a flush got past its log writes.
const std::string kSecretFile = "C:\\WINDOWS\\system32\\qzntlx32.dll";

struct HistoryLogTest : ::testing::Test {
    HistoryLogTest() {
        sim.settings.Save("Hushwing", "General", "FirstTime", "False");
        sim.ui.OnModal("frmMsg", [this](ui::Form& box) {
            messages.push_back(box["labMsg"].Caption());
            sim::Click(box, "cmdOk");
        });
    }
    // AddToLog stamps each record with clock.now, so setting it fixes the first field.
    void Block(const std::string& title, const std::string& time = "1/2/2026 10:00:00 AM") {
        sim.clock.now = time;
        main.Log().AddToLog(title, "ads.example.com/pop", "url", "URL matched: example.com");
    }
    std::string LogFile() { return sim.files.Peek(kLog).value_or("<missing>"); }
    // The When and Title columns of every row, top first.
    Lines Shown() {
        Lines shown;
        const ui::Control& view = main["lvHistoryLog"];
        for (int i = 0; i < view.RowCount(); ++i) {
            shown.push_back(view.Row(i).at(0) + " " + view.Row(i).at(1));
        }
        return shown;
    }
    std::string Caption(const char* label) { return main[label].Caption(); }
    bool TimersOn() { return main["Timer1"].Enabled() && main["tmrFilterLogFlush"].Enabled(); }

    sim::SimPlatform sim;
    // The form writes through FlakyFiles, while tests set up and read sim.files directly, which
    // holds every write that got through.
    FlakyFiles files{sim.files};
    Platform platform{sim.ui,       sim.desktop,    sim.hotKeys,  sim.tray,     sim.sound,
                      sim.browsers, sim.services,   sim.settings, sim.registry, sim.shell,
                      sim.urlCache, files,          sim.system,   sim.clock,    sim.random,
                      sim.locale,   sim.messageBox, sim.passwords};
    frmMainWin main{platform};
    Lines messages;
};

TEST(HistoryRecordTest, RecordJoinsFiveFieldsWithTheCodeInCapitals) {
    // The fourth field comes out in capitals and the fifth as given; FormatLogLine wraps a record
    // in quotes and ends it with CR LF.
    EXPECT_EQ(history::MakeRecord("1/2/2026 9:00:00 AM", "Win! - Microsoft Internet Explorer",
                                  "a.b.com/x", "dynamic", "DYNAMIC"),
              "1/2/2026 9:00:00 AM|Win! - Microsoft Internet Explorer|a.b.com/x|DYNAMIC|DYNAMIC");
    EXPECT_EQ(history::FormatLogLine("a|b|c|d|e"), "\"a|b|c|d|e\"\r\n");
}

TEST(HistoryRecordTest, ReadingALineDropsQuotesAndPiecesPastTheFifth) {
    struct Case {
        const char* line;
        const char* kept;  // nullptr: fewer than five fields
    };
    // Quotes are removed everywhere, fields past the fifth are dropped, and fewer than five fields
    // give no value. "||||" is five empty fields and is kept, while "\"|\"|\"|\"" becomes "|||",
    // four fields, once its quotes go.
    for (const Case& c :
         {Case{"\"t|x|u|URL|r\"", "t|x|u|URL|r"}, Case{"t|x|u|URL|r|extra|more", "t|x|u|URL|r"},
          Case{"t|\"quoted\" title|u|TITLE|r", "t|quoted title|u|TITLE|r"}, Case{"||||", "||||"},
          Case{"t|x|u|URL", nullptr}, Case{"", nullptr}, Case{"\"|\"|\"|\"", nullptr}}) {
        const auto kept = history::NormaliseLine(c.line);
        EXPECT_EQ(kept.has_value(), c.kept != nullptr) << c.line;
        if (kept && c.kept) {
            EXPECT_EQ(*kept, c.kept);
        }
    }
    const auto fields = history::SplitRecord("when|a title|the url|ADULT|sex");
    ASSERT_TRUE(fields);
    EXPECT_EQ(*fields, (history::Fields{"when", "a title", "the url", "ADULT", "sex"}));
    EXPECT_FALSE(history::SplitRecord("when|title|url|code"));
}

TEST(HistoryRecordTest, WrapsEverySixtyTwoCharacters) {
    // CR LF goes after every 62 characters, with none after a final full row.
    const std::string a(62, 'a');
    const std::string b(62, 'b');
    EXPECT_EQ(history::WrapText(""), "");
    EXPECT_EQ(history::WrapText(a), a);
    EXPECT_EQ(history::WrapText(a + "z"), a + "\r\nz");
    EXPECT_EQ(history::WrapText(a + b), a + "\r\n" + b);
    EXPECT_EQ(history::WrapText(a + b + "zz"), a + "\r\n" + b + "\r\nzz");
}

TEST(HistoryRecordTest, ViewIsNewestFirstAndStopsAtAShortLine) {
    const Lines pending = {"p1|t|u|URL|r", "p2|t|u|URL|r|x"};
    // Line ends of any kind; the third line has four fields, so the fourth is never read.
    const std::string file =
        "\"f1|t|u|URL|r\"\r\n\"f2|t|u|URL|r\"\n\"f3|t|u|URL\"\r\"f4|t|u|URL|r\"\r\n";
    // Pending records come first, newest first, then file lines newest first, each cut to five
    // fields; linesRead counts only the two good lines before f3.
    const history::LogView view = history::BuildLogView(file, pending);
    EXPECT_EQ(view.linesRead, 2u);
    EXPECT_EQ(view.records,
              (Lines{"p2|t|u|URL|r", "p1|t|u|URL|r", "f2|t|u|URL|r", "f1|t|u|URL|r"}));

    // Missing, empty, a blank line, NUL bytes and a very long line: no crash, pending kept.
    const std::string nul("n\0l|t|u|URL|r\r\n", 15);
    const std::string longTitle(1 << 20, 'x');
    // A blank first line ends the read as a short line does, so all three cases read zero lines.
    for (const std::optional<std::string>& bytes :
         {std::optional<std::string>{}, std::optional<std::string>{""},
          std::optional<std::string>{"\r\n\"f|t|u|URL|r\"\r\n"}}) {
        const auto v = history::BuildLogView(bytes, pending);
        EXPECT_EQ(v.linesRead, 0u);
        EXPECT_EQ(v.records.size(), 2u);
    }
    const auto withNul = history::BuildLogView(nul + "w|" + longTitle + "|u|URL|r", {});
    ASSERT_EQ(withNul.linesRead, 2u);
    // Newest first, so the long record leads; its size is the title plus the 10 bytes of "w|" and
    // "|u|URL|r".
    EXPECT_EQ(withNul.records[0].size(), longTitle.size() + 10);
    EXPECT_EQ(withNul.records[1], std::string("n\0l|t|u|URL|r", 13));
    EXPECT_EQ(history::ViewRows({"w|t|u|F|r"}), (std::vector<Lines>{{"w", "t", "u", "F"}}));
}

TEST(HistoryRecordTest, AppendStopsAtTheFirstFailedWriteAndSaysHowFarItGot) {
    SimFileSystem inner;
    FlakyFiles flaky(inner);
    // Two appends succeed: "a" and "b" reach the file, "c" fails and written is 2.
    flaky.appendsLeft = 2;
    const auto result = history::AppendRecords(flaky, kLog, {"a", "b", "c"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.written, 2u);
    EXPECT_EQ(inner.Peek(kLog), "\"a\"\r\n\"b\"\r\n");
    // Nothing pending still opens the file for appending, which creates it.
    flaky.appendsLeft = -1;
    EXPECT_TRUE(history::AppendRecords(flaky, "new.log", {}).ok);
    EXPECT_EQ(inner.Peek("new.log"), "");
}

TEST_F(HistoryLogTest, TwoBlocksThenAFlushWriteTwoQuotedLinesOldestFirst) {
    main.Load();
    // Each block raises lngPopsBlocked and its label at once, from 7 to 9.
    main.State().lngPopsBlocked = 7;
    Block("First - Microsoft Internet Explorer", "1/2/2026 10:00:00 AM");
    Block("Second - Microsoft Internet Explorer", "1/2/2026 10:00:05 AM");
    EXPECT_EQ(main.State().lngPopsBlocked, 9);
    EXPECT_EQ(Caption("labStatsPopsBlocked"), "9");
    EXPECT_EQ(LogFile(), "<missing>");  // nothing reaches the file before the flush tick

    // Advancing the UI clock lets the flush timer tick and write both records, oldest first.
    sim.ui.Advance(20000);
    EXPECT_EQ(LogFile(),
              "\"1/2/2026 10:00:00 AM|First - Microsoft Internet Explorer|ads.example.com/pop|URL|"
              "URL matched: example.com\"\r\n"
              "\"1/2/2026 10:00:05 AM|Second - Microsoft Internet Explorer|ads.example.com/pop|URL|"
              "URL matched: example.com\"\r\n");
    EXPECT_TRUE(main.State().colPendingLog->empty());
    EXPECT_TRUE(TimersOn());

    sim::Click(main, "cmdHistoryLog");
    EXPECT_EQ(Shown(), (Lines{"1/2/2026 10:00:05 AM Second - Microsoft Internet Explorer",
                              "1/2/2026 10:00:00 AM First - Microsoft Internet Explorer"}));
    EXPECT_EQ(main["lvHistoryLog"].Row(0),
              (Lines{"1/2/2026 10:00:05 AM", "Second - Microsoft Internet Explorer",
                     "ads.example.com/pop", "URL"}));
    EXPECT_EQ(Caption("labLogCount"), "2");
    // labLogCount counts records in the file, while labLogTotal shows lngPopsBlocked: 2 against 9.
    EXPECT_EQ(Caption("labLogTotal"), "9");
}

TEST_F(HistoryLogTest, FlushWithNothingPendingCreatesTheFileAndSwitchesBothTimersOn) {
    // Before start-up makes the pending list, a flush writes nothing.
    main.Log().FlushLog();
    EXPECT_EQ(LogFile(), "<missing>");
    main.Load();
    // With both timers off and the second file removed, the flush must switch the timers on, write
    // that file back and create an empty log.
    main["Timer1"].SetEnabled(false);
    main["tmrFilterLogFlush"].SetEnabled(false);
    sim.files.Remove(kSecretFile);
    main.Log().FlushLog();
    EXPECT_EQ(LogFile(), "");
    EXPECT_TRUE(TimersOn());
    EXPECT_TRUE(sim.files.Exists(kSecretFile));
}

TEST_F(HistoryLogTest, AFlushThatFailsPartWayNeverAppendsARecordTwice) {
    main.Load();
    Block("a");
    Block("b");
    Block("c");
    // Only the first append succeeds, so "a" leaves the pending list while "b" and "c" stay, and
    // no later flush writes "a" again.
    files.appendsLeft = 1;
    sim.files.Remove(kSecretFile);
    main.Log().FlushLog();
    EXPECT_TRUE(TimersOn());
    ASSERT_EQ(main.State().colPendingLog->size(), 2u);
    EXPECT_NE(main.State().colPendingLog->front().find("|b|"), std::string::npos);
    EXPECT_FALSE(sim.files.Exists(kSecretFile));  // the flush ended at the failed write

    // A read-only log loses nothing either.
    sim.files.SetUnwritable(kLog, true);
    main.Log().FlushLog();
    EXPECT_EQ(main.State().colPendingLog->size(), 2u);

    sim.files.SetUnwritable(kLog, false);
    files.appendsLeft = -1;
    // With writes working again, each record appears once, newest first.
    main.Log().FlushLog();
    main.LogView().LoadLogView();
    EXPECT_EQ(Shown(), (Lines{"1/2/2026 10:00:00 AM c", "1/2/2026 10:00:00 AM b",
                              "1/2/2026 10:00:00 AM a"}));
}

TEST_F(HistoryLogTest, AHotKeyRecordDuringTheFlushWaitsForTheNextOne) {
    main.Load();
    Block("before");
    // The settings file is written after the log; a block handled meanwhile joins the new list.
    files.hookPath = "system32";
    files.hook = [this] { Block("during"); };
    main.Log().FlushLog();
    EXPECT_EQ(LogFile().find("during"), std::string::npos);
    // The block made during the flush is neither in the file nor lost: it is the one pending
    // record.
    ASSERT_EQ(main.State().colPendingLog->size(), 1u);
    main.Log().FlushLog();
    main.LogView().LoadLogView();
    EXPECT_EQ(Shown(), (Lines{"1/2/2026 10:00:00 AM during", "1/2/2026 10:00:00 AM before"}));
}

TEST_F(HistoryLogTest, OpenPanelShowsANewBlockAtOnceAndTheCountsFollowTheFile) {
    std::string file;
    for (int i = 1; i <= 25; ++i) {
        file += history::FormatLogLine("d" + std::to_string(i) + "|t|u|URL|r");
    }
    sim.files.Put(kLog, file);
    main.Load();
    // The file holds 25 records against a count of 10; opening the panel raises lngPopsBlocked to
    // the file's count.
    main.State().lngPopsBlocked = 10;
    sim::Click(main, "cmdHistoryLog");
    EXPECT_EQ(Caption("labLogCount"), "25");
    EXPECT_EQ(Caption("labLogTotal"), "25");
    EXPECT_EQ(main.State().lngPopsBlocked, 25);
    EXPECT_EQ(main["lvHistoryLog"].Row(0).at(0), "d25");

    // With the panel open, a block shows as a new top row at once, without a flush.
    Block("Pop | Up - Microsoft Internet Explorer");
    ui::Control& view = main["lvHistoryLog"];
    ASSERT_EQ(view.RowCount(), 26);
    // A "|" in the title shifts the later fields.
    EXPECT_EQ(view.Row(0), (Lines{"1/2/2026 10:00:00 AM", "Pop ",
                                  " Up - Microsoft Internet Explorer", "ads.example.com/pop"}));
    EXPECT_EQ(Caption("labLogCount"), "26");
    EXPECT_EQ(Caption("labLogTotal"), "26");
}

TEST_F(HistoryLogTest, QuotesInATitleAreLostOnceWrittenAndAShortLineEndsTheFile) {
    sim.files.Put(kLog, "\"d1|t|u|URL|r\"\r\n\"broken|line\"\r\n\"d3|t|u|URL|r\"\r\n");
    main.Load();
    main.Log().AddToLog("Say \"hi\"", "u", "TITLE", "Title matched: hi");
    main.LogView().LoadLogView();
    EXPECT_EQ(main["lvHistoryLog"].Row(0).at(1), "Say \"hi\"");
    // The file's second line has two fields, so reading stops after "d1"; the count is that line
    // plus the pending record, whose title still has its quotes.
    EXPECT_EQ(Caption("labLogCount"), "2");

    // Once the file is emptied and the record flushed, reading it back loses the quotes.
    sim.files.Put(kLog, "");
    main.Log().FlushLog();
    main.LogView().LoadLogView();
    EXPECT_EQ(main["lvHistoryLog"].Row(0).at(1), "Say hi");
}

TEST_F(HistoryLogTest, ClearLogFlushesEmptiesFileAndViewAndKeepsTheTotal) {
    sim.files.Put(kLog, history::FormatLogLine("d1|t|u|URL|r"));
    main.Load();
    main.State().lngPopsBlocked = 30;
    sim::Click(main, "cmdHistoryLog");
    Block("pending");
    ASSERT_EQ(main["lvHistoryLog"].RowCount(), 2);

    // A press pushes the button down; releasing away from it lifts it back and clears nothing.
    sim::Press(main, "labcmdClearLog");
    EXPECT_EQ(main["cmdClearLog"].Tag(), "down");
    EXPECT_EQ(main["cmdClearLog"].Picture(), "button_down");
    sim::ReleaseAway(main, "labcmdClearLog");
    EXPECT_EQ(main["cmdClearLog"].Tag(), "up");
    EXPECT_TRUE(messages.empty());  // a press released away clears nothing

    // Clicking clears the file and pending list, sets the view and count to 0, and leaves the
    // total at 30 plus the one block.
    sim::Click(main, "cmdClearLog");
    EXPECT_EQ(messages, (Lines{"The log has been cleared"}));
    EXPECT_EQ(LogFile(), "");
    EXPECT_EQ(main["lvHistoryLog"].RowCount(), 0);
    EXPECT_EQ(Caption("labLogCount"), "0");
    EXPECT_EQ(Caption("labLogTotal"), "31");
    ASSERT_TRUE(main.State().colPendingLog);
    EXPECT_TRUE(main.State().colPendingLog->empty());
}

TEST_F(HistoryLogTest, ABlockWhileTheClearedMessageIsOpenIsWrittenByTheNextTick) {
    main.Load();
    // The message box opens after clearing; a block and a flush tick during it must end up in the
    // file.
    sim.ui.OnModal("frmMsg", [this](ui::Form& box) {
        Block("while the message shows");
        sim.ui.Advance(20000);
        sim::Click(box, "cmdOk");
    });
    main.LogView().ClearLog();
    EXPECT_NE(LogFile().find("while the message shows"), std::string::npos);
    EXPECT_TRUE(main.State().colPendingLog->empty());
}

TEST_F(HistoryLogTest, ALogThatCannotBeEmptiedKeepsWhatIsPendingAndSaysSo) {
    sim.files.Put(kLog, history::FormatLogLine("d1|t|u|URL|r"));
    // With a read-only log, clearing reports failure, leaves the file as it was and keeps the
    // pending record in both the list and the view.
    sim.files.SetUnwritable(kLog, true);
    main.Load();
    Block("kept");
    main.LogView().ClearLog();
    EXPECT_EQ(messages, (Lines{"The log could not be cleared"}));
    EXPECT_EQ(LogFile(), history::FormatLogLine("d1|t|u|URL|r"));
    ASSERT_TRUE(main.State().colPendingLog);
    EXPECT_EQ(main.State().colPendingLog->size(), 1u);
    EXPECT_EQ(Shown(), (Lines{"1/2/2026 10:00:00 AM kept", "d1 t"}));

    sim.files.SetUnwritable(kLog, false);
    main.Log().FlushLog();
    main.LogView().LoadLogView();
    // Once the log is writable, a flush writes the record once and the view shows no duplicate.
    EXPECT_EQ(Shown(), (Lines{"1/2/2026 10:00:00 AM kept", "d1 t"}));
}

TEST_F(HistoryLogTest, DoubleClickOpensTheDetailsOfTheSelectedRecord) {
    sim.files.Put(kLog, history::FormatLogLine("d1|Old|o.example.com|TITLE|Title matched: Old") +
                            history::FormatLogLine("d2|New|n.example.com/x|ADULT|casino|dropped"));
    main.Load();
    sim::Click(main, "cmdHistoryLog");
    std::vector<Lines> opened;
    sim.ui.OnModal("frmBlockReason", [&](ui::Form& dialog) {
        opened.push_back({dialog["labPopupTime"].Caption(), dialog["labPopupTitle"].Caption(),
                          dialog["labPopupURL"].Caption(), dialog["labFilter"].Caption(),
                          dialog["labReason"].Caption()});
        sim::Click(dialog, "cmdCancel");
    });
    // With no row selected, a double-click opens nothing.
    main["lvHistoryLog"].Select(-1);
    sim::DblClick(main, "lvHistoryLog");
    EXPECT_TRUE(opened.empty());
    // Rows are newest first, so row 1 is d1; d2's sixth field, "dropped", never reaches the
    // dialog.
    sim::SelectItem(main, "lvHistoryLog", 1);
    sim::DblClick(main, "lvHistoryLog");
    sim::SelectItem(main, "lvHistoryLog", 0);
    sim::DblClick(main, "lvHistoryLog");
    EXPECT_EQ(opened,
              (std::vector<Lines>{{"d1", "Old", "o.example.com", "TITLE", "Title matched: Old"},
                                  {"d2", "New", "n.example.com/x", "ADULT", "casino"}}));
}

TEST_F(HistoryLogTest, AnAllowFromTheDetailsUpdatesTheBlockedCounts) {
    sim.files.Put(kLog, history::FormatLogLine("d1|Old|o.example.com|TITLE|Title matched: Old") +
                            history::FormatLogLine("d2|New|n.example.com|URL|example.com"));
    main.Load();
    // Allowing each record leaves one fewer entry in its list: two title entries become 1 and
    // three URL entries become 2.
    main.State().colTitleFilter = {"Old", "Other"};
    main.State().colURLFilter = {"example.com", "x.org", "y.org"};
    sim::Click(main, "cmdHistoryLog");
    sim.ui.OnModal("frmBlockReason", [](ui::Form& dialog) {
        sim::Click(dialog, "chkAllowPopup");
        sim::Click(dialog, "cmdOk");
    });
    for (int row : {0, 1}) {
        sim::SelectItem(main, "lvHistoryLog", row);
        sim::DblClick(main, "lvHistoryLog");
    }
    EXPECT_EQ(main["labStatsBlockedTitles"].Caption(), "1");
    EXPECT_EQ(main["labStatsBlockedURLs"].Caption(), "2");
}

TEST_F(HistoryLogTest, ShutDownFlushesWhatIsPending) {
    main.Load();
    Block("last");
    // Ending the session flushes the pending record to the file.
    main.Unload(ui::UnloadMode::SessionEnd);
    EXPECT_NE(LogFile().find("|last|"), std::string::npos);
}

}  // namespace
}  // namespace hw
