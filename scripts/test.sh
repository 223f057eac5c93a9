#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh              the normal build in build/
#   scripts/test.sh --sanitize   an AddressSanitizer + UBSan build in build-asan/
#   scripts/test.sh --release    an optimised (-O3) build in build-release/, so a
#                                fault only the optimiser shows comes out
# Extra arguments after those go to ctest (for example -L e2e, or -R Store).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cmake_args=(-DNONOGRAM_WERROR=ON -DNONOGRAM_BUILD_TESTS=ON -DNONOGRAM_BUILD_GAME=ON)
if [ "${1:-}" = "--sanitize" ]; then
  shift
  export BUILD_DIR=${BUILD_DIR:-build-asan}
  cmake_args+=(-DNONOGRAM_SANITIZE=ON -DNONOGRAM_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
elif [ "${1:-}" = "--release" ]; then
  shift
  export BUILD_DIR=${BUILD_DIR:-build-release}
  cmake_args+=(-DNONOGRAM_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release)
else
  export BUILD_DIR=${BUILD_DIR:-build}
fi
bash scripts/build.sh "${cmake_args[@]}"
ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" --timeout 300 "$@"
