#!/usr/bin/env bash
# Starts a program on the current display and drives it with xdotool the way a user would, so that bench/harness.py
# can time what follows; then waits for the program, which the harness ends. Used by bench/startup.sh:
#   drive.sh result-click TALLIMO   choose Compound Interest and type 1000, 5, 10 and 12 into its fields, then take
#                                   the keyboard focus away (no caret blinks); the benchmark clicks the result field
#   drive.sh loan-result TALLIMO    choose Amortized Loan and type 200000, 6 and 360 into its fields, click the result
#                                   field and take the keyboard focus away; the benchmark then clicks Help or the
#                                   "Schedule…" link under the result, and times the window that opens
#   drive.sh what-if TALLIMO        choose Amortized Loan and type 200000, 6 and 1200, click the result field and the
#                                   "Schedule…" link, type 50 into the schedule's years to pay off within and 2 into
#                                   its extra each month, which keeps the keyboard; the benchmark then types a 0 there
#                                   (20 each month) and times the table drawn anew
#   drive.sh rate-change TALLIMO    the same loan's schedule, 50 years to pay off within and 200 each month typed,
#                                   then five rate changes (7.5 % from payment 61, 8 % from 121, 8.5 % from 181, 9 %
#                                   from 241 and "9." from 301), whose last rate keeps the keyboard; the benchmark then
#                                   types a 5 there (9.5 %) and times the window drawn anew
#   drive.sh help-scroll TALLIMO    open the help window and, a second later, hold the up arrow down until the
#                                   content has scrolled to its end (66 ticks of 50 ms), then let go
#   drive.sh hold PROGRAM           a second after the window appears, hold a mouse button down on its middle for as
#                                   long as the help scroll lasts (the timer floor moves while a button is held)
# Positions are in pixels from a window's top-left corner, from the controls' twips (15 to a pixel) plus the
# one-pixel border.
set -euo pipefail

mode=${1:-}
program=${2:-}
[ -n "$mode" ] && [ -x "$program" ] || {
    echo "usage: drive.sh result-click|loan-result|what-if|rate-change|help-scroll|hold PROGRAM" >&2
    exit 2
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

# The program's visible top-level windows, by its process id.
windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
first_window() {
    local found=""
    for _ in $(seq 1000); do
        found=$(windows | head -1)
        [ -n "$found" ] && break
        sleep 0.01
    done
    [ -n "$found" ] || { echo "drive.sh: no window appeared" >&2; exit 1; }
    echo "$found"
}
# A window of the program of the given size, once it is shown.
window_of_size() {
    local size=$1 w
    for _ in $(seq 1000); do
        for w in $(windows); do
            xdotool getwindowgeometry "$w" | grep -q "Geometry: $size\$" && { echo "$w"; return; }
        done
        sleep 0.01
    done
    echo "drive.sh: no window of $size appeared" >&2
    exit 1
}

hold_seconds=3.6 # 66 ticks of 50 ms and some to spare

# "Amortized Loan" in the menu of the main window, 200000, 6 and the payments typed into its fields, then the result
# field clicked.
loan_result() {
    local main=$1 payments=$2 y text
    xdotool windowfocus "$main" mousemove --window "$main" 57 169 click 1
    for field in "117 200000" "165 6" "213 $payments"; do
        read -r y text <<<"$field"
        xdotool mousemove --window "$main" 505 "$y" click 1
        xdotool type --delay 1 "$text"
    done
    xdotool mousemove --window "$main" 505 333 click 1
}

case $mode in
result-click)
    main=$(first_window)

    # "Compound Interest" in the menu, then the four fields of its panel.
    xdotool windowfocus "$main" mousemove --window "$main" 57 105 click 1
    for field in "117 1000" "165 5" "213 10" "261 12"; do
        read -r y text <<<"$field"
        xdotool mousemove --window "$main" 505 "$y" click 1
        xdotool type --delay 1 "$text"
    done
    xdotool windowfocus 0 mousemove 0 0
    ;;
loan-result)
    main=$(first_window)
    loan_result "$main" 360
    xdotool windowfocus 0 mousemove 0 0
    ;;
what-if | rate-change)
    main=$(first_window)
    loan_result "$main" 1200
    xdotool mousemove --window "$main" 505 371 click 1
    schedule=$(window_of_size 848x468)
    # Paid off within 50 years (660 x 330 twips at 2160,2175), so that every key also seeks the least extra that
    # does it; then the extra each month's field (1110 x 330 twips at 2160,1770).
    xdotool windowfocus "$schedule" mousemove --window "$schedule" 167 157 click 1
    xdotool type --delay 1 50
    xdotool mousemove --window "$schedule" 182 130 click 1
    if [ "$mode" = what-if ]; then
        xdotool type --delay 1 2
    else
        xdotool type --delay 1 200
        # The rate changes beside the table, a row each 360 twips from 2805: the payment's field 600 x 330 twips at
        # 8955, the rate's 585 x 330 at 10080.
        y=199
        for change in "61 7.5" "121 8" "181 8.5" "241 9" "301 9."; do
            read -r from rate <<<"$change"
            xdotool mousemove --window "$schedule" 618 "$y" click 1
            xdotool type --delay 1 "$from"
            xdotool mousemove --window "$schedule" 692 "$y" click 1
            xdotool type --delay 1 "$rate"
            y=$((y + 24))
        done
    fi
    # Off the pointer's way.
    xdotool mousemove --window "$schedule" 600 20
    ;;
help-scroll)
    main=$(first_window)
    xdotool mousemove --window "$main" 31 305 click 1 # "Help"
    help=$(window_of_size 558x460)
    # Off the Help entry at once, so that its tool tip does not come up, onto the help window's white area.
    xdotool mousemove --window "$help" 300 250
    sleep 1
    # Onto the up arrow and down at once: a press cancels the arrow's tool tip.
    xdotool mousemove --window "$help" 541 153 mousedown 1
    sleep "$hold_seconds"
    xdotool mouseup 1 mousemove --window "$help" 300 250
    ;;
hold)
    main=$(first_window)
    sleep 1
    xdotool mousemove --window "$main" 279 230 mousedown 1
    sleep "$hold_seconds"
    xdotool mouseup 1 mousemove 0 0
    ;;
*)
    echo "drive.sh: unknown mode $mode" >&2
    exit 2
    ;;
esac

wait "$pid"
