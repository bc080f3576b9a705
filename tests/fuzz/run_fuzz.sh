#!/usr/bin/env bash
# Builds a fuzz target of tests/fuzz/ as a libFuzzer program with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, through CMake with FUZZ=ON, into build-fuzz/) and runs it for
# the given number of seconds (default 60) on its corpus.
#
#   tests/fuzz/run_fuzz.sh NAME [SECONDS] [extra libFuzzer flags...]
#   tests/fuzz/run_fuzz.sh markdown 3600 -jobs=2 -workers=2
#
# NAME is the target of tests/fuzz/NAME_fuzz.cpp. The seeds are tests/fuzz/corpus/NAME/ and
# tests/fuzz/regressions/NAME/ (if present), which stay as they are; new inputs go to
# build-fuzz/corpus/NAME/; tests/fuzz/NAME.dict is used as dictionary if present. A crash, a
# sanitizer report or an input slower than 2 s stops the run with a non-zero status and leaves
# the input in build-fuzz/. Once the fault is fixed, copy that input into
# tests/fuzz/regressions/NAME/: the test NAME_fuzz_replay of `make test` replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ $# -lt 1 ] || [ ! -f "tests/fuzz/$1_fuzz.cpp" ]; then
  echo "usage: $0 NAME [SECONDS] [libFuzzer flags...]; NAME one of:" \
    $(cd tests/fuzz && ls *_fuzz.cpp | sed 's/_fuzz\.cpp$//') >&2
  exit 2
fi
name="$1"
seconds="${2:-60}"
shift $(( $# < 2 ? $# : 2 ))

out=build-fuzz
cmake -S . -B "$out" -G Ninja -DCMAKE_C_COMPILER="${CC:-clang}" -DCMAKE_CXX_COMPILER="${CXX:-clang++}" -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -g" -DSANITIZE=address -DFUZZ=ON > /dev/null
ninja -C "$out" -j "${JOBS:-2}" "${name}_fuzz"

mkdir -p "$out/corpus/$name"
seeds=("tests/fuzz/corpus/$name")
if [ -d "tests/fuzz/regressions/$name" ]; then seeds+=("tests/fuzz/regressions/$name"); fi
dict=()
if [ -f "tests/fuzz/$name.dict" ]; then dict=("-dict=tests/fuzz/$name.dict"); fi

exec "$out/${name}_fuzz" "$out/corpus/$name" "${seeds[@]}" "${dict[@]}" \
  -max_len=4096 -timeout=2 -rss_limit_mb=2048 -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$out/" "$@"
