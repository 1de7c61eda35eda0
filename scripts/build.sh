#!/usr/bin/env bash
# Configures (once) and builds into ./build with Ninja; later runs rebuild only what changed.
# Links with lld (installed by install-deps.sh) and compiles through ccache when a
# developer has it; neither changes what is built. A new build folder gets the
# cheap build: no debug information unless KF_BUILD_TYPE=RelWithDebInfo asks
# for it, precompiled Qt and standard headers, the program's libraries and
# the test programs (one per tests folder) compiled a batch of files at a
# time, and the test programs' own files unoptimised (the program under test
# keeps -O2). Every build folder,
# old or new, fails on a warning in the program's own code (src/).
# KF_TARGETS="a b": builds only those targets (scripts/package.sh).
# KF_DERLEME_NO=N: the build number of the program and the updater, where the
# checkout's history cannot give it (cmake/DerlemeNumarasi.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
# A folder already configured is built as it was configured, whatever its
# generator (`cmake -S . -B build -DKF_DERLEME_NO=N` makes one for make).
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  extra=()
  if command -v ld.lld >/dev/null 2>&1; then
    extra+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld -DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld)
  fi
  if command -v ccache >/dev/null 2>&1; then
    extra+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${KF_BUILD_TYPE:-Release}" \
    -DKF_PRECOMPILED_HEADERS=ON -DKF_UNOPTIMISED_TESTS=ON -DKF_UNITY_BUILD=ON -DKF_WARNINGS_AS_ERRORS=ON "${extra[@]}"
elif ! grep -qx 'KF_WARNINGS_AS_ERRORS:BOOL=ON' "$BUILD_DIR/CMakeCache.txt"; then
  cmake -S . -B "$BUILD_DIR" -DKF_WARNINGS_AS_ERRORS=ON
fi
cmake --build "$BUILD_DIR" -j "${KF_JOBS:-$(nproc)}" ${KF_TARGETS:+--target $KF_TARGETS}
