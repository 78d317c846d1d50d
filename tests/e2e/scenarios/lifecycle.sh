# Start-up, hiding and showing, the tabs, the options and Exit of the real program.

_not_visible() { ! form_visible "$1"; }
_tray_count() { [[ $(tray_icons) == "$1" ]]; }

scenario_start_shows_program_options_and_adds_the_tray_icon() {
    seed_quiet_start
    start_hushwing
    control_visible frmMainWin frmProgramOptions || fail "Program Options panel not shown"
    for panel in frmAddPopup frmTitleList frmURLList frmFilterLog frmEditPopup; do
        control_visible frmMainWin "$panel" && fail "$panel shown at start"
    done
    wait_for 10 _tray_count 1 || fail "tray icons: $(tray_icons)"
    expect_eq "$(control_text frmMainWin labStatsBlockedURLs)" \
        "$(tr -d '"\r' <"$(program_file urlfilter.dat)" | tr '|' '\n' | grep -c .)" \
        "blocked URL entries"
    expect_eq "$(control_text frmMainWin labStatsPopsBlocked)" 0 "popups blocked to date"
    screenshot main-window
}

scenario_close_image_and_alt_f4_hide_and_the_tray_shows_again() {
    seed_quiet_start
    start_hushwing
    click_control frmMainWin imgClose
    wait_for 10 _not_visible frmMainWin || fail "the close image did not hide the window"
    hushwing_running || fail "the program ended on the close image"
    click_tray 1
    wait_for 10 form_visible frmMainWin || fail "a left press on the tray icon did not show it"

    # A real click makes it the foreground, and Alt+F4 goes there once it has the keyboard.
    focus_control frmMainWin labStatsPopsBlocked
    key alt+F4
    wait_for 10 _not_visible frmMainWin || fail "Alt+F4 did not hide the window"
    hushwing_running || fail "the program ended on Alt+F4"
    click_tray 3
    wait_for 10 form_visible frmMainWin || fail "a right press on the tray icon did not show it"
    control_visible frmMainWin frmProgramOptions || fail "the panel changed while hidden"
}

scenario_exit_ends_the_process_and_removes_the_tray_icon() {
    seed_quiet_start
    start_hushwing
    wait_for 10 _tray_count 1 || fail "no tray icon"
    exit_hushwing labcmdExit
    wait_for 10 _tray_count 0 || fail "the tray icon stayed: $(tray_icons)"
}

scenario_start_up_writes_first_time_and_options_in_order() {
    reg_add 'HKCU\Software\Hushwing\General' 'Show Tips at Startup' 0
    # A first start: the user skips the wizard.
    start_hushwing frmWelcome
    click_control frmWelcome cmdCancel
    wait_for 30 form_visible frmMainWin || fail "the main window did not show after the wizard"
    expect_eq "$(reg_query 'HKCU\Software\Hushwing\General' FirstTime)" False "FirstTime"
    # Options reach the store only at shut-down.
    reg_query 'HKCU\Software\Hushwing\Blocking' Dynamic >/dev/null && fail "options stored early"
    exit_hushwing
    expect_eq "$(reg_query 'HKCU\Software\Hushwing\Blocking' Dynamic)" true "Dynamic"
}

scenario_tabs_show_their_panels() {
    seed_quiet_start
    start_hushwing
    local tab panel
    for pair in cmdAddPopup:frmAddPopup labcmdTitleList:frmTitleList cmdURLList:frmURLList \
        labcmdHistoryLog:frmFilterLog cmdProgramOptions:frmProgramOptions; do
        tab=${pair%%:*}
        panel=${pair#*:}
        click_control frmMainWin "$tab"
        wait_for 5 control_visible frmMainWin "$panel" || fail "$tab did not show $panel"
        for other in frmProgramOptions frmAddPopup frmTitleList frmURLList frmFilterLog; do
            [[ $other == "$panel" ]] && continue
            control_visible frmMainWin "$other" && fail "$other still shown after $tab"
        done
    done
    return 0
}

scenario_options_are_stored_at_exit_with_the_run_value() {
    seed_quiet_start
    start_hushwing
    click_control frmMainWin chkPrivacyClearHistory
    click_control frmMainWin optNotifyBeep
    exit_hushwing
    local key='HKCU\Software\Hushwing'
    expect_eq "$(reg_query "$key\\Privacy" ClearHistory)" false "ClearHistory"
    expect_eq "$(reg_query "$key\\General" NotifyBeep)" true "NotifyBeep"
    expect_eq "$(reg_query "$key\\General" NotifyWave)" false "NotifyWave"
    local k v
    for kv in General:LoadOnStartup General:NotifyVisual General:NotifyAural Blocking:Dynamic \
        Blocking:DatabaseTitle Blocking:DatabaseURL Blocking:Messenger Privacy:DeleteDocuments \
        Privacy:ClearCache Privacy:ClearURLList; do
        k=${kv%%:*}
        v=${kv#*:}
        expect_eq "$(reg_query "$key\\$k" "$v")" true "$k/$v"
    done
    expect_eq "$(reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' Hushwing)" \
        '"C:\Hushwing\Hushwing.exe"' "Run value"

    start_hushwing
    click_control frmMainWin chkLoadOnStart
    exit_hushwing
    reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' Hushwing >/dev/null &&
        fail "the Run value stayed after unticking"
    return 0
}

# A close sent by another program (taskkill without /F posts WM_CLOSE, as the Task Manager does)
# unloads through the shut-down, where the user's own close only hides.
scenario_taskkill_without_force_unloads_through_the_shut_down() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    # With no browser known, the first tick that finds one adopts it; so one is open at start.
    fakebrowser --title "Early - Netscape" --x 980 --y 820 --w 280 --h 150 >/dev/null
    start_hushwing
    wait_for 10 _tray_count 1 || fail "no tray icon"
    sleep 1.5
    local popup
    popup=$(fakebrowser --title "Pop - Netscape" --edit "http://killed.test/" --x 20 --y 600 --w 300 --h 200)
    wait_for 10 fb_destroyed "$popup" || fail "dynamic blocking did not close the popup"
    # The record waits for a flush and the options for the shut-down.
    grep -q killed.test "$(program_file filtered.log)" 2>/dev/null &&
        fail "the record was flushed before the close; the check below proves nothing"
    reg_query 'HKCU\Software\Hushwing\Blocking' Dynamic >/dev/null && fail "options stored early"

    wine_run taskkill /IM Hushwing.exe >/dev/null
    wait_hushwing_exit 20 || fail "taskkill without /F left the program running"
    grep -q killed.test "$(program_file filtered.log)" ||
        fail "the shut-down did not flush the log: $(cat "$(program_file filtered.log)" 2>/dev/null)"
    expect_eq "$(reg_query 'HKCU\Software\Hushwing\Blocking' Dynamic)" true "Dynamic"
    wait_for 10 _tray_count 0 || fail "the tray icon stayed: $(tray_icons)"
}
