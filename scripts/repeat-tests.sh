#!/usr/bin/env bash
# repeat-tests.sh BUILD_DIR [REPEATS]: runs every GoogleTest suite CTest knows in BUILD_DIR
# REPEATS times (default 20) with --gtest_repeat, to find tests that pass only by a timer's luck.
# Each suite runs as CTest runs it (its program with --gtest_filter=Suite.*, its working folder
# and environment), in a process pinned to one core; several run at once, spread over the cores.
# Environment: REPEAT_JOBS (processes at once, default nproc), REPEAT_CORES (cores to use, as
# taskset takes them, default 0-(nproc-1)), REPEAT_FILTER (regex on suite names, default all),
# REPEAT_LOG (log folder, default BUILD_DIR/repeat-logs), REPEAT_STALL (seconds without output
# after which a process counts as hung and is ended, default 300).
# Per suite the log folder holds NAME.out (the output), NAME.result (status, runs, failed runs)
# and NAME.cases (each failing case, its count and its first failure message).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: repeat-tests.sh BUILD_DIR [REPEATS]}" && pwd)
repeats=${2:-20}
jobs=${REPEAT_JOBS:-$(nproc)}
filter=${REPEAT_FILTER:-.}
log=${REPEAT_LOG:-$build/repeat-logs}
stall=${REPEAT_STALL:-300}
mkdir -p "$log"

# The sanitizers' settings scripts/test.sh gives the tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

cores=()
for range in $(tr ',' ' ' <<<"${REPEAT_CORES:-0-$(($(nproc) - 1))}"); do
    cores+=($(seq "${range%-*}" "${range#*-}"))
done

