#!/usr/bin/env bash
# End-to-end tests: the real Hushwing.exe and the helper programs under Wine on a virtual
# display of their own, in a Wine prefix of their own.
#
# usage: tests/e2e/run.sh [--no-build] [--keep] [--list] [--bench] [NAME...]
#   NAME        run only these scenarios (scenario_foo or foo) or scenario files (browser_windows)
#   --no-build  use the cross build as it is
#   --keep      keep the scratch folder (prefix, logs) and print where it is
#   --list      print the scenario names and stop
#   --bench     run the benchmarks (bench_* in tests/e2e/bench/) instead: each prints its
#               figures and none passes or fails on them
# Environment: HW_E2E_PREFIX=DIR reuses (or makes once) a Wine prefix there, much faster for
# repeated runs; HW_E2E_TIMEOUT=SECS per scenario (default 120); HW_BUILD_WIN=DIR cross build.
set -uo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$E2E_DIR/../.." && pwd)
BUILD_DIR=${HW_BUILD_WIN:-$REPO/build/win}
TIMEOUT=${HW_E2E_TIMEOUT:-120}
E2E_SHOTS=$REPO/build/e2e-shots
BUILD=1
KEEP=0
LIST=0
BENCH=0
SELECTED=()
for arg in "$@"; do
    case $arg in
        --no-build) BUILD=0 ;;
        --keep) KEEP=1 ;;
        --list) LIST=1 ;;
        --bench) BENCH=1 ;;
        -h | --help)
            sed -n '2,15p' "$0"
            exit 0
            ;;
        -*)
            echo "run.sh: unknown option $arg" >&2
            exit 2
            ;;
        *) SELECTED+=("$arg") ;;
    esac
done

say() { echo "e2e: $*"; }

# --- scenarios ------------------------------------------------------------------------------

KIND=scenario
SCENARIO_DIR=$E2E_DIR/scenarios
if ((BENCH)); then
    KIND=bench
    SCENARIO_DIR=$E2E_DIR/bench
fi

