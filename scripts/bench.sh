#!/usr/bin/env bash
# Builds everything (scripts/setup.sh), then runs the benchmark program; it prints one line per
# benchmark. Arguments go to the program, e.g. --benchmark_filter=reader or
# --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build/bin/omtmu_bench "$@"
