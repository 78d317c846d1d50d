# One Hushwing per user session: a second start shows the running copy and ends.

_si_settings_file() { system_file qzntlx32.dll; }
_si_sum() { md5sum <"$(_si_settings_file)" | cut -c1-32; }
_si_sum_differs() { [[ -s "$(_si_settings_file)" && "$(_si_sum)" != "$1" ]]; }

# _si_snapshot: what a start could write: the program's registry keys, its Run value, and every
# file of the program folder, the per-user copy folder and the enciphered settings file.
_si_snapshot() {
    wine_run reg query 'HKCU\Software\Hushwing' /s | tr -d '\r'
    reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' Hushwing || echo "no Run value"
    local dir
    for dir in "$HW_INSTALL_DIR" "$(user_copy_file)"; do
        [[ -d "$dir" ]] && (cd "$dir" && find . -type f | sort | xargs -r md5sum)
    done
    md5sum "$(_si_settings_file)"
}

scenario_a_second_start_shows_the_running_copy_and_ends() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    printf '"popup.blocked.test"\r\n' >"$(program_file urlfilter.dat)"
    # With no browser known, the first tick that finds one adopts it; so one is open at start.
    fakebrowser --title "Early - Netscape" --x 980 --y 820 --w 280 --h 150 >/dev/null
    start_hushwing
    wait_for 10 test -s "$(_si_settings_file)" || fail "no settings file after the start"
    click_control frmMainWin imgClose
    wait_for 10 form_not_visible frmMainWin || fail "the close image did not hide the window"

    # The running copy's own flush rewrites the settings file every 20 s: the second start
    # follows one, so nothing the first copy writes falls between the two snapshots.
    local sum before after code
    sum=$(_si_sum)
    wait_for 30 _si_sum_differs "$sum" || fail "the running copy's flush did not come"
    before=$(_si_snapshot)
    code=$(start_hushwing_again)
    expect_eq "$code" 0 "exit code of the second start"
    wait_for 10 form_visible frmMainWin || fail "the running copy's main window did not show"
    after=$(_si_snapshot)
    [[ "$after" == "$before" ]] || fail "the second start changed the registry or the files:
$(diff <(echo "$before") <(echo "$after"))"
    hushwing_running || fail "the running copy ended"
    expect_eq "$(hwctl count frmMainWin)" 1 "main windows shown"
    expect_eq "$(hwctl foreground | awk '{print $1}')" "$(hwctl find frmMainWin | awk '{print $1}')" \
        "foreground window"
    control_visible frmMainWin frmProgramOptions || fail "the panel in front changed"

    local popup
    popup=$(fakebrowser --title "Offer - Microsoft Internet Explorer" \
        --edit "http://popup.blocked.test/win" --x 700 --y 600 --w 400 --h 300)
    wait_for 10 fb_destroyed "$popup" || fail "the running copy no longer blocks popups"
}

# A second start while the running copy asks for the password at Exit: the prompt stays as it
# was, with what the user had typed, and takes the rest of it.
scenario_a_second_start_leaves_an_open_password_prompt_as_it_was() {
    seed_quiet_start
    start_hushwing
    focus_control frmMainWin txtPassword
    type_text "Secret1"
    click_control frmMainWin cmdSetPassword
    answer_message_with_enter "The password has been saved"

    click_control frmMainWin cmdExit
    wait_for 10 form_visible frmPassword || fail "Exit did not ask for the password"
    type_text "Sec"
    local code
    code=$(start_hushwing_again)
    expect_eq "$code" 0 "exit code of the second start"
    sleep 1
    form_visible frmPassword || fail "the prompt closed"
    hushwing_running || fail "the running copy ended"
    expect_eq "$(hwctl enabled frmMainWin)" 0 "main window taking input under the prompt"

    type_text "ret1"
    key Return
    answer_message_with_enter "Privacy cleanup completed"
    wait_hushwing_exit 20 || fail "the prompt lost what was typed before the second start"
}

# A running copy that does not answer (stopped here, as a hung program stops taking messages)
# costs a second start at most a second: it ends all the same, and no second copy runs.
scenario_a_second_start_ends_when_the_running_copy_hangs() {
    seed_quiet_start
    start_hushwing
    local pid code
    pid=$(cat "$E2E_TMP/hushwing.pid")
    kill -STOP "$pid"
    code=$(start_hushwing_again 10) || {
        kill -CONT "$pid"
        fail "the second start waited for the hung copy"
    }
    kill -CONT "$pid"
    expect_eq "$code" 0 "exit code of the second start"
    hushwing_running || fail "the running copy ended"
    sleep 1
    expect_eq "$(hwctl count frmMainWin)" 1 "main windows shown"
}

# _si_hold_lock MS: a process takes the one-copy lock as a running copy does and ends after MS ms
# without a main window. It stands for a copy caught between destroying its window and ending, a
# moment Wine gives no way to hold a real copy in. Returns once the lock is held.
_si_hold_lock() {
    local out="$E2E_TMP/hold-lock.out"
    : >"$out"
    wine_bg "$out" "$HWCTL_EXE" hold-lock "$1" >/dev/null
    wait_for 20 grep -q held "$out" || fail "the lock could not be taken: $(cat "$out")"
}

# A start that finds the lock held but no main window waits for the copy to end, then runs.
scenario_a_start_while_the_running_copy_ends_runs_in_its_place() {
    seed_quiet_start
    _si_hold_lock 800
    start_hushwing
    expect_eq "$(hwctl count frmMainWin)" 1 "main windows shown"
    exit_hushwing
}

# A copy that holds the lock without a main window and does not end (still starting, or slow to
# end) keeps a later start from running: it waits about a second and ends.
scenario_a_start_ends_when_a_copy_without_a_window_does_not_end() {
    seed_quiet_start
    _si_hold_lock 30000
    local code
    code=$(start_hushwing_again 10)
    expect_eq "$code" 0 "exit code of the second start"
    expect_eq "$(hwctl count frmMainWin)" 0 "main windows shown"
}
