#!/bin/sh
# Kills a process 1,000 times (or as many as given) at random moments while it changes a
# base, and reports the kills, broken invariants, integrity failures and stale values.
# Usage: scripts/crash-test.sh [kills]   (needs a build in build/)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
nice ninja -C "$root/build" Crash_test >/dev/null
CRASH_KILLS=$kills exec "$root/build/tests/Crash_test"
