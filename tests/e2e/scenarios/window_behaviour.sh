# How the real windows behave for a user: modal windows, the keyboard focus, image buttons held
# down, list-view selection and restoring from the tray.

_wb_gone() { ! form_visible "$1"; }
_wb_count() { [[ $(hwctl count "$1") == "$2" ]]; }
_wb_show_cmd() { [[ $(hwctl info "$1" | awk '{print $3}') == "$2" ]]; }

# _wb_strip FILE LEFT TOP: the pixels of a 60 x 3 strip along the top of a button, as text.
_wb_strip() {
    convert "$1" -crop "60x3+$(($2 + 18))+$(($3 + 1))" +repage -depth 8 txt:- | tail -n +2 |
        awk '{print $3}'
}

scenario_the_password_prompt_is_modal_and_takes_keys_at_once() {
    seed_quiet_start
    start_hushwing
    focus_control frmMainWin txtPassword
    type_text "Secret1"
    expect_eq "$(hwctl password-char frmMainWin txtPassword)" "*" "the password box's mask"
    click_control frmMainWin cmdSetPassword
    answer_message_with_enter "The password has been saved"

    click_control frmMainWin cmdExit
    wait_for 10 form_visible frmPassword || fail "Exit did not ask for the password"
    expect_eq "$(hwctl enabled frmMainWin)" 0 "main window enabled while the prompt is open"
    # A second press on the main window's Exit reaches nothing: still one prompt.
    click_control frmMainWin cmdExit
    sleep 1
    expect_eq "$(hwctl count frmPassword)" 1 "password prompts"
    expect_eq "$(hwctl password-char frmPassword txtPassword)" "*" "the prompt's mask"

    # Typed at once, without a click on the box: the box has the focus. After the wrong
    # password's message closes, the focus is back in the prompt's box.
    type_text "wrong"
    key Return
    answer_message_with_enter "Sorry, the password is not correct. Please try again"
    key BackSpace BackSpace BackSpace BackSpace BackSpace # the box keeps "wrong"
    type_text "secret1"
    key Return
    answer_message "Privacy cleanup completed"
    wait_hushwing_exit 20 || fail "the right password typed into the prompt did not end the program"
}

scenario_cleanup_now_shows_its_pressed_picture_while_held() {
    seed_quiet_start
    start_hushwing
    local l t w h pl pt dl dt
    read -r l t w h <<<"$(hwctl rect frmMainWin cmdCleanup)"
    read -r pl pt _ _ <<<"$(hwctl rect frmMainWin cmdProgramOptions)"  # pressed from the start
    read -r dl dt _ _ <<<"$(hwctl rect frmMainWin cmdDisable)"         # raised
    xdotool mousemove $((l + w / 2)) $((t + h / 2))
    sleep 0.3
    screenshot cleanup_up
    xdotool mousedown 1
    sleep 0.5
    screenshot cleanup_held
    xdotool mouseup 1
    sleep 0.5
    screenshot cleanup_released
    local shots=$E2E_SHOTS
    local raised pressed
    raised=$(_wb_strip "$shots/cleanup_up.png" "$dl" "$dt")
    pressed=$(_wb_strip "$shots/cleanup_up.png" "$pl" "$pt")
    [[ "$raised" != "$pressed" ]] || fail "the raised and pressed pictures look alike here"
    expect_eq "$(_wb_strip "$shots/cleanup_up.png" "$l" "$t")" "$raised" "Cleanup Now before the press"
    expect_eq "$(_wb_strip "$shots/cleanup_held.png" "$l" "$t")" "$pressed" "Cleanup Now while held"
    expect_eq "$(_wb_strip "$shots/cleanup_released.png" "$l" "$t")" "$raised" "Cleanup Now after the release"
    # The release over the button is its click.
    answer_message "Privacy cleanup completed"
    hushwing_running || fail "Hushwing ended"
}

