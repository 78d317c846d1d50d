#pragma once
// The main window: the program itself, from start-up to shut-down, and the state the
// subsystems share.
#include <optional>
#include <string>
#include <vector>

#include "engine/block_decision.h"
#include "engine/browser_windows.h"
#include "engine/engine_state.h"
#include "platform/platform.h"
#include "shell/dialogs.h"
#include "shell/skin.h"

namespace hw {

constexpr unsigned kWmHotKey = 0x0312;
constexpr unsigned kWmLButtonDown = 0x0201;
constexpr unsigned kWmRButtonDown = 0x0204;
// The tray icon's callback message: WM_USER + 0x178.
constexpr unsigned kTrayCallback = 0x578;
constexpr unsigned kTrayIconId = 1;

// A stored truth value: true/false in any case, or a number (true unless 0); else the fallback.
bool ReadTruthWord(const std::string& text, bool fallback);

class frmMainWin : public skin::SkinnedForm {
  public:
    explicit frmMainWin(Platform& platform);
    ~frmMainWin() override;

    Platform& Services() const { return platform_; }

    // Shared members.
    std::string strAdultPwd;
    std::vector<std::string> colURLFilter;
    std::vector<std::string> colURLAllow;
    std::vector<std::string> colTitleFilter;
    std::vector<std::string> colTitleAllow;
    std::vector<std::string> colAdultFilter;
    // Lists that exist only from start-up step 10 to shut-down step 7.
    std::optional<std::vector<std::string>> colKnownWindows;
    std::optional<std::vector<std::string>> colKilledWindows;
    std::optional<std::vector<std::string>> colPendingLog;
    bool blnBlockingEnabled = false;
    bool blnExitRequested = false;
    bool blnPasswordSet = false;
    long long lngPopsBlocked = 0;
    EngineState engine;
    WindowLists windowLists;

    // Operations other windows and the hot keys call.
    void ReorganiseCollection(std::vector<std::string>& collection);
    void WriteToSecretFile();
    void WriteFilterList(const std::vector<std::string>& collection, const std::string& fileName);
    void AddToLog(const std::string& title, const std::string& url, const std::string& filterCode,
                  const std::string& reason);
    // Closes the window strHWND (a handle in decimal) when bKill, or quits objBrowser instead;
    // a pending Ctrl+A allowance adopts the first window not yet known.
    void DoKill(const std::string& strHWND, bool bKill, IBrowser* objBrowser = nullptr);

    // Lifecycle.
    void ExitProgram();
    void RefreshStatistics();
    void ShowFromTray();
    bool Hooked() const { return hooked_; }
    void SetFullRowSelect(ui::Control& listView);

    // Program options.
    void LoadOptions();
    void SaveOptions();
    void SetLoadOnStartup(bool enabled);
    bool OptionClick(const std::string& name);
    void SoundOptionClick(ui::Control& clicked, ui::Control& other);
    void chkDynamicBlock_Click();

    // Panels and tabs.
    void HideAllPanels();
    void RaisePanelButtons();
    void ShowAddPopupPanel();
    void FillTitleLists();
    void FillURLLists();

    // Enciphered settings file and the adult-filter lock.
    void ReadSecretFile();
    // Checks a typed text against the adult password as it is stored.
    PasswordVerifier AdultPasswordVerifier();
    void chkAdultFilter_Click();
    void SavePassword();
    void BindLock();
    bool LockEvent(ui::Control& control, ui::Event event);
    // Set while the enciphered settings file is being written: writes never nest.
    bool blnSecretFileWriting = false;

    // History log and the Blocking Log panel.
    void FlushLog();
    void LoadLogView();
    void ClearLog();
    void tmrFilterLogFlush_Timer();
    void lvHistoryLog_DblClick();
    // The records the panel shows, newest first: row i is record i.
    std::vector<std::string> colLogView;
    void BindLog();
    bool LogEvent(ui::Control& control, ui::Event event);

    // Block notification, Messenger control, tray tip and the blocking switch.
    void NotifyBlocked();
    void Timer2_Timer();
    // The animation's frame counter, kept between ticks of Timer2.
    std::int16_t intAnimationFrame = 0;
    int GetMessengerStatus();
    // The poll's Messenger step: stop or start the service as the option asks.
    void MessengerStep();
    void UpdateTrayTip();
    void ToggleBlocking();
    void BindTray();
    bool TrayMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

    // The blocking poll.
    void Timer1_Timer();
    void PollOnce();
    FilterMatchers matchers;

    // Hot keys, the window procedure, manual block and the boss key.
    int RegisterAppHotKey(WindowHandle window, unsigned modifiers, unsigned virtualKey);
    void UnregisterAppHotKeys(WindowHandle window);
    // The window procedure's own messages: hot keys and the tray callback.
    bool MainWindowProc(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    // Ctrl+B: closes the foreground browser window and blocks its domain.
    void BlockActiveWindow();
    void ToggleBossKey();
    void HideListedWindows(const WindowList& list, bool hide);
    void BindBossKey();

    // Privacy clean-up.
    void PrivacyCleanup();

  protected:
    void Form_Load() override;
    bool Form_QueryUnload(ui::UnloadMode mode) override;
    void Form_Unload() override;
    void OnControlEvent(ui::Control& control, ui::Event event, const ui::EventArgs& args) override;
    bool OnMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override;

  private:
    void BindButtons();
    void BindTabs();
    void RunFirstTimeWizard();
    void ShowTipOfTheDay();
    void AddTrayIcon();
    void RemoveTrayIcon();
    void AddListViewColumns();
    void imgClose_Click();

    Platform& platform_;
    bool hooked_ = false;
    std::vector<std::string> tabsBeforePress_;
};

}  // namespace hw
