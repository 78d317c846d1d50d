# The Add-popup, Title List, URL List and Edit panels driven by clicks and typing, checked in the
# list files, in the poll and after a restart.

_lp_entries() { tr -d '"\r' <"$(program_file "$1")" 2>/dev/null; }
_lp_file_is() { [[ $(_lp_entries "$1") == "$2" ]]; }
_lp_file_changed() { [[ $(_lp_entries "$1") != "$2" ]]; }
_lp_text_is() { [[ $(control_text frmMainWin "$1") == "$2" ]]; }

# Clicks item N (0-based) of a list box or list view of the main window; a second argument
# "double" double-clicks it.
_lp_click_item() {
    local rect l t w h
    rect=$(hwctl item-rect frmMainWin "$1" "$2") || fail "no item $2 in $1"
    read -r l t w h <<<"$rect"
    if [[ "${3:-}" == double ]]; then
        xdotool mousemove $((l + 20)) $((t + h / 2)) click --repeat 2 --delay 80 1
    else
        click_at $((l + 20)) $((t + h / 2))
    fi
}

# The 0-based position of the line TEXT in a list control of the main window.
_lp_index_of() {
    hwctl items frmMainWin "$1" | awk -v want="$2" '$0 == want { print NR - 1; found = 1; exit }
        END { exit found ? 0 : 1 }'
}

_lp_quiet_start() {
    seed_quiet_start
    # Dynamic blocking off, so only the lists decide; no sound.
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    reg_add 'HKCU\Software\Hushwing\General' NotifyAural false
    # Exit stores the options: no Run value, which would start the program with the next Wine
    # session of a reused prefix.
    reg_add 'HKCU\Software\Hushwing\General' LoadOnStartup false
    start_hushwing
}

scenario_add_popup_saves_a_chosen_browsers_domain_and_the_poll_closes_its_next_popup() {
    printf '"b.example"\r\n' >"$(program_file urlfilter.dat)"
    # Both open before start-up, so the poll knows them and leaves them alone.
    fakebrowser --title "Shop - Microsoft Internet Explorer" --edit "http://www.shop.test/cart" \
        --x 20 --y 780 --w 300 --h 200 \
        --window --title "Ads - Netscape" --edit "http://pop.ads.example/x" \
        --x 340 --y 780 --w 300 --h 200 >/dev/null
    _lp_quiet_start

    click_control frmMainWin cmdAddPopup
    wait_for 10 control_visible frmMainWin lstPopupsList || fail "the Add panel did not show"
    local row
    row=$(_lp_index_of lstPopupsList Ads) || fail "Ads is not listed: $(hwctl items frmMainWin lstPopupsList)"
    _lp_click_item lstPopupsList "$row"
    wait_for 10 _lp_text_is txtDomain ads.example ||
        fail "choosing the browser did not fill the domain: '$(control_text frmMainWin txtDomain)'"
    expect_eq "$(control_text frmMainWin txtURLCustom)" pop.ads.example/x "address box"
    expect_eq "$(control_text frmMainWin txtTitle)" Ads "title box"
    screenshot add_popup_chosen

    # Nothing ticked: the domain goes to the blocked URL list.
    click_control frmMainWin labcmdAddPopupToBlock
    answer_message "Popup added to blocking list"
    wait_for 10 _lp_file_is urlfilter.dat 'ads.example|b.example' ||
        fail "urlfilter.dat: $(_lp_entries urlfilter.dat)"
    expect_eq "$(control_text frmMainWin labStatsBlockedURLs)" 2 "blocked URL entries"
    expect_eq "$(control_text frmMainWin txtDomain)" "" "domain box after the save"

    local popup
    popup=$(fakebrowser --title "Next - Netscape" --edit "http://other.ads.example/p" \
        --x 660 --y 780 --w 300 --h 200)
    wait_for 10 fb_was_closed "$popup" || fail "the poll did not close a popup from the new domain"
}

