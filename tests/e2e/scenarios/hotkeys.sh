# The global hot keys of the running program, pressed with xdotool, against fake browsers.

# url_entries: the entries of urlfilter.dat in the program folder, one a line.
url_entries() { tr -d '"\r' <"$(program_file urlfilter.dat)" | tr '|' '\n'; }
_url_listed() { url_entries | grep -qx "$1"; }

show_cmd() { hwctl info "$1" | awk '{print $3}'; }
window_hidden() { ! window_visible "$1"; }
_fb_logged() { grep -qx "$2" "$1"; }

# Dynamic blocking off, so the poll leaves every fake browser alone.
quiet_start_without_dynamic() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    start_hushwing
}

scenario_hotkey_ctrl_b_closes_the_foreground_browser_and_blocks_its_domain() {
    quiet_start_without_dynamic
    _url_listed x.y && fail "x.y is listed before Ctrl+B"
    local before
    before=$(url_entries | grep -c . || true)
    local page
    page=$(fakebrowser --title "Page - Microsoft Internet Explorer" --edit "http://a.x.y/p" \
        --x 700 --y 560 --w 400 --h 300)
    focus_at 900 760 "$page"

    key ctrl+b
    wait_for 10 fb_destroyed "$page" || fail "Ctrl+B did not close the foreground browser"
    wait_for 10 _url_listed x.y || fail "urlfilter.dat did not gain x.y: $(url_entries)"
    expect_eq "$(url_entries | grep -c .)" "$((before + 1))" "entries of urlfilter.dat"

    # A window that is not a browser is left alone.
    local notes
    notes=$(fakebrowser --title "Notes" --edit "http://b.other.test/" --x 700 --y 560 --w 400 --h 300)
    focus_at 900 760 "$notes"
    key ctrl+b
    sleep 1
    window_exists "$notes" || fail "Ctrl+B closed a window that is not a browser"
    _url_listed other.test && fail "Ctrl+B blocked the domain of a window that is not a browser"
    return 0
}

scenario_hotkey_ctrl_p_hides_the_browsers_and_brings_them_back() {
    local normal maximized
    normal=$(fakebrowser --title "Normal - Netscape" --x 700 --y 560 --w 400 --h 300)
    maximized=$(fakebrowser --title "Big - Microsoft Internet Explorer" --maximized)
    expect_eq "$(show_cmd "$maximized")" 3 "maximized before"
    quiet_start_without_dynamic

    # The Hide Browsers! button first, while the main window is on top to take the clicks.
    click_control frmMainWin cmdBossKey
    wait_for 10 window_hidden "$normal" || fail "the button did not hide the normal browser"
    wait_for 10 window_hidden "$maximized" || fail "the button did not hide the maximized browser"
    click_control frmMainWin labcmdBossKey
    wait_for 10 window_visible "$normal" || fail "the button did not bring the browser back"
    wait_for 10 window_visible "$maximized" || fail "the button did not bring the browser back"
    expect_eq "$(show_cmd "$maximized")" 3 "maximized after the button's restore"

    key ctrl+p
    wait_for 10 window_hidden "$normal" || fail "Ctrl+P did not hide the normal browser"
    wait_for 10 window_hidden "$maximized" || fail "Ctrl+P did not hide the maximized browser"
    form_visible frmMainWin || fail "the main window was hidden too"

    key ctrl+p
    wait_for 10 window_visible "$normal" || fail "Ctrl+P did not bring the normal browser back"
    wait_for 10 window_visible "$maximized" || fail "Ctrl+P did not bring the maximized one back"
    expect_eq "$(show_cmd "$maximized")" 3 "maximized after the restore"
    expect_eq "$(show_cmd "$normal")" 1 "normal after the restore"
    window_exists "$normal" && window_exists "$maximized" || fail "a browser was closed"
}

scenario_hotkey_held_elsewhere_leaves_the_other_two_working() {
    local holder known
    holder=$(fakebrowser --hold-hotkey P --title "Holder" --x 20 --y 860 --w 200 --h 100)
    wait_for 5 grep -qx 'holding ctrl+P' "$(fb_log "$holder")" ||
        fail "the helper could not take Ctrl+P: $(cat "$(fb_log "$holder")")"
    # Open before the start, so the first poll knows it; aggressive blocking stays on.
    known=$(fakebrowser --title "Known - Netscape" --edit "http://k.known.test/" \
        --x 700 --y 560 --w 400 --h 300)
    seed_quiet_start
    start_hushwing
    sleep 1.5

    # Ctrl+P reaches the program that holds it; the browsers stay shown.
    key ctrl+p
    wait_for 5 _fb_logged "$(fb_log "$holder")" 'hotkey ctrl+P' ||
        fail "Ctrl+P did not reach the program holding it"
    sleep 1
    window_visible "$known" || fail "Ctrl+P hid a browser although another program holds it"

    # Ctrl+A lets the next new browser through; the one after is closed.
    key ctrl+a
    local allowed blocked
    allowed=$(fakebrowser --title "Allowed - Netscape" --x 760 --y 420 --w 300 --h 120)
    sleep 2
    window_exists "$allowed" || fail "the window after Ctrl+A was closed"
    blocked=$(fakebrowser --title "Blocked - Netscape" --x 760 --y 420 --w 300 --h 120)
    wait_for 10 fb_destroyed "$blocked" || fail "aggressive blocking did not close the next window"
    window_exists "$allowed" || fail "the window let through by Ctrl+A was closed later"

    # Ctrl+B still closes the foreground browser.
    focus_at 900 760 "$known"
    key ctrl+b
    wait_for 10 fb_destroyed "$known" || fail "Ctrl+B did not close the foreground browser"
    wait_for 10 _url_listed known.test || fail "urlfilter.dat did not gain known.test"
}
