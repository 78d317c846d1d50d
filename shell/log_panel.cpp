#include "shell/log_panel.h"

#include "engine/history_record.h"
#include "shell/block_reason.h"
#include "shell/dialogs.h"
#include "shell/list_panels.h"

namespace hw {

LogPanel::LogPanel(skin::SkinnedForm& form, ProgramState& state, IFileSystem& files,
                   HistoryLog& log, ListStore& lists, AdultLock& lock)
    : form_(form), state_(state), files_(files), log_(log), lists_(lists), lock_(lock) {
    form_.BindButton("cmdClearLog", [this] { ClearLog(); });
}

void LogPanel::LoadLogView() {
    ui::Control& view = form_.Get("lvHistoryLog");
    const std::vector<std::string> noPending;
    const auto& pending = state_.colPendingLog;
    history::LogView log =
        history::BuildLogView(files_.ReadAll(log_.LogPath()), pending ? *pending : noPending);
    colLogView = std::move(log.records);
    // The list view asks for its rows on demand, so all of them go in at once.
    view.SetRows(history::ViewRows(colLogView));
    const auto count = static_cast<long long>(log.linesRead + (pending ? pending->size() : 0));
    form_.Get("labLogCount").SetCaption(std::to_string(count));
    if (count > state_.lngPopsBlocked) {
        state_.lngPopsBlocked = count;
    }
    form_.Get("labLogTotal").SetCaption(std::to_string(state_.lngPopsBlocked));
}

void LogPanel::ClearLog() {
    log_.FlushLog();
    const bool emptied = files_.ReplaceAll(log_.LogPath(), {}) == WriteResult::Written;
    // Records the file still lacks are kept when it could not be emptied; either way a list
    // exists afterwards, as AddToLog expects.
    if (emptied || !state_.colPendingLog) {
        state_.colPendingLog.emplace();
    }
    LoadLogView();
    ShowMessage(form_.Host(),
                emptied ? "The log has been cleared" : "The log could not be cleared");
}

void LogPanel::lvHistoryLog_DblClick() {
    const int selected = form_.Get("lvHistoryLog").Selected();
    if (selected < 0 || static_cast<std::size_t>(selected) >= colLogView.size()) {
        return;
    }
    const std::optional<history::Fields> fields =
        history::SplitRecord(colLogView[static_cast<std::size_t>(selected)]);
    if (!fields) {
        return;
    }
    frmBlockReason dialog(form_.Host(), state_, lists_, lock_);
    dialog.Time = (*fields)[history::kWhen];
    dialog.Title = (*fields)[history::kTitleField];
    dialog.URL = (*fields)[history::kURLField];
    dialog.Filter = (*fields)[history::kFilterField];
    dialog.Reason = (*fields)[history::kReason];
    dialog.ShowModal();
    // An Allow may have taken the entry off a blocked list.
    ShowBlockedCounts(form_, state_);
}

bool LogPanel::HandleEvent(ui::Control& control, ui::Event event) {
    if (event == ui::Event::DblClick && control.Name() == "lvHistoryLog") {
        lvHistoryLog_DblClick();
        return true;
    }
    return false;
}

}  // namespace hw