scenario_list_panels_move_delete_and_edit_by_clicks_and_a_restart_shows_the_files() {
    printf '"Alpha|Beta|Gamma"\r\n' >"$(program_file titlefilter.dat)"
    printf '"Zed"\r\n' >"$(program_file titleallow.dat)"
    printf '"a.example|b.example/path"\r\n' >"$(program_file urlfilter.dat)"
    : >"$(program_file urlallow.dat)"
    _lp_quiet_start

    click_control frmMainWin cmdTitleList
    wait_for 10 control_visible frmMainWin lvTitlesBlocked || fail "the Title List did not show"
    # Beta to the allowed titles: the receiving file is written first, then the one it left.
    _lp_click_item lvTitlesBlocked 1
    click_control frmMainWin cmdAllowTitle
    wait_for 10 _lp_file_is titleallow.dat 'Beta|Zed' || fail "titleallow.dat: $(_lp_entries titleallow.dat)"
    wait_for 10 _lp_file_is titlefilter.dat 'Alpha|Gamma' || fail "titlefilter.dat: $(_lp_entries titlefilter.dat)"
    # Alpha deleted by its caption label.
    _lp_click_item lvTitlesBlocked 0
    click_control frmMainWin labcmdDeleteBlockedTitle
    wait_for 10 _lp_file_is titlefilter.dat 'Gamma' || fail "titlefilter.dat: $(_lp_entries titlefilter.dat)"
    expect_eq "$(control_text frmMainWin labStatsBlockedTitles)" 1 "blocked title entries"
    expect_eq "$(hwctl items frmMainWin lvTitlesBlocked)" $'Gamma\tCONTAINS' "blocked titles shown"

    # Edit a.example: opened under the domain option; the URL option takes its text, wholly
    # selected, so typing replaces it.
    click_control frmMainWin cmdURLList
    wait_for 10 control_visible frmMainWin lvURLsBlocked || fail "the URL List did not show"
    _lp_click_item lvURLsBlocked 0 double
    wait_for 10 control_visible frmMainWin txtEditDomain || fail "the Edit panel did not open"
    expect_eq "$(control_text frmMainWin txtEditDomain)" a.example "domain box"
    focus_control frmMainWin optEditURLCustom
    wait_for 5 _lp_text_is txtEditURLCustom a.example || fail "the text did not follow the option"
    type_text "c.example/ads"
    wait_for 5 _lp_text_is txtEditURLCustom c.example/ads ||
        fail "typing did not replace the text: '$(control_text frmMainWin txtEditURLCustom)'"
    click_control frmMainWin cmdEditSave
    answer_message "Popup blocked entry has been updated"
    wait_for 10 _lp_file_is urlfilter.dat 'b.example/path|c.example/ads' ||
        fail "urlfilter.dat: $(_lp_entries urlfilter.dat)"
    wait_for 10 control_visible frmMainWin lvURLsBlocked || fail "the URL List did not come back"
    screenshot list_panels_after_edit

    exit_hushwing
    start_hushwing
    click_control frmMainWin cmdTitleList
    wait_for 10 control_visible frmMainWin lvTitlesBlocked || fail "the Title List did not show"
    expect_eq "$(hwctl items frmMainWin lvTitlesBlocked)" $'Gamma\tCONTAINS' "blocked titles after the restart"
    expect_eq "$(hwctl items frmMainWin lvTitlesAllowed)" $'Beta\tCONTAINS\nZed\tCONTAINS' \
        "allowed titles after the restart"
    click_control frmMainWin cmdURLList
    wait_for 10 control_visible frmMainWin lvURLsBlocked || fail "the URL List did not show"
    expect_eq "$(hwctl items frmMainWin lvURLsBlocked)" $'b.example/path\tCONTAINS\nc.example/ads\tCONTAINS' \
        "blocked URLs after the restart"
    exit_hushwing
}

