#!/usr/bin/env bash
# Tallimo's start-up, click and scroll against floors of the same shape, side by side on a private X server:
#   bench/startup.sh [RUNS]       (default 21 measured runs of each program in each measurement)
# Installs the Debian packages it needs when they are missing (through sudo when not root), builds (incrementally,
# into build/) Tallimo, the floors in bench/floor/ and bench_help_scroll, then runs
#   1. start-up: time from exec to the main window's first drawing, CPU time to it, and memory once drawing has
#      settled (resident, and private: anonymous), Tallimo against tallimo-floor;
#   2. a click: Tallimo's result field, after bench/drive.sh has chosen Compound Interest and typed its four
#      values, against tallimo-floor's Calculate button: time from the click to the result drawn;
#   3. the help window's scroll while its up arrow is held (bench/drive.sh), against tallimo-timer-floor, a bare
#      50 ms timer held the same way: intervals between the frames that reach the screen;
#   4. a window opened: with a loan's result shown (bench/drive.sh), the click on the "Schedule…" link under it to
#      the schedule window's first drawing, against the click on Help to the help window's first drawing;
#   5. a key typed into the schedule's what-if entry, with a 1,200-payment loan's schedule open and 2 typed into its
#      extra each month (bench/drive.sh): the 0 that makes it 200, to the table drawn anew (goal: one frame at
#      60 Hz, 16 ms, at the median and the 95th percentile); and a key typed into a rate change of the same loan with
#      five changes and 200 each month: the 5 that makes the last rate 9.5 %, to the window drawn anew (the same
#      goal);
#   6. bench_help_scroll: the help window's ticks and repaints timed from inside.
# The first five are measured by bench/harness.py (XDamage, XTest and X-Resource through python3-xlib, the
# programs interleaved).
# TALLIMO=path/to/tallimo measures another build of Tallimo instead of build/app/tallimo (an older one, for a
# before and after); the floors and bench_help_scroll are still built from this tree. TALLIMO_BEFORE=path/to/tallimo
# measures that build's start-up too, in the same runs, interleaved with the others.
# TALLIMO_FONTS=desktop runs everything with the fonts of a full desktop (bench/desktop-fonts.sh: about 2,600 of them,
# downloaded once into build/bench/fonts), not only the machine's own.
# Everything is written to build/bench/results/<date-time>/: the harness's CSV (every run) and JSON (medians),
# screenshots of each program's window, and summary.txt, which is also printed. On a shared machine the figures
# move with the load: compare only the ratios from one invocation, and use 15 runs or more.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

runs=${1:-21}
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 3 ] || {
    echo "usage: bench/startup.sh [RUNS]   (RUNS >= 3, default 21)" >&2
    exit 2
}

# What building Tallimo needs (as tools/dev.sh run), then the harness (python3-xlib, its X server and session
# bus), the driver (xdotool) and xvfb-run for bench_help_scroll (xauth).
packages=(cmake make g++ qt6-base-dev qt6-qpa-plugins fonts-liberation dpkg-dev perl qt6-tools-dev qt6-l10n-tools
    python3 python3-xlib xvfb dbus-daemon xdotool xauth)
install_missing "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel 2 --target tallimo tallimo-floor tallimo-timer-floor bench_help_scroll

case "${TALLIMO_FONTS:-machine}" in
machine) fonts="the machine's own, $(fc-list | wc -l) fonts" ;;
desktop)
    export FONTCONFIG_FILE
    FONTCONFIG_FILE=$(bench/desktop-fonts.sh)
    fonts="a full desktop's, $(fc-list | wc -l) fonts"
    ;;
*)
    echo "TALLIMO_FONTS is machine or desktop" >&2
    exit 2
    ;;
esac

out=build/bench/results/$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"
tallimo=${TALLIMO:-build/app/tallimo}
floor=build/bench/floor/tallimo-floor
timer_floor=build/bench/floor/tallimo-timer-floor
harness=(bench/harness.py -n "$runs" --log "$out/programs.log")

