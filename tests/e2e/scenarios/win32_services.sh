# The smaller Win32 services (settings store, Run and typed-address values, tray, hot keys,
# service status and hidden commands, clock, program info, URL cache, browser collection) against
# the real system, through svcprobe.exe. No Hushwing needed.

# svcprobe_exe: the probe from the cross build, copied beside the other helpers.
svcprobe_exe() {
    local built="${HW_BUILD_WIN:-$REPO/build/win}/svcprobe.exe"
    [[ -f "$built" ]] || fail "missing $built (cmake --build build/win --target svcprobe)"
    mkdir -p "$E2E_TMP/bin"
    cp "$built" "$E2E_TMP/bin/svcprobe.exe"
    echo "$E2E_TMP/bin/svcprobe.exe"
}

scenario_win32_services() {
    local probe out status=0
    probe=$(svcprobe_exe)
    # wuauserv stands in for Messenger: stopped in a fresh prefix, and net.exe can start and
    # stop it, so the probe checks both commands and both states (4 running, 1 stopped).
    out=$(wine_run "$probe" --net wuauserv) || status=$?
    echo "$out"
    expect_contains "$out" "svcprobe: " "probe output"
    expect_not_contains "$out" "FAIL " "probe output"
    expect_eq "$status" 0 "svcprobe exit status"

    # Every service was looked at: a probe that skipped a part would pass without these.
    local check
    for check in settings.round-trip settings.not-a-string registry.run-set registry.run-delete \
        registry.typed-url-names registry.typed-url-delete tray.add-modify-delete \
        hotkeys.register-twice services.status-missing services.status-stopped \
        services.run-hidden services.net-start services.net-stop clock.general-date \
        sysinfo.program sysinfo.system-directory urlcache.list urlcache.delete shell.open-missing; do
        grep -q "^ok $check: " <<<"$out" || fail "no passing check $check"
    done
    # Wine's shell window collection cannot be counted: no Internet Explorer, no browsers.
    expect_contains "$out" "info browser.count: 0" "browser collection"
    # Wine's US formats: the short date, then the long time.
    grep -qE '^ok clock.general-date: "[0-9]{1,2}/[0-9]{1,2}/[0-9]{4} [0-9]{1,2}:[0-9]{2}:[0-9]{2} (AM|PM)"$' \
        <<<"$out" || fail "clock text not in Wine's US format"

    # The probe leaves nothing behind.
    ! reg_query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' HushwingSvcProbe ||
        fail "the probe's Run value is still there"
    ! wine_run reg query 'HKCU\Software\HushwingSvcProbe' >/dev/null 2>&1 ||
        fail "the probe's settings key is still there"
}
