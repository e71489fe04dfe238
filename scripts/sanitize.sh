#!/usr/bin/env bash
# Builds the Qt-free core (common, engine, analysis, subjects, presentation,
# shell and the reference tools) with Clang and its address, undefined-
# behaviour and float-cast-overflow sanitizers, and runs its tests: a read
# past a buffer, an integer overflow or a value converted out of its range
# fails the test that meets it. Part of .ci/run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh" sanitize
cmake -S "$root" -B "$root/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DQXMORVA_SANITIZE=ON -DQXMORVA_BUILD_UI=OFF -DQXMORVA_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/sanitize" -j"$(nproc)"
cd "$root"
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/sanitize" --output-on-failure -j"$(nproc)"
