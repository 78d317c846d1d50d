#pragma once
// The history log: each block becomes a record in memory, and the flush appends the records to
// "filtered.log" in the program's folder.
#include <string>

#include "engine/main_view.h"
#include "engine/program_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sysinfo.h"

namespace hw {

class HistoryLog {
  public:
    HistoryLog(ProgramState& state, IFileSystem& files, const ISystemInfo& system,
               const IClock& clock, IMainView& view);

    // Counts the block and keeps its record until the next flush.
    void AddToLog(const std::string& title, const std::string& url, const std::string& filterCode,
                  const std::string& reason);
    // Appends the pending records to the file; the total then goes to the settings file.
    void FlushLog();
    void tmrFilterLogFlush_Timer();
    std::string LogPath() const;

  private:
    ProgramState& state_;
    IFileSystem& files_;
    const ISystemInfo& system_;
    const IClock& clock_;
    IMainView& view_;
};

}  // namespace hw
