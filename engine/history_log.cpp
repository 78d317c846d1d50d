// The history log, its flush and the Blocking Log panel.
#include "engine/block_reason.h"
#include "engine/history_record.h"
#include "shell/main_win.h"

namespace hw {

namespace {

std::string LogPath(const Platform& platform) {
    return JoinPath(platform.system.ProgramFolder(), history::kLogFile);
}

}  // namespace

void frmMainWin::AddToLog(const std::string& title, const std::string& url,
                          const std::string& filterCode, const std::string& reason) {
    ++lngPopsBlocked;
    const std::string record =
        history::MakeRecord(platform_.clock.NowGeneralDate(), title, url, filterCode, reason);
    // Before start-up makes the list (or after shut-down drops it) the record has nowhere to go.
    if (colPendingLog) {
        colPendingLog->push_back(record);
    }
    if (Get("frmFilterLog").Visible()) {
        LoadLogView();
    }
    Get("labStatsPopsBlocked").SetCaption(std::to_string(lngPopsBlocked));
}

void frmMainWin::FlushLog() {
    ui::Control& poll = Get("Timer1");
    ui::Control& flush = Get("tmrFilterLogFlush");
    poll.SetEnabled(false);
    flush.SetEnabled(false);
    if (colPendingLog) {
        const history::AppendResult result =
            history::AppendRecords(platform_.files, LogPath(platform_), *colPendingLog);
        // What reached the file leaves the list, so a failed flush never appends it twice. This
        // happens before anything yields, so a record added meanwhile waits for the next flush.
        colPendingLog->erase(colPendingLog->begin(),
                             colPendingLog->begin() + static_cast<std::ptrdiff_t>(result.written));
        if (result.ok) {
            WriteToSecretFile();
        }
    }
    flush.SetEnabled(true);
    poll.SetEnabled(true);
}

void frmMainWin::tmrFilterLogFlush_Timer() {
    FlushLog();
}

void frmMainWin::LoadLogView() {
    ui::Control& view = Get("lvHistoryLog");
    const std::vector<std::string> noPending;
    history::LogView log = history::BuildLogView(platform_.files.ReadAll(LogPath(platform_)),
                                                 colPendingLog ? *colPendingLog : noPending);
    colLogView = std::move(log.records);
    // The list view asks for its rows on demand, so all of them go in at once.
    view.SetRows(history::ViewRows(colLogView));
    const auto count =
        static_cast<long long>(log.linesRead + (colPendingLog ? colPendingLog->size() : 0));
    Get("labLogCount").SetCaption(std::to_string(count));
    if (count > lngPopsBlocked) {
        lngPopsBlocked = count;
    }
    Get("labLogTotal").SetCaption(std::to_string(lngPopsBlocked));
}

void frmMainWin::ClearLog() {
    FlushLog();
    const bool emptied = platform_.files.ReplaceAll(LogPath(platform_), {});
    // Records the file still lacks are kept when it could not be emptied; either way a list
    // exists afterwards, as AddToLog expects.
    if (emptied || !colPendingLog) {
        colPendingLog.emplace();
    }
    LoadLogView();
    ShowMessage(platform_.ui,
                emptied ? "The log has been cleared" : "The log could not be cleared");
}

void frmMainWin::lvHistoryLog_DblClick() {
    const int selected = Get("lvHistoryLog").Selected();
    if (selected < 0 || static_cast<std::size_t>(selected) >= colLogView.size()) {
        return;
    }
    const std::optional<history::Fields> fields =
        history::SplitRecord(colLogView[static_cast<std::size_t>(selected)]);
    if (!fields) {
        return;
    }
    frmBlockReason dialog(*this);
    dialog.Time = (*fields)[history::kWhen];
    dialog.Title = (*fields)[history::kTitleField];
    dialog.URL = (*fields)[history::kURLField];
    dialog.Filter = (*fields)[history::kFilterField];
    dialog.Reason = (*fields)[history::kReason];
    dialog.ShowModal();
}

void frmMainWin::BindLog() {
    BindButton("cmdClearLog", [this] { ClearLog(); });
}

bool frmMainWin::LogEvent(ui::Control& control, ui::Event event) {
    if (event == ui::Event::DblClick && control.Name() == "lvHistoryLog") {
        lvHistoryLog_DblClick();
        return true;
    }
    return false;
}

}  // namespace hw
