#pragma once
// The Blocking Log panel: the log's records newest first, clearing the log, and the details of a
// record on a double-click.
#include <string>
#include <vector>

#include "engine/history_log.h"
#include "engine/list_store.h"
#include "engine/program_state.h"
#include "platform/files.h"
#include "shell/adult_lock.h"

namespace hw {

class LogPanel {
  public:
    // form: the main window, with lvHistoryLog, labLogCount, labLogTotal and cmdClearLog.
    LogPanel(skin::SkinnedForm& form, ProgramState& state, IFileSystem& files, HistoryLog& log,
             ListStore& lists, AdultLock& lock);

    void LoadLogView();
    void ClearLog();
    void lvHistoryLog_DblClick();
    // The main window's events this panel answers; true when handled.
    bool HandleEvent(ui::Control& control, ui::Event event);

    // The records the panel shows, newest first: row i is record i.
    std::vector<std::string> colLogView;

  private:
    skin::SkinnedForm& form_;
    ProgramState& state_;
    IFileSystem& files_;
    HistoryLog& log_;
    ListStore& lists_;
    AdultLock& lock_;
};

}  // namespace hw
