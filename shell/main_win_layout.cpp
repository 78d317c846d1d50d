// The main window's arrangement: title line, tab row, left column with counts and buttons, the
// six panels stacked in one panel area, and every control of every panel.
#include "shell/main_win_layout.h"

#include "shell/help.h"
#include "shell/skin.h"

namespace hw::layout {

using ui::ControlSpec;
using ui::Kind;
namespace {

// The top of the tab row. Tabs are 95 wide and step 97 from kPanelX, so Program Options, Add a
// popup, Title List, URL List and Blocking Log start at x 122, 219, 316, 413 and 510. Help jumps
// to kPanelX + 493 = 615, so its right edge at 710 meets the right edge of the panel area. The
// tabs end at y 56, eight above kPanelY.
constexpr int kTabY = 34;
// The left edge of the panel area, which the tab row and labWWW share, so all three line up at x
// 122. The buttons in the left column stop at 14 + 95 = 109, leaving a gap of 13.
constexpr int kPanelX = 122;
// All six panels use this same rectangle and start hidden, so what the area shows depends only on
// which panel is made visible. frmEditPopup is one of the six but has no tab of its own.
constexpr int kPanelY = 64;
// Panel controls are placed relative to their panel. Most stop at x 574 (12 + 562), leaving 14 of
// the 588 free on the right. In the window the panel area ends at 122 + 588 = 710.
constexpr int kPanelW = 588;
// The panel area runs from y 64 to 64 + 358 = 422, and labWWW sits below it at y 432. The lowest
// control in any panel ends at 346 (lvTitlesAllowed, 236 + 110), inside the 358.
constexpr int kPanelH = 358;
// Each caption label lies on the same rectangle as its image button and is centred there, so its
// text sits in the middle of the button picture. The label's name is "lab" plus the button's name,
// which ListPanels::EnableSide builds to switch the caption along with its button.
constexpr unsigned kCaption = ui::kCenter;
// The list panels: a list view with its column of image buttons ending where the panel's
// other controls end.
constexpr int kListButtonX = 479;
// kListButtonX (479) plus the 95-wide button ends at 574, the same right edge as lstPopupsList and
// lvHistoryLog (12 + 562). A list view at x 12 that is 463 wide ends at 475, four short of its
// buttons.
constexpr int kListW = 463;

// clang-format off
constexpr ControlSpec kMainWin[] = {
    // Holder pictures: never shown, copied into the visible controls.
    skin::kImgButtonUp,
    skin::kImgButtonDown,
    skin::kImgCheckOn,
    skin::kImgCheckOff,
    skin::kOptCheckOn,
    skin::kOptCheckOff,

    {Kind::Timer, "Timer1", nullptr, {}, "", "", "", ui::kNone, 500},
    {Kind::Timer, "Timer2", nullptr, {}, "", "", "", ui::kDisabled, 200},
    {Kind::Timer, "tmrFilterLogFlush", nullptr, {}, "", "", "", ui::kNone, 20000},
    // On while the taskbar has not taken the tray icon.
    {Kind::Timer, "tmrTrayRetry", nullptr, {}, "", "", "", ui::kDisabled, 2000},

    {Kind::Label, "labTitle", nullptr, {14, 7, 300, 22}, "Hushwing v1.0", "", "", ui::kHeading | ui::kWhiteText},
    {Kind::Image, "imgClose", nullptr, {690, 7, 21, 21}, "", "Close", "close"},

    // Tab row, ended by Help.
    {Kind::Image, "cmdProgramOptions", nullptr, {kPanelX, kTabY, 95, 22}, "up", "View program options", "button_up"},
    {Kind::Label, "labcmdProgramOptions", nullptr, {kPanelX, kTabY, 95, 22}, "Program Options", "View program options", "", kCaption},
    {Kind::Image, "cmdAddPopup", nullptr, {kPanelX + 97, kTabY, 95, 22}, "up", "Add a popup to the blocked or allowed lists", "button_up"},
    {Kind::Label, "labcmdAddPopup", nullptr, {kPanelX + 97, kTabY, 95, 22}, "Add a popup", "Add a popup to the blocked or allowed lists", "", kCaption},
    {Kind::Image, "cmdTitleList", nullptr, {kPanelX + 194, kTabY, 95, 22}, "up", "Show list of titles that will be blocked or allowed", "button_up"},
    {Kind::Label, "labcmdTitleList", nullptr, {kPanelX + 194, kTabY, 95, 22}, "Title List", "Show list of titles that will be blocked or allowed", "", kCaption},
    {Kind::Image, "cmdURLList", nullptr, {kPanelX + 291, kTabY, 95, 22}, "up", "Show list of URLs that will be blocked or allowed", "button_up"},
    {Kind::Label, "labcmdURLList", nullptr, {kPanelX + 291, kTabY, 95, 22}, "URL List", "Show list of URLs that will be blocked or allowed", "", kCaption},
    {Kind::Image, "cmdHistoryLog", nullptr, {kPanelX + 388, kTabY, 95, 22}, "up", "View history log of popups that have been blocked", "button_up"},
    {Kind::Label, "labcmdHistoryLog", nullptr, {kPanelX + 388, kTabY, 95, 22}, "Blocking Log", "View history log of popups that have been blocked", "", kCaption},
    {Kind::Image, "cmdHelp", nullptr, {kPanelX + 493, kTabY, 95, 22}, "up", "Open the help file", "button_up"},
    {Kind::Label, "labcmdHelp", nullptr, {kPanelX + 493, kTabY, 95, 22}, "Help", "Open the help file", "", kCaption},

    // Left column.
    {Kind::Image, "cmdBossKey", nullptr, {14, 70, 95, 22}, "up", "Hide or show every browser window (Ctrl+P)", "button_up"},
    {Kind::Label, "labcmdBossKey", nullptr, {14, 70, 95, 22}, "Hide Browsers!", "Hide or show every browser window (Ctrl+P)", "", kCaption},
    {Kind::Label, "Label7", nullptr, {14, 108, 104, 14}, "Blocked URL entries"},
    {Kind::Label, "labStatsBlockedURLs", nullptr, {14, 123, 104, 16}, "0", "", "", ui::kBold},
    {Kind::Label, "Label8", nullptr, {14, 146, 104, 14}, "Blocked Title entries"},
    {Kind::Label, "labStatsBlockedTitles", nullptr, {14, 161, 104, 16}, "0", "", "", ui::kBold},
    {Kind::Label, "Label9", nullptr, {14, 184, 104, 28}, "Blocked Popups to date", "", "", ui::kMultiLine},
    {Kind::Label, "labStatsPopsBlocked", nullptr, {14, 213, 104, 16}, "0", "", "", ui::kBold},
    {Kind::Image, "cmdCleanup", nullptr, {14, 318, 95, 22}, "up", "Clean up the privacy traces now", "button_up"},
    {Kind::Label, "labcmdCleanup", nullptr, {14, 318, 95, 22}, "Cleanup Now", "Clean up the privacy traces now", "", kCaption},
    {Kind::Image, "cmdDisable", nullptr, {14, 344, 95, 22}, "up", "Switch blocking off or on", "button_up"},
    {Kind::Label, "labcmdDisable", nullptr, {14, 344, 95, 22}, "Disable", "Switch blocking off or on", "", kCaption},
    {Kind::Image, "cmdAbout", nullptr, {14, 370, 95, 22}, "up", "About the application", "button_up"},
    {Kind::Label, "labcmdAbout", nullptr, {14, 370, 95, 22}, "About", "About the application", "", kCaption},
    {Kind::Image, "cmdExit", nullptr, {14, 396, 95, 22}, "up", "Exit Hushwing", "button_up"},
    {Kind::Label, "labcmdExit", nullptr, {14, 396, 95, 22}, "Exit", "Exit Hushwing", "", kCaption},
    {Kind::Label, "labWWW", nullptr, {kPanelX, 432, 300, 16}, kWebSite, "Visit the Hushwing web site", "", ui::kLink},


    // Program Options.
    {Kind::Panel, "frmProgramOptions", nullptr, {kPanelX, kPanelY, kPanelW, kPanelH}, "", "", "bg_panel", ui::kHidden},
    {Kind::Label, "Label10", "frmProgramOptions", {12, 8, 300, 20}, "Program Options", "", "", ui::kHeading},
    {Kind::Frame, "Frame1", "frmProgramOptions", {10, 34, 280, 150}, "General"},
    {Kind::Image, "chkLoadOnStart", "frmProgramOptions", {22, 56, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label11", "frmProgramOptions", {40, 55, 240, 14}, "Load program when Windows starts"},
    {Kind::Label, "Label12", "frmProgramOptions", {22, 78, 260, 14}, "When popup is blocked notify me by:"},
    {Kind::Image, "chkNotifyVisual", "frmProgramOptions", {22, 99, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label13", "frmProgramOptions", {40, 98, 240, 14}, "Animating the tray icon"},
    {Kind::Image, "chkNotifyAural", "frmProgramOptions", {22, 120, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label14", "frmProgramOptions", {40, 119, 240, 14}, "Make a sound by"},
    {Kind::Image, "optNotifyBeep", "frmProgramOptions", {40, 141, 12, 12}, "false", "", "opt_off"},
    {Kind::Label, "Label15", "frmProgramOptions", {58, 140, 220, 14}, "Playing a beep"},
    {Kind::Image, "optNotifyWave", "frmProgramOptions", {40, 161, 12, 12}, "false", "", "opt_off"},
    {Kind::Label, "Label16", "frmProgramOptions", {58, 160, 220, 14}, "Playing a wav sound file"},
    {Kind::Frame, "Frame2", "frmProgramOptions", {298, 34, 280, 150}, "Blocking"},
    {Kind::Image, "chkDynamicBlock", "frmProgramOptions", {310, 56, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label17", "frmProgramOptions", {328, 55, 245, 14}, "Allow aggressive blocking (always block)"},
    {Kind::Image, "chkAllowDatabaseTitle", "frmProgramOptions", {310, 82, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label18", "frmProgramOptions", {328, 81, 245, 14}, "Allow database blocking by title"},
    {Kind::Image, "chkAllowDatabaseURL", "frmProgramOptions", {310, 108, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label19", "frmProgramOptions", {328, 107, 245, 14}, "Allow database blocking by URL"},
    {Kind::Image, "chkBlockMessenger", "frmProgramOptions", {310, 134, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label20", "frmProgramOptions", {328, 133, 245, 14}, "Block Messenger popups/ads"},
    {Kind::Frame, "Frame3", "frmProgramOptions", {10, 192, 280, 150}, "Privacy"},
    {Kind::Label, "Label21", "frmProgramOptions", {22, 212, 200, 14}, "(Performed on exit)"},
    {Kind::Image, "chkPrivacyDeleteDocuments", "frmProgramOptions", {22, 236, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label22", "frmProgramOptions", {40, 235, 240, 14}, "Delete recent documents menu"},
    {Kind::Image, "chkPrivacyClearCache", "frmProgramOptions", {22, 260, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label23", "frmProgramOptions", {40, 259, 240, 14}, "Delete IE temporary Internet files"},
    {Kind::Image, "chkPrivacyClearHistory", "frmProgramOptions", {22, 284, 12, 12}, "false", "Clear IE history when program exits", "check_off"},
    {Kind::Label, "Label24", "frmProgramOptions", {40, 283, 240, 14}, "Clear IE History"},
    {Kind::Image, "chkPrivacyClearURLList", "frmProgramOptions", {22, 308, 12, 12}, "false", "", "check_off"},
    {Kind::Label, "Label25", "frmProgramOptions", {40, 307, 240, 14}, "Clear IE address bar list"},
    {Kind::Frame, "Frame4", "frmProgramOptions", {298, 192, 280, 150}, "Adult Filter"},
    {Kind::Image, "chkAdultFilter", "frmProgramOptions", {310, 214, 12, 12}, "false", "Block browsers if content has adult words", "check_off"},
    {Kind::Label, "Label26", "frmProgramOptions", {328, 213, 245, 14}, "Enable adult keyword filter"},
    {Kind::Label, "Label27", "frmProgramOptions", {310, 240, 260, 14}, "Adult Settings Password"},
    {Kind::TextBox, "txtPassword", "frmProgramOptions", {310, 258, 160, 20}, "", "Set password to prevent minors from switching of adult filter or closing program", "", ui::kPassword},
    {Kind::Image, "cmdSetPassword", "frmProgramOptions", {310, 290, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdSetPassword", "frmProgramOptions", {310, 290, 95, 22}, "Save Password", "", "", kCaption},

    // Add a popup.
    {Kind::Panel, "frmAddPopup", nullptr, {kPanelX, kPanelY, kPanelW, kPanelH}, "", "", "bg_panel", ui::kHidden},
    {Kind::Label, "Label30", "frmAddPopup", {12, 8, 400, 20}, "Add popup to database", "", "", ui::kHeading},
    {Kind::Label, "Label31", "frmAddPopup", {12, 30, 560, 14}, "Follow the steps below to block or allow a popup in future"},
    {Kind::Label, "Label32", "frmAddPopup", {12, 50, 560, 14}, "1. Select the popup from the list of open browser windows", "", "", ui::kBold},
    {Kind::ListBox, "lstPopupsList", "frmAddPopup", {12, 66, 562, 80}, "", "List of open browsers. Select a browser entry, edit the details in order to block it."},
    {Kind::ListBox, "lstPopupsListURLs", "frmAddPopup", {0, 0, 10, 10}, "", "", "", ui::kHidden},
    {Kind::Label, "Label33", "frmAddPopup", {12, 152, 560, 14}, "2. Edit the following information", "", "", ui::kBold},
    {Kind::Image, "optTitleExact", "frmAddPopup", {12, 172, 12, 12}, "false", "Popup will be blocked/allowed if this option is chosen and text matches title exactly", "opt_off"},
    {Kind::Label, "Label34", "frmAddPopup", {30, 171, 190, 14}, "Match title exactly"},
    {Kind::TextBox, "txtTitle", "frmAddPopup", {224, 168, 350, 20}, "", "Popup will be blocked/allowed if this option is chosen and text matches title exactly", "", ui::kDisabled},
    {Kind::Image, "optTitleCustom", "frmAddPopup", {12, 196, 12, 12}, "false", "Popup will be blocked/allowed if this option is chosen and title contains text", "opt_off"},
    {Kind::Label, "Label35", "frmAddPopup", {30, 195, 190, 14}, "If title contains"},
    {Kind::TextBox, "txtTitleCustom", "frmAddPopup", {224, 192, 350, 20}, "", "Popup will be blocked/allowed if this option is chosen and title contains text", "", ui::kDisabled},
    {Kind::Image, "optURLExact", "frmAddPopup", {12, 220, 12, 12}, "false", "Popup will be blocked/allowed if this option is chosen and text matches URL exactly", "opt_off"},
    {Kind::Label, "Label42", "frmAddPopup", {30, 219, 190, 14}, "Match URL exactly"},
    {Kind::TextBox, "txtURL", "frmAddPopup", {224, 216, 350, 20}, "", "Popup will be blocked/allowed if this option is chosen and text matches URL exactly", "", ui::kDisabled},
    {Kind::Image, "optURLCustom", "frmAddPopup", {12, 244, 12, 12}, "false", "Popup will be blocked/allowed if this option is chosen and URL contains text", "opt_off"},
    {Kind::Label, "Label43", "frmAddPopup", {30, 243, 190, 14}, "If URL contains"},
    {Kind::TextBox, "txtURLCustom", "frmAddPopup", {224, 240, 350, 20}, "", "Popup will be blocked/allowed if this option is chosen and URL contains text", "", ui::kDisabled},
    {Kind::Image, "optDomain", "frmAddPopup", {12, 268, 12, 12}, "false", "All popups will be blocked/allowed if they are from this domain", "opt_off"},
    {Kind::Label, "Label44", "frmAddPopup", {30, 267, 190, 14}, "Filter popups from this domain"},
    {Kind::TextBox, "txtDomain", "frmAddPopup", {224, 264, 350, 20}, "", "All popups will be blocked/allowed if they are from this domain", "", ui::kDisabled},
    {Kind::Label, "Label45", "frmAddPopup", {12, 292, 560, 28}, "3. To allow this popup to be displayed in the future and never be blocked, tick the checkbox below", "", "", ui::kBold | ui::kMultiLine},
    {Kind::Image, "chkAllowPopup", "frmAddPopup", {12, 326, 12, 12}, "false", "Allow the specified popup to always appear", "check_off"},
    {Kind::Label, "Label46", "frmAddPopup", {30, 325, 300, 14}, "Allow popup to appear always"},
    {Kind::Image, "cmdAddPopupToBlock", "frmAddPopup", {479, 322, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdAddPopupToBlock", "frmAddPopup", {479, 322, 95, 22}, "Save", "", "", kCaption},

    // Title List.
    {Kind::Panel, "frmTitleList", nullptr, {kPanelX, kPanelY, kPanelW, kPanelH}, "", "", "bg_panel", ui::kHidden},
    {Kind::Label, "Label39", "frmTitleList", {12, 8, 300, 20}, "Title List", "", "", ui::kHeading},
    {Kind::Label, "Label41", "frmTitleList", {12, 32, 300, 14}, "Blocked Titles", "", "", ui::kBold},
    {Kind::Label, "Label40", "frmTitleList", {12, 48, 562, 28}, "The following title entries will be blocked. To allow a popup from this domin, select the entry then press Allow", "", "", ui::kMultiLine},
    {Kind::ListView, "lvTitlesBlocked", "frmTitleList", {12, 78, kListW, 100}, "", "Any popups with titles matching the entries in this list will be blocked", "", ui::kSingleSel},
    {Kind::Image, "cmdAllowTitle", "frmTitleList", {kListButtonX, 78, 95, 22}, "up", "Allow a popup that is in the blocked title list", "button_up"},
    {Kind::Label, "labcmdAllowTitle", "frmTitleList", {kListButtonX, 78, 95, 22}, "Allow", "Allow a popup that is in the blocked title list", "", kCaption},
    {Kind::Image, "cmdEditBlockedTitle", "frmTitleList", {kListButtonX, 104, 95, 22}, "up", "Edit the details of a popup that is in the blocked title list", "button_up"},
    {Kind::Label, "labcmdEditBlockedTitle", "frmTitleList", {kListButtonX, 104, 95, 22}, "Edit", "Edit the details of a popup that is in the blocked title list", "", kCaption},
    {Kind::Image, "cmdDeleteBlockedTitle", "frmTitleList", {kListButtonX, 130, 95, 22}, "up", "Remove an entry from the blocked title list", "button_up"},
    {Kind::Label, "labcmdDeleteBlockedTitle", "frmTitleList", {kListButtonX, 130, 95, 22}, "Delete", "Remove an entry from the blocked title list", "", kCaption},
    {Kind::Label, "Label37", "frmTitleList", {12, 188, 300, 14}, "Allowed Titles", "", "", ui::kBold},
    {Kind::Label, "Label36", "frmTitleList", {12, 204, 562, 28}, "The following titles you have chosen are exceptions and will be allowed. To disallow a popup from this domain, select the entry then press Block", "", "", ui::kMultiLine},
    {Kind::ListView, "lvTitlesAllowed", "frmTitleList", {12, 236, kListW, 110}, "", "Any popups with titles matching the entries in this list will be allowed", "", ui::kSingleSel},
    {Kind::Image, "cmdBlockTitle", "frmTitleList", {kListButtonX, 236, 95, 22}, "up", "Block a popup that is in the allowed title list", "button_up"},
    {Kind::Label, "labcmdBlockTitle", "frmTitleList", {kListButtonX, 236, 95, 22}, "Block", "Block a popup that is in the allowed title list", "", kCaption},
    {Kind::Image, "cmdEditAllowedTitle", "frmTitleList", {kListButtonX, 262, 95, 22}, "up", "Edit the details of a popup that is in the allowed title list", "button_up"},
    {Kind::Label, "labcmdEditAllowedTitle", "frmTitleList", {kListButtonX, 262, 95, 22}, "Edit", "Edit the details of a popup that is in the allowed title list", "", kCaption},
    {Kind::Image, "cmdDeleteAllowedTitle", "frmTitleList", {kListButtonX, 288, 95, 22}, "up", "Remove an entry from the allowed title list", "button_up"},
    {Kind::Label, "labcmdDeleteAllowedTitle", "frmTitleList", {kListButtonX, 288, 95, 22}, "Delete", "Remove an entry from the allowed title list", "", kCaption},

    // URL List.
    {Kind::Panel, "frmURLList", nullptr, {kPanelX, kPanelY, kPanelW, kPanelH}, "", "", "bg_panel", ui::kHidden},
    {Kind::Label, "Label51", "frmURLList", {12, 8, 300, 20}, "URL List", "", "", ui::kHeading},
    {Kind::Label, "Label49", "frmURLList", {12, 32, 300, 14}, "Blocked URLs", "", "", ui::kBold},
    {Kind::Label, "Label50", "frmURLList", {12, 48, 562, 28}, "The following URL entries will be blocked. To allow a popup from this domin, select the entry then press Allow", "", "", ui::kMultiLine},
    {Kind::ListView, "lvURLsBlocked", "frmURLList", {12, 78, kListW, 100}, "", "Any popups with URLs matching the entries in this list will be blocked", "", ui::kSingleSel},
    {Kind::Image, "cmdAllow", "frmURLList", {kListButtonX, 78, 95, 22}, "up", "Allow a popup that is in the blocked URL list", "button_up"},
    {Kind::Label, "labcmdAllow", "frmURLList", {kListButtonX, 78, 95, 22}, "Allow", "Allow a popup that is in the blocked URL list", "", kCaption},
    {Kind::Image, "cmdEditBlocked", "frmURLList", {kListButtonX, 104, 95, 22}, "up", "Edit the details of a popup that is in the blocked URL list", "button_up"},
    {Kind::Label, "labcmdEditBlocked", "frmURLList", {kListButtonX, 104, 95, 22}, "Edit", "Edit the details of a popup that is in the blocked URL list", "", kCaption},
    {Kind::Image, "cmdDeleteBlocked", "frmURLList", {kListButtonX, 130, 95, 22}, "up", "Remove an entry from the blocked URL list", "button_up"},
    {Kind::Label, "labcmdDeleteBlocked", "frmURLList", {kListButtonX, 130, 95, 22}, "Delete", "Remove an entry from the blocked URL list", "", kCaption},
    {Kind::Label, "Label52", "frmURLList", {12, 188, 300, 14}, "Allowed URLs", "", "", ui::kBold},
    {Kind::Label, "Label48", "frmURLList", {12, 204, 562, 28}, "The following URL entries you have chosen are exceptions and will be allowed. To disallow a popup from this domain, select the entry then press Block", "", "", ui::kMultiLine},
    {Kind::ListView, "lvURLsAllowed", "frmURLList", {12, 236, kListW, 110}, "", "Any popups with URLs matching the entries in this list will be allowed", "", ui::kSingleSel},
    {Kind::Image, "cmdBlock", "frmURLList", {kListButtonX, 236, 95, 22}, "up", "Block a popup that is in the allowed URL list", "button_up"},
    {Kind::Label, "labcmdBlock", "frmURLList", {kListButtonX, 236, 95, 22}, "Block", "Block a popup that is in the allowed URL list", "", kCaption},
    {Kind::Image, "cmdEditAllowed", "frmURLList", {kListButtonX, 262, 95, 22}, "up", "Edit the details of a popup in the allowed URL list", "button_up"},
    {Kind::Label, "labcmdEditAllowed", "frmURLList", {kListButtonX, 262, 95, 22}, "Edit", "Edit the details of a popup in the allowed URL list", "", kCaption},
    {Kind::Image, "cmdDeleteAllowed", "frmURLList", {kListButtonX, 288, 95, 22}, "up", "Delete an entry in the allowed popup list", "button_up"},
    {Kind::Label, "labcmdDeleteAllowed", "frmURLList", {kListButtonX, 288, 95, 22}, "Delete", "Delete an entry in the allowed popup list", "", kCaption},

    // Blocking Log.
    {Kind::Panel, "frmFilterLog", nullptr, {kPanelX, kPanelY, kPanelW, kPanelH}, "", "", "bg_panel", ui::kHidden},
    {Kind::Label, "Label53", "frmFilterLog", {12, 8, 400, 20}, "Log History of Blocked Popups", "", "", ui::kHeading},
    {Kind::ListView, "lvHistoryLog", "frmFilterLog", {12, 36, 562, 270}, "", "", "", ui::kSingleSel},
    {Kind::Label, "Label54", "frmFilterLog", {12, 316, 130, 14}, "Blocked popups in log:"},
    {Kind::Label, "labLogCount", "frmFilterLog", {146, 316, 80, 14}, "0", "", "", ui::kBold},
    {Kind::Label, "Label55", "frmFilterLog", {12, 334, 130, 14}, "Blocked popups to date:"},
    {Kind::Label, "labLogTotal", "frmFilterLog", {146, 334, 80, 14}, "0", "", "", ui::kBold},
    {Kind::Image, "cmdClearLog", "frmFilterLog", {479, 318, 95, 22}, "up", "Clear the blocked popup history log", "button_up"},
    {Kind::Label, "labcmdClearLog", "frmFilterLog", {479, 318, 95, 22}, "Clear Log", "Clear the blocked popup history log", "", kCaption},

    // Edit popup (no tab).
    {Kind::Panel, "frmEditPopup", nullptr, {kPanelX, kPanelY, kPanelW, kPanelH}, "", "", "bg_panel", ui::kHidden},
    {Kind::Label, "Label56", "frmEditPopup", {12, 8, 400, 20}, "Edit popup to block", "", "", ui::kHeading},
    {Kind::Label, "Label57", "frmEditPopup", {12, 30, 560, 28}, "Edit the details of the popup to either block it or allow it to be displayed in the future", "", "", ui::kMultiLine},
    {Kind::Label, "Label58", "frmEditPopup", {12, 64, 560, 14}, "Edit the following information", "", "", ui::kBold},
    {Kind::Image, "optEditTitleExact", "frmEditPopup", {12, 88, 12, 12}, "false", "", "opt_off"},
    {Kind::Label, "Label59", "frmEditPopup", {30, 87, 190, 14}, "Match title exactly"},
    {Kind::TextBox, "txtEditTitleExact", "frmEditPopup", {224, 84, 350, 20}, "", "", "", ui::kDisabled},
    {Kind::Image, "optEditTitleCustom", "frmEditPopup", {12, 114, 12, 12}, "false", "", "opt_off"},
    {Kind::Label, "Label60", "frmEditPopup", {30, 113, 190, 14}, "If title contains"},
    {Kind::TextBox, "txtEditTitleCustom", "frmEditPopup", {224, 110, 350, 20}, "", "", "", ui::kDisabled},
    {Kind::Image, "optEditURLExact", "frmEditPopup", {12, 140, 12, 12}, "false", "", "opt_off"},
    {Kind::Label, "Label61", "frmEditPopup", {30, 139, 190, 14}, "Match URL exactly"},
    {Kind::TextBox, "txtEditURLExact", "frmEditPopup", {224, 136, 350, 20}, "", "", "", ui::kDisabled},
    {Kind::Image, "optEditURLCustom", "frmEditPopup", {12, 166, 12, 12}, "false", "", "opt_off"},
    {Kind::Label, "Label62", "frmEditPopup", {30, 165, 190, 14}, "If URL contains"},
    {Kind::TextBox, "txtEditURLCustom", "frmEditPopup", {224, 162, 350, 20}, "", "", "", ui::kDisabled},
    {Kind::Image, "optEditDomain", "frmEditPopup", {12, 192, 12, 12}, "false", "", "opt_off"},
    {Kind::Label, "Label63", "frmEditPopup", {30, 191, 190, 14}, "Filter popups from this domain"},
    {Kind::TextBox, "txtEditDomain", "frmEditPopup", {224, 188, 350, 20}, "", "", "", ui::kDisabled},
    {Kind::Label, "Label64", "frmEditPopup", {12, 222, 560, 28}, "3. To allow this popup to be displayed in the future and never be blocked, tick the checkbox below", "", "", ui::kBold | ui::kMultiLine},
    {Kind::Image, "chkEditAllow", "frmEditPopup", {12, 256, 12, 12}, "false", "Allow the specified popup to always appear", "check_off"},
    {Kind::Label, "Label65", "frmEditPopup", {30, 255, 300, 14}, "Allow popup to appear always"},
    {Kind::Image, "cmdEditSave", "frmEditPopup", {479, 300, 95, 22}, "up", "", "button_up"},
    {Kind::Label, "labcmdEditSave", "frmEditPopup", {479, 300, 95, 22}, "Save", "", "", kCaption},
};
// clang-format on

}  // namespace

// The 720 and 456 here leave 10 past the right edge of the panel area at 710 and 8 below the
// bottom of labWWW at 448. imgClose at x 690, 21 wide, also fits inside the 720.
const ui::FormSpec kMainWinForm{"frmMainWin", "Hushwing", 720, 456, "bg_main"};
// Views the kMainWin table, which lives for the whole program, so frmMainWin's constructor can
// pass it to SkinnedForm together with kMainWinForm. The table lists the hidden holder pictures
// first, then the four timers, then the title line, the tab row, the left column and the six
// panels, each control after the panel it names as its parent. The timers have intervals of 500
// (Timer1), 200 (Timer2, starting disabled), 20000 (tmrFilterLogFlush) and 2000 (tmrTrayRetry,
// starting disabled).
const std::span<const ui::ControlSpec> kMainWinLayout{kMainWin};

}  // namespace hw::layout
