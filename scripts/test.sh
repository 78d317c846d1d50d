#!/usr/bin/env bash
# Builds everything and runs every test: formatting, unit tests (ASan+UBSan), fuzz targets for a
# bounded time, the benchmarks once, and the end-to-end scenarios against Hushwing.exe under Wine.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/setup.sh" || exit 1
mkdir -p build
rm -f build/unit.log build/e2e.log

passed=0
failed=0
step() {  # step NAME COMMAND...: runs one stage and counts it
    local name=$1
    shift
    echo "=== $name"
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "=== $name FAILED"
    fi
}

format_check() {
    local files
    files=$(git ls-files '*.cpp' '*.h')
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
}

unit_tests() {
    "$root/scripts/build.sh" native || return 1
    (cd build/native && ctest -j "$(nproc)" --output-on-failure --timeout 300) 2>&1 |
        tee build/unit.log | tail -n 40
}

fuzz_targets() {
    "$root/scripts/build.sh" fuzz || return 1
    local ok=0 t
    mkdir -p build/fuzz/corpus
    for t in build/fuzz/*_fuzz; do
        [ -x "$t" ] || continue
        local corpus="build/fuzz/corpus/$(basename "$t")"
        mkdir -p "$corpus"
        echo "fuzz: $(basename "$t")"
        "$t" -max_total_time="${HW_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 "$corpus" \
            >"build/fuzz/$(basename "$t").log" 2>&1 || { ok=1; tail -n 30 "build/fuzz/$(basename "$t").log"; }
    done
    return $ok
}

benchmarks() {
    [ -x build/native/hw_bench ] || return 0
    build/native/hw_bench --benchmark_min_time=0.05 2>&1 | tail -n 60
}

end_to_end() {
    "$root/scripts/build.sh" win && bash "$root/tests/e2e/run.sh" --no-build 2>&1 | tee build/e2e.log
}

# Figures only: not a stage and not a test, so it counts in neither closing line.
poll_cost_bench() {
    echo "=== e2e bench"
    [ -x build/win/Hushwing.exe ] || { echo "bench: not run, no cross build"; return; }
    bash "$root/tests/e2e/run.sh" --no-build --bench 2>&1 | grep -E '^(bench|    )' ||
        echo "bench: the end-to-end benchmark printed nothing"
}

step format format_check
step unit unit_tests
step fuzz fuzz_targets
step bench benchmarks
step e2e end_to_end
poll_cost_bench
echo "stages: $passed passed, $failed failed"
# One closing line for every test run: unit tests (ctest) and end-to-end scenarios.
unit_total=$(sed -n 's/.* tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' build/unit.log 2>/dev/null)
read -r unit_failed unit_all <<<"${unit_total:-0 0}"
e2e_line=$(grep -E '^e2e: [0-9]+ passed, [0-9]+ failed' build/e2e.log 2>/dev/null | tail -n 1)
e2e_passed=$(sed -n 's/^e2e: \([0-9]*\) passed.*/\1/p' <<<"$e2e_line")
e2e_failed=$(sed -n 's/.* \([0-9]*\) failed$/\1/p' <<<"$e2e_line")
all_failed=$((unit_failed + ${e2e_failed:-0}))
all_passed=$((unit_all - unit_failed + ${e2e_passed:-0}))
[ "$failed" -eq 0 ] || all_failed=$((all_failed > 0 ? all_failed : 1))
echo "tests: $all_passed passed, $all_failed failed"
[ "$failed" -eq 0 ]
