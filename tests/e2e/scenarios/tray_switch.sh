# The Disable button, the tray icon's tooltip and picture, and the Messenger control, against
# the real program. The Messenger service is a stand-in of ours (fakeservice.exe), registered in
# the test prefix, since Wine has none.

_ts_helper() {
    local exe="${HW_BUILD_WIN:-$REPO/build/win}/$1.exe"
    [[ -f "$exe" ]] || fail "missing $exe (cross build: scripts/build.sh win)"
    echo "$exe"
}

# The tray as Wine shows it: "LEFT TOP WIDTH HEIGHT<tab>TOOLTIP" per icon.
_ts_tray() { wine_run "$(_ts_helper traytip)"; }

# tray_tip: the tooltip of the only tray icon.
_ts_tray_tip() { _ts_tray | head -1 | cut -f2; }
_ts_tray_tip_is() { [[ "$(_ts_tray_tip)" == "$1" ]]; }

# A hash of the screen's pixels in a rectangle, to tell pictures apart.
_ts_pixels() { import -window root -crop "${3}x${4}+${1}+${2}" -depth 8 rgb:- | md5sum | cut -c1-32; }
_ts_tray_pixels() { _ts_pixels $(_ts_tray | head -1 | cut -f1); }
_ts_control_pixels() { _ts_pixels $(hwctl rect "$1" "$2"); }

# Keeps the pointer (and any tooltip it raises) off what is compared.
_ts_pointer_away() { xdotool mousemove 1200 1000; }

_ts_messenger_state() {
    wine_run sc query Messenger | tr -d '\r' | awk '$1 == "STATE" {print $4}'
}
_ts_messenger_is() { [[ "$(_ts_messenger_state)" == "$1" ]]; }

_ts_messenger_known() { wine sc query Messenger </dev/null >/dev/null 2>&1; }

_ts_start_messenger() {
    wine net start Messenger </dev/null >>"$E2E_TMP/net.out" 2>&1 || true
    _ts_messenger_is RUNNING
}

# Services of the prefix inherit the output of the command that first started its system
# processes; when that was a pipe since closed, a new service does not live. So this prefix's
# session is started afresh with plain files for its output before the service is registered.
_ts_install_messenger() {
    cp "$(_ts_helper fakeservice)" "$WINEPREFIX/drive_c/fakeservice.exe"
    wineserver -k >/dev/null 2>&1 || true
    wineserver -p >/dev/null 2>&1 </dev/null
    if ! _ts_messenger_known; then
        wine sc create Messenger binPath= 'C:\fakeservice.exe' </dev/null >>"$E2E_TMP/net.out" 2>&1 ||
            fail "could not register the stand-in Messenger service"
    fi
    wait_for 10 _ts_messenger_known || fail "the stand-in Messenger service is not registered"
    wait_for 20 _ts_start_messenger ||
        fail "the stand-in Messenger service does not run: $(wine_run sc query Messenger)"
}

_ts_remove_messenger() {
    wine_run sc stop Messenger >/dev/null 2>&1 || true
    wine_run sc delete Messenger >/dev/null 2>&1 || true
}

