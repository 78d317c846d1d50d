#pragma once
// The filter lists' order and files, as every feature that changes a list keeps them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/main_view.h"
#include "engine/program_state.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "platform/sysinfo.h"

namespace hw {

// The four lists the user edits.
enum class FilterListId { TitleFilter, TitleAllow, URLFilter, URLAllow };
inline constexpr std::array<FilterListId, 4> kFilterListIds = {
    FilterListId::TitleFilter, FilterListId::TitleAllow, FilterListId::URLFilter,
    FilterListId::URLAllow};

bool IsAllowList(FilterListId list);
// The member's name ("colTitleFilter") and the list's file ("titlefilter.dat").
std::string_view ListName(FilterListId list);
std::string ListFileName(FilterListId list);
std::optional<FilterListId> ListByName(std::string_view name);
FilterList& ListOf(ProgramState& state, FilterListId list);

// What the user is told, in place of the change's own message, when a list file kept its old
// content: the change holds in memory for this run only.
std::string ListNotSavedMessage(std::string_view fileName);

class ListStore {
  public:
    ListStore(ProgramState& state, IFileSystem& files, const ISystemInfo& system,
              const ILocale& locale, IMainView& view);

    // Start-up: the five lists from their files, in load order.
    void LoadLists();
    // Sorts the list again (the poll paused meanwhile); the matchers are rebuilt on next use.
    void ReorganiseCollection(FilterList& collection);
    // Rewrites the list's file whole; false when it could not (the old file stays).
    bool WriteFilterList(FilterListId list);
    // After an entry moved from one list to another: the receiving list's file first, and the
    // file the entry left only when that was written, so a failed write leaves the entry in both
    // files, never in neither. The name of the file that could not be written; none when both
    // were.
    std::optional<std::string> WriteMovedEntry(FilterListId from, FilterListId to);

  private:
    ProgramState& state_;
    IFileSystem& files_;
    const ISystemInfo& system_;
    const ILocale& locale_;
    IMainView& view_;
};

}  // namespace hw
