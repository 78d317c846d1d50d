# Helpers for end-to-end scenarios. run.sh sources this file in a fresh bash for every scenario
# (with set -e -o pipefail), after setting up WINEPREFIX, DISPLAY, E2E_TMP and the paths below.
# A scenario is a function scenario_NAME in tests/e2e/scenarios/*.sh; it passes when it returns 0.
#
# Paths the runner exports: REPO, E2E_DIR, E2E_TMP (scratch folder, removed at the end),
# HW_INSTALL_DIR (unix path of C:\Hushwing), HW_EXE_WIN (C:\Hushwing\Hushwing.exe),
# HWCTL_EXE, FAKEBROWSER_EXE, E2E_SHOTS, E2E_PIDS (file of PIDs this run started),
# HW_BUILD_WIN (the cross build folder).

# --- running Windows programs --------------------------------------------------------------

# Wine's own chatter on stderr (missing wine32, sound) hides real messages: drop it.
_wine_filter() {
    grep -v -E 'wine32 is missing|multiarch needs|dpkg --add-architecture|apt-get install wine32|^ALSA lib|^$' || true
}

# wine_run EXE ARGS...: runs a Windows program in the foreground, its stderr filtered.
# (No pipe: a Wine service started by the call would hold it open and the reader would wait.)
wine_run() {
    local err status=0
    err=$(mktemp -p "$E2E_TMP" wine-err.XXXXXX)
    wine "$@" 2>"$err" || status=$?
    _wine_filter <"$err" >&2
    rm -f "$err"
    return "$status"
}

# wine_bg OUTFILE EXE ARGS...: starts a Windows program in the background; prints its PID.
wine_bg() {
    local out=$1
    shift
    wine "$@" >>"$out" 2>&1 &
    local pid=$!
    echo "$pid" >>"$E2E_PIDS"
    echo "$pid"
}

# hwctl ARGS...: the control tool (run `hwctl` alone for its commands).
hwctl() { wine_run "$HWCTL_EXE" "$@"; }

# built_exe NAME: the unix path of a cross-built helper program (build/win/NAME.exe).
built_exe() { echo "$HW_BUILD_WIN/$1.exe"; }

# win_path UNIXPATH: the same file as Wine's Z: drive names it.
win_path() { local p=$1; echo "Z:${p//\//\\}"; }

# --- waiting and checking ------------------------------------------------------------------

# wait_for SECS CMD...: polls CMD every 0.2 s until it succeeds; fails after SECS seconds.
wait_for() {
    local secs=$1
    shift
    local deadline=$((SECONDS + secs))
    while true; do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        if ((SECONDS >= deadline)); then
            echo "timed out after ${secs}s waiting for: $*" >&2
            return 1
        fi
        sleep 0.2
    done
}

# fail MESSAGE: ends the scenario as failed.
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_eq ACTUAL EXPECTED [WHAT]: fails the scenario unless both texts are equal.
expect_eq() {
    if [[ "$1" != "$2" ]]; then
        fail "${3:-value}: expected '$2', got '$1'"
    fi
}

# expect_contains TEXT PART [WHAT]: fails the scenario unless TEXT holds PART.
expect_contains() {
    if [[ "$1" != *"$2"* ]]; then
        fail "${3:-text} does not contain '$2': '$1'"
    fi
}

# expect_not_contains TEXT PART [WHAT]: fails the scenario when TEXT holds PART.
expect_not_contains() {
    if [[ "$1" == *"$2"* ]]; then
        fail "${3:-text} contains '$2': '$1'"
    fi
}

# --- Hushwing ------------------------------------------------------------------------------

# start_hushwing [FORM|-]: starts Hushwing.exe from C:\Hushwing and waits (30 s) until FORM
# (default frmMainWin) is visible; "-" waits for nothing.
start_hushwing() {
    local form=${1:-frmMainWin}
    [[ -f "$HW_INSTALL_DIR/Hushwing.exe" ]] || fail "Hushwing.exe is not installed (cross build dist/ missing?)"
    local pid
    pid=$(cd "$HW_INSTALL_DIR" && wine_bg "$E2E_TMP/hushwing.out" "$HW_EXE_WIN")
    echo "$pid" >"$E2E_TMP/hushwing.pid"
    if [[ "$form" != "-" ]]; then
        wait_for 30 form_visible "$form" || fail "$form did not show"
        kill -0 "$pid" 2>/dev/null || fail "Hushwing ended at start: another copy was still running"
    fi
}

