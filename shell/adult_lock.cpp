// The enciphered settings file and the adult-filter lock.
#include "shell/main_win.h"

namespace hw {

void frmMainWin::ReadSecretFile() {}

void frmMainWin::WriteToSecretFile() {}

PasswordVerifier frmMainWin::AdultPasswordVerifier() {
    return PlainPasswordVerifier(platform_.locale, strAdultPwd);
}

void frmMainWin::BindLock() {}

bool frmMainWin::LockEvent(ui::Control&, ui::Event) {
    return false;
}

}  // namespace hw
