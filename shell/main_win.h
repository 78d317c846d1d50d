#pragma once
// The main window: the form itself, its start-up and shut-down, and the routing of its events,
// timers and window messages to the features it owns.
#include <cstdint>
#include <string>

#include "engine/boss_key.h"
#include "engine/history_log.h"
#include "engine/hotkeys.h"
#include "engine/list_store.h"
#include "engine/main_view.h"
#include "engine/notify.h"
#include "engine/poll.h"
#include "engine/program_state.h"
#include "platform/platform.h"
#include "shell/add_popup_panel.h"
#include "shell/adult_lock.h"
#include "shell/edit_panel.h"
#include "shell/list_panels.h"
#include "shell/log_panel.h"
#include "shell/options.h"
#include "shell/panels.h"
#include "shell/privacy_cleanup.h"
#include "shell/skin.h"
#include "shell/tray_switch.h"

namespace hw {

class frmMainWin : public skin::SkinnedForm, private IMainView {
  public:
    explicit frmMainWin(Platform& platform);
    ~frmMainWin() override;

    Platform& Services() const { return platform_; }

    // The state and the features, for the windows this one opens and for tests.
    ProgramState& State() { return state_; }
    ListStore& Lists() { return lists_; }
    HistoryLog& Log() { return log_; }
    Notifier& Notification() { return notifier_; }
    BlockingPoll& Poll() { return poll_; }
    BossKey& Boss() { return bossKey_; }
    HotKeys& Keys() { return hotKeys_; }
    AdultLock& Lock() { return lock_; }
    OptionsPanel& Options() { return options_; }
    LogPanel& LogView() { return logPanel_; }
    MainPanels& Panels() { return panels_; }
    ListPanels& FilterListPanels() { return listPanels_; }
    AddPopupPanel& AddPopup() { return addPanel_; }
    EditPanel& Editor() { return editPanel_; }
    TraySwitch& Tray() { return tray_; }
    hw::PrivacyCleanup& Privacy() { return privacy_; }

    void ExitProgram();
    void RefreshStatistics();
    void ShowFromTray() override;

  protected:
    void Form_Load() override;
    bool Form_QueryUnload(ui::UnloadMode mode) override;
    void Form_Unload() override;
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) override;
    bool OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

  private:
    // What the engine reads from and shows on this window.
    std::string Option(OptionWord option) const override;
    void ShowPopsBlocked(long long total) override;
    void ShowBlockedURLCount(std::size_t count) override;
    void SetPollEnabled(bool on) override;
    void SetLogFlushEnabled(bool on) override;
    void SetAnimationEnabled(bool on) override;
    IconHandle ShowIconFile(const std::string& path) override;
    void UpdateTrayTip() override;
    void LogChanged() override;
    void URLListChanged() override;
    void SaveTotal() override;
    void ShowMessage(const std::string& text) override;

    void BindBossKey();
    void RunFirstTimeWizard();
    void ShowTipOfTheDay();
    void PrivacyCleanup();
    void ShowHelp();
    void ShowAbout();
    void labWWW_Click();
    void AddListViewColumns();
    void imgClose_Click();

    Platform& platform_;
    ProgramState state_;
    ListStore lists_;
    HistoryLog log_;
    Notifier notifier_;
    BlockingPoll poll_;
    BossKey bossKey_;
    HotKeys hotKeys_;
    AdultLock lock_;
    OptionsPanel options_;
    LogPanel logPanel_;
    // The Add and Edit panels' box whose text the next option click carries.
    ui::Control* objActiveTextBox = nullptr;
    ListPanels listPanels_;
    // The Add and Edit panels show themselves through the panel area, which is made after them
    // (its Add tab opens the Add panel): they only keep the reference while being made.
    AddPopupPanel addPanel_;
    EditPanel editPanel_;
    MainPanels panels_;
    TraySwitch tray_;
    hw::PrivacyCleanup privacy_;
};

}  // namespace hw
