#!/usr/bin/env bash
# run_fuzz.sh FUZZER CORPUS_SCRIPT SECONDS: a bounded fuzzing run from a
# seed corpus written by the script; fails on any crash, leak, hang or
# sanitizer report.
set -euo pipefail
fuzzer=$(realpath "$1") script=$(realpath "$2") seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/seeds" "$work/found"
python3 "$script" "$work/seeds" --regular-only
rm -f "$work/seeds/manifest.tsv"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$work/found" "$work/seeds"
