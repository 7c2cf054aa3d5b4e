#!/bin/sh
# Fuzzes the number text, the name rule and identifier quoting with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer for a set time.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -eu
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
out=${FUZZ_DIR:-$root/build-fuzz}
mkdir -p "$out/corpus"
qt_flags=$(pkg-config --cflags --libs Qt6Core)
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root/src" "$root/tools/fuzz/TextFuzz.cpp" "$root/src/numbers/NumberText.cpp" \
    "$root/src/menu/NameRule.cpp" "$root/src/store/Naming.cpp" $qt_flags -o "$out/text-fuzz"
# Seeds: a few number texts and names.
for seed in "12,5" "-0,000001" "1e20" "Завтрак" "Горячее блюдо" "a]b" "№"; do
    printf '%s' "$seed" > "$out/corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
done
"$out/text-fuzz" -max_total_time="$seconds" -print_final_stats=1 "$out/corpus"
