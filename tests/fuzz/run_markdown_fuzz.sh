#!/usr/bin/env bash
# Builds the markdown fuzz target with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# (clang) and runs it for the given number of seconds (default 60) on the starting corpus.
#
#   tests/fuzz/run_markdown_fuzz.sh [SECONDS] [extra libFuzzer flags...]
#
# New inputs go to build-fuzz/corpus/markdown (the seeds in tests/fuzz/corpus/markdown stay as
# they are); a crash, a sanitizer report or an input slower than 2 s stops the run with a
# non-zero status and leaves the input in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
shift || true

out=build-fuzz
mkdir -p "$out/obj" "$out/corpus/markdown"
CXX="${CXX:-clang++}"
flags=(-std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer)
objects=()
for source in markdown/*.cpp tests/fuzz/markdown_fuzz.cpp; do
  case "$source" in *_test.cpp) continue ;; esac
  object="$out/obj/$(basename "$source" .cpp).o"
  if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || \
     [ -n "$(find markdown -name '*.h' -newer "$object" -print -quit)" ]; then
    "$CXX" "${flags[@]}" -c "$source" -o "$object" &
  fi
  objects+=("$object")
done
wait
"$CXX" "${flags[@]}" "${objects[@]}" -o "$out/markdown_fuzz" \
  $(pkg-config --libs libpcre2-8 icu-i18n icu-uc)

exec "$out/markdown_fuzz" "$out/corpus/markdown" tests/fuzz/corpus/markdown \
  -dict=tests/fuzz/markdown.dict -max_len=4096 -timeout=2 -rss_limit_mb=2048 \
  -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/" "$@"