echo "== 1. start-up" >&2
before=()
[ -n "${TALLIMO_BEFORE:-}" ] && before=(before="$TALLIMO_BEFORE")
"${harness[@]}" --ref floor --csv "$out/startup.csv" --json "$out/startup.json" --shots "$out/startup" \
    floor="$floor" tallimo="$tallimo" "${before[@]}" | tee "$out/startup.txt"

# The driver needs about half a second for its clicks and typing: the harness waits for the window to stay still
# for 800 ms before it clicks. In pixels from the window's corner: the floor's button at 10,352 (200 x 30) and the
# label its result goes to at 450,318 (210 x 24); Tallimo's result field at 449,321 (113 x 25).
echo "== 2. click" >&2
"${harness[@]}" --ref floor --quiet 800 --csv "$out/click.csv" --json "$out/click.json" --shots "$out/click" \
    --click-at floor=110,367 --result-at floor=450,318,210,24 \
    --click-at tallimo=505,333 --result-at tallimo=449,321,113,25 \
    floor="$floor" tallimo="bench/drive.sh result-click $tallimo" | tee "$out/click.txt"

# The drivers press a second after the window appears (after the help window, for Tallimo) and hold for 3.6 s;
# the harness records 5 s of frames from the moment the screen has been still for half a second, which takes the
# whole scroll in. The waits between the drivers' steps are pauses, not frame intervals.
echo "== 3. help scroll" >&2
"${harness[@]}" --ref timer-floor --frames 5000 --csv "$out/scroll.csv" --json "$out/scroll.json" \
    --shots "$out/scroll" timer-floor="bench/drive.sh hold $timer_floor" \
    tallimo="bench/drive.sh help-scroll $tallimo" | tee "$out/scroll.txt"

# Help's entry at 31,305 and the "Schedule…" link at 505,371 (1695 x 255 twips at 6720,5430), in pixels from the
# main window's corner.
echo "== 4. a window opened" >&2
"${harness[@]}" --ref help --quiet 800 --to-new-window --csv "$out/window.csv" --json "$out/window.json" \
    --shots "$out/window" --click-at help=31,305 --click-at schedule=505,371 \
    help="bench/drive.sh loan-result $tallimo" schedule="bench/drive.sh loan-result $tallimo" | tee "$out/window.txt"

# The schedule's table, 484 x 227 pixels at 17,188 in the schedule window, which is centred as the main window is:
# from the main window's corner, -68,147 (the main window is 678 x 385, the schedule 848 x 468). The caret blinks in
# the entry, so drawing settles only at the harness's cap.
echo "== 5. a key typed into a what-if entry" >&2
"${harness[@]}" --quiet 800 --csv "$out/key.csv" --json "$out/key.json" --shots "$out/key" \
    --key tallimo=0 --result-at tallimo=-68,147,484,227 tallimo="bench/drive.sh what-if $tallimo" | tee "$out/key.txt"
# With rate changes the table's visible rows and the chart are drawn anew together, below the caret in the last
# change: the band across both from the chart's top, 814 x 103 pixels at 17,312 in the schedule window.
"${harness[@]}" --quiet 800 --csv "$out/rate.csv" --json "$out/rate.json" --shots "$out/rate" \
    --key tallimo=5 --result-at tallimo=-68,271,814,103 tallimo="bench/drive.sh rate-change $tallimo" \
    | tee "$out/rate.txt"

echo "== 6. help scroll from inside" >&2
xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_help_scroll 5 | tee "$out/inside.txt"

if [ -n "${TALLIMO:-}" ]; then revision=$TALLIMO; else
    revision=$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . ':!bench/README.md' || echo +)
fi
python3 - "$out" "$runs" "$revision" "$(uptime)" "$fonts" "${TALLIMO_BEFORE:-}" \
    <<'EOF' | tee "$out/summary.txt"
import json, sys

out, runs, revision, uptime, fonts, before = sys.argv[1:]
load = lambda measurement: json.load(open(f"{out}/{measurement}.json"))
start, click, scroll, window, key = load("startup"), load("click"), load("scroll"), load("window"), load("key")
rate = load("rate")


def med(result, name, key):
    return result["summary"][name][key]["median"]


