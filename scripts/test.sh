#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest. Ends
# with the test cases that did not run and their reasons (disabled ones too),
# and fails when one of them is disabled or not in tests/skips.txt (a skip is
# never read as a pass).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
# First what the tests run: the program, its tools and stand-ins, the test
# programs (every folder but bench/).
KF_TARGETS="src/app/all tools/all tests/all kf_paket_dosyalari" bash scripts/build.sh
# The benchmarks (built here, run by hand) and the fuzz targets compile while
# the tests run, at the lowest priority: they take only what the tests leave
# idle (a test waiting for its child, its stand-in or a time-out), and the
# rest after the tests, at the usual priority again. A failed build fails the run.
# (A process group of its own, not a session: a new session would be a
# scheduling group of its own, sharing the cores evenly with the tests.)
beside_log="$BUILD_DIR/beside-tests.log"
set -m
nice -n 19 bash -c 'bash scripts/build.sh && bash scripts/fuzz.sh --build-only' >"$beside_log" 2>&1 &
beside=$!
set +m
trap 'kill -- -"$beside" 2>/dev/null || true' EXIT
allowed=$(grep -v -e '^#' -e '^[[:space:]]*$' tests/skips.txt || true)
cd "$BUILD_DIR"
# Each program that skipped a case leaves its lines here (tests/support/SkipReport.h).
rm -rf test-skips
set +e
ctest --output-on-failure -j "$(nproc)" --timeout 600 2>&1 | tee ctest-output.txt
status=${PIPESTATUS[0]}
renice -n "$(nice)" -g "$beside" >/dev/null 2>&1
if ! wait "$beside"; then
  tail -n 60 "$OLDPWD/$beside_log"
  echo "FAILED: the benchmarks' or the fuzz targets' build (the whole log: $beside_log)" >&2
  status=1
fi
trap - EXIT
set -e

echo
echo "Test cases that did not run (test entry, case: reason):"
skipped=$(cat test-skips/* 2>/dev/null | sort -u || true)
[ -n "$skipped" ] || echo "  none"
unlisted=0
while IFS= read -r line; do
  [ -n "$line" ] || continue
  case_name=${line#* }
  case_name=${case_name%%: *}
  if [[ $case_name == *DISABLED_* ]]; then
    # gtest never starts a disabled case: no list makes that a passed one.
    echo "  $line    <-- DISABLED: run it, or skip it with a reason (GTEST_SKIP)"
    unlisted=$((unlisted + 1))
  elif grep -qxF -e "$line" <<<"$allowed"; then
    echo "  $line"
  else
    echo "  $line    <-- NOT LISTED in tests/skips.txt"
    unlisted=$((unlisted + 1))
  fi
done <<<"$skipped"
# An entry ctest saw skip must have said which case and why.
for entry in $(sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+) \(Skipped\)$/\1/p' ctest-output.txt); do
  if [ ! -s "test-skips/$entry" ]; then
    echo "  $entry: skipped without naming its case    <-- NOT LISTED in tests/skips.txt"
    unlisted=$((unlisted + 1))
  fi
done
if ((unlisted)); then
  echo "FAILED: $unlisted skip(s) disabled or not listed in tests/skips.txt. A case that skips because something" \
       "scripts/install-deps.sh installs is missing is a failure: install it." >&2
  status=1
fi
# Every reader of outside bytes fuzzed for a short while, in a build folder of
# its own (scripts/fuzz.sh): a crash, a sanitizer report, a time-out or memory
# over the bound fails the run, and its input waits in fuzz/regressions/.
(cd "$OLDPWD" && bash scripts/fuzz.sh "${KF_FUZZ_SECONDS:-15}") || status=1
# The office's package, made from this build and checked as an office installs
# it (from the source folder, which the run left for the build folder).
(cd "$OLDPWD" && bash scripts/package-check.sh) || status=1
exit "$status"
