#!/usr/bin/env bash
# Builds Quantivo when needed and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" --target Quantivo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MSG'
Quantivo is a desktop program and no display was found (DISPLAY and WAYLAND_DISPLAY are empty).
Run it on a desktop session, or under a virtual display:
    apt-get install -y xvfb && xvfb-run -a -s "-screen 0 1600x1000x24" ./build/app/Quantivo
MSG
    exit 1
fi
exec "$root/build/app/Quantivo"
