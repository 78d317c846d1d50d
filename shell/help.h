#pragma once
// The Help command and the web link.
#include "platform/msgbox.h"
#include "platform/shellops.h"
#include "platform/sysinfo.h"
#include "platform/ui.h"

namespace hw {

inline constexpr const char* kHelpFile = "Hushwing.chm";
inline constexpr const char* kWebSite = "https://hushwing.example.org";

// Opens the help file from the program's folder with its viewer; when the shell cannot, says so
// in the program's message box (after the platform's own box with the error, if one arose).
void ShowHelp(IShell& shell, const ISystemInfo& system, IStandardMessageBox& messageBox,
              ui::IUiHost& host);

// Opens the web site in the user's browser; a failure is silent.
void OpenWebSite(IShell& shell);

}  // namespace hw
