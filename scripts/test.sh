#!/usr/bin/env bash
# Installs the dependencies, checks that every source file is formatted as .clang-format says,
# builds everything with warnings as errors and runs the whole test suite: the full build
# under ctest, then the pure layers' tests and the GUI tests again with AddressSanitizer and
# UBSan, then a short run of every fuzz target (clang, libFuzzer) so they keep building and
# working.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=${JOBS:-2}

# Formatting: a difference from .clang-format fails the test command.
find engine model files measure plans plot ui app cli tests bench fuzz docs \( -name '*.cpp' -o -name '*.h' \) \
    -print0 | xargs -0 clang-format --dry-run --Werror

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The pure layers' tests and the GUI tests (which drive the real windows) under the
# sanitizers.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DENABLE_SANITIZERS=ON \
      -DVELMORA_BUILD_BENCH=OFF -DVELMORA_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ctest --output-on-failure -j"$jobs" -L "pure|gui")

bash scripts/fuzz.sh 5
