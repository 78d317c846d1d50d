#pragma once
// The program's own message box and the password prompt: skinned, modal, one window a showing.
#include <functional>
#include <string>
#include <string_view>

#include "platform/locale.h"
#include "shell/skin.h"

namespace hw {

class frmMsg : public skin::SkinnedForm {
  public:
    explicit frmMsg(ui::IUiHost& host);
    std::string Message;

  protected:
    void Form_Load() override;
    void Form_KeyDown(int key) override;

  private:
    void Close();
};

// Shows text in the program's own message box and returns once the user has closed it.
void ShowMessage(ui::IUiHost& host, const std::string& text);

// Answers whether a typed text is the password; the prompt never sees how it is stored.
using PasswordVerifier = std::function<bool(std::string_view typed)>;

// The plain comparison: typed text lower-cased and trimmed of spaces against the expected
// password lower-cased.
PasswordVerifier PlainPasswordVerifier(const ILocale& locale, std::string expected);
std::string TrimSpaces(std::string_view text);

class frmPassword : public skin::SkinnedForm {
  public:
    frmPassword(ui::IUiHost& host, PasswordVerifier verifier);
    bool PasswordOk = false;

  protected:
    void Form_KeyDown(int key) override;
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) override;

  private:
    void CheckPassword();
    void Close();
    PasswordVerifier verifier_;
};

// Creates the prompt, shows it modally and reports whether the right password was typed.
bool AskPassword(ui::IUiHost& host, PasswordVerifier verifier);

}  // namespace hw