# Nowhere to write a list (the program folder and the per-user folder both refuse): each change
# says so in place of its own message and holds for this run, and the files keep what they had.
scenario_a_list_that_cannot_be_saved_is_said_so_and_blocks_for_this_run() {
    printf '"b.example"\r\n' >"$(program_file urlfilter.dat)"
    printf '""\r\n' >"$(program_file urlallow.dat)"
    # Open before start-up, so the poll knows it and judges the next one.
    fakebrowser --title "Shop - Microsoft Internet Explorer" --edit "http://www.shop.test/cart" \
        --x 20 --y 780 --w 300 --h 200 >/dev/null
    mkdir -p "$(user_copy_file)"
    read_only "$HW_INSTALL_DIR"
    read_only "$(user_copy_file)"
    _lp_quiet_start

    click_control frmMainWin cmdAddPopup
    wait_for 10 control_visible frmMainWin txtDomain || fail "the Add panel did not show"
    focus_control frmMainWin txtDomain
    type_text "ads.example"
    wait_for 5 _lp_text_is txtDomain ads.example ||
        fail "typing did not reach the domain box: '$(control_text frmMainWin txtDomain)'"
    click_control frmMainWin cmdAddPopupToBlock
    answer_message 'The list could not be saved to "urlfilter.dat"'
    expect_eq "$(control_text frmMainWin labStatsBlockedURLs)" 2 "blocked URL entries"
    expect_eq "$(_lp_entries urlfilter.dat)" b.example "urlfilter.dat"

    local popup
    popup=$(fakebrowser --title "Next - Netscape" --edit "http://pop.ads.example/p" \
        --x 660 --y 780 --w 300 --h 200)
    wait_for 10 fb_was_closed "$popup" || fail "the unsaved entry did not block for this run"

    # A move whose receiving file fails is undone, and the file the entry came from left alone.
    click_control frmMainWin cmdURLList
    wait_for 10 control_visible frmMainWin lvURLsBlocked || fail "the URL List did not show"
    local row
    row=$(_lp_index_of lvURLsBlocked $'b.example\tCONTAINS') ||
        fail "b.example is not listed: $(hwctl items frmMainWin lvURLsBlocked)"
    _lp_click_item lvURLsBlocked "$row"
    click_control frmMainWin cmdAllow
    answer_message 'The list could not be saved to "urlallow.dat"'
    expect_eq "$(hwctl items frmMainWin lvURLsBlocked)" $'ads.example\tCONTAINS\nb.example\tCONTAINS' \
        "blocked URLs shown"
    expect_eq "$(hwctl items frmMainWin lvURLsAllowed)" "" "allowed URLs shown"
    expect_eq "$(_lp_entries urlfilter.dat)" b.example "urlfilter.dat after the move"
    expect_eq "$(_lp_entries urlallow.dat)" "" "urlallow.dat after the move"
    expect_eq "$(ls -A "$(user_copy_file)")" "" "per-user copies"
}

# A move whose receiving file cannot be written is undone: the entry stays on the list it was to
# leave, so a later write of that list keeps it. urlallow.dat and its per-user place both refuse,
# while urlfilter.dat beside it takes its writes: the one file refuses by itself (read_only_file;
# a read-only bind mount of the file would make the replace fail as busy, so the per-user place
# would never be tried), and the per-user folder, which holds nothing yet, is read-only whole.
scenario_a_move_whose_receiving_file_is_refused_is_undone_and_a_later_delete_keeps_the_entry() {
    printf '"a.example|b.example"\r\n' >"$(program_file urlfilter.dat)"
    printf '"z.example"\r\n' >"$(program_file urlallow.dat)"
    mkdir -p "$(user_copy_file)"
    read_only_file "$(program_file urlallow.dat)"
    read_only "$(user_copy_file)"
    _lp_quiet_start

    click_control frmMainWin cmdURLList
    wait_for 10 control_visible frmMainWin lvURLsBlocked || fail "the URL List did not show"
    _lp_click_item lvURLsBlocked 1
    click_control frmMainWin cmdAllow
    answer_message 'The list could not be saved to "urlallow.dat"'
    expect_eq "$(hwctl items frmMainWin lvURLsBlocked)" $'a.example\tCONTAINS\nb.example\tCONTAINS' \
        "blocked URLs after the refused move"
    expect_eq "$(hwctl items frmMainWin lvURLsAllowed)" $'z.example\tCONTAINS' \
        "allowed URLs after the refused move"
    expect_eq "$(control_text frmMainWin labStatsBlockedURLs)" 2 "blocked URL entries"
    expect_eq "$(_lp_entries urlfilter.dat)" 'a.example|b.example' "urlfilter.dat after the move"

    # The list the entry was to leave is written as it stands in the running program.
    _lp_click_item lvURLsBlocked 0
    click_control frmMainWin cmdDeleteBlocked
    wait_for 10 _lp_file_is urlfilter.dat 'b.example' || fail "urlfilter.dat: $(_lp_entries urlfilter.dat)"
    exit_hushwing
    expect_eq "$(_lp_entries urlfilter.dat)" b.example "urlfilter.dat after Exit"
    expect_eq "$(_lp_entries urlallow.dat)" z.example "urlallow.dat after Exit"
    expect_eq "$(ls -A "$(user_copy_file)")" "" "per-user copies"
}

