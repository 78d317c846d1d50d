/*
 * Maps each filter list identifier to its name, file and collection in ProgramState, and keeps the
 * collections and their files in step. Each change invalidates the cached matchers, reorganises
 * the collection with a callback that switches the view's polling, and writes the list's file.
 * WriteMovedEntry moves an entry between lists and puts both back when the target's file cannot be
 * written.
 */
#include "engine/list_store.h"

#include <algorithm>

namespace hw {

bool IsAllowList(FilterListId list) {
    return list == FilterListId::TitleAllow || list == FilterListId::URLAllow;
}

std::string_view ListName(FilterListId list) {
    switch (list) {
        case FilterListId::TitleFilter:
            return "colTitleFilter";
        case FilterListId::TitleAllow:
            return "colTitleAllow";
        case FilterListId::URLFilter:
            return "colURLFilter";
        case FilterListId::URLAllow:
            return "colURLAllow";
    }
    // Reached only for a value outside the enumeration; the empty name matches no list in
    // ListByName.
    return {};
}

std::string ListFileName(FilterListId list) {
    switch (list) {
        case FilterListId::TitleFilter:
            return std::string(kTitleFilterFile);
        case FilterListId::TitleAllow:
            return std::string(kTitleAllowFile);
        case FilterListId::URLFilter:
            return std::string(kURLFilterFile);
        case FilterListId::URLAllow:
            return std::string(kURLAllowFile);
    }
    return {};
}

std::optional<FilterListId> ListByName(std::string_view name) {
    for (FilterListId list : kFilterListIds) {
        if (ListName(list) == name) {
            return list;
        }
    }
    return std::nullopt;
}

FilterList& ListOf(ProgramState& state, FilterListId list) {
    switch (list) {
        case FilterListId::TitleFilter:
            return state.colTitleFilter;
        case FilterListId::TitleAllow:
            return state.colTitleAllow;
        case FilterListId::URLFilter:
            return state.colURLFilter;
        case FilterListId::URLAllow:
            // URLAllow, and any value outside the enumeration, resolve to colURLAllow.
            break;
    }
    return state.colURLAllow;
}

std::string ListNotSavedMessage(std::string_view fileName) {
    return "The list could not be saved to \"" + std::string(fileName) + "\"";
}

ListStore::ListStore(ProgramState& state, IFileSystem& files, const ISystemInfo& system,
                     const ILocale& locale, IMainView& view)
    : state_(state), files_(files), system_(system), locale_(locale), view_(view) {}

void ListStore::LoadLists() {
    const std::string folder = system_.ProgramFolder();
    // This order must match kListFilesInLoadOrder. The fifth, adult list has no FilterListId, so
    // it is loaded here but never written by this class.
    FilterList* lists[] = {&state_.colURLFilter, &state_.colURLAllow, &state_.colTitleFilter,
                           &state_.colTitleAllow, &state_.colAdultFilter};
    for (std::size_t i = 0; i < kListFilesInLoadOrder.size(); ++i) {
        *lists[i] = LoadFilterList(files_, locale_, folder, std::string(kListFilesInLoadOrder[i]));
    }
    // Matchers built from the old collections must not survive the reload.
    state_.matchers.Invalidate();
}

void ListStore::ReorganiseCollection(FilterList& collection) {
    // Invalidated before the collection is replaced, so no matcher sees the reorganised list as
    // the old one.
    state_.matchers.Invalidate();
    collection = hw::ReorganiseCollection(std::move(collection), locale_,
                                          [this](bool on) { view_.SetPollEnabled(on); });
}

bool ListStore::WriteFilterList(FilterListId list) {
    return hw::WriteFilterList(files_, system_.ProgramFolder(), ListFileName(list),
                               ListOf(state_, list));
}

bool ListStore::AddEntry(FilterListId list, FilterEntry entry) {
    FilterList& entries = ListOf(state_, list);
    // Duplicates are kept. When the write fails, the entry stays in memory and only the false
    // result tells the caller.
    entries.push_back(std::move(entry));
    ReorganiseCollection(entries);
    return WriteFilterList(list);
}

MoveOutcome ListStore::WriteMovedEntry(const EntryMove& move) {
    FilterList& source = ListOf(state_, move.from);
    FilterList& target = ListOf(state_, move.to);
    std::vector<FilterEntry> taken(move.taken.size());
    // Erasing from the highest index down keeps lower indices valid, provided taken is ascending;
    // {2,5} erases 5, then 2.
    for (std::size_t k = move.taken.size(); k-- > 0;) {
        const auto at = source.begin() + static_cast<std::ptrdiff_t>(move.taken[k]);
        taken[k] = std::move(*at);
        source.erase(at);
    }
    // Kept whole: the sort may reorder a list loaded out of order, and an undone move must leave
    // it as its view shows it.
    FilterList before = target;
    target.push_back(move.entry);
    ReorganiseCollection(target);
    // The sort is stable and the entry went in last, so it is the last one equal to it.
    const auto received = std::find(target.rbegin(), target.rend(), move.entry).base() - 1;
    if (!WriteFilterList(move.to)) {
        target = std::move(before);
        // Reinserting in ascending order restores the original positions; {2,5} inserts at 2, then
        // at 5.
        for (std::size_t k = 0; k < taken.size(); ++k) {
            source.insert(source.begin() + static_cast<std::ptrdiff_t>(move.taken[k]),
                          std::move(taken[k]));
        }
        state_.matchers.Invalidate();
        return {std::nullopt, ListFileName(move.to)};
    }
    const auto at = static_cast<std::size_t>(received - target.begin());
    // The source file is written only if entries left it. If that write fails, the move stays in
    // memory, and the target position is returned with the source's file name.
    if (!taken.empty() && !WriteFilterList(move.from)) {
        return {at, ListFileName(move.from)};
    }
    return {at, std::nullopt};
}

}  // namespace hw
