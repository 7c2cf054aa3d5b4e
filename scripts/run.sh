#!/usr/bin/env bash
# Installs what the program needs, builds it, makes the demo work folder demo/ on first use
# and starts the program there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" packages-run.txt
"$root/scripts/build.sh"
if [[ ! -f "$root/demo/base/data.bcs" ]]; then
  "$root/build/tools/stolovaya-demo" "$root/demo"
fi
exec "$root/build/src/stolovaya" --workdir "$root/demo"
