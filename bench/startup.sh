#!/usr/bin/env bash
# Tallimo's start-up, click and scroll against floors of the same shape, side by side under a private X server:
#   bench/startup.sh [RUNS]       (default 21 measured runs of each program in each measurement)
# Builds (incrementally, into build/) Tallimo, the floors in bench/floor/ and bench_help_scroll, then runs
#   1. start-up: time from exec to the main window's first painted frame, CPU time to it, and memory 1 s after
#      start (resident, and private: anonymous), Tallimo against tallimo-floor;
#   2. a click: Tallimo's result field, after bench/drive.sh has chosen Compound Interest and typed its four
#      values, against tallimo-floor's Calculate button: time from the click to the first drawing (the result);
#   3. the help window's scroll while its up arrow is held (bench/drive.sh), against tallimo-timer-floor, a bare
#      50 ms timer held the same way: intervals between the frames that reach the screen;
#   4. bench_help_scroll: the help window's ticks and repaints timed from inside.
# The first three are measured by startup-bench, the team's harness (XDamage and X-Resource, times from exec, the
# programs interleaved). It lives outside this repository: /work/shared/tools/startup-bench on the team's machines;
# elsewhere copy that one Python 3 script from there into your PATH or point STARTUP_BENCH at it. It compiles a
# small Xlib helper on first use and needs python3 gcc xvfb libx11-dev libxdamage-dev libxres-dev libxtst-dev
# libxext-dev; this script also needs xdotool and xauth (for xvfb-run).
# TALLIMO=path/to/tallimo measures another build of Tallimo instead of build/app/tallimo (an older one, for a
# before and after); the floors and bench_help_scroll are still built from this tree.
# Everything is written to build/bench/results/<date-time>/: the harness's CSV (every run) and JSON (medians),
# screenshots of each program's window, and summary.txt, which is also printed. On a shared machine the figures
# move with the load: compare only the ratios from one invocation, and use 15 runs or more.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
[[ $runs =~ ^[0-9]+$ ]] && [ "$runs" -ge 3 ] || {
    echo "usage: bench/startup.sh [RUNS]   (RUNS >= 3, default 21)" >&2
    exit 2
}

bench=${STARTUP_BENCH:-$(command -v startup-bench || echo /work/shared/tools/startup-bench)}
if [ ! -x "$bench" ]; then
    echo "startup.sh: startup-bench not found. It is kept at /work/shared/tools/startup-bench; copy it into your" \
        "PATH or set STARTUP_BENCH to it." >&2
    exit 2
fi
for tool in python3 gcc xvfb-run xauth xdotool; do
    command -v "$tool" >/dev/null || {
        echo "startup.sh: $tool is missing (apt-get install python3 gcc xvfb xauth xdotool libx11-dev" \
            "libxdamage-dev libxres-dev libxtst-dev libxext-dev)" >&2
        exit 2
    }
done

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel 2 --target tallimo tallimo-floor tallimo-timer-floor bench_help_scroll

out=build/bench/results/$(date +%Y%m%d-%H%M%S)
mkdir -p "$out"
tallimo=${TALLIMO:-build/app/tallimo}
floor=build/bench/floor/tallimo-floor
timer_floor=build/bench/floor/tallimo-timer-floor

echo "== 1. start-up" >&2
"$bench" -n "$runs" --ref floor --csv "$out/startup.csv" --json "$out/startup.json" --shots "$out/startup" \
    floor="$floor" tallimo="$tallimo" | tee "$out/startup.txt"

# The driver needs about half a second for its clicks and typing: the harness waits for the window to stay still
# for 800 ms before it clicks. The floor's button is at 10,352 (200 x 30); Tallimo's result field at 449,321
# (113 x 25), both in pixels from the window's corner.
echo "== 2. click" >&2
"$bench" -n "$runs" --ref floor --quiet 800 --paint-cap 8000 --csv "$out/click.csv" --json "$out/click.json" \
    --shots "$out/click" --click-at floor=110,367 --click-at tallimo=505,333 \
    floor="$floor" tallimo="bench/drive.sh result-click $tallimo" | tee "$out/click.txt"

# The drivers press a second after the window appears and hold for 3.6 s; 5 s of frames take it all in.
echo "== 3. help scroll" >&2
"$bench" -n "$runs" --ref timer-floor --frames 5000 --csv "$out/scroll.csv" --json "$out/scroll.json" \
    --shots "$out/scroll" timer-floor="bench/drive.sh hold $timer_floor" \
    tallimo="bench/drive.sh help-scroll $tallimo" | tee "$out/scroll.txt"

echo "== 4. help scroll from inside" >&2
xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_help_scroll 5 | tee "$out/inside.txt"

if [ -n "${TALLIMO:-}" ]; then revision=$TALLIMO; else
    revision=$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . ':!bench/README.md' || echo +)
fi
python3 - "$out" "$runs" "$revision" \
    <<'EOF' | tee "$out/summary.txt"
import json, sys

out, runs, revision = sys.argv[1], sys.argv[2], sys.argv[3]
load = lambda measurement: json.load(open(f"{out}/{measurement}.json"))["summary"]
start, click, scroll = load("startup"), load("click"), load("scroll")


def med(summary, name, key):
    return summary[name][key]["median"]


def row(what, floor, tallimo, unit, goal=None, decimals=1):
    ratio = tallimo / floor if floor else float("nan")
    verdict = "" if goal is None else ("  met" if ratio <= goal else "  NOT MET")
    goal_text = "" if goal is None else f"<= {goal:.2f}"
    print(f"{what:<40} {floor:>9.{decimals}f} {tallimo:>9.{decimals}f} {unit:<3} {ratio:>6.2f} {goal_text:>8}{verdict}")


print(f"Tallimo {revision} against its floors, medians of {runs} runs (bench/startup.sh)")
print(f"{'':<40} {'floor':>9} {'Tallimo':>9} {'':<3} {'ratio':>6} {'goal':>8}")
row("exec to first painted frame", med(start, "floor", "paint_ms"), med(start, "tallimo", "paint_ms"), "ms", 1.15)
row("CPU time to the first frame", med(start, "floor", "cpu_paint_ms"), med(start, "tallimo", "cpu_paint_ms"),
    "ms", 1.15)
row("resident memory 1 s after start", med(start, "floor", "rss_mb"), med(start, "tallimo", "rss_mb"), "MB", 1.15)
row("private memory 1 s after start", med(start, "floor", "anon_mb"), med(start, "tallimo", "anon_mb"), "MB", 2.0,
    decimals=2)
row("click to the result drawn", med(click, "floor", "click_ms"), med(click, "tallimo", "click_ms"), "ms", 1.5,
    decimals=2)
slowest = click["tallimo"]["click_ms"]["max"]
print(f"{'  slowest click of any run':<40} {'':>9} {slowest:>9.2f} ms  {'':>6} {'<= 16 ms':>8}"
      f"{'  met' if slowest <= 16 else '  NOT MET'}")
row("help scroll: frame interval p95", med(scroll, "timer-floor", "frame_p95_ms"),
    med(scroll, "tallimo", "frame_p95_ms"), "ms", 1.1, decimals=2)
row("help scroll: frame interval median", med(scroll, "timer-floor", "frame_med_ms"),
    med(scroll, "tallimo", "frame_med_ms"), "ms", decimals=2)
row("help scroll: frames in 5 s", med(scroll, "timer-floor", "frames"), med(scroll, "tallimo", "frames"), "",
    decimals=0)
print()
print(open(f"{out}/inside.txt").read().rstrip())
print(f"\nAll runs: {out}/")
EOF
