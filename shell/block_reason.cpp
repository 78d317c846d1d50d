/*
 * Builds the block-details dialog from a fixed layout. When the user ticks the allow box and
 * presses Ok, it puts the blocked popup on an allow list. The caller fills the five public strings
 * before showing, and Form_Load copies them into the value labels. AllowByFilter reads the
 * record's filter code to choose the title lists or the URL lists, and asks for the adult password
 * first for adult-filter records. Allow either moves equal block-list entries to the allow list or
 * adds the entry there, then reports the outcome in a message box.
 */
#include "shell/block_reason.h"

#include <vector>

#include "engine/browser_windows.h"
#include "engine/history_record.h"
#include "filterlists/filter_list.h"
#include "shell/dialogs.h"

namespace hw {

namespace {

using ui::ControlSpec;
using ui::Kind;
constexpr unsigned kCaption = ui::kCenter;
// Value labels start at x 104 and span 384, so they end at 488, inside the 500-wide form.
constexpr int kValueX = 104;
constexpr int kValueW = 384;

// clang-format off
constexpr ui::FormSpec kBlockReasonForm{"frmBlockReason", "Hushwing", 500, 340, "bg_dialog"};
// Each button is an image with a centred caption label on the same rectangle, e.g. cmdOk and
// labcmdOk both at 288,308, sized 95 by 22.
constexpr ControlSpec kBlockReasonLayout[] = {
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    skin::kImgCheckOn,
    skin::kImgCheckOff,
    {Kind::Label, "labTitle", nullptr, {12, 5, 300, 18}, "Blocking Reason", "", "", ui::kBold | ui::kWhiteText},
    {Kind::Image, "imgClose", nullptr, {472, 4, 21, 21}, "", "Close", "close"},
    {Kind::Label, "Label4", nullptr, {16, 54, 468, 16}, "Details of popup blocked and filter that blocked it", "", "", ui::kBold},
    {Kind::Label, "Label5", nullptr, {16, 80, 84, 14}, "When"},
    {Kind::Label, "labPopupTime", nullptr, {kValueX, 80, kValueW, 14}},
    {Kind::Label, "Label1", nullptr, {16, 100, 84, 14}, "Popup Title"},
    {Kind::Label, "labPopupTitle", nullptr, {kValueX, 100, kValueW, 52}, "", "", "", ui::kMultiLine},
    {Kind::Label, "Label2", nullptr, {16, 156, 84, 14}, "Popup URL"},
    {Kind::Label, "labPopupURL", nullptr, {kValueX, 156, kValueW, 52}, "", "", "", ui::kMultiLine},
    {Kind::Label, "Label3", nullptr, {16, 212, 84, 14}, "Filter"},
    {Kind::Label, "labFilter", nullptr, {kValueX, 212, kValueW, 14}, "", "", "", ui::kBold},
    {Kind::Label, "Label6", nullptr, {16, 232, 84, 14}, "Reason"},
    {Kind::Label, "labReason", nullptr, {kValueX, 232, kValueW, 30}, "", "", "", ui::kMultiLine},
    {Kind::Image, "chkAllowPopup", nullptr, {16, 276, 12, 12}, "false", "Allow the specified popup to always appear", "check_off"},
    {Kind::Label, "Label33", nullptr, {34, 274, 300, 16}, "Allow popup to appear always"},
    {Kind::Image, "cmdOk", nullptr, {288, 308, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdOk", nullptr, {288, 308, 95, 22}, "Ok", "", "", kCaption},
    {Kind::Image, "cmdCancel", nullptr, {392, 308, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdCancel", nullptr, {392, 308, 95, 22}, "Cancel", "", "", kCaption},
};
// clang-format on

constexpr const char* kAllowed = "Popup added to allow list";
// An empty entry would match every address, so the allowed URL test would spare every window.
constexpr const char* kNoDomain = "No domain could be taken from this popup's address";

// The positions of every entry equal to text, case included.
std::vector<std::size_t> EqualPositions(const FilterList& list, const std::string& text) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The comparison is exact, so an entry differing only in case is not taken, and the caller
        // adds instead of moving.
        if (list[i] == text) {
            positions.push_back(i);
        }
    }
    return positions;
}

}  // namespace

frmBlockReason::frmBlockReason(ui::IUiHost& host, ProgramState& state, ListStore& lists,
                               AdultLock& lock)
    : SkinnedForm(host, kBlockReasonForm, kBlockReasonLayout),
      state_(state),
      lists_(lists),
      lock_(lock) {
    // Ok always closes, after the allow step when the box is ticked; Cancel closes without
    // changing any list.
    BindButton("cmdOk", [this] { AllowBlockedPopup(); });
    BindButton("cmdCancel", [this] { Close(); });
}

void frmBlockReason::Form_Load() {
    // Title and URL are wrapped for the multi-line labels; the other values are shown as they
    // stand.
    Get("labPopupTime").SetCaption(Time);
    Get("labPopupTitle").SetCaption(history::WrapText(Title));
    Get("labPopupURL").SetCaption(history::WrapText(URL));
    Get("labFilter").SetCaption(Filter);
    Get("labReason").SetCaption(Reason);
}

void frmBlockReason::OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) {
    if (event != ui::Event::Click) {
        return;
    }
    // The allow box is an image toggled by hand; imgClose acts like Cancel.
    if (control.Name() == "chkAllowPopup") {
        skin::ToggleCheck(control);
    } else if (control.Name() == "imgClose") {
        Close();
    }
}

void frmBlockReason::AllowBlockedPopup() {
    if (skin::IsOn(Get("chkAllowPopup"))) {
        AllowByFilter();
    }
    Close();
}

void frmBlockReason::AllowByFilter() {
    // A title record allows its exact title, moving it off the title block list when it is there.
    if (Filter == history::kTitle) {
        Allow(Title, FilterListId::TitleAllow, FilterListId::TitleFilter);
        return;
    }
    // Records of any other filter code change nothing, and the dialog still closes.
    if (Filter != history::kURL && Filter != history::kDynamic && Filter != history::kAdult) {
        return;
    }
    const std::string domain = ExtractDomain(URL);
    // Checked before the password, so an adult record with no domain never asks for it.
    if (domain.empty()) {
        ShowMessage(Host(), kNoDomain);
        return;
    }
    // The adult password guards this allowance; a refused or cancelled prompt leaves the lists as
    // they were.
    if (Filter == history::kAdult && !lock_.PasswordAllows()) {
        return;
    }
    // Only URL-filter records can have their domain on the URL block list to move; dynamic and
    // adult records always add.
    if (Filter == history::kURL) {
        Allow(domain, FilterListId::URLAllow, FilterListId::URLFilter);
    } else {
        Allow(domain, FilterListId::URLAllow, std::nullopt);
    }
}

void frmBlockReason::Allow(const std::string& entry, FilterListId allowList,
                           std::optional<FilterListId> blockList) {
    // Every position of an equal entry is collected, e.g. a block list holding the domain at 2 and
    // 7 gives {2, 7}, moved in one write.
    std::vector<std::size_t> equal;
    if (blockList) {
        equal = EqualPositions(ListOf(state_, *blockList), entry);
    }
    std::optional<std::string> unsaved;
    if (!equal.empty()) {
        // The move writes both lists; unsaved then names a list file that could not be written, if
        // any.
        unsaved = lists_.WriteMovedEntry({*blockList, std::move(equal), allowList, entry}).unsaved;
    } else {
        // Nothing taken (a record of another filter, or an entry that matched within the text):
        // an addition, which holds for this run even when it cannot be saved.
        if (!lists_.AddEntry(allowList, entry)) {
            unsaved = ListFileName(allowList);
        }
    }
    // A single message reports either a saved change or the file that was not saved.
    ShowMessage(Host(), unsaved ? ListNotSavedMessage(*unsaved) : std::string(kAllowed));
}

void frmBlockReason::Close() {
    // Ok, Cancel and the close image all end here.
    Unload(ui::UnloadMode::ProgramCode);
}

}  // namespace hw