# start_hushwing_again [SECS]: starts Hushwing.exe once more, as a user does while a copy runs,
# and waits (default 15 s) for that start to end; prints its exit code. Fails when it still runs.
start_hushwing_again() {
    local pid status=0
    (cd "$HW_INSTALL_DIR" && exec wine "$HW_EXE_WIN") >>"$E2E_TMP/hushwing-again.out" 2>&1 &
    pid=$!
    echo "$pid" >>"$E2E_PIDS"
    wait_for "${1:-15}" _process_ended "$pid" || fail "the second start is still running"
    wait "$pid" || status=$?
    echo "$status"
}
# An ended child stays a zombie until waited for, and kill -0 still reaches that.
_process_ended() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}

# hushwing_running: true while the Hushwing process started by start_hushwing lives.
hushwing_running() {
    [[ -f "$E2E_TMP/hushwing.pid" ]] && kill -0 "$(cat "$E2E_TMP/hushwing.pid")" 2>/dev/null
}

# wait_hushwing_exit [SECS]: waits (default 15 s) for the Hushwing process to end by itself.
wait_hushwing_exit() { wait_for "${1:-15}" _hushwing_gone; }
_hushwing_gone() { ! hushwing_running; }

# stop_hushwing: ends the Hushwing process if it still runs (TERM, then KILL after 5 s).
stop_hushwing() {
    hushwing_running || return 0
    local pid
    pid=$(cat "$E2E_TMP/hushwing.pid")
    kill "$pid" 2>/dev/null || true
    wait_for 5 _hushwing_gone 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
    rm -f "$E2E_TMP/hushwing.pid"
}

# form_visible FORM: true when the form's window exists and is visible.
form_visible() {
    local line
    line=$(hwctl find "$1") || return 1
    [[ $(awk '{print $2}' <<<"$line") == 1 ]]
}

# form_not_visible FORM: true when the form's window is hidden or gone.
form_not_visible() { ! form_visible "$1"; }

# form_exists FORM: true when the form's window exists, shown or hidden.
form_exists() { hwctl find "$1" >/dev/null; }

# control_visible FORM CONTROL: true when the named control is visible.
control_visible() { [[ $(hwctl visible "$1" "$2") == 1 ]]; }

# control_text FORM CONTROL: prints the control's text.
control_text() { hwctl text "$1" "$2"; }

# expect_message TEXT: waits for the program's message box and fails unless it shows TEXT.
expect_message() {
    wait_for 10 form_visible frmMsg || fail "no message box: $1"
    expect_eq "$(control_text frmMsg labMsg)" "$1" "message"
}

# answer_message TEXT: the message box showing TEXT, closed by its Ok.
answer_message() {
    expect_message "$1"
    click_control frmMsg labcmdOk
    wait_for 10 form_not_visible frmMsg || fail "the message box did not close on Ok: $1"
}

# answer_message_with_enter TEXT: the message box showing TEXT, closed with Enter (it has no
# control that takes the focus, so the key reaches the box itself).
answer_message_with_enter() {
    expect_message "$1"
    key Return
    wait_for 10 form_not_visible frmMsg || fail "the message box did not close with Enter: $1"
}

# exit_hushwing [CONTROL]: Exit (cmdExit or labcmdExit), the privacy clean-up's closing message,
# and the end of the process.
exit_hushwing() {
    click_control frmMainWin "${1:-cmdExit}"
    answer_message "Privacy cleanup completed"
    wait_hushwing_exit 20 || fail "Exit did not end the process"
}

# --- mouse and keyboard --------------------------------------------------------------------

# click_at X Y [BUTTON] [COUNT]: a real click at screen coordinates (button 1 left, 3 right); a
# COUNT of 2 is a double-click, its presses 120 ms apart. A click near the last one within the
# system's double-click time (500 ms, 4 pixels) would make the two one double-click, which a
# button runs once: a second, separate click waits that time out, as a user's does.
click_at() {
    local last="$E2E_TMP/last-click" now x y button at
    now=$(date +%s%3N)
    if read -r x y button at 2>/dev/null <"$last" && [[ $button == "${3:-1}" ]] &&
        ((x - $1 <= 4 && $1 - x <= 4 && y - $2 <= 4 && $2 - y <= 4 && now - at < 600)); then
        sleep "0.$(printf '%03d' $((600 - (now - at))))"
    fi
    local repeat=()
    if ((${4:-1} > 1)); then repeat=(--repeat "$4" --delay 120); fi
    xdotool mousemove "$1" "$2" click "${repeat[@]}" "${3:-1}"
    echo "$1 $2 ${3:-1} $(date +%s%3N)" >"$last"
}

# click_control FORM CONTROL [BUTTON] [COUNT]: clicks (COUNT 2: double-clicks) the middle of a
# named control.
click_control() {
    local rect l t w h
    rect=$(hwctl rect "$1" "$2") || fail "no control $2 on $1"
    read -r l t w h <<<"$rect"
    click_at $((l + w / 2)) $((t + h / 2)) "${3:-1}" "${4:-1}"
}

