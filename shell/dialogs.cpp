/*
 * Builds the program's message box and password prompt from fixed layouts. Each is wrapped in a
 * function that creates it on the stack, shows it modally and returns after it closes. The prompt
 * gets a PasswordVerifier, so it learns only whether a typed text is right. A wrong text shows a
 * message and keeps the prompt open, while a right one sets PasswordOk and closes. Closing any
 * other way leaves PasswordOk false. TrimSpaces and PlainPasswordVerifier provide the plain
 * comparison for passwords that are not stored as a hash.
 */
#include "shell/dialogs.h"

namespace hw {

namespace {

using ui::ControlSpec;
using ui::Kind;

// clang-format off
constexpr ui::FormSpec kMsgForm{"frmMsg", "Hushwing", 360, 180, "bg_dialog"};
constexpr ControlSpec kMsgLayout[] = {
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    {Kind::Label, "labTitle", nullptr, {12, 5, 300, 18}, "Hushwing v1.0", "", "", ui::kBold | ui::kWhiteText},
    {Kind::Image, "Image1", nullptr, {16, 44, 32, 32}, "", "", "opt_on"},
    {Kind::Label, "labMsg", nullptr, {60, 40, 286, 84}, "", "", "", ui::kMultiLine},
    {Kind::Image, "cmdOk", nullptr, {133, 146, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdOk", nullptr, {133, 146, 95, 22}, "Ok", "", "", ui::kCenter},
};

constexpr ui::FormSpec kPasswordForm{"frmPassword", "Hushwing", 360, 180, "bg_dialog"};
constexpr ControlSpec kPasswordLayout[] = {
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    {Kind::Label, "labTitle", nullptr, {12, 5, 300, 18}, "Password Protected Setting", "", "", ui::kBold | ui::kWhiteText},
    {Kind::Image, "imgClose", nullptr, {332, 4, 21, 21}, "", "Close", "close"},
    {Kind::Label, "Label4", nullptr, {20, 42, 320, 16}, "This setting is protected by a password", "", "", ui::kBold},
    {Kind::Label, "Label3", nullptr, {20, 70, 320, 16}, "Please enter the existing password"},
    {Kind::TextBox, "txtPassword", nullptr, {20, 92, 320, 20}, "", "", "", ui::kPassword},
    {Kind::Image, "cmdOk", nullptr, {140, 144, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdOk", nullptr, {140, 144, 95, 22}, "Ok", "", "", ui::kCenter},
    {Kind::Image, "cmdCancel", nullptr, {245, 144, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdCancel", nullptr, {245, 144, 95, 22}, "Cancel", "", "", ui::kCenter},
};
// clang-format on

}  // namespace

frmMsg::frmMsg(ui::IUiHost& host) : SkinnedForm(host, kMsgForm, kMsgLayout) {
    BindButton("cmdOk", [this] { Close(); });
}

void frmMsg::Form_Load() {
    Get("labMsg").SetCaption(Message);
}

// Enter and Space both dismiss the box, like its Ok button.
void frmMsg::Form_KeyDown(int key) {
    if (key == ui::kVkReturn || key == ui::kVkSpace) {
        Close();
    }
}

void frmMsg::Close() {
    Unload(ui::UnloadMode::ProgramCode);
}

void ShowMessage(ui::IUiHost& host, const std::string& text) {
    frmMsg box(host);
    // Message is set before ShowModal so that Form_Load can put it in the label.
    box.Message = text;
    box.ShowModal();
}

std::string TrimSpaces(std::string_view text) {
    // Only the space character is trimmed, not tabs, e.g. "  ab c " gives first 2, last 5, length
    // 4, so "ab c"; an all-space or empty text gives empty.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

PasswordVerifier PlainPasswordVerifier(const ILocale& locale, std::string expected) {
    // locale is captured by reference and must outlive the verifier; expected is moved into it.
    return [&locale, expected = std::move(expected)](std::string_view typed) {
        return TrimSpaces(locale.Lower(typed)) == locale.Lower(expected);
    };
}

frmPassword::frmPassword(ui::IUiHost& host, PasswordVerifier verifier)
    : SkinnedForm(host, kPasswordForm, kPasswordLayout), verifier_(std::move(verifier)) {
    BindButton("cmdOk", [this] { CheckPassword(); });
    BindButton("cmdCancel", [this] { Close(); });
}

void frmPassword::Form_KeyDown(int key) {
    // Only Enter submits here; Space is left to the text box.
    if (key == ui::kVkReturn) {
        CheckPassword();
    }
}

void frmPassword::OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs&) {
    if (event == ui::Event::Click && control.Name() == "imgClose") {
        Close();
    }
}

void frmPassword::CheckPassword() {
    // A wrong password keeps the prompt open for another try.
    if (!verifier_(Get("txtPassword").Text())) {
        ShowMessage(Host(), "Sorry, the password is not correct. Please try again");
        return;
    }
    // PasswordOk is set only here, so Cancel, the close image or any other unload reports false.
    PasswordOk = true;
    Close();
}

void frmPassword::Close() {
    Unload(ui::UnloadMode::ProgramCode);
}

bool AskPassword(ui::IUiHost& host, PasswordVerifier verifier) {
    frmPassword prompt(host, std::move(verifier));
    // The prompt lives in this stack frame, and PasswordOk is read after ShowModal returns.
    prompt.ShowModal();
    return prompt.PasswordOk;
}

}  // namespace hw
