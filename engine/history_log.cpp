#include "engine/history_log.h"

#include "engine/history_record.h"

namespace hw {

HistoryLog::HistoryLog(ProgramState& state, IFileSystem& files, const ISystemInfo& system,
                       const IClock& clock, IMainView& view)
    : state_(state), files_(files), system_(system), clock_(clock), view_(view) {}

std::string HistoryLog::LogPath() const {
    return JoinPath(system_.ProgramFolder(), history::kLogFile);
}

void HistoryLog::AddToLog(const std::string& title, const std::string& url,
                          const std::string& filterCode, const std::string& reason) {
    ++state_.lngPopsBlocked;
    const std::string record =
        history::MakeRecord(clock_.NowGeneralDate(), title, url, filterCode, reason);
    // Before start-up makes the list (or after shut-down drops it) the record has nowhere to go.
    if (state_.colPendingLog) {
        state_.colPendingLog->push_back(record);
    }
    view_.LogChanged();
    view_.ShowPopsBlocked(state_.lngPopsBlocked);
}

void HistoryLog::FlushLog() {
    view_.SetPollEnabled(false);
    view_.SetLogFlushEnabled(false);
    if (state_.colPendingLog) {
        std::vector<std::string>& pending = *state_.colPendingLog;
        const history::AppendResult result = history::AppendRecords(files_, LogPath(), pending);
        // What reached the file leaves the list, so a failed flush never appends it twice. This
        // happens before anything yields, so a record added meanwhile waits for the next flush.
        pending.erase(pending.begin(),
                      pending.begin() + static_cast<std::ptrdiff_t>(result.written));
        if (result.ok) {
            view_.SaveTotal();
        }
    }
    view_.SetLogFlushEnabled(true);
    view_.SetPollEnabled(true);
}

void HistoryLog::tmrFilterLogFlush_Timer() {
    FlushLog();
}

}  // namespace hw