# focus_control FORM CONTROL: clicks the control and waits until the form's X window holds the
# input focus, where keys typed with xdotool go. Wine moves the X focus a moment after a click;
# with no window manager it leaves it on the tray window after a tray press, so the form's X
# window (found by its position) is then given the focus directly.
focus_control() {
    click_control "$1" "$2"
    wait_for 2 _hushwing_has_focus 2>/dev/null && return 0
    local form_left form_top xid geometry
    read -r _ _ form_left form_top _ <<<"$(hwctl find "$1")"
    for xid in $(xdotool search --name '^Hushwing$' 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry "$xid" 2>/dev/null | awk '/Position/ {print $2}')
        if [[ "$geometry" == "$form_left,$form_top" ]]; then
            xdotool windowfocus "$xid" 2>/dev/null || true
        fi
    done
    wait_for 3 _hushwing_has_focus || fail "$1 did not take the keyboard focus"
}
_hushwing_has_focus() {
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null) || return 1
    xdotool search --name '^Hushwing$' 2>/dev/null | grep -qx "$focus"
}

# key KEYS...: types key combinations (xdotool names: ctrl+b, alt+F4, Return).
key() { xdotool key --delay 60 "$@"; }

# type_text TEXT: types text into whatever has the keyboard focus.
type_text() { xdotool type --delay 30 "$1"; }

# click_tray [BUTTON]: presses the first notification-area icon (Wine's tray at the top left).
click_tray() { click_at 12 32 "${1:-1}"; }

# tray_icons: prints the number of icons in the notification area.
tray_icons() { hwctl tray-icons; }

# screenshot NAME: saves the screen as build/e2e-shots/NAME.png.
screenshot() {
    mkdir -p "$E2E_SHOTS"
    import -window root "$E2E_SHOTS/$1.png" 2>/dev/null
}

# --- settings store and files --------------------------------------------------------------

# reg_add KEY VALUE DATA [TYPE]: writes a registry value (TYPE default REG_SZ).
reg_add() { wine_run reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f >/dev/null; }

