#!/usr/bin/env bash
# The hardening checks of CI, each timed:
#   1. every test built with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/);
#   2. every fuzz target run for FUZZ_SECONDS (default 10) from its seed corpus (build-fuzz/);
#   3. the crash test: paddock-sim killed at random moments while it saves a farm, CRASH_KILLS
#      times (default 200); it uses build/paddock-sim, which scripts/test.sh builds.
# Usage: scripts/hardening.sh [sanitize] [fuzz] [crash]   (all three when none is named)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
steps=("$@")
((${#steps[@]})) || steps=(sanitize fuzz crash)
jobs=$(nproc)
timings=()

timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  timings+=("$(printf '%-34s %4d s' "$name" $((SECONDS - start)))")
}

# Halt on the first finding of either sanitizer; Qt's and fontconfig's own caches aside. The
# test programs also run while they build, when their test lists are read.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0

# -O1 with line tables, as the sanitizers' authors advise: reports keep their files and lines,
# and each build takes about a third less time than at -O2 with full debug information.
checked_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")

sanitize_build() {
  cmake -S . -B build-asan -G Ninja "${checked_flags[@]}" -DPADDOCK_SANITIZE=ON >/dev/null
  cmake --build build-asan
}

sanitize_run() {
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
}

fuzz_build() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja "${checked_flags[@]}" -DPADDOCK_FUZZ=ON \
    >/dev/null
  cmake --build build-fuzz --target fuzz_targets
}

fuzz_run() {
  local seconds=${FUZZ_SECONDS:-10} failed=0 source name
  mkdir -p build-fuzz/artifacts
  for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    mkdir -p "build-fuzz/corpus/$name"
    echo "== $name ($seconds s)"
    # New inputs go to the build folder's corpus; the seeds in fuzz/corpus stay as they are.
    if ! "build-fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build-fuzz/artifacts/$name-" -print_final_stats=1 \
        "build-fuzz/corpus/$name" "fuzz/corpus/$name" 2>"build-fuzz/$name.log"; then
      tail -n 60 "build-fuzz/$name.log"
      failed=1
    else
      grep -E '^(stat::number_of_executed_units|Done)' "build-fuzz/$name.log" || true
    fi
  done
  return "$failed"
}

crash_test() {
  local sim=${PADDOCK_SIM:-build/paddock-sim}
  cc -shared -fPIC -O2 -o build-fuzz/save_log.so tests/crash/save_log.c -ldl
  python3 tests/crash/kill_during_save.py --sim "$sim" --data Data \
    --preload build-fuzz/save_log.so --kills "${CRASH_KILLS:-200}"
}

report() { printf '%s\n' "hardening timings:" "${timings[@]}"; }
trap report EXIT

for step in "${steps[@]}"; do
  case $step in
    sanitize)
      timed "sanitizer build" sanitize_build
      timed "sanitizer tests" sanitize_run ;;
    fuzz)
      timed "fuzz build" fuzz_build
      timed "fuzzing" fuzz_run ;;
    crash)
      mkdir -p build-fuzz
      timed "crash test" crash_test ;;
    *) echo "unknown step $step" >&2; exit 2 ;;
  esac
done
