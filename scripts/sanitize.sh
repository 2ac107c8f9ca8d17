#!/usr/bin/env bash
# Builds the program's library and its unit tests with AddressSanitizer and
# UndefinedBehaviorSanitizer (at -O1, in build-asan) and runs the unit tests there.
#   scripts/sanitize.sh
#
# Leaks are reported (detect_leaks=1); scripts/lsan-suppressions.txt names only third-party
# libraries (fontconfig, the X and sound client libraries, Qt's plugins), never the program.
# The unit tests labelled `unsanitized` are left out here and run in the ordinary build (./test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"

source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja "${compiler_cache[@]}" -DABACOLO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" >/dev/null

# Every unit test is a target of the same name.
mapfile -t targets < <(cd "$build" && ctest -N -L unit -LE unsanitized \
                       | sed -n 's/^ *Test *#[0-9]*: *//p')
((${#targets[@]})) || { echo "no unit tests found in $build" >&2; exit 1; }
cmake --build "$build" --target "${targets[@]}" -j "$(nproc)"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=0:check_initialization_order=1:strict_init_order=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
log="$build/Testing/sanitize.log"
QT_QPA_PLATFORM=offscreen ctest -L unit -LE unsanitized --output-on-failure -j "$(nproc)" \
    --output-log "$log" && exit 0

# The leak checker's own tracer now and then crashes at a test's exit after every case has
# passed ("LeakSanitizer has encountered a fatal error"): a fault of the sanitizer runtime, not
# a leak, which would be reported as one. When that crash explains every failure, those tests
# run once more; any other failure stands.
failed=$(wc -l < Testing/Temporary/LastTestsFailed.log)
crashed=$(grep -c 'LeakSanitizer has encountered a fatal error' "$log" || true)
if ((crashed == 0 || crashed != failed)); then
    exit 1
fi
echo "the leak checker crashed in $crashed test(s); running them again" >&2
QT_QPA_PLATFORM=offscreen ctest --rerun-failed --output-on-failure
