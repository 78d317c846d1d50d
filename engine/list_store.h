#pragma once
// The filter lists' order and files, as every feature that changes a list keeps them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// content: the change holds in memory for this run only (a move is undone instead).
std::string ListNotSavedMessage(std::string_view fileName);

// An entry leaving one list for another: the entries taken from `from` (their 0-based positions,
// ascending; more than one only where the list holds the same text twice) and the entry `to`
// receives, the same text or as an edit changed it. Two different lists.
struct EntryMove {
    FilterListId from;
    std::vector<std::size_t> taken;
    FilterListId to;
    FilterEntry entry;
};

struct MoveOutcome {
    // Where the received entry stands in its list; none when the move was undone.
    std::optional<std::size_t> at;
    // The file that could not be written; none when every file was.
    std::optional<std::string> unsaved;
};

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
    // Adds the entry in its sorted place and rewrites the list's file; false when the file could
    // not be written, and the addition then holds for this run only.
    bool AddEntry(FilterListId list, FilterEntry entry);
    // Moves an entry whole or not at all: takes it from its list, puts the received entry in its
    // sorted place and writes the receiving list's file first. When that cannot be written both
    // lists are put back as they were and nothing is written, so no later write of either list
    // can drop the entry. Then the file the entry left; when that fails the entry is in both
    // files and the running lists hold it in the receiving one, whose file the next write of the
    // list it left corrects.
    MoveOutcome WriteMovedEntry(const EntryMove& move);

  private:
    ProgramState& state_;
    IFileSystem& files_;
    const ISystemInfo& system_;
    const ILocale& locale_;
    IMainView& view_;
};

}  // namespace hw
