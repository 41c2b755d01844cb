#!/usr/bin/env bash
# Runs the fuzz targets of the calculation library for as long as one likes:
#   tools/fuzz.sh [seconds] [target...]
# seconds: how long each target runs, one after the other (default 300); targets: read_number, format_fixed,
# calculate (default all three).
#
# Installs clang when it is missing, builds the targets into build/fuzz (the same folder that tools/dev.sh test
# builds them in) and starts each from its seed corpus (tests/fuzz/corpus/<target>) and from what earlier runs
# found (build/fuzz/corpus/<target>, where new inputs are kept). An input that breaks a property is saved in
# build/fuzz/artifacts/; build/fuzz/fuzz_<target> <file> replays it. Each run's output is in
# build/fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

seconds=${1:-300}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(read_number format_fixed calculate)

packages=(cmake make clang-14 libclang-rt-14-dev llvm-14 dpkg-dev)
install_missing "${packages[@]}"

# A folder that the main build already configured is built as it is.
if [ ! -f build/fuzz/CMakeCache.txt ]; then
    cmake -S tests/fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build/fuzz --parallel 2
mkdir -p build/fuzz/logs
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer

for target in "${targets[@]}"; do
    log=build/fuzz/logs/$target.log
    echo "fuzz_$target: running for $seconds s (log: $log)"
    if ! build/fuzz/fuzz_"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build/fuzz/artifacts/ build/fuzz/corpus/"$target" tests/fuzz/corpus/"$target" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz_$target: FAILED (the input is in build/fuzz/artifacts/)" >&2
        exit 1
    fi
    # The last status line has the coverage reached: cov (code edges) and ft (features).
    coverage=$(grep -E '^#[0-9]+' "$log" | tail -n 1 | grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*')
    runs=$(grep -o 'number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    rate=$(grep -o 'average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
    echo "fuzz_$target: $runs runs, $rate per second, $coverage"
done
