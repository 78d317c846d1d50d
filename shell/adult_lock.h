#pragma once
// The enciphered settings file and the adult-filter lock.
//
// strAdultPwd holds the password as it is stored: the hash text, or a plain password of an older
// version (or one that could not be hashed yet), which the next write replaces by its hash.
// blnPasswordSet is true exactly while strAdultPwd is not empty.
#include <string>

#include "engine/program_state.h"
#include "platform/platform.h"
#include "shell/dialogs.h"
#include "shell/skin.h"

namespace hw {

class AdultLock {
  public:
    // form: the main window, with chkAdultFilter, txtPassword and cmdSetPassword.
    AdultLock(skin::SkinnedForm& form, ProgramState& state, Platform& platform);

    void ReadSecretFile();
    // True when the file, or its per-user copy, now holds the values in memory. Only the writes a
    // user asked for (the adult filter's switch, Save Password) report a failure; the start-up
    // repair, the flush of the total and the shut-down stay quiet and leave it to the next write.
    bool WriteToSecretFile();
    // Checks a typed text against the adult password as it is stored.
    PasswordVerifier AdultPasswordVerifier();
    // Asks for the password when one is set; true when none is set or the right one was typed.
    bool PasswordAllows();
    void chkAdultFilter_Click();
    void SavePassword();
    // The main window's events this lock answers; true when handled.
    bool HandleEvent(ui::Control& control, ui::Event event);

    std::string strAdultPwd;
    bool blnPasswordSet = false;

  private:
    skin::SkinnedForm& form_;
    ProgramState& state_;
    Platform& platform_;
    // Set while the enciphered settings file is being written: writes never nest.
    bool blnSecretFileWriting_ = false;
};

}  // namespace hw
