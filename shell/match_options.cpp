/*
 * Maps the five match options onto filter lists and entry text, and runs one panel's group of
 * option pictures and text boxes. BuildFilterEntry turns a box's text into a stored entry.
 * EditOpenOption and EditOpenText go the other way, choosing the option and text an entry is
 * reopened under. MatchOptionGroup finds its controls by name in the form, selects one option per
 * Click, and reads the selected box back in EntryToSave. The active-box pointer it holds by
 * reference is shared state that Click moves from box to box.
 */
#include "shell/match_options.h"

#include "shell/dialogs.h"
#include "shell/skin.h"

namespace hw {

namespace {

// Turns the enum value into a position in names_, which works because the enum and kMatchOptions
// list the options in the same order.
std::size_t Index(MatchOption option) {
    return static_cast<std::size_t>(option);
}

}  // namespace

bool IsTitleOption(MatchOption option) {
    return option == MatchOption::TitleExact || option == MatchOption::TitleCustom;
}

// For example, URLCustom with allow ticked goes to URLAllow, and TitleExact unticked goes to
// TitleFilter.
FilterListId TargetList(MatchOption option, bool allow) {
    if (IsTitleOption(option)) {
        return allow ? FilterListId::TitleAllow : FilterListId::TitleFilter;
    }
    return allow ? FilterListId::URLAllow : FilterListId::URLFilter;
}

FilterEntry BuildFilterEntry(MatchOption option, std::string_view boxText) {
    const std::string text = TrimSpaces(boxText);
    // Exact options anchor the text at both ends, so "  News " under TitleExact becomes "^News$";
    // custom and domain options store the trimmed text as it is.
    if (option == MatchOption::TitleExact || option == MatchOption::URLExact) {
        return "^" + text + "$";
    }
    return text;
}

std::string_view EntryNoun(MatchOption option) {
    if (IsTitleOption(option)) {
        return "a title";
    }
    return option == MatchOption::Domain ? "a domain" : "an URL";
}

bool EntryFileCannotHold(std::string_view text) {
    return text.find_first_of("|\"") != std::string_view::npos;
}

MatchOption EditOpenOption(bool fromTitleList, std::string_view entry) {
    const bool exactly = GetMatchKind(entry) == MatchKind::Exactly;
    if (fromTitleList) {
        return exactly ? MatchOption::TitleExact : MatchOption::TitleCustom;
    }
    if (exactly) {
        return MatchOption::URLExact;
    }
    // A non-exact URL-list entry that holds a slash reopens as a custom URL, otherwise as a
    // domain: "host" gives Domain and "host/x" gives URLCustom.
    return entry.find('/') != std::string_view::npos ? MatchOption::URLCustom : MatchOption::Domain;
}

std::string EditOpenText(std::string_view entry) {
    if (GetMatchKind(entry) == MatchKind::Exactly) {
        // Drops the first and last character, the two anchors BuildFilterEntry added, so "^News$"
        // reopens as "News".
        return std::string(entry.substr(1, entry.size() - 2));
    }
    return std::string(entry);
}

// Holds the form and the active-box pointer by reference, so both must outlive the group, and a
// change Click makes to the pointer is seen by every group built on the same variable.
MatchOptionGroup::MatchOptionGroup(ui::Form& form, const std::array<Names, 5>& names,
                                   ui::Control*& activeTextBox)
    : form_(form), names_(names), active_(activeTextBox) {}

ui::Control& MatchOptionGroup::Box(MatchOption option) const {
    return form_[names_[Index(option)].box];
}

ui::Control& MatchOptionGroup::Image(MatchOption option) const {
    return form_[names_[Index(option)].image];
}

void MatchOptionGroup::Clear() {
    for (MatchOption option : kMatchOptions) {
        skin::SetOption(Image(option), false);
        Box(option).SetEnabled(false);
    }
}

void MatchOptionGroup::Choose(MatchOption option) {
    skin::SetOption(Image(option), true);
    ui::Control& box = Box(option);
    box.SetEnabled(true);
    box.SetFocus();
}

void MatchOptionGroup::Click(MatchOption option) {
    // A tag other than the false word means this option is already the selected one.
    if (skin::LowerWord(Image(option).Tag()) != skin::kFalse) {
        return;
    }
    // Clearing first leaves only the clicked option selected and its box the only one enabled.
    Clear();
    Choose(option);
    ui::Control& box = Box(option);
    // The box that is already active keeps its text: moving it onto itself would empty it.
    if (active_ != nullptr && active_ != &box) {
        box.SetText(active_->Text());
        active_->SetText({});
    }
    active_ = &box;
    box.SelectAllText();
}

std::optional<MatchOption> MatchOptionGroup::Selected() const {
    // The first option in kMatchOptions order whose picture is on wins; if none is on, the result
    // is nullopt.
    for (MatchOption option : kMatchOptions) {
        if (skin::IsOn(Image(option))) {
            return option;
        }
    }
    return std::nullopt;
}

std::optional<FilterEntry> MatchOptionGroup::EntryToSave(std::string_view purpose) const {
    const std::optional<MatchOption> option = Selected();
    if (!option) {
        return std::nullopt;
    }
    const std::string text = TrimSpaces(Box(*option).Text());
    if (text.empty()) {
        ShowMessage(form_.Host(), "Please enter " + std::string(EntryNoun(*option)) + " to " +
                                      std::string(purpose));
        return std::nullopt;
    }
    if (EntryFileCannotHold(text)) {
        ShowMessage(form_.Host(), kEntryFileCannotHoldMessage);
        return std::nullopt;
    }
    return BuildFilterEntry(*option, text);
}

// Maps a clicked picture back to its option by comparing control names; any control that is not
// one of this group's pictures gives nullopt.
std::optional<MatchOption> MatchOptionGroup::OptionOf(const ui::Control& image) const {
    for (MatchOption option : kMatchOptions) {
        if (image.Name() == names_[Index(option)].image) {
            return option;
        }
    }
    return std::nullopt;
}

}  // namespace hw
