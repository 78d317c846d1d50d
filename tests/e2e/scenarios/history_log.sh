# The history log against the real program: a block reaches "filtered.log" through the flush,
# the Blocking Log tab shows it on top, its details allow it, and Clear Log empties the log.

_hl_log() { program_file filtered.log; }
_hl_log_has() { grep -qF -- "$1" "$(_hl_log)" 2>/dev/null; }
_hl_file_has() { grep -qF -- "$2" "$(program_file "$1")" 2>/dev/null; }
_hl_gone() { ! form_visible "$1"; }

# Double-clicks the first row of the Blocking Log's list view (below its column headers).
_hl_dblclick_first_row() {
    local l t w h
    read -r l t w h <<<"$(hwctl rect frmMainWin lvHistoryLog)"
    xdotool mousemove $((l + 40)) $((t + 27)) click --repeat 2 --delay 80 1
}

scenario_history_log_records_shows_allows_and_clears() {
    seed_quiet_start
    # Dynamic blocking off, so the popup is condemned by its title alone.
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    printf '"1/1/2026 9:00:00 AM|Old - Microsoft Internet Explorer|old.example.com/x|URL|URL matched: example.com"\r\n' \
        >"$(_hl_log)"
    printf '"Casino Win"\r\n' >"$(program_file titlefilter.dat)"
    local urlallow
    urlallow=$(cat "$(program_file urlallow.dat)" 2>/dev/null || true)
    start_hushwing

    # The first browser window the poll finds is adopted as known; the next one is tested.
    # (Called through $(...): the helper's first listing of its logs fails under set -e.)
    local anchor popup
    anchor=$(fakebrowser --title "Anchor - Microsoft Internet Explorer" --edit "http://www.anchor.example/" \
        --x 0 --y 760 --w 300 --h 200)
    sleep 2
    popup=$(fakebrowser --title "Casino Win - Microsoft Internet Explorer" --edit "http://ads.casino.example/pop" \
        --x 320 --y 760 --w 300 --h 200)
    wait_for 10 fb_was_closed "$popup" || fail "the poll did not close the popup"

    # The next flush (within 20 s) appends the quoted record with CR LF after the old line.
    # The poll records the title as the piece of its window entry before the first "-".
    wait_for 25 _hl_log_has '|Casino Win |ads.casino.example/pop|TITLE|Title matched: Casino Win"' ||
        fail "the block did not reach filtered.log: $(cat "$(_hl_log)")"
    expect_eq "$(wc -l <"$(_hl_log)")" 2 "lines in filtered.log"
    expect_eq "$(grep -c $'"\r$' "$(_hl_log)")" 2 "quoted lines ended by CR LF"
    expect_eq "$(sed -n 2p "$(_hl_log)" | head -c 1)" '"' "start of the new line"

    # Newest first: the top row is the popup, so allowing it puts its title on the allowed list.
    # The title matched within "Casino Win", so nothing leaves the blocked list and its file is
    # not rewritten (a rewrite replaces the file, so its inode would change).
    local blocked_inode
    blocked_inode=$(stat -c %i "$(program_file titlefilter.dat)")
    click_control frmMainWin cmdHistoryLog
    wait_for 10 control_visible frmMainWin lvHistoryLog || fail "the Blocking Log panel did not show"
    _hl_dblclick_first_row
    wait_for 10 form_visible frmBlockReason || fail "the block details did not open"
    screenshot history_log_details
    click_control frmBlockReason chkAllowPopup
    click_control frmBlockReason cmdOk
    answer_message "Popup added to allow list"
    wait_for 10 _hl_gone frmBlockReason || fail "the block details stayed open"
    wait_for 10 _hl_file_has titleallow.dat '"Casino Win "' ||
        fail "the title is not on the allowed list: $(cat "$(program_file titleallow.dat)" 2>/dev/null)"
    expect_eq "$(cat "$(program_file urlallow.dat)" 2>/dev/null)" "$urlallow" "allowed URL list"
    expect_eq "$(stat -c %i "$(program_file titlefilter.dat)")" "$blocked_inode" \
        "titlefilter.dat's inode (rewritten?)"

    # Clear Log flushes, empties the file and the view, and says so.
    click_control frmMainWin cmdClearLog
    expect_message "The log has been cleared"
    screenshot history_log_cleared
    answer_message "The log has been cleared"
    [[ -f "$(_hl_log)" && ! -s "$(_hl_log)" ]] || fail "filtered.log is not empty: $(cat "$(_hl_log)")"
    # No row left to open.
    _hl_dblclick_first_row
    sleep 1.5
    form_visible frmBlockReason && fail "a row is still shown after clearing"
    hushwing_running || fail "Hushwing ended"
}
