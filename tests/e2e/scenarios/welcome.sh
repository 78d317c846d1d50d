# The first-run wizard of a first start: walked through by clicks, or cancelled.

_wizard_keys=(
    'General NotifyVisual' 'General NotifyAural' 'General NotifyBeep' 'General NotifyWave'
    'Blocking Dynamic' 'Blocking DatabaseTitle' 'Blocking DatabaseURL'
    'Privacy DeleteDocuments' 'Privacy ClearCache' 'Privacy ClearHistory' 'Privacy ClearURLList'
)

# _stored SECTION KEY: the value under HKCU\Software\Hushwing\SECTION, or "(none)".
_stored() { reg_query "HKCU\\Software\\Hushwing\\$1" "$2" || echo "(none)"; }

# _next PAGE_TITLE: presses Next and waits for the page whose title label is given.
_next() {
    click_control frmWelcome "$1"
    wait_for 10 control_visible frmWelcome "$2" || fail "Next did not show $2"
}

_wizard_gone() { ! form_exists frmWelcome; }

scenario_welcome_first_start_walks_the_wizard_by_clicks() {
    # Only the tip of the day is kept out; the wizard's own keys start empty.
    reg_add 'HKCU\Software\Hushwing\General' 'Show Tips at Startup' 0
    start_hushwing frmWelcome
    form_visible frmMainWin && fail "the main window showed before the wizard closed"
    xdotool search --name '^Welcome to Hushwing$' >/dev/null || fail "no window captioned 'Welcome to Hushwing'"
    control_visible frmWelcome labStep0T || fail "the welcome page is not shown"
    control_visible frmWelcome labStep1T && fail "page 1 shown at once"
    screenshot welcome-page0

    _next cmdNext labStep1T
    control_visible frmWelcome labStep0A && fail "the welcome text stayed on page 1"
    control_visible frmWelcome labStep1T2 && fail "the hidden page-1 title showed"
    click_control frmWelcome chkDynamicBlocking
    click_control frmWelcome chkDatabaseURL
    click_control frmWelcome labStep1B # a caption beside a box takes no clicks
    screenshot welcome-page1

    _next labcmdNext labStep2T
    click_control frmWelcome chkAnimateTray
    click_control frmWelcome optPlaybeep
    screenshot welcome-page2

    _next cmdNext labStep3T
    expect_eq "$(control_text frmWelcome labcmdNext)" Next "the last page's button"
    click_control frmWelcome chkPrivacy
    screenshot welcome-page3
    click_control frmWelcome labcmdNext
    wait_for 10 _wizard_gone || fail "the last Next did not close the wizard"
    wait_for 30 form_visible frmMainWin || fail "the main window did not show after the wizard"

    local expected=(false true true false true true false false false false false) i
    for i in "${!_wizard_keys[@]}"; do
        # shellcheck disable=SC2086
        expect_eq "$(_stored ${_wizard_keys[$i]})" "${expected[$i]}" "${_wizard_keys[$i]}"
    done
    expect_eq "$(_stored General FirstTime)" False "FirstTime"
    expect_eq "$(_stored General LoadOnStartup)" "(none)" "LoadOnStartup, not the wizard's"
    expect_eq "$(_stored Blocking Messenger)" "(none)" "Messenger, not the wizard's"
}

scenario_welcome_cancel_leaves_no_key_but_first_time() {
    start_hushwing frmWelcome
    _next cmdNext labStep1T
    click_control frmWelcome chkDynamicBlocking
    click_control frmWelcome cmdCancel
    wait_for 10 _wizard_gone || fail "Cancel did not close the wizard"
    # The tip of the day may follow a first start; only the store is looked at here.
    wait_for 30 _first_time_stored || fail "FirstTime was not stored after Cancel"
    local values
    values=$(wine_run reg query 'HKCU\Software\Hushwing' /s | tr -d '\r' | awk '/REG_/ {print $1}')
    expect_eq "$values" FirstTime "values stored after Cancel"

    # The next start shows no wizard.
    stop_hushwing
    reg_add 'HKCU\Software\Hushwing\General' 'Show Tips at Startup' 0
    start_hushwing
    form_exists frmWelcome && fail "the wizard showed again on the next start"
    return 0
}
_first_time_stored() { [[ $(_stored General FirstTime) == False ]]; }
