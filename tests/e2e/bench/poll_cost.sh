# The poll's cost on the desktop: Hushwing's CPU time beside that of the least poller doing the
# same desktop work, measured together over the same browser windows. Prints figures only.

_cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
_resident_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
_pidfile_written() { [[ -s "$1" ]]; }

bench_poll_cost() {
    local secs=${HW_BENCH_SECS:-30} windows=20
    seed_quiet_start
    reg_add 'HKCU\Software\Hushwing\Blocking' Dynamic false
    local known
    known=$(fakebrowser --title "Known - Microsoft Internet Explorer" --edit "http://known.example.test/" \
        --x 20 --y 600 --w 300 --h 200)
    start_hushwing
    sleep 2
    local args=() i
    for ((i = 1; i <= windows; i++)); do
        ((i > 1)) && args+=(--window)
        local name="Microsoft Internet Explorer"
        ((i % 2 == 0)) && name="Netscape"
        args+=(--title "Page $i - $name" --edit "http://site-$i.example.test/page/$i")
    done
    local opened
    opened=$(fakebrowser "${args[@]}")
    expect_eq "$(wc -l <<<"$opened")" "$windows" "browser windows opened"

    # Under Wine the Unix process that wine starts is the Windows program itself.
    local pidfile="$E2E_TMP/leastpoller.pid" least hushwing
    least=$(wine_bg "$E2E_TMP/leastpoller.out" "$LEASTPOLLER_EXE" --pidfile "$(win_path "$pidfile")" \
        --lifetime $((secs + 60)))
    wait_for 20 _pidfile_written "$pidfile" || fail "the least poller did not start"
    hushwing=$(cat "$E2E_TMP/hushwing.pid")
    # Past both programs' start-up work.
    sleep 3

    local hz h0 l0 h1 l1
    hz=$(getconf CLK_TCK)
    h0=$(_cpu_ticks "$hushwing")
    l0=$(_cpu_ticks "$least")
    sleep "$secs"
    h1=$(_cpu_ticks "$hushwing")
    l1=$(_cpu_ticks "$least")
    local rss
    rss=$(_resident_kb "$hushwing")

    # Figures of a run in which a window was closed measure something else.
    local h
    for h in $known $opened; do
        window_exists "$h" || fail "browser window $h was closed during the measurement"
    done
    awk -v h=$((h1 - h0)) -v l=$((l1 - l0)) -v hz="$hz" -v s="$secs" -v rss="$rss" -v n=$((windows + 1)) 'BEGIN {
        hp = 100 * h / hz / s; lp = 100 * l / hz / s
        ratio = l > 0 ? sprintf("%.2f", h / l) : "n/a"
        printf "bench: poll cost over %d s with %d browser windows: Hushwing %.2f %% of a core, least poller %.2f %%, ratio %s; Hushwing resident %.1f MB\n", s, n, hp, lp, ratio, rss / 1024
    }'
}
