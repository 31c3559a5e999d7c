#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
# Where the users are: a Brazilian desktop, decimal comma and all. The build
# runs the tools that write the embedded workbooks and the manual, so it runs
# under the same locale as the tests.
export LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8
"$root/scripts/build.sh"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2
