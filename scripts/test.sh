#!/usr/bin/env bash
# Installs what is needed, then builds Quorvant twice and runs every test through CTest in
# each: the normal build (build/) and the sanitizer build (build-asan/: ASan, LSan, UBSan).
# Prints CTest's summary of both and exits non-zero when either has a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs=$(nproc)
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

declare -A summary
failed=0

# build_and_test NAME DIR [CMAKE_ARGS...]: configures, builds and tests one build; a failure
# is counted, not fatal, so the other build still runs.
build_and_test() {
  local name=$1 dir=$2
  shift 2
  local log="$dir/test-run.log"
  echo "=== $name build in $dir"
  if ! cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANT_WERROR="$werror" "$@" ||
     ! cmake --build "$dir" -j "$jobs"; then
    summary[$name]="the build failed"
    failed=1
    return
  fi
  if ctest --test-dir "$dir" --output-on-failure -j "$jobs" 2>&1 | tee "$log"; then :; else failed=1; fi
  summary[$name]=$(grep -E 'tests passed|No tests were found' "$log" | tail -n 1 || echo "no summary from CTest")
}

build_and_test normal build
build_and_test sanitizer build-asan -DQUORVANT_SANITIZE=ON -DQUORVANT_WITH_BENCH=OFF

echo
echo "=== Summary"
for name in normal sanitizer; do
  printf '%-10s %s\n' "$name:" "${summary[$name]}"
done
exit $failed
