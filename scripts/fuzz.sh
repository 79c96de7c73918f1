# Sourced by scripts/fuzz and scripts/test --fuzz. build_fuzz_targets [ARGUMENTS...] builds the
# libFuzzer targets of fuzz/ in build-fuzz/ (clang, the sanitizers). run_fuzz_target NAME SECONDS
# WORK runs fuzz-NAME over fuzz/corpus/NAME once, then for SECONDS more, writing the inputs it
# finds to WORK/inputs and its logs to WORK. Any sanitizer report, broken rule or input slower
# than 10 s fails it, with the input that did it saved in WORK (crash-..., timeout-..., leak-...).

fuzz_targets() {
    ls fuzz/corpus
}

build_fuzz_targets() {
    cmake --preset fuzz -DQUILLORY_WARNINGS_AS_ERRORS=ON >/dev/null
    cmake --build --preset fuzz -j "$(nproc)" "$@" 2>&1 | awk '!/^\[ *[0-9]+%\]/'
}

run_fuzz_target() {
    local name=$1 seconds=$2 work=$3
    local program="build-fuzz/fuzz/fuzz-$name" corpus="fuzz/corpus/$name"
    mkdir -p "$work/inputs"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:print_stacktrace=1"
    export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
    export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
    # Every input of the corpus once, the regression inputs of old faults among them.
    if ! "$program" -runs=0 -timeout=10 -artifact_prefix="$work/" "$corpus" \
        2>"$work/corpus.log"; then
        tail -n 40 "$work/corpus.log" >&2
        return 1
    fi
    if ! "$program" -max_total_time="$seconds" -timeout=10 -max_len=4096 -rss_limit_mb=2048 \
        -artifact_prefix="$work/" -print_final_stats=1 "$work/inputs" "$corpus" \
        2>"$work/fuzz.log"; then
        tail -n 40 "$work/fuzz.log" >&2
        return 1
    fi
    echo "$name: $(grep -h '^stat::number_of_executed_units' "$work/fuzz.log" | grep -o '[0-9]*$' \
        || echo '?') inputs in $seconds s"
}
