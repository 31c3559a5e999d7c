#!/usr/bin/env bash
# Builds Quantivo and its tests with AddressSanitizer and UndefinedBehaviorSanitizer
# (leak checking on) into a build folder of its own, and runs the whole suite.
# Any memory error, undefined behaviour or leak fails the test that shows it; the
# only leak let through is the Qt frame in sanitize.supp beside this script.
#
#   bash scripts/sanitize.sh            # build-sanitize/ in the repository
#   JOBS=1 bash scripts/sanitize.sh     # fewer parallel jobs on a busy machine
#   SANITIZE_BUILD_DIR=/tmp/asan bash scripts/sanitize.sh
#
# Extra arguments go to ctest (for example -R test_storage).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

out=${SANITIZE_BUILD_DIR:-$root/build-sanitize}
jobs=${JOBS:-2}
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"

# The build runs programs of ours too (the workbook writer, the manual), so the
# same options hold while building as while testing.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Where the users are, as in scripts/test.sh.
export LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8

if [ ! -f "$out/build.ninja" ]; then
    launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=None \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DQUANTIVO_TESTS=ON -DQUANTIVO_BENCH=OFF -DQUANTIVO_FUZZ=OFF "${launcher[@]}"
fi
cmake --build "$out" -j "$jobs"
cd "$out"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" "$@"
