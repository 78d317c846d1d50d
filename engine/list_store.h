#pragma once
// The filter lists' order and files, as every feature that changes a list keeps them.
#include <string>

#include "engine/main_view.h"
#include "engine/program_state.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/sysinfo.h"

namespace hw {

class ListStore {
  public:
    ListStore(ProgramState& state, IFileSystem& files, const ISystemInfo& system,
              const ILocale& locale, IMainView& view);

    // Start-up: the five lists from their files, in load order.
    void LoadLists();
    // Sorts the list again (the poll paused meanwhile); the matchers are rebuilt on next use.
    void ReorganiseCollection(FilterList& collection);
    // Rewrites the list's file whole; false when it could not (the old file stays).
    bool WriteFilterList(const FilterList& collection, const std::string& fileName);

  private:
    ProgramState& state_;
    IFileSystem& files_;
    const ISystemInfo& system_;
    const ILocale& locale_;
    IMainView& view_;
};

}  // namespace hw
