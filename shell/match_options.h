#pragma once
// The match options the Add and Edit panels share: which list an option and the allow tick
// choose, the entry built from a box's text, and the option click that carries the text being
// edited into the chosen option's box.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/list_store.h"
#include "filterlists/filter_list.h"
#include "platform/ui.h"

namespace hw {

enum class MatchOption { TitleExact, TitleCustom, URLExact, URLCustom, Domain };
// In the order a save tests them.
inline constexpr std::array<MatchOption, 5> kMatchOptions = {
    MatchOption::TitleExact, MatchOption::TitleCustom, MatchOption::URLExact,
    MatchOption::URLCustom, MatchOption::Domain};

bool IsTitleOption(MatchOption option);
// The list an option fills: a title or URL list, the allow list when ticked.
FilterListId TargetList(MatchOption option, bool allow);
// The box's text without its leading and trailing spaces; the exact options add "^" and "$".
FilterEntry BuildFilterEntry(MatchOption option, std::string_view boxText);

// What a save asks for when the box is empty: "a title", "an URL" or "a domain".
std::string_view EntryNoun(MatchOption option);

// The list file separates entries with "|" and drops double quotes, so such an entry would come
// back split or changed, and an empty piece matches every window.
bool EntryFileCannotHold(std::string_view text);
inline constexpr const char* kEntryFileCannotHoldMessage =
    "A filter entry cannot hold \"|\" or a double quote";

// The option the Edit panel opens a stored entry under, and the text its box gets: an EXACTLY
// entry without its two marks, any other entry as stored, so saving it unchanged keeps its
// meaning.
MatchOption EditOpenOption(bool fromTitleList, std::string_view entry);
std::string EditOpenText(std::string_view entry);

// One panel's five options with their boxes; the box whose text the next option click carries is
// shared by the Add and Edit panels.
class MatchOptionGroup {
  public:
    struct Names {
        const char* image;
        const char* box;
    };
    // names in the order of kMatchOptions.
    MatchOptionGroup(ui::Form& form, const std::array<Names, 5>& names,
                     ui::Control*& activeTextBox);

    // Every option unselected and every box disabled; the texts stay.
    void Clear();
    // Selects the option (picture and word) and enables its box; the box gets the focus.
    void Choose(MatchOption option);
    // The option click: nothing when already selected; else the text of the active box moves
    // into the chosen box, which becomes the active one, focused and wholly selected.
    void Click(MatchOption option);
    std::optional<MatchOption> Selected() const;
    // The entry the selected option builds from its box; none, after the message a save shows
    // instead, when the box is blank ("Please enter a title to " + purpose) or holds what a list
    // file cannot carry.
    std::optional<FilterEntry> EntryToSave(std::string_view purpose) const;
    std::optional<MatchOption> OptionOf(const ui::Control& image) const;
    ui::Control& Box(MatchOption option) const;
    ui::Control& Image(MatchOption option) const;

  private:
    ui::Form& form_;
    std::array<Names, 5> names_;
    ui::Control*& active_;
};

}  // namespace hw