scenario_a_double_click_on_empty_space_in_the_blocking_log_opens_nothing() {
    seed_quiet_start
    printf '"1/1/2026 9:00:00 AM|Old - Microsoft Internet Explorer|old.example.com/x|URL|URL matched: example.com"\r\n' \
        >"$(program_file filtered.log)"
    start_hushwing
    click_control frmMainWin cmdHistoryLog
    wait_for 10 control_visible frmMainWin lvHistoryLog || fail "the Blocking Log panel did not show"
    local l t w h
    read -r l t w h <<<"$(hwctl rect frmMainWin lvHistoryLog)"
    # The tab selected the only row; a double-click below it clears that selection first.
    xdotool mousemove $((l + 40)) $((t + h - 30)) click --repeat 2 --delay 80 1
    sleep 1.5
    form_visible frmBlockReason && fail "a double-click on empty space opened the details"
    # The row itself still opens them.
    xdotool mousemove $((l + 40)) $((t + 27)) click --repeat 2 --delay 80 1
    wait_for 10 form_visible frmBlockReason || fail "a double-click on the row opened nothing"
    click_control frmBlockReason cmdCancel
    wait_for 10 _wb_gone frmBlockReason || fail "Cancel did not close the details"
}

scenario_a_tray_press_restores_a_minimised_main_window() {
    seed_quiet_start
    start_hushwing
    local hwnd
    hwnd=$(hwctl find frmMainWin | awk '{print $1}')
    # There is no taskbar here; its button minimises the window as this ShowWindow does.
    hwctl show "$hwnd" 6 # SW_MINIMIZE
    wait_for 10 _wb_show_cmd "$hwnd" 2 || fail "the window did not minimise: $(hwctl info "$hwnd")"
    click_tray 1
    wait_for 10 _wb_show_cmd "$hwnd" 1 || fail "a tray press left it minimised: $(hwctl info "$hwnd")"
    form_visible frmMainWin || fail "the main window is not visible"
}

# _wb_x_icons FORM: the icons the form's window hands the X desktop (_NET_WM_ICON: what a taskbar
# or a task switcher shows), as numbers: width, height and pixels of each in turn. Wine copies the
# window's large and small icons there. (Another program cannot read a window's icons themselves
# under Wine: GetIconInfo fails on another process's icon.)
_wb_x_icons() {
    local left top xid
    read -r _ _ left top _ <<<"$(hwctl find "$1")"
    for xid in $(xdotool search --name '^Hushwing$' 2>/dev/null); do
        [[ $(xdotool getwindowgeometry "$xid" | awk '/Position/ {print $2}') == "$left,$top" ]] ||
            continue
        xprop -id "$xid" -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON | sed 's/^[^)]*)//' |
            tr -d ' ' | tr ',' '\n'
        return 0
    done
    return 1
}
# _wb_x_icon_sizes FORM: WIDTHxHEIGHT of each of those icons, one a line.
_wb_x_icon_sizes() {
    _wb_x_icons "$1" | awk '{ v[n++] = $0 }
        END { for (i = 0; i + 1 < n; i += 2 + v[i] * v[i + 1]) printf "%sx%s\n", v[i], v[i + 1] }'
}
_wb_x_icons_differ() { [[ "$(_wb_x_icons "$1" | md5sum)" != "$2" ]]; }

# The program's manifest names the systems it was written for (without them Windows runs it in a
# compatibility mode for old programs) and keeps it DPI-unaware. Its windows give Alt+Tab and the
# taskbar an icon drawn at the system's large size beside the small one for the caption and the
# tray, also once the icon follows the blocking state.
scenario_manifest_names_the_systems_and_windows_carry_a_large_icon() {
    local manifest id
    manifest=$(hwctl manifest "$HW_EXE_WIN") || fail "the system does not read the manifest"
    for id in e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a \
        4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 1f676c76-80e1-4239-95bb-83d0f6d0da78 \
        8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
        expect_contains "$manifest" "supportedOS {$id}" "manifest"
    done
    expect_contains "$manifest" "dpiAware false" "manifest"

    seed_quiet_start
    start_hushwing
    local large_w large_h small_w small_h
    read -r large_w large_h small_w small_h <<<"$(hwctl icon-metrics)"
    [[ $large_w -gt $small_w ]] || fail "large icons ($large_w) are no larger than small ones ($small_w)"
    local both="${large_w}x${large_h}"$'\n'"${small_w}x${small_h}" before
    expect_eq "$(_wb_x_icon_sizes frmMainWin)" "$both" "icons of the main window at start"

    # popdisabled.ico, loaded from its file.
    before=$(_wb_x_icons frmMainWin | md5sum)
    click_control frmMainWin cmdDisable
    wait_for 10 _wb_x_icons_differ frmMainWin "$before" || fail "the window's icon did not change"
    expect_eq "$(_wb_x_icon_sizes frmMainWin)" "$both" "icons of the main window with blocking off"
    exit_hushwing
}