def row(what, floor, tallimo, unit, goal=None, decimals=1):
    ratio = tallimo / floor if floor else float("nan")
    verdict = "" if goal is None else ("  met" if ratio <= goal else "  NOT MET")
    goal_text = "" if goal is None else f"<= {goal:.2f}"
    print(f"{what:<40} {floor:>9.{decimals}f} {tallimo:>9.{decimals}f} {unit:<3} {ratio:>6.2f} {goal_text:>8}{verdict}")


print(f"Tallimo {revision} against its floors, medians of {runs} runs (bench/startup.sh), fonts: {fonts}")
print(f"{'':<40} {'floor':>9} {'Tallimo':>9} {'':<3} {'ratio':>6} {'goal':>8}")
row("exec to the window's map", med(start, "floor", "map_ms"), med(start, "tallimo", "map_ms"), "ms", decimals=2)
row("exec to the first drawing", med(start, "floor", "paint_ms"), med(start, "tallimo", "paint_ms"), "ms", 1.15,
    decimals=2)
row("CPU time to the first drawing", med(start, "floor", "cpu_paint_ms"), med(start, "tallimo", "cpu_paint_ms"),
    "ms", 1.15, decimals=2)
if before:
    print(f"  {before}, in the same runs:")
    row("  exec to the first drawing", med(start, "floor", "paint_ms"), med(start, "before", "paint_ms"), "ms",
        decimals=2)
    row("  CPU time to the first drawing", med(start, "floor", "cpu_paint_ms"), med(start, "before", "cpu_paint_ms"),
        "ms", decimals=2)
row("resident memory when settled", med(start, "floor", "rss_mib"), med(start, "tallimo", "rss_mib"), "MiB", 1.15,
    decimals=2)
row("private memory when settled", med(start, "floor", "private_mib"), med(start, "tallimo", "private_mib"), "MiB",
    2.0, decimals=2)
row("click to the result drawn", med(click, "floor", "click_ms"), med(click, "tallimo", "click_ms"), "ms", 1.5,
    decimals=2)
row("click to the first drawing", med(click, "floor", "click_first_ms"), med(click, "tallimo", "click_first_ms"),
    "ms", decimals=2)
slowest = click["summary"]["tallimo"]["click_ms"]["max"]
print(f"{'  slowest click of any run':<40} {'':>9} {slowest:>9.2f} ms  {'':>6} {'<= 16 ms':>8}"
      f"{'  met' if slowest <= 16 else '  NOT MET'}")
row("help scroll: frame interval p95", med(scroll, "timer-floor", "frame_p95_ms"),
    med(scroll, "tallimo", "frame_p95_ms"), "ms", 1.1, decimals=2)
row("help scroll: frame interval median", med(scroll, "timer-floor", "frame_med_ms"),
    med(scroll, "tallimo", "frame_med_ms"), "ms", decimals=2)
row("help scroll: frames in 5 s", med(scroll, "timer-floor", "frames"), med(scroll, "tallimo", "frames"), "",
    decimals=0)
print(f"{'':<40} {'Help':>9} {'Schedule':>9}")
row("click to the new window's first drawing", med(window, "help", "click_ms"), med(window, "schedule", "click_ms"),
    "ms", 1.5, decimals=2)
typed, changed = key["summary"]["tallimo"]["key_ms"], rate["summary"]["tallimo"]["key_ms"]
for what, figure in (("key to the table drawn: median", typed["median"]), ("  95th percentile", typed["p95"]),
                     ("key in a rate change, drawn: median", changed["median"]),
                     ("  95th percentile", changed["p95"])):
    print(f"{what:<40} {'':>9} {figure:>9.2f} ms  {'':>6} {'<= 16 ms':>8}{'  met' if figure <= 16 else '  NOT MET'}")
loads = [result["load"] for result in (start, click, scroll, window, key, rate)]
print(f"load average (1 min) during the runs: {min(l[0] for l in loads):.2f} to {max(l[1] for l in loads):.2f}; "
      f"at the end: {uptime.strip()}")
print()
print(open(f"{out}/inside.txt").read().rstrip())
print(f"\nAll runs: {out}/")
EOF
