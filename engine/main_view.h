#pragma once
// What the engine's features read from and show on the main window. Declared here and
// implemented by the shell, so the engine never reaches a control by its name or depends on the
// user interface, and a unit test can stand in for the window.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace hw {

// The options whose words the engine reads.
enum class OptionWord {
    DynamicBlock,
    AdultFilter,
    AllowDatabaseURL,
    AllowDatabaseTitle,
    NotifyVisual,
    NotifyAural,
    NotifyBeep,
    NotifyWave,
    BlockMessenger,
};

// An option word counts as on when it reads "true" in any case of ASCII letters.
bool IsTrueWord(std::string_view word);

class IMainView {
  public:
    virtual ~IMainView() = default;

    // The word the option holds, as it stands ("true", "false", or a stored word).
    virtual std::string Option(OptionWord option) const = 0;
    bool OptionOn(OptionWord option) const { return IsTrueWord(Option(option)); }

    // The statistics labels.
    virtual void ShowPopsBlocked(long long total) = 0;
    virtual void ShowBlockedURLCount(std::size_t count) = 0;

    // The poll (Timer1), the log flush (tmrFilterLogFlush) and the tray animation (Timer2).
    virtual void SetPollEnabled(bool on) = 0;
    virtual void SetLogFlushEnabled(bool on) = 0;
    virtual void SetAnimationEnabled(bool on) = 0;

    // The window's and the tray's icon from a file; 0 when it cannot be loaded (the old stays).
    virtual IconHandle ShowIconFile(const std::string& path) = 0;
    virtual void UpdateTrayTip() = 0;
    // A tray press: the main window comes back.
    virtual void ShowFromTray() = 0;

    // A record joined the log, or the blocked URL list changed: a panel showing it refreshes.
    virtual void LogChanged() = 0;
    virtual void URLListChanged() = 0;

    // The log reached its file: the total goes to the enciphered settings file.
    virtual void SaveTotal() = 0;

    // The program's own message box; returns once the user has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
};

}  // namespace hw
