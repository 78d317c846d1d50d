#!/usr/bin/env bash
# Builds Hushwing and starts it under Wine; without a display it starts a virtual one and leaves a
# screenshot of the main window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" win

xvfb_pid=""
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
    done
    Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=$display
    sleep 1
fi

export WINEPREFIX=${WINEPREFIX:-$HOME/.hushwing-wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -d "$WINEPREFIX/drive_c" ]; then
    wineboot -i >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
fi

wine "$root/dist/Hushwing/Hushwing.exe" >/dev/null 2>&1 &
app_pid=$!
if [ -n "$xvfb_pid" ]; then
    trap 'wineserver -k 2>/dev/null; kill $xvfb_pid 2>/dev/null' EXIT INT TERM
    # The screenshot waits for the main window, at most a minute.
    for _ in $(seq 120); do
        xdotool search --onlyvisible --name '^Hushwing$' >/dev/null 2>&1 && break
        sleep 0.5
    done
    sleep 1
    shot="$root/build/hushwing.png"
    import -window root "$shot" && echo "Hushwing runs on virtual display $DISPLAY; screenshot: $shot"
    echo "Press Ctrl+C to stop."
fi
wait $app_pid
