#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) into a build folder of their own with
# Debian's clang, libFuzzer and the address and undefined-behaviour
# sanitizers, and runs each for a given time:
#
#   bash scripts/fuzz.sh [SECONDS] [NAME...]     # NAME: kitap, ubl, ... (all by default)
#   bash scripts/fuzz.sh --build-only            # builds them and runs none
#
# SECONDS is each target's time (20 by default); targets run side by side, as
# many at once as the machine has cores (KF_JOBS). A target starts from its
# seed corpus (fuzz/corpus/NAME), every input that ever failed
# (fuzz/regressions/NAME) and what its earlier runs learned (the build
# folder's corpus/NAME), and stops at its first finding: a crash, a sanitizer
# report, an input that takes over 5 s, memory over 1 GB, or one allocation
# over 256 MB. The finding's input is written to fuzz/regressions/NAME/: keep
# it in the repository (the ordinary tests read every file there), mend the
# reader, and run again. Ends with a line per target (seconds, executions,
# corpus, outcome) and fails when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-20}
shift || true
dir=${FUZZ_BUILD_DIR:-build-fuzz}
jobs=${KF_JOBS:-$(nproc)}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$dir" -j "$jobs"
[ "$secs" != --build-only ] || exit 0

names=("$@")
if ((${#names[@]} == 0)); then
  mapfile -t names < <(cd fuzz && ls fuzz_*.cpp | sed -e 's/^fuzz_//' -e 's/\.cpp$//')
fi
export ASAN_OPTIONS=quarantine_size_mb=32:detect_leaks=0:allocator_may_return_null=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen

run() {
  local name=$1 work="$dir/corpus/$1" log="$dir/$1.log"
  local dict=()
  mkdir -p "$work" "fuzz/regressions/$name" "fuzz/corpus/$name"
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  if "$dir/fuzz_$name" -max_total_time="$secs" -timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=256 \
      -max_len=1048576 -print_final_stats=1 -artifact_prefix="fuzz/regressions/$name/" "${dict[@]}" \
      "$work" "fuzz/corpus/$name" "fuzz/regressions/$name" >"$log" 2>&1; then
    echo "ok" >"$log.outcome"
  else
    echo "FOUND" >"$log.outcome"
  fi
}

pids=()
for name in "${names[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do
    wait -n || true
  done
  run "$name" &
  pids+=($!)
done
wait "${pids[@]}" 2>/dev/null || true

status=0
printf '%-16s %8s %12s %8s  %s\n' target seconds executions corpus outcome
for name in "${names[@]}"; do
  log="$dir/$name.log"
  outcome=$(cat "$log.outcome" 2>/dev/null || echo "did not run")
  execs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$log" | tail -1)
  corpus=$(find "$dir/corpus/$name" -type f | wc -l)
  printf '%-16s %8s %12s %8s  %s\n' "$name" "$secs" "${execs:-?}" "$corpus" "$outcome"
  if [ "$outcome" != ok ]; then
    status=1
    echo "---- fuzz_$name: the input is in fuzz/regressions/$name/ ----"
    grep -E -A30 'ERROR: (AddressSanitizer|libFuzzer)|runtime error|deadly signal|ALARM|out-of-memory|malloc\(' "$log" | head -60 || tail -40 "$log"
  fi
done
exit "$status"