# Prints "FILE FUNCTION" for every scenario (or benchmark), in file and definition order.
discover() {
    local file
    for file in "$SCENARIO_DIR"/*.sh; do
        [[ -e "$file" ]] || continue
        bash -c 'source "$1"; declare -F | awk "{print \$3}"' _ "$file" |
            grep "^${KIND}_" |
            while read -r fn; do
                # Keep the order in which the file defines them.
                printf '%s %s %s\n' "$(grep -n -m1 -E "^(function +)?$fn *\(" "$file" | cut -d: -f1)" "$file" "$fn"
            done | sort -n | cut -d' ' -f2-
    done
}

wanted() {
    local file=$1 fn=$2 name
    ((${#SELECTED[@]} == 0)) && return 0
    for name in "${SELECTED[@]}"; do
        if [[ "$name" == "$fn" || "${KIND}_$name" == "$fn" || "$name" == "$(basename "$file" .sh)" ]]; then
            return 0
        fi
    done
    return 1
}

mapfile -t ALL < <(discover)
RUN=()
for line in "${ALL[@]}"; do
    wanted ${line} && RUN+=("$line")
done
if ((LIST)); then
    for line in "${ALL[@]}"; do echo "${line#* }"; done
    exit 0
fi
if ((${#RUN[@]} == 0)); then
    say "no $KIND matches: ${SELECTED[*]:-(none found)}" >&2
    ((BENCH)) || echo "e2e: 0 passed, 1 failed"
    exit 1
fi

# --- tools ----------------------------------------------------------------------------------

# Installs what is missing on a Debian machine.
ensure_packages() {
    local missing=() pkg
    for pkg in g++-mingw-w64-x86-64 wine wine64 xvfb xdotool x11-utils fonts-wine imagemagick cmake ninja-build; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    ((${#missing[@]} == 0)) && return 0
    say "installing ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

ensure_packages || {
    say "could not install the tools" >&2
    exit 1
}

if ((BUILD)); then
    if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
        cmake -S "$REPO" -B "$BUILD_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$REPO/cmake/mingw-w64.cmake" >/dev/null ||
            exit 1
    fi
    cmake --build "$BUILD_DIR" --target fakebrowser hwctl leastpoller >/dev/null || {
        say "building the helper programs failed" >&2
        exit 1
    }
    cmake --build "$BUILD_DIR" --target dist >"$BUILD_DIR/e2e-dist.log" 2>&1 ||
        say "building dist/Hushwing failed (see $BUILD_DIR/e2e-dist.log); scenarios that start it will fail" >&2
fi
for exe in hwctl fakebrowser leastpoller; do
    [[ -f "$BUILD_DIR/$exe.exe" ]] || {
        say "missing $BUILD_DIR/$exe.exe" >&2
        exit 1
    }
done

# --- the display, the prefix, and cleaning up only what we started ----------------------------

E2E_TMP=$(mktemp -d /tmp/hw-e2e.XXXXXX)
E2E_PIDS=$E2E_TMP/pids
: >"$E2E_PIDS"
XVFB_PID=
PREFIX_STARTED=0

cleanup() {
    trap - EXIT INT TERM
    # shellcheck source=/dev/null
    [[ -n "${LIB_LOADED:-}" ]] && kill_started
    [[ -n "${LIB_LOADED:-}" ]] && release_read_only
    if ((PREFIX_STARTED)); then
        wineserver -k 2>/dev/null || true
    fi
    if [[ -n "$XVFB_PID" ]]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if ((KEEP)); then
        say "kept $E2E_TMP"
    else
        rm -rf "$E2E_TMP"
    fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

free_display() {
    local n
    for n in $(seq 90 250); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || {
            echo "$n"
            return 0
        }
    done
    return 1
}

DISPLAY_NUM=$(free_display) || {
    say "no free X display" >&2
    exit 1
}
Xvfb ":$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [[ -e /tmp/.X11-unix/X$DISPLAY_NUM ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
done
[[ -e /tmp/.X11-unix/X$DISPLAY_NUM ]] || {
    say "Xvfb did not start" >&2
    cat "$E2E_TMP/xvfb.log" >&2
    exit 1
}

export DISPLAY=":$DISPLAY_NUM"
export WINEPREFIX=${HW_E2E_PREFIX:-$E2E_TMP/prefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

PREFIX_STARTED=1
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    say "making a Wine prefix in $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot -i >"$E2E_TMP/wineboot.log" 2>&1 </dev/null || {
        say "wineboot failed" >&2
        tail -20 "$E2E_TMP/wineboot.log" >&2
        exit 1
    }
    # Unmanaged windows close and maximize at once when no window manager runs.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1 </dev/null
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # Let the first boot finish whole; the run starts on a settled prefix, as a reused one is.
    wineserver -w
fi
# One persistent server for the whole run, its services started here: handles stay stable,
# later starts are warm, and no Wine service is left holding a pipe of a later call.
wineserver -p 2>/dev/null || true
# A reused prefix may keep the start-with-Windows entry of an earlier run's last exit: the boot
# below would start Hushwing from it, and every scenario would meet a copy already running.
wine reg delete 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v Hushwing /f \
    >/dev/null 2>&1 </dev/null || true
wine wineboot >>"$E2E_TMP/wineboot.log" 2>&1 </dev/null || true

export HW_BUILD_WIN=$BUILD_DIR
export REPO E2E_DIR E2E_TMP E2E_PIDS E2E_SHOTS
export HW_INSTALL_DIR=$WINEPREFIX/drive_c/Hushwing
export HW_EXE_WIN='C:\Hushwing\Hushwing.exe'
mkdir -p "$E2E_TMP/bin"
cp "$BUILD_DIR/hwctl.exe" "$BUILD_DIR/fakebrowser.exe" "$BUILD_DIR/leastpoller.exe" "$E2E_TMP/bin/"
export HWCTL_EXE=$E2E_TMP/bin/hwctl.exe
export FAKEBROWSER_EXE=$E2E_TMP/bin/fakebrowser.exe
export LEASTPOLLER_EXE=$E2E_TMP/bin/leastpoller.exe

# shellcheck source=tests/e2e/lib.sh
source "$E2E_DIR/lib.sh"
LIB_LOADED=1

# --- running them ---------------------------------------------------------------------------

PASSED=0
FAILED=0
FAILED_NAMES=()
for line in "${RUN[@]}"; do
    file=${line%% *}
    fn=${line#* }
    kill_started
    reset_program_state
    start=$SECONDS
    log="$E2E_TMP/$fn.log"
    timeout --kill-after=5 "$TIMEOUT" bash -c '
        set -e -o pipefail
        source "$E2E_DIR/lib.sh"
        source "$1"
        export E2E_SCENARIO=$2
        "$2"' _ "$file" "$fn" >"$log" 2>&1
    status=$?
    if ((BENCH)); then
        # A benchmark's figures are its result; it only reports whether it could measure.
        if ((status == 0)); then
            PASSED=$((PASSED + 1))
            grep '^bench:' "$log" || echo "bench: $fn printed no figures"
        else
            FAILED=$((FAILED + 1))
            echo "bench: $fn could not measure ($((SECONDS - start)) s)"
            sed 's/^/    /' "$log" | tail -20
        fi
    elif ((status == 0)); then
        PASSED=$((PASSED + 1))
        echo "PASS $fn ($((SECONDS - start)) s)"
    else
        FAILED=$((FAILED + 1))
        FAILED_NAMES+=("$fn")
        ((status == 124)) && echo "timed out after $TIMEOUT s" >>"$log"
        screenshot "$fn" || true
        # What was on the screen, for a failure seen only where the screenshot cannot be read.
        {
            echo "forms (name hwnd visible enabled iconic owner left top width height):"
            hwctl forms 2>&1 | sed 's/^/  /'
            echo "foreground: $(hwctl foreground 2>&1)"
        } >>"$log"
        echo "FAIL $fn ($((SECONDS - start)) s), screenshot $E2E_SHOTS/$fn.png"
        sed 's/^/    /' "$log" | tail -40
    fi
done
kill_started

if ((BENCH)); then
    echo "e2e bench: $PASSED measured, $FAILED could not measure"
else
    echo "e2e: $PASSED passed, $FAILED failed"
fi
((FAILED == 0))
