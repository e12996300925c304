#!/usr/bin/env bash
# Builds the configuration reader's libFuzzer target (preset fuzz, clang) and runs it for a
# bounded time (seconds, default 60) from a seed corpus of files the program's own save writes.
# A crash, a sanitizer report or a broken property (a value out of its range, a save-then-load
# that differs, a message that is not plain text) fails the run and leaves the input in
# build/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
build=build/fuzz
rm -rf "$build/seeds"
"$build/fuzz/config_fuzz_seeds" "$build/seeds"
# The corpus grows across runs in the build folder; the seeds are read each time.
mkdir -p "$build/corpus"
"$build/fuzz/config_fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
  -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus" "$build/seeds"
