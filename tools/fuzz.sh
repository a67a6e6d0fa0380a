#!/usr/bin/env bash
# Runs the libFuzzer targets one after another (one process each: the cores are shared).
#   tools/fuzz.sh [SECONDS] [TARGET...]     e.g.  tools/fuzz.sh 600   or   tools/fuzz.sh 60 fuzz_preferences
# Builds build-fuzz/ with clang when needed. Seeds come from fuzz/corpus/<target>/ (never
# written); new inputs go to build-fuzz/corpus/<target>/, kept between runs; findings go to
# fuzz/crashes/. Exits non-zero when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-60}
shift || true
all_targets=(fuzz_word_list fuzz_preferences fuzz_update_document fuzz_wordnet fuzz_board_options
    fuzz_board_search)
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=("${all_targets[@]}")

max_len_of() {
    case $1 in
        fuzz_preferences) echo 1024 ;;  # a few dozen directive lines
        *) echo 4096 ;;                 # word lists, documents, small WordNet databases
    esac
}

build=build-fuzz
if ! grep -qs '^TILEWISE_FUZZ:BOOL=ON' "$build/CMakeCache.txt"; then
    CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DTILEWISE_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target "${targets[@]}"

mkdir -p fuzz/crashes "$build/fuzz-logs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
summary=()
status=0
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    log=$build/fuzz-logs/$target.log
    mkdir -p "$corpus"
    dict=()
    [[ -f fuzz/$target.dict ]] && dict=(-dict="$root/fuzz/$target.dict")
    before=$(ls fuzz/crashes | grep -c "^$target-" || true)
    echo "== $target: $seconds s, log in $log"
    set +e
    (cd "$build/fuzz-logs" && "$root/$build/bin/$target" -max_total_time="$seconds" \
        -max_len="$(max_len_of "$target")" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$root/fuzz/crashes/$target-" "${dict[@]}" \
        "$root/$corpus" "$root/fuzz/corpus/$target") >"$log" 2>&1
    rc=$?
    set -e
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+/[0-9a-zA-Z]+' || true)
    after=$(ls fuzz/crashes | grep -c "^$target-" || true)
    found=$((after - before))
    if [[ $rc -ne 0 || $found -gt 0 ]]; then
        status=1
        grep -E 'ERROR|property broken|SUMMARY' "$log" | head -5 || true
    fi
    summary+=("$(printf '%-22s %10s execs %8s exec/s  %-38s findings: %d (exit %d)' \
        "$target" "${execs:-?}" "${rate:-?}" "${last:-?}" "$found" "$rc")")
done
echo
printf '%s\n' "${summary[@]}"
[[ $status -eq 0 ]] || echo "findings in fuzz/crashes/ (keep them as regressions under tests/fuzz_regressions/<target>/)"
exit $status