# One line per test from CTest's JSON listing: name, cost, resource lock, timeout, working
# folder, environment and command, fields split by \x1e (tabs would merge empty fields), lists
# joined by \x1f. Property names are upper case; a test's name is any other "name".
list_tests() {
    ctest --test-dir "$build" -N --show-only=json-v1 | awk '
        function flush() { if (name != "") printf "%s\x1e%s\x1e%s\x1e%s\x1e%s\x1e%s\x1e%s\n", name, p["COST"] + 0,
                               p["RESOURCE_LOCK"], p["TIMEOUT"] + 0, p["WORKING_DIRECTORY"], p["ENVIRONMENT"], cmd
                           name = ""; delete p }
        function str(line) { sub(/^[^"]*"/, "", line); sub(/",?[ \t]*$/, "", line); return line }
        /"command" : *$/ { flush(); mode = "cmd"; cmd = ""; next }
        mode == "cmd" && /^ *"/ { cmd = cmd (cmd == "" ? "" : "\x1f") str($0); next }
        mode == "arr" && /^ *"/ { p[prop] = p[prop] (p[prop] == "" ? "" : "\x1f") str($0); next }
        mode != "" && /^ *\]/ { mode = ""; next }
        /"name" : "/ { v = str(substr($0, index($0, ":") + 1))
                       if (v ~ /^[A-Z_]+$/) prop = v; else name = v; next }
        /"value" : *$/ { mode = "arr"; p[prop] = ""; next }
        /"value" : / { v = substr($0, index($0, ":") + 2); p[prop] = (v ~ /^"/) ? str(v) : v; next }
        END { flush() }'
}

# A suite's log files are named after it, "/" (parameterised suites) made "_".
file_of() { echo "$log/${1//\//_}"; }

# Reads NAME.out and writes NAME.cases and NAME.result. A run is one iteration of the suite;
# a process that dies (a sanitizer report, the time-out) ends its last run in the case it was in.
summarize() {
    local name=$1 rc=$2 seconds=$3 file
    file=$(file_of "$name")
    awk -v rc="$rc" -v name="$name" -v seconds="$seconds" -v cases="$file.cases" -v stall="$stall" '
        /^\[==========\] Running [0-9]+ tests? from/ { runs++; failedHere = 0; next }
        /^\[ RUN      \] / { current = $4; open = 1; grab = 0; next }
        /^\[       OK \] / { open = 0; grab = 0; ok++; next }
        # A parameterised case adds ", where GetParam() = ..." to its name.
        /^\[  FAILED  \] [^ ]+(, where .*)? \([0-9]+ ms\)$/ {
            sub(/,$/, "", $4); open = 0; grab = 0; count[$4]++; failed++
            if (!failedHere) { failedRuns++; failedHere = 1 }
            next }
        open && /: Failure$|ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer/ {
            if (!(current in msg)) { msg[current] = $0; grab = 4 }
            next }
        grab > 0 && (/^$/ || /^\[/) { grab = 0 }
        grab > 0 { msg[current] = msg[current] " | " $0; grab--; next }
        END {
            if (rc != 0 && open) {
                count[current]++; failed++
                if (!(current in msg)) msg[current] = ""
                msg[current] = (rc == 124 ? "timed out: " : rc == "stalled" ? "hung (no output for " stall " s): " \
                                : "process ended (status " rc "): ") msg[current]
                if (!failedHere) failedRuns++
            }
            if (rc != 0 && failedRuns == 0) { failedRuns = 1; count["(outside a case)"]++; msg["(outside a case)"] = "status " rc }
            printf "" > cases
            for (c in count) printf "%s\t%d\t%s\n", c, count[c], msg[c] >> cases
            printf "%s\t%s\t%d\t%d\t%d\t%s\t%s\n", name, (rc == 0 ? "pass" : "FAIL"), runs, failedRuns,
                   ok + failed, rc, seconds
        }' "$file.out" >"$file.result"
}

# Runs one suite pinned to core $2, its time-out the suite's own scaled by the repeats. GoogleTest
# flushes its output at every case, so output that stops for $stall seconds is a hung case: the
# process is ended then rather than at the time-out, hours later.
run_suite() {
    local name=$1 core=$2 perRun=${3%.*} workdir=$4 envs=$5 command=$6 start=$SECONDS rc=0 out pid
    local -a env_list cmd_list
    IFS=$'\x1f' read -ra env_list <<<"$envs"
    IFS=$'\x1f' read -ra cmd_list <<<"$command"
    out=$(file_of "$name").out
    ( cd "${workdir:-$build}" && exec env "${env_list[@]}" taskset -c "$core" \
        timeout "$((${perRun:-600} * repeats))" "${cmd_list[@]}" --gtest_repeat="$repeats" ) >"$out" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        sleep 1
        if (($(date +%s) - $(stat -c %Y "$out") > stall)); then
            kill "$pid" # timeout passes it on to the test program
            wait "$pid"
            rc=stalled
        fi
    done
    [[ $rc == stalled ]] || wait "$pid" || rc=$?
    summarize "$name" "$rc" "$((SECONDS - start))"
}

# GoogleTest suites only, the longest first: by CTest's timings of an earlier run where there are
# some, else by case count as CTest does; suites that share a resource lock run one after
# another in one stream.
mapfile -t tests < <(list_tests | awk -F'\x1e' -v OFS='\x1e' -v f="$filter" \
    -v timings="$build/Testing/Temporary/CTestCostData.txt" '
    BEGIN { while ((getline line < timings) > 0 && line != "---") { split(line, w, " "); took[w[1]] = w[3] } }
    $7 ~ /--gtest_filter=/ && $1 ~ f { if ($1 in took) $2 = took[$1] * 1000; print }' |
    sort -t$'\x1e' -k2,2gr)
((${#tests[@]})) || { echo "no GoogleTest suites in $build" >&2; exit 1; }
declare -A lockQueue=()
queue=()
for t in "${tests[@]}"; do
    IFS=$'\x1e' read -r name _ lock _ <<<"$t"
    if [[ -n $lock ]]; then lockQueue[$lock]+="$name"$'\n'; [[ ${lockQueue[$lock]} == "$name"$'\n' ]] && queue+=("lock:$lock")
    else queue+=("$t"); fi
done
declare -A byName=()
for t in "${tests[@]}"; do byName[${t%%$'\x1e'*}]=$t; done

run_entry() {  # one suite, or every suite of one resource lock in turn
    local entry=$1 core=$2 name
    if [[ $entry == lock:* ]]; then
        while read -r name; do [[ -n $name ]] && run_entry "${byName[$name]}" "$core"; done <<<"${lockQueue[${entry#lock:}]}"
        return
    fi
    IFS=$'\x1e' read -r name _ _ timeout workdir envs command <<<"$entry"
    run_suite "$name" "$core" "$timeout" "$workdir" "$envs" "$command"
}

echo "${#tests[@]} suites from $build, $repeats repeats, $jobs at once on cores ${cores[*]}; logs in $log"
declare -A slotOf=()
slot=0
for entry in "${queue[@]}"; do
    if ((${#slotOf[@]} >= jobs)); then
        wait -n -p finished
        slot=${slotOf[$finished]}; unset "slotOf[$finished]"
    else
        slot=${#slotOf[@]}
    fi
    run_entry "$entry" "${cores[slot % ${#cores[@]}]}" &
    slotOf[$!]=$slot
done
wait

# The summary: each suite, its runs, failed runs and failing cases with how often each failed.
{
    printf '%-60s %6s %6s %6s  %s\n' suite runs failed cases "failing cases (count: first message)"
    failedSuites=0
    for t in "${tests[@]}"; do
        name=${t%%$'\x1e'*}
        IFS=$'\t' read -r _ status runs failedRuns cases _ _ <"$(file_of "$name").result"
        printf '%-60s %6s %6s %6s\n' "$name" "$runs" "$failedRuns" "$cases"
        [[ $status == pass ]] && continue
        ((failedSuites++))
        while IFS=$'\t' read -r c n m; do printf '    %s (%s): %s\n' "$c" "$n" "${m:0:400}"; done <"$(file_of "$name").cases"
    done
    echo "suites: ${#tests[@]}, repeats: $repeats, suites with a failure: $failedSuites"
} | tee "$log/summary.txt"
[[ $(tail -1 "$log/summary.txt") == *"failure: 0" ]]
