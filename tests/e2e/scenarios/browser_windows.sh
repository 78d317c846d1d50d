# The win32 listing of browser windows and reading of their addresses, against fake browsers.
# No Hushwing needed: hwctl list-browsers runs the engine's listing over the real desktop.

# row_of LISTING HWND: the list-browsers line of a window, empty when it is not listed.
row_of() { awk -F'\t' -v h="$2" '$2 == h' <<<"$1"; }

# field N ROW: the Nth tab-separated field (1 entry, 2 handle, 3 title piece, 4 address, 5 domain).
field() { cut -f"$1" <<<"$2"; }

window_hidden() { ! window_visible "$1"; }

scenario_browser_listing_rules() {
    local handles
    mapfile -t handles < <(fakebrowser \
        --title "Some page - Netscape" --edit "https://x.y.z/a?b" \
        --window --title "Tool page - Netscape" --toolwindow \
        --window --title "Owned page - Netscape" --owned \
        --window --title "Owned app page - Netscape" --owned --appwindow --edit "http://a.x.y/p" \
        --window --title "Owned popup - Netscape" --owned --appwindow --popup \
        --window --title "Netscape" \
        --window --title "a Netscape" \
        --window --title "Microsoft Internet Explorer" \
        --window --title "page - microsoft internet explorer" \
        --window --title "Hidden page - Netscape" --hidden \
        --window --title "No box - Microsoft Internet Explorer" --no-edit \
        --window --title "Rich - Netscape" --edit-class RichEdit20A --edit "ftp://files.host.test/pub" \
        --window --title "A-B - Netscape" --edit "")
    expect_eq "${#handles[@]}" 13 "windows opened"
    local page=${handles[0]} tool=${handles[1]} owned=${handles[2]} ownedApp=${handles[3]}
    local ownedPopup=${handles[4]} alone=${handles[5]} third=${handles[6]} ieAlone=${handles[7]}
    local lower=${handles[8]} hidden=${handles[9]} noBox=${handles[10]} rich=${handles[11]}
    local dashed=${handles[12]}

    local listing
    listing=$(hwctl list-browsers)
    echo "$listing"

    local h
    for h in "$tool" "$owned" "$ownedPopup" "$alone" "$ieAlone" "$lower" "$hidden"; do
        expect_eq "$(row_of "$listing" "$h")" "" "listing of window $h"
    done

    local row
    row=$(row_of "$listing" "$page")
    expect_eq "$(field 1 "$row")" "$page-Some page - Netscape" "entry"
    expect_eq "$(field 3 "$row")" "Some page " "title piece"
    expect_eq "$(field 4 "$row")" "x.y.z/a?b" "https address"
    expect_eq "$(field 5 "$row")" "y.z" "domain"

    row=$(row_of "$listing" "$ownedApp")
    expect_eq "$(field 4 "$row")" "a.x.y/p" "owned app window address"
    expect_eq "$(field 5 "$row")" "x.y" "owned app window domain"

    row=$(row_of "$listing" "$third")
    expect_eq "$(field 1 "$row")" "$third-a Netscape" "'a Netscape' entry"

    row=$(row_of "$listing" "$noBox")
    expect_eq "$(field 4 "$row")" "(none)" "window without an address box"
    expect_eq "$(field 5 "$row")" "" "domain without an address box"

    row=$(row_of "$listing" "$rich")
    expect_eq "$(field 4 "$row")" "files.host.test/pub" "RichEdit20A address"
    expect_eq "$(field 5 "$row")" "host.test" "RichEdit20A domain"

    row=$(row_of "$listing" "$dashed")
    expect_eq "$(field 3 "$row")" "A" "title piece of 'A-B - Netscape'"
    expect_eq "$(field 4 "$row")" "" "empty address"
    expect_eq "$(field 5 "$row")" "" "domain of the empty address"

    expect_eq "$(wc -l <<<"$listing")" 6 "number of listed windows"

    # EnumWindows gives the same entries in the same order as the listing under the desktop.
    expect_eq "$(hwctl list-browsers --enumwindows)" "$listing" "EnumWindows listing"
}

scenario_browser_hung_address_box() {
    local hung fine
    hung=$(fakebrowser --hang-secs 40 --title "Hung page - Microsoft Internet Explorer" \
        --edit "http://hung.example.test/" --hang-edit)
    fine=$(fakebrowser --title "Fine page - Netscape" --edit "http://a.x.y/p")
    wait_for 10 grep -q '^hung$' "$(fb_log "$hung")"

    local t0 t1 listing
    t0=$(date +%s%N)
    listing=$(hwctl list-browsers)
    t1=$(date +%s%N)
    echo "$listing"
    local ms=$(((t1 - t0) / 1000000))
    echo "list-browsers took $ms ms with a hung address box"
    ((ms < 2000)) || fail "listing took $ms ms"

    local row
    row=$(row_of "$listing" "$hung")
    [[ -n "$row" ]] || fail "hung window not listed"
    expect_eq "$(field 4 "$row")" "" "address of the hung box"
    expect_eq "$(field 5 "$row")" "" "domain of the hung box"
    row=$(row_of "$listing" "$fine")
    expect_eq "$(field 4 "$row")" "a.x.y/p" "address beside the hung window"

    # Still hung (the thread sleeps 40 s): the box is not read late.
    if grep -q '^answering$' "$(fb_log "$hung")"; then
        fail "the fake browser stopped hanging too early for this check"
    fi
}

scenario_browser_close_and_show() {
    local closes stays
    closes=$(fakebrowser --title "Closes - Netscape")
    stays=$(fakebrowser --title "Stays - Netscape" --ignore-close --maximized)

    hwctl post-close "$closes"
    hwctl post-close "$stays"
    wait_for 10 fb_destroyed "$closes"
    wait_for 10 fb_was_closed "$stays"
    hwctl wait-gone "$closes" 5000 || fail "closed window still exists"
    window_exists "$stays" || fail "window that ignores WM_CLOSE was destroyed"

    # Hiding and showing another process's window keeps it maximized.
    expect_eq "$(hwctl info "$stays" | cut -d' ' -f1-3)" "1 1 3" "maximized window"
    hwctl show "$stays" 0
    wait_for 5 window_hidden "$stays"
    [[ -z "$(row_of "$(hwctl list-browsers)" "$stays")" ]] || fail "hidden window still listed"
    hwctl show "$stays" 5
    wait_for 5 window_visible "$stays"
    expect_eq "$(hwctl info "$stays" | cut -d' ' -f1-3)" "1 1 3" "shown again, maximized"
    if hwctl set-placement "$stays" 0; then
        echo "SetWindowPlacement on another process's window works here"
    else
        echo "SetWindowPlacement on another process's window fails here (as under Wine)"
    fi
}