scenario_disable_switches_tray_tip_icon_and_button() {
    seed_quiet_start
    start_hushwing
    _ts_pointer_away
    wait_for 15 _ts_tray_tip_is "Nixaway (Enabled)" || fail "tray tip at start: '$(_ts_tray_tip)'"
    local tray_on button_up
    tray_on=$(_ts_tray_pixels)
    button_up=$(_ts_control_pixels frmMainWin cmdDisable)

    click_control frmMainWin cmdDisable
    _ts_pointer_away
    wait_for 10 _ts_tray_tip_is "Nixaway (Disabled)" || fail "tray tip after Disable: '$(_ts_tray_tip)'"
    sleep 0.5
    local tray_off button_down
    tray_off=$(_ts_tray_pixels)
    button_down=$(_ts_control_pixels frmMainWin cmdDisable)
    [[ "$tray_off" != "$tray_on" ]] || fail "the tray icon did not change"
    [[ "$button_down" != "$button_up" ]] || fail "Disable is not drawn pressed while blocking is off"

    # The label on the button is the same button.
    click_control frmMainWin labcmdDisable
    _ts_pointer_away
    wait_for 10 _ts_tray_tip_is "Nixaway (Enabled)" || fail "tray tip after the second click: '$(_ts_tray_tip)'"
    # The enabled icon file, not necessarily the picture the window starts with.
    [[ "$(_ts_tray_pixels)" != "$tray_off" ]] || fail "the tray icon still shows the disabled picture"
    sleep 0.5
    expect_eq "$(_ts_control_pixels frmMainWin cmdDisable)" "$button_up" "Disable button after the second click"

    # A double-click switches once; its second half leaves the button drawn as blocking is.
    click_control frmMainWin labcmdDisable 1 2
    _ts_pointer_away
    wait_for 10 _ts_tray_tip_is "Nixaway (Disabled)" || fail "tray tip after a double-click: '$(_ts_tray_tip)'"
    sleep 0.5
    expect_eq "$(_ts_tray_tip)" "Nixaway (Disabled)" "tray tip once the double-click is over"
    expect_eq "$(_ts_control_pixels frmMainWin cmdDisable)" "$button_down" "Disable button after a double-click"
    click_control frmMainWin cmdDisable 1 2
    _ts_pointer_away
    wait_for 10 _ts_tray_tip_is "Nixaway (Enabled)" || fail "tray tip after a second double-click: '$(_ts_tray_tip)'"
    sleep 0.5
    expect_eq "$(_ts_tray_tip)" "Nixaway (Enabled)" "tray tip once the second double-click is over"
    expect_eq "$(_ts_control_pixels frmMainWin cmdDisable)" "$button_up" "Disable button after a second double-click"
    hushwing_running || fail "Hushwing ended"
}

# A press released away clicks nothing, so a second press at once, which the system reports as a
# double-click's, is the user's one click and switches.
scenario_a_click_right_after_a_press_released_away_switches() {
    seed_quiet_start
    start_hushwing
    wait_for 15 _ts_tray_tip_is "Nixaway (Enabled)" || fail "tray tip at start: '$(_ts_tray_tip)'"
    local l t w h
    read -r l t w h <<<"$(hwctl rect frmMainWin cmdDisable)"
    xdotool mousemove $((l + w / 2)) $((t + h / 2)) mousedown 1 mousemove 1200 1000 mouseup 1 \
        mousemove $((l + w / 2)) $((t + h / 2)) click 1
    _ts_pointer_away
    wait_for 10 _ts_tray_tip_is "Nixaway (Disabled)" ||
        fail "the second press gave no click: tray tip '$(_ts_tray_tip)'"
}

scenario_messenger_follows_its_option_while_blocking_is_on() {
    _ts_install_messenger
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Messenger true
    start_hushwing
    wait_for 15 _ts_messenger_is STOPPED || fail "option on: Messenger is $(_ts_messenger_state)"

    click_control frmMainWin chkBlockMessenger
    wait_for 15 _ts_messenger_is RUNNING || fail "option off: Messenger is $(_ts_messenger_state)"

    click_control frmMainWin chkBlockMessenger
    wait_for 15 _ts_messenger_is STOPPED || fail "option on again: Messenger is $(_ts_messenger_state)"

    # Blocking off: the service is left alone.
    click_control frmMainWin cmdDisable
    click_control frmMainWin chkBlockMessenger
    sleep 2
    expect_eq "$(_ts_messenger_state)" STOPPED "Messenger while blocking is off"
    click_control frmMainWin cmdDisable
    wait_for 15 _ts_messenger_is RUNNING || fail "blocking on again: Messenger is $(_ts_messenger_state)"

    stop_hushwing
    _ts_remove_messenger
}
