#include "shell/help.h"

#include <exception>
#include <string>

#include "shell/dialogs.h"

namespace hw {

namespace {

constexpr const char* kNoHelp = "No helpfile available, please re-install application";
// Results up to this are the shell's failure codes.
constexpr long kShellFailureMax = 32;

}  // namespace

void ShowHelp(IShell& shell, const ISystemInfo& system, IStandardMessageBox& messageBox,
              ui::IUiHost& host) {
    const std::string folder = system.ProgramFolder();
    long result = 0;
    try {
        // The full path: a relative name would be looked for in the current directory too.
        result = shell.OpenInFolder(folder + "\\" + kHelpFile, folder);
    } catch (const std::exception& error) {
        messageBox.Show(error.what(), system.ApplicationTitle());
    }
    if (result <= kShellFailureMax) {
        ShowMessage(host, kNoHelp);
    }
}

void OpenWebSite(IShell& shell) {
    shell.Open(kWebSite);
}

}  // namespace hw
