#include "engine/list_store.h"

namespace hw {

ListStore::ListStore(ProgramState& state, IFileSystem& files, const ISystemInfo& system,
                     const ILocale& locale, IMainView& view)
    : state_(state), files_(files), system_(system), locale_(locale), view_(view) {}

void ListStore::LoadLists() {
    const std::string folder = system_.ProgramFolder();
    FilterList* lists[] = {&state_.colURLFilter, &state_.colURLAllow, &state_.colTitleFilter,
                           &state_.colTitleAllow, &state_.colAdultFilter};
    for (std::size_t i = 0; i < kListFilesInLoadOrder.size(); ++i) {
        *lists[i] = LoadFilterList(files_, locale_, folder, std::string(kListFilesInLoadOrder[i]));
    }
    state_.matchers.Invalidate();
}

void ListStore::ReorganiseCollection(FilterList& collection) {
    state_.matchers.Invalidate();
    collection = hw::ReorganiseCollection(std::move(collection), locale_,
                                          [this](bool on) { view_.SetPollEnabled(on); });
}

bool ListStore::WriteFilterList(const FilterList& collection, const std::string& fileName) {
    return hw::WriteFilterList(files_, system_.ProgramFolder(), fileName, collection);
}

}  // namespace hw
