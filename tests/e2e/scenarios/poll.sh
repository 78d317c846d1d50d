# The poll against fake browsers: what the lists and options condemn is closed and logged.

_log_has() { grep -q "$1" "$(program_file filtered.log)" 2>/dev/null; }
_closed() { fb_destroyed "$1"; }

scenario_poll_closes_listed_popups_and_spares_the_rest() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    printf '"ads.bad.test|^Casino$"\r\n' >"$(program_file urlfilter.dat)"
    printf '"^Casino$"\r\n' >"$(program_file titlefilter.dat)"
    printf '"good.bad.test"\r\n' >"$(program_file urlallow.dat)"
    # Opened before start-up: known at the first tick, never condemned.
    local early
    early=$(fakebrowser --title "Early - Microsoft Internet Explorer" --edit "http://ads.bad.test/x" \
        --x 20 --y 600 --w 300 --h 200)
    start_hushwing
    sleep 2
    local ad casino royale allowed
    ad=$(fakebrowser --title "Ad - Microsoft Internet Explorer" --edit "http://ads.bad.test/p" \
        --x 340 --y 600 --w 300 --h 200)
    casino=$(fakebrowser --title "CASINO - Netscape" --edit "http://c.test/" --x 660 --y 600 --w 300 --h 200)
    royale=$(fakebrowser --title "Casino Royale - Netscape" --edit "http://c.test/" --x 980 --y 600 --w 280 --h 200)
    allowed=$(fakebrowser --title "Fine - Microsoft Internet Explorer" --edit "http://good.bad.test/ads.bad.test" \
        --x 20 --y 820 --w 300 --h 150)
    wait_for 10 _closed "$ad" || fail "the blocked URL was not closed"
    wait_for 10 _closed "$casino" || fail "the blocked title was not closed"
    sleep 2
    window_exists "$early" || fail "a window open before start-up was closed"
    window_exists "$royale" || fail "'Casino Royale' was closed"
    window_exists "$allowed" || fail "an allowed URL was closed"
    # Within 20 s the flush writes the records.
    wait_for 30 _log_has "URL matched: ads.bad.test" || fail "no URL record in filtered.log"
    _log_has "TITLE|Title matched: ^Casino\\$" || fail "no TITLE record: $(cat "$(program_file filtered.log)")"
    expect_eq "$(grep -c . "$(program_file filtered.log)")" 2 "records in filtered.log"
}

scenario_poll_dynamic_blocking_closes_every_new_browser_and_ctrl_a_spares_one() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    # With no browser known, the first tick that finds one adopts it; so one is open at start.
    fakebrowser --title "Early - Netscape" --x 980 --y 820 --w 280 --h 150 >/dev/null
    start_hushwing
    sleep 1.5
    local first spared next
    first=$(fakebrowser --title "New - Netscape" --edit "http://x.test/" --x 20 --y 600 --w 300 --h 200)
    wait_for 10 _closed "$first" || fail "dynamic blocking did not close a new browser"
    key ctrl+a
    sleep 0.5
    spared=$(fakebrowser --title "Wanted - Netscape" --edit "http://x.test/" --x 340 --y 600 --w 300 --h 200)
    sleep 2
    window_exists "$spared" || fail "Ctrl+A did not spare the next window"
    next=$(fakebrowser --title "Next - Netscape" --edit "http://x.test/" --x 660 --y 600 --w 300 --h 200)
    wait_for 10 _closed "$next" || fail "the window after the spared one was not closed"
    window_exists "$spared" || fail "the spared window was closed later"
}

scenario_poll_survives_an_address_box_claiming_a_huge_length() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    printf '"plain.bad.test"\r\n' >"$(program_file urlfilter.dat)"
    printf '"^Huge$"\r\n' >"$(program_file titlefilter.dat)"
    fakebrowser --title "Early - Netscape" --x 980 --y 820 --w 280 --h 150 >/dev/null
    start_hushwing
    sleep 1.5
    # Its box says its text is terabytes long; the text itself is short. (Wine's ANSI sender
    # turns that answer into 0 before the program sees it, so under Wine this checks the
    # program's side only: reading, blocking and running on.)
    local huge plain
    huge=$(fakebrowser --title "Huge - Netscape" --edit "http://huge.bad.test/p" --huge-length \
        --x 20 --y 600 --w 300 --h 200)
    wait_for 10 _closed "$huge" || fail "the window with the huge length was not closed"
    plain=$(fakebrowser --title "Plain - Netscape" --edit "http://plain.bad.test/p" --x 340 --y 600 --w 300 --h 200)
    wait_for 10 _closed "$plain" || fail "the poll stopped blocking"
    hushwing_running || fail "Hushwing ended"
}

