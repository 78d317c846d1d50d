# Privacy clean-up, Help, the web link, the about box and the tip of the day, in the real program.

_ph_typed_key='HKCU\Software\Microsoft\Internet Explorer\TypedURLs'

# _ph_seed_traces: typed addresses and cache entries, one of them a cookie.
_ph_seed_traces() {
    reg_add "$_ph_typed_key" url1 'http://typed-one.example/'
    reg_add "$_ph_typed_key" url2 'http://typed-two.example/page'
    hwctl cache-add 'http://pages.example/index.html' || fail "could not seed the cache"
    hwctl cache-add 'http://pages.example/picture.gif' || fail "could not seed the cache"
    hwctl cache-add 'Cookie:user@pages.example/' cookie || fail "could not seed a cookie"
    expect_contains "$(hwctl cache-list)" 'http://pages.example/picture.gif' "seeded cache"
}

# _ph_expect_traces_cleared: only cookies are left in the cache (a reused prefix may hold more
# than the seeded one), no typed address.
_ph_expect_traces_cleared() {
    local left
    left=$(hwctl cache-list | awk '{print $2}')
    expect_contains "$left" 'Cookie:user@pages.example/' "cache entries left"
    expect_eq "$(grep -vc Cookie <<<"$left")" 0 "cache entries left without Cookie: $left"
    reg_query "$_ph_typed_key" url1 >/dev/null && fail "typed address url1 is still there"
    reg_query "$_ph_typed_key" url2 >/dev/null && fail "typed address url2 is still there"
    return 0
}

scenario_cleanup_now_leaves_only_the_cookie() {
    seed_quiet_start
    _ph_seed_traces
    start_hushwing
    click_control frmMainWin cmdCleanup
    answer_message "Privacy cleanup completed"
    _ph_expect_traces_cleared
    hushwing_running || fail "Hushwing ended after Cleanup Now"

    # The caption label runs it too; with every privacy option off it only shows the message.
    reg_add "$_ph_typed_key" url3 'http://typed-three.example/'
    for option in chkPrivacyDeleteDocuments chkPrivacyClearCache chkPrivacyClearURLList; do
        click_control frmMainWin "$option"
    done
    click_control frmMainWin labcmdCleanup
    answer_message "Privacy cleanup completed"
    expect_eq "$(reg_query "$_ph_typed_key" url3)" 'http://typed-three.example/' "typed address kept"
}

scenario_exit_with_the_privacy_options_on_cleans_up() {
    seed_quiet_start
    _ph_seed_traces
    start_hushwing
    exit_hushwing
    _ph_expect_traces_cleared
}

scenario_help_says_when_the_help_file_is_missing() {
    seed_quiet_start
    [[ -s "$(program_file Hushwing.chm)" ]] || fail "Hushwing.chm is not in the program folder"
    mv "$(program_file Hushwing.chm)" "$E2E_TMP/Hushwing.chm"
    start_hushwing
    click_control frmMainWin cmdHelp
    answer_message "No helpfile available, please re-install application"
    hushwing_running || fail "Hushwing ended after Help"

    # With the file back, the viewer starts and no message shows.
    mv "$E2E_TMP/Hushwing.chm" "$(program_file Hushwing.chm)"
    click_control frmMainWin labcmdHelp
    wait_for 15 _ph_viewer_shown || fail "the help viewer did not open"
    form_visible frmMsg && fail "a message showed with the help file present"
    # The viewer stays on top and would catch later scenarios' clicks (WM_CLOSE, this prefix only).
    wine_run taskkill /IM hh.exe >/dev/null 2>&1 || true
    return 0
}
# The viewer's window on this run's own display.
_ph_viewer_shown() { xdotool search --name '^Hushwing Help$' >/dev/null; }

scenario_about_shows_the_version_and_the_web_link_stays_quiet() {
    seed_quiet_start
    start_hushwing
    click_control frmMainWin cmdAbout
    wait_for 10 form_visible frmAbout || fail "About did not open the about box"
    expect_eq "$(control_text frmAbout lblVersion)" "Version 1.0.0" "version line"
    expect_eq "$(control_text frmAbout lblTitle)" "Hushwing" "title line"
    local handle
    handle=$(hwctl find frmAbout | awk '{print $1}')
    expect_eq "$(hwctl info "$handle" | cut -d' ' -f4-)" "About Hushwing" "about box caption"
    screenshot about-box
    click_control frmAbout labcmdExit
    wait_for 10 form_not_visible frmAbout || fail "Ok did not close the about box"

    click_control frmMainWin labcmdAbout
    wait_for 10 form_visible frmAbout || fail "the About caption did not open the about box"
    click_control frmAbout cmdExit
    wait_for 10 form_not_visible frmAbout || fail "Ok did not close the about box"

    # No browser is registered here: the link opens nothing and says nothing.
    click_control frmMainWin labWWW
    sleep 2
    form_visible frmMsg && fail "the web link showed a message"
    hushwing_running || fail "Hushwing ended after the web link"
}

scenario_tip_shows_until_its_box_is_unticked() {
    reg_add 'HKCU\Software\Hushwing\General' FirstTime False
    start_hushwing frmTip
    form_visible frmMainWin && fail "the main window showed before the tip was closed"
    local first
    first=$(control_text frmTip lblTipText)
    [[ -n "$first" ]] || fail "no tip on show"
    click_control frmTip labcmdNextTip
    [[ "$(control_text frmTip lblTipText)" != "$first" ]] || fail "Next Tip showed the same tip"
    screenshot tip-of-the-day
    click_control frmTip chkLoadTipsAtStartup
    click_control frmTip cmdOk
    wait_for 30 form_visible frmMainWin || fail "the main window did not follow the tip"
    expect_eq "$(reg_query 'HKCU\Software\Hushwing\General' 'Show Tips at Startup')" 0 \
        "Show Tips at Startup"
    exit_hushwing

    start_hushwing
    form_exists frmTip && fail "the tip showed again after unticking its box"
    return 0
}
