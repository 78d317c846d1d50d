#include "shell/adult_lock.h"

#include "platform/password_hasher.h"
#include "secret/secret_file.h"

namespace hw {

AdultLock::AdultLock(skin::SkinnedForm& form, ProgramState& state, Platform& platform)
    : form_(form), state_(state), platform_(platform) {
    // Save Password presses only while up and releases only while down.
    skin::SkinnedForm::Guard guard;
    guard.press = [this] {
        ui::Control& button = form_.Get("cmdSetPassword");
        if (skin::LowerWord(button.Tag()) == skin::kUp) {
            skin::PressButton(button);
        }
    };
    guard.release = [this](const ui::EventArgs&) {
        ui::Control& button = form_.Get("cmdSetPassword");
        if (skin::IsDown(button)) {
            skin::RaiseButton(button);
        }
    };
    form_.BindButton(
        "cmdSetPassword", [this] { SavePassword(); }, std::move(guard));
}

void AdultLock::ReadSecretFile() {
    const SecretFileKeys keys =
        ReadSecretFileKeys(platform_.settings, platform_.system.ApplicationTitle());
    const SecretFileContents contents =
        ParseSecretFile(platform_.files.ReadAll(SecretFilePath(platform_.system)), keys);
    // Fields are taken in file order: those read before a failure stay.
    if (contents.popsBlocked) {
        state_.lngPopsBlocked = *contents.popsBlocked;
    }
    if (contents.adultFilterOn) {
        ui::Control& check = form_.Get("chkAdultFilter");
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

bool AdultLock::WriteToSecretFile() {
    if (blnSecretFileWriting_) {
        // The outer write stores the record it built before; this one wrote nothing.
        return false;
    }
    blnSecretFileWriting_ = true;
    if (!strAdultPwd.empty() && !IsPasswordHash(strAdultPwd)) {
        std::string hash = platform_.passwords.Hash(platform_.locale.Lower(strAdultPwd));
        if (hash.empty()) {
            // Never a clear password on disk: memory keeps it, so the lock holds for this run and
            // the next write tries the hash again; until then the file keeps what it had.
            blnSecretFileWriting_ = false;
            return false;
        }
        strAdultPwd = std::move(hash);
    }
    const SecretValues values{state_.lngPopsBlocked, form_.Get("chkAdultFilter").Tag(),
                              strAdultPwd};
    const std::string bytes = SecretFileBytes(
        SecretFileRecord(values, platform_.random),
        ReadSecretFileKeys(platform_.settings, platform_.system.ApplicationTitle()));
    // A failed write keeps the old file; memory stays the master copy for the next write.
    const bool written =
        platform_.files.ReplaceAll(SecretFilePath(platform_.system), bytes) == WriteResult::Written;
    blnSecretFileWriting_ = false;
    return written;
}

PasswordVerifier AdultLock::AdultPasswordVerifier() {
    if (!IsPasswordHash(strAdultPwd)) {
        return PlainPasswordVerifier(platform_.locale, strAdultPwd);
    }
    return [this, stored = strAdultPwd](std::string_view typed) {
        return platform_.passwords.Verify(TrimSpaces(platform_.locale.Lower(typed)), stored);
    };
}

bool AdultLock::PasswordAllows() {
    return !blnPasswordSet || AskPassword(form_.Host(), AdultPasswordVerifier());
}

void AdultLock::chkAdultFilter_Click() {
    ui::Control& check = form_.Get("chkAdultFilter");
    const bool wasOn = skin::IsOn(check);
    skin::ToggleCheck(check);
    if (blnPasswordSet && !skin::IsOn(check)) {
        // Switching off needs the password: the box stays ticked while it is asked.
        skin::SetCheck(check, true);
        skin::SetCheck(check, !AskPassword(form_.Host(), AdultPasswordVerifier()));
    }
    // A refused password switched nothing, so its rewrite has nothing to report.
    if (!WriteToSecretFile() && skin::IsOn(check) != wasOn) {
        ShowMessage(form_.Host(), "The setting could not be saved");
    }
}

void AdultLock::SavePassword() {
    ui::Control& box = form_.Get("txtPassword");
    if (blnPasswordSet && !AskPassword(form_.Host(), AdultPasswordVerifier())) {
        // The stored password is never shown, so the box goes back to empty.
        box.SetText({});
        return;
    }
    // The write stores it as its hash. Unsaved, it still locks for this run.
    strAdultPwd = TrimSpaces(box.Text());
    blnPasswordSet = !strAdultPwd.empty();
    ShowMessage(form_.Host(), WriteToSecretFile() ? "The password has been saved"
                                                  : "The password could not be saved");
}

bool AdultLock::HandleEvent(ui::Control& control, ui::Event event) {
    if (event == ui::Event::Click && control.Name() == "chkAdultFilter") {
        chkAdultFilter_Click();
        return true;
    }
    return false;
}

}  // namespace hw