# Many users double-click buttons: the second press of a double-click shows the button pressed
# but runs no second action, which here would delete or move the next entry too.
scenario_a_double_click_on_a_caption_runs_its_button_once() {
    printf '"Alpha|Beta|Delta|Epsilon|Gamma"\r\n' >"$(program_file titlefilter.dat)"
    : >"$(program_file titleallow.dat)"
    _lp_quiet_start

    click_control frmMainWin cmdTitleList
    wait_for 10 control_visible frmMainWin lvTitlesBlocked || fail "the Title List did not show"
    # The tab selected the first title.
    click_control frmMainWin labcmdDeleteBlockedTitle 1 2
    wait_for 10 _lp_file_changed titlefilter.dat 'Alpha|Beta|Delta|Epsilon|Gamma' ||
        fail "the double-click deleted nothing"
    sleep 1 # time for a second deletion, were there one
    expect_eq "$(_lp_entries titlefilter.dat)" 'Beta|Delta|Epsilon|Gamma' "titlefilter.dat"
    expect_eq "$(hwctl items frmMainWin lvTitlesBlocked)" \
        $'Beta\tCONTAINS\nDelta\tCONTAINS\nEpsilon\tCONTAINS\nGamma\tCONTAINS' "blocked titles shown"
    expect_eq "$(control_text frmMainWin labStatsBlockedTitles)" 4 "blocked title entries"

    # Allow, double-clicked on its caption, moves the selected title alone.
    click_control frmMainWin labcmdAllowTitle 1 2
    wait_for 10 _lp_file_is titleallow.dat 'Beta' ||
        fail "titleallow.dat: $(_lp_entries titleallow.dat)"
    sleep 1
    expect_eq "$(_lp_entries titleallow.dat)" 'Beta' "titleallow.dat"
    expect_eq "$(_lp_entries titlefilter.dat)" 'Delta|Epsilon|Gamma' "titlefilter.dat"
    expect_eq "$(hwctl items frmMainWin lvTitlesAllowed)" $'Beta\tCONTAINS' "allowed titles shown"
    exit_hushwing
}

# A list file that another program holds open for a while (an editor, a backup, a virus scanner)
# is only busy: the change is not saved, the list stays in the program folder with no per-user
# copy, and the next change once the file is free saves the whole list there.
scenario_a_list_file_held_open_elsewhere_stays_in_the_program_folder() {
    printf '"Alpha|Beta|Gamma"\r\n' >"$(program_file titlefilter.dat)"
    _lp_quiet_start
    local out="$E2E_TMP/hold.out" holder
    : >"$out"
    holder=$(wine_bg "$out" "$HWCTL_EXE" hold 'C:\Hushwing\titlefilter.dat' 60000)
    wait_for 20 grep -q held "$out" || fail "the file could not be held: $(cat "$out")"

    click_control frmMainWin cmdTitleList
    wait_for 10 control_visible frmMainWin lvTitlesBlocked || fail "the Title List did not show"
    _lp_click_item lvTitlesBlocked 0
    click_control frmMainWin cmdDeleteBlockedTitle
    answer_message 'The list could not be saved to "titlefilter.dat"'
    wait_for 10 _lp_text_is labStatsBlockedTitles 2 ||
        fail "blocked title entries: '$(control_text frmMainWin labStatsBlockedTitles)'"
    expect_eq "$(_lp_entries titlefilter.dat)" 'Alpha|Beta|Gamma' "titlefilter.dat while held"
    [[ ! -e "$(user_copy_file titlefilter.dat)" ]] || fail "a busy file made a per-user copy"

    kill "$holder" 2>/dev/null || true
    wait_for 10 _lp_not_running "$holder" || fail "the holder did not end"
    _lp_click_item lvTitlesBlocked 0
    click_control frmMainWin cmdDeleteBlockedTitle
    wait_for 10 _lp_file_is titlefilter.dat 'Gamma' || fail "titlefilter.dat: $(_lp_entries titlefilter.dat)"
    [[ ! -e "$(user_copy_file titlefilter.dat)" ]] || fail "a per-user copy appeared"
    exit_hushwing
}
_lp_not_running() { ! kill -0 "$1" 2>/dev/null; }