# Milliseconds hwctl takes to read a caption of the main window: its thread must answer.
_ui_answer_ms() {
    local t0
    t0=$(date +%s%N)
    control_text frmMainWin labcmdExit >/dev/null
    echo $((($(date +%s%N) - t0) / 1000000))
}

scenario_poll_answers_and_blocks_while_a_read_browser_hangs() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    printf '"later.bad.test"\r\n' >"$(program_file urlfilter.dat)"
    fakebrowser --title "Early - Netscape" --x 980 --y 820 --w 280 --h 150 >/dev/null
    start_hushwing
    sleep 1.5
    # Read by the poll while it answers, then its thread stops for 15 s.
    local stuck later
    stuck=$(fakebrowser --title "Stuck - Netscape" --edit "http://fine.test/" --hang-edit --hang-after 2 \
        --hang-secs 15 --x 20 --y 600 --w 300 --h 200)
    wait_for 10 grep -q '^hung$' "$(fb_log "$stuck")"
    later=$(fakebrowser --title "Later - Netscape" --edit "http://later.bad.test/" --x 340 --y 600 --w 300 --h 200)
    local i ms slowest=0
    for i in $(seq 8); do
        ms=$(_ui_answer_ms)
        ((ms > slowest)) && slowest=$ms
        sleep 0.3
    done
    echo "slowest answer of the main window while a browser hangs: $slowest ms"
    ((slowest < 1500)) || fail "the main window took $slowest ms to answer"
    wait_for 10 _closed "$later" || fail "the poll stopped blocking beside a hung browser"
    window_exists "$stuck" || fail "the hung browser was closed"
    if grep -q '^answering$' "$(fb_log "$stuck")"; then
        fail "the fake browser stopped hanging too early for this check"
    fi
}

_reads_at_least() { (($(grep -c "^read $1\$" "$(fb_log "$2")") >= $3)); }

scenario_poll_reads_a_new_browsers_address_after_another_answered_late() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic true
    reg_add 'HKCU\Software\Hushwing\Blocking' DatabaseURL true
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    printf '"good.example"\r\n' >"$(program_file urlallow.dat)"
    # Known from the first tick, so aggressive mode leaves it open; its box answers the first
    # read after the poll has stopped waiting, and is read again in the background.
    local slow box
    slow=$(fakebrowser --title "Slow - Netscape" --edit "http://slow.example/" --slow-first-read 800 \
        --x 20 --y 600 --w 300 --h 200)
    box=$(awk '$1 == "created" {print $3}' "$(fb_log "$slow")")
    start_hushwing
    # The late answer, the answer in the background, and a read on the poll's thread.
    wait_for 20 _reads_at_least "$box" "$slow" 3 || fail "the slow box was not read three times"
    local good ad
    good=$(fakebrowser --title "Good - Netscape" --edit "http://good.example/ok" --x 340 --y 600 --w 300 --h 200)
    ad=$(fakebrowser --title "Ad - Netscape" --edit "http://ads.example/p" --x 660 --y 600 --w 300 --h 200)
    wait_for 10 _closed "$ad" || fail "aggressive mode did not close a new browser"
    sleep 3
    window_exists "$good" || fail "the allowed good.example browser was closed"
    window_exists "$slow" || fail "the known slow browser was closed"
}

# The tone sounds on a thread of its own, started at the first block; Exit waits for it. (Wine's
# Beep returns at once, so the tone's length cannot show here: that the poll goes on during it
# is the unit tests' part.)
scenario_poll_beeps_for_blocks_in_one_tick_and_exit_still_ends() {
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural true
    reg_add 'HKCU\Software\Hushwing\General' NotifyBeep true
    reg_add 'HKCU\Software\Hushwing\General' NotifyWave false
    reg_add 'HKCU\Software\Hushwing\General' LoadOnStartup false
    printf '"ads.bad.test"\r\n' >"$(program_file urlfilter.dat)"
    # Known from the first tick, so the popups after it are judged.
    fakebrowser --title "Home - Microsoft Internet Explorer" --edit "http://home.test/" \
        --x 20 --y 380 --w 300 --h 200 >/dev/null
    start_hushwing
    sleep 2
    local popups one two
    popups=$(fakebrowser --title "One - Microsoft Internet Explorer" --edit "http://ads.bad.test/1" \
        --x 20 --y 600 --w 300 --h 200 \
        --window --title "Two - Microsoft Internet Explorer" --edit "http://ads.bad.test/2" \
        --x 340 --y 600 --w 300 --h 200)
    one=$(sed -n 1p <<<"$popups")
    two=$(sed -n 2p <<<"$popups")
    wait_for 10 _closed "$one" || fail "the first popup was not closed"
    wait_for 10 _closed "$two" || fail "the second popup was not closed"
    exit_hushwing
}
