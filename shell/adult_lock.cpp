// The enciphered settings file and the adult-filter lock.
//
// strAdultPwd holds the password as it is stored: the hash text, or a plain password of an older
// version (or one that could not be hashed yet), which the next write replaces by its hash.
// blnPasswordSet is true exactly while strAdultPwd is not empty.
#include "platform/password_hasher.h"
#include "shell/main_win.h"
#include "shell/secret_file.h"

namespace hw {

void frmMainWin::ReadSecretFile() {
    const SecretFileKeys keys =
        ReadSecretFileKeys(platform_.settings, platform_.system.ApplicationTitle());
    const SecretFileContents contents =
        ParseSecretFile(platform_.files.ReadAll(SecretFilePath(platform_.system)), keys);
    // Fields are taken in file order: those read before a failure stay.
    if (contents.popsBlocked) {
        lngPopsBlocked = *contents.popsBlocked;
    }
    if (contents.adultFilterOn) {
        ui::Control& check = Get("chkAdultFilter");
        skin::SetCheck(check, *contents.adultFilterOn);
        check.SetTag(*contents.adultFilterOn ? "True" : "False");
    }
    if (contents.password) {
        strAdultPwd = *contents.password;
        if (!strAdultPwd.empty()) {
            blnPasswordSet = true;
        }
    }
    if (!contents.Complete()) {
        WriteToSecretFile();
    }
}

void frmMainWin::WriteToSecretFile() {
    if (blnSecretFileWriting) {
        return;
    }
    blnSecretFileWriting = true;
    if (!strAdultPwd.empty() && !IsPasswordHash(strAdultPwd)) {
        std::string hash = platform_.passwords.Hash(platform_.locale.Lower(strAdultPwd));
        if (hash.empty()) {
            // Never a clear password on disk: the file keeps what it had until hashing works.
            blnSecretFileWriting = false;
            return;
        }
        strAdultPwd = std::move(hash);
    }
    const SecretValues values{lngPopsBlocked, Get("chkAdultFilter").Tag(), strAdultPwd};
    const std::string bytes = SecretFileBytes(
        SecretFileRecord(values, platform_.random),
        ReadSecretFileKeys(platform_.settings, platform_.system.ApplicationTitle()));
    // A failed write keeps the old file; memory stays the master copy for the next write.
    platform_.files.ReplaceAll(SecretFilePath(platform_.system), bytes);
    blnSecretFileWriting = false;
}

PasswordVerifier frmMainWin::AdultPasswordVerifier() {
    if (!IsPasswordHash(strAdultPwd)) {
        return PlainPasswordVerifier(platform_.locale, strAdultPwd);
    }
    return [this, stored = strAdultPwd](std::string_view typed) {
        return platform_.passwords.Verify(TrimSpaces(platform_.locale.Lower(typed)), stored);
    };
}

void frmMainWin::chkAdultFilter_Click() {
    ui::Control& check = Get("chkAdultFilter");
    skin::ToggleCheck(check);
    if (blnPasswordSet && !skin::IsOn(check)) {
        // Switching off needs the password: the box stays ticked while it is asked.
        skin::SetCheck(check, true);
        skin::SetCheck(check, !AskPassword(Host(), AdultPasswordVerifier()));
    }
    WriteToSecretFile();
}

void frmMainWin::SavePassword() {
    ui::Control& box = Get("txtPassword");
    if (blnPasswordSet && !AskPassword(Host(), AdultPasswordVerifier())) {
        // The stored password is never shown, so the box goes back to empty.
        box.SetText({});
        return;
    }
    // The write stores it as its hash.
    strAdultPwd = TrimSpaces(box.Text());
    blnPasswordSet = !strAdultPwd.empty();
    WriteToSecretFile();
    ShowMessage(Host(), "The password has been saved");
}

void frmMainWin::BindLock() {
    // Save Password presses only while up and releases only while down.
    skin::SkinnedForm::Guard guard;
    guard.press = [this] {
        ui::Control& button = Get("cmdSetPassword");
        if (skin::LowerWord(button.Tag()) == skin::kUp) {
            skin::PressButton(button);
        }
    };
    guard.release = [this](const ui::EventArgs&) {
        ui::Control& button = Get("cmdSetPassword");
        if (skin::IsDown(button)) {
            skin::RaiseButton(button);
        }
    };
    BindButton(
        "cmdSetPassword", [this] { SavePassword(); }, std::move(guard));
}

bool frmMainWin::LockEvent(ui::Control& control, ui::Event event) {
    if (event == ui::Event::Click && control.Name() == "chkAdultFilter") {
        chkAdultFilter_Click();
        return true;
    }
    return false;
}

}  // namespace hw
