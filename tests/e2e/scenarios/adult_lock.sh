# The enciphered settings file and the adult-filter password lock, against the real program.

_al_file() { system_file qzntlx32.dll; }
_al_file_written() { [[ -s "$(_al_file)" ]]; }
_al_sum() { md5sum <"$(_al_file)" | cut -c1-32; }
_al_sum_differs() { [[ "$(_al_sum)" != "$1" ]]; }
_al_gone() { ! form_visible "$1"; }

# _al_type FORM TEXT: types into the form's password box.
_al_type() {
    focus_control "$1" txtPassword
    type_text "$2"
}

# _al_exit_with PASSWORD: Exit, the right password typed as soon as the prompt shows (its box
# has the focus), and the privacy clean-up's closing message.
_al_exit_with() {
    click_control frmMainWin cmdExit
    wait_for 10 form_visible frmPassword || fail "Exit did not ask for the password"
    type_text "$1"
    key Return
    answer_message_with_enter "Privacy cleanup completed"
    wait_hushwing_exit 20 || fail "Hushwing still runs after the right password"
}

scenario_first_start_writes_the_enciphered_settings_file() {
    seed_quiet_start
    [[ ! -e "$(_al_file)" ]] || fail "a settings file is left from before"
    start_hushwing
    wait_for 10 _al_file_written || fail "no qzntlx32.dll in the system directory"
    local bytes
    bytes=$(od -An -v -tu1 "$(_al_file)" | tr -s ' \n' '\n' | sed '/^$/d')
    local first last count
    first=$(head -1 <<<"$bytes")
    count=$(wc -l <<<"$bytes")
    expect_eq "$first" 34 "first byte (a double quote)"
    expect_eq "$(tail -3 <<<"$bytes" | tr '\n' ' ')" "34 13 10 " "line end"
    # Between the quotes only cipher characters, codes 100 to 199.
    last=$(sed -n "2,$((count - 3))p" <<<"$bytes" | awk '$1 < 100 || $1 > 199' | wc -l)
    expect_eq "$last" 0 "bytes outside 100..199"
    ((count > 300)) || fail "the file is too short for a record with its filler ($count bytes)"
    hushwing_running || fail "Hushwing ended"
}

scenario_password_guards_exit_and_survives_a_restart() {
    seed_quiet_start
    start_hushwing
    wait_for 10 _al_file_written || fail "no settings file after the start"
    expect_eq "$(control_text frmMainWin txtPassword)" "" "password box at start"

    local before
    before=$(_al_sum)
    _al_type frmMainWin "Secret1"
    click_control frmMainWin cmdSetPassword
    answer_message_with_enter "The password has been saved"
    wait_for 5 _al_sum_differs "$before" || fail "Save Password did not rewrite the file"

    # A wrong password keeps the program running; the prompt stays open until cancelled.
    click_control frmMainWin cmdExit
    wait_for 10 form_visible frmPassword || fail "Exit did not ask for the password"
    type_text "wrong"
    key Return
    answer_message_with_enter "Sorry, the password is not correct. Please try again"
    form_visible frmPassword || fail "the prompt closed after a wrong password"
    click_control frmPassword cmdCancel
    wait_for 10 _al_gone frmPassword || fail "Cancel did not close the prompt"
    sleep 1
    hushwing_running || fail "Hushwing ended without the password"
    form_visible frmMainWin || fail "the main window went away"

    # The right one, in other letter case and with spaces around it, exits.
    _al_exit_with " SECRET1 "

    # The lock survives the restart and the box does not show it.
    start_hushwing
    expect_eq "$(control_text frmMainWin txtPassword)" "" "password box after the restart"
    click_control frmMainWin cmdExit
    wait_for 10 form_visible frmPassword || fail "after a restart Exit no longer asks for the password"
    click_control frmPassword cmdCancel
    wait_for 10 _al_gone frmPassword || fail "Cancel did not close the prompt"
    hushwing_running || fail "Hushwing ended after a cancelled prompt"
    _al_exit_with "secret1"
}

# Installed where a standard user cannot write (a program folder under Program Files, the system
# directory): the settings file, a list change and the log go to per-user copies and come back
# after a restart, while the files at their own places stay as they were.
scenario_read_only_folders_keep_a_list_change_and_the_password() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    local shipped count
    shipped=$(cat "$(program_file urlfilter.dat)")
    read_only "$HW_INSTALL_DIR"
    read_only "$(dirname "$(_al_file)")"
    start_hushwing
    wait_for 10 test -s "$(user_copy_file qzntlx32.dll)" ||
        fail "the settings file has no per-user copy"
    count=$(control_text frmMainWin labStatsBlockedURLs)

    _al_type frmMainWin "Secret1"
    click_control frmMainWin cmdSetPassword
    answer_message_with_enter "The password has been saved"

    local page
    page=$(fakebrowser --title "Page - Microsoft Internet Explorer" --edit "http://a.kept.test/p" \
        --x 700 --y 560 --w 400 --h 300)
    focus_at 900 760 "$page"
    key ctrl+b
    wait_for 10 fb_destroyed "$page" || fail "Ctrl+B did not close the foreground browser"
    wait_for 10 grep -q kept.test "$(user_copy_file urlfilter.dat)" ||
        fail "the blocked domain reached no per-user copy of urlfilter.dat"
    expect_eq "$(cat "$(program_file urlfilter.dat)")" "$shipped" "urlfilter.dat in the program folder"
    _al_exit_with "secret1"
    grep -q "a.kept.test/p" "$(user_copy_file filtered.log)" ||
        fail "the shut-down's flush reached no per-user copy of filtered.log"
    [[ ! -e "$(program_file filtered.log)" && ! -e "$(_al_file)" ]] ||
        fail "a file appeared in a read-only folder"

    start_hushwing
    expect_eq "$(control_text frmMainWin labStatsBlockedURLs)" "$((count + 1))" \
        "blocked URLs after the restart"
    click_control frmMainWin cmdExit
    wait_for 10 form_visible frmPassword || fail "after a restart Exit no longer asks for the password"
    click_control frmPassword cmdCancel
    wait_for 10 _al_gone frmPassword || fail "Cancel did not close the prompt"
    _al_exit_with "secret1"
}

# Nowhere to write the settings file: its folder, the system directory, and the per-user folder
# both refuse. Save Password and the adult filter's switch say so, the file keeps what it had, and
# the new password still locks this run. The system directory is made read-only whole (a bind
# mount, undone between scenarios): with the prefix made, Wine only reads it while programs start
# and run, as the scenario above shows too. A bind mount of the file alone is not the refusal a
# user meets: the write makes a temporary file beside it, which the folder would still take.
scenario_a_password_that_cannot_be_saved_is_said_so() {
    seed_quiet_start
    start_hushwing
    wait_for 10 _al_file_written || fail "no settings file after the start"
    exit_hushwing
    local before
    before=$(_al_sum)
    mkdir -p "$(user_copy_file)"
    read_only "$(dirname "$(_al_file)")"
    read_only "$(user_copy_file)"
    start_hushwing

    _al_type frmMainWin "Secret1"
    click_control frmMainWin cmdSetPassword
    answer_message "The password could not be saved"
    click_control frmMainWin chkAdultFilter
    answer_message "The setting could not be saved"
    expect_eq "$(_al_sum)" "$before" "the settings file"
    expect_eq "$(ls -A "$(user_copy_file)")" "" "per-user copies"

    _al_exit_with "secret1"
    expect_eq "$(_al_sum)" "$before" "the settings file after Exit"
}