# reg_query KEY VALUE: prints a registry value's data; fails when it is missing.
reg_query() {
    local out
    out=$(wine_run reg query "$1" /v "$2") || return 1
    out=$(tr -d '\r' <<<"$out" | awk -v v="$2" '
        { line = $0; sub(/^ +/, "", line) }
        index(line, v) == 1 {
            rest = substr(line, length(v) + 1)
            if (match(rest, /^ +REG_[A-Z_]+ */)) { print substr(rest, RLENGTH + 1); found = 1 }
        }
        END { exit found ? 0 : 1 }') || return 1
    echo "$out"
}

# reg_delete KEY [VALUE]: deletes a registry key or one value; quiet when missing.
reg_delete() {
    if [[ $# -ge 2 ]]; then
        wine_run reg delete "$1" /v "$2" /f >/dev/null 2>&1 || true
    else
        wine_run reg delete "$1" /f >/dev/null 2>&1 || true
    fi
}

# seed_quiet_start: no first-run wizard and no tip of the day at the next start.
seed_quiet_start() {
    reg_add 'HKCU\Software\Hushwing\General' FirstTime False
    reg_add 'HKCU\Software\Hushwing\General' 'Show Tips at Startup' 0
}

# program_file NAME: the unix path of a file in the program folder C:\Hushwing.
program_file() { echo "$HW_INSTALL_DIR/$1"; }

# system_file NAME: the unix path of a file in the system directory C:\windows\system32.
system_file() { echo "$WINEPREFIX/drive_c/windows/system32/$1"; }

# user_copy_file [NAME]: the unix path of the per-user copy folder (Hushwing under the local
# application data folder), or of a file in it.
user_copy_file() { echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Hushwing${1:+/$1}"; }

# read_only DIR: makes a folder read-only to Wine too. The tests run as root, and Wine as root
# writes through Unix permissions, so only a read-only bind mount stops it. Undone between
# scenarios by release_read_only.
read_only() {
    mount --bind "$1" "$1" || fail "cannot bind $1"
    echo "$1" >>"$E2E_TMP/read-only"
    mount -o remount,bind,ro "$1" || fail "cannot make $1 read-only"
}

# read_only_file FILE: one file that refuses to be replaced while its folder takes writes, as
# Windows refuses to replace a read-only file. Wine as root replaces a read-only file all the same,
# so the file is made immutable too, which the kernel refuses to replace even for root (and Wine
# reports as access denied). Undone by release_read_only.
read_only_file() {
    chmod a-w "$1" || fail "cannot make $1 read-only"
    chattr +i "$1" || fail "cannot make $1 immutable (the file system must support chattr +i)"
    echo "$1" >>"$E2E_TMP/immutable"
}

# release_read_only: undoes every read_only and read_only_file of this run, last first.
release_read_only() {
    local path
    if [[ -f "$E2E_TMP/immutable" ]]; then
        while read -r path; do
            chattr -i "$path" 2>/dev/null || true
        done <"$E2E_TMP/immutable"
        rm -f "$E2E_TMP/immutable"
    fi
    [[ -f "$E2E_TMP/read-only" ]] || return 0
    while read -r path; do
        umount "$path" 2>/dev/null || umount -l "$path" 2>/dev/null || true
    done < <(tac "$E2E_TMP/read-only")
    rm -f "$E2E_TMP/read-only"
}

# --- fake browsers -------------------------------------------------------------------------

# fakebrowser OPTIONS...: opens fake browser windows (see tests/e2e/fakebrowser.cpp for the
# options; --window starts the next window) and prints the handle of each, one a line, once
# all are shown. Its log (created/close/destroyed lines) is found with fb_log.
fakebrowser() {
    local n log wanted=1 arg pid
    n=$(find "$E2E_TMP" -maxdepth 1 -name "fb-*.log" | wc -l)
    log="$E2E_TMP/fb-$n.log"
    : >"$log"
    for arg in "$@"; do
        [[ "$arg" == --window ]] && wanted=$((wanted + 1))
    done
    pid=$(wine_bg "$E2E_TMP/fb-$n.out" "$FAKEBROWSER_EXE" --log "$(win_path "$log")" "$@")
    if ! wait_for 20 _fb_created "$log" "$wanted"; then
        cat "$E2E_TMP/fb-$n.out" >&2
        fail "fake browser did not open its windows"
    fi
    awk '$1 == "created" {print $2}' "$log"
}
_fb_created() { [[ $(grep -c '^created ' "$1") -ge "$2" ]]; }

# fb_log HWND: prints the log file of the fake browser that opened the window.
fb_log() { grep -l "^created $1 " "$E2E_TMP"/fb-*.log | head -1; }

# fb_was_closed HWND: true when the window has received WM_CLOSE.
fb_was_closed() { grep -q "^close $1\$" "$(fb_log "$1")"; }

# fb_destroyed HWND: true when the window has been destroyed.
fb_destroyed() { grep -q "^destroyed $1\$" "$(fb_log "$1")"; }

# focus_at X Y HWND: a real click inside the window makes it the foreground (windowfocus does
# not under Wine).
focus_at() {
    click_at "$1" "$2"
    wait_for 5 _is_foreground "$3" || fail "window $3 did not come to the foreground"
}
_is_foreground() { [[ $(hwctl foreground | awk '{print $1}') == "$1" ]]; }

# window_exists HWND: true while the window exists.
window_exists() { [[ $(hwctl info "$1" | awk '{print $1}') == 1 ]]; }

# window_visible HWND: true while the window exists and is visible.
window_visible() { [[ $(hwctl info "$1" | awk '{print $2}') == 1 ]]; }

# kill_started: ends every process this run started (the runner calls it between scenarios).
kill_started() {
    local pid
    [[ -f "$E2E_PIDS" ]] || return 0
    while read -r pid; do
        kill "$pid" 2>/dev/null || true
    done <"$E2E_PIDS"
    sleep 0.3
    while read -r pid; do
        kill -9 "$pid" 2>/dev/null || true
    done <"$E2E_PIDS"
    : >"$E2E_PIDS"
    # The Wine server lets a killed Hushwing's lock and windows go a moment later; a start before
    # then would be taken for a second one and end at once.
    wait_for 10 _no_main_window || true
    rm -f "$E2E_TMP/hushwing.pid"
}
_no_main_window() { ! hwctl find frmMainWin; }

# reset_program_state: fresh program folder, no settings, no enciphered settings file, no
# per-user copies.
reset_program_state() {
    release_read_only
    # A run killed in a scenario cannot undo its read_only_file in a reused prefix.
    chattr -R -i "$HW_INSTALL_DIR" "$(user_copy_file)" 2>/dev/null || true
    rm -rf "$HW_INSTALL_DIR" "$(user_copy_file)"
    mkdir -p "$HW_INSTALL_DIR"
    if [[ -d "$REPO/dist/Hushwing" ]]; then
        cp -r "$REPO/dist/Hushwing/." "$HW_INSTALL_DIR/"
    fi
    rm -f "$(system_file qzntlx32.dll)" "$E2E_TMP"/fb-*.log "$E2E_TMP"/fb-*.out
    reg_delete 'HKCU\Software\Hushwing'
    reg_delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' Hushwing
}
