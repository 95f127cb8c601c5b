#!/usr/bin/env bash
# ./check and ./run in a copy of the project whose tools are stand-ins that say what they were
# asked, and wait where a test holds them. Usage: steps.sh CASE
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
cd "$copy"
# Whatever still waits on a pipe, where a case failed half-way, reads or writes nothing, and ends.
# So does a stand-in that a case left serving.
end() {
    local pipe standin
    for pipe in *; do
        [[ ! -p $pipe ]] || : <>"$pipe"
    done
    standin=$(sed -n 2p data/tirvo-standin/.serving 2>/dev/null) || true
    [[ ! $standin ]] || flock --nonblock data/tirvo-standin/.serving true || kill "$standin" || true
    rm -rf "$copy"
}
trap end EXIT

mkdir scripts tools build
cp "$root/check" "$root/run" .
cp "$root/scripts/common.sh" scripts/
: >packages.txt
printf '#!/usr/bin/env bash\necho "Format: 0 of 0 files; lint: 0 of 0 sources."\n' >scripts/lint
# cmake says what it was asked, in the order asked, and stops where HOLD names a pair of pipes:
# it tells HOLD.in that it is there and goes on once HOLD.out is written.
# Started by bash itself, so that their processes are called by their names.
cat >tools/cmake <<'EOF'
#!/bin/bash
echo "${WHO:-} cmake $*" >>"$CALLS"
if [[ $1 == --build ]]; then
    [[ -z ${HOLD:-} ]] || { echo in >"$HOLD.in"; read -r <"$HOLD.out"; }
    echo "${WHO:-} built" >>"$CALLS"
    echo "ninja: no work to do."
fi
EOF
# ctest passes, and where LEAVE names a pipe, leaves a process behind that waits on it.
cat >tools/ctest <<'EOF'
#!/bin/bash
[[ -z ${LEAVE:-} ]] || { read -r <"$LEAVE" & }
echo "100% tests passed, 0 tests failed out of 1"
EOF
# The app says where its server is, and where APP names a pair of pipes, stays open until told.
cat >build/tirvo <<'EOF'
#!/bin/bash
echo "The app ran${TIRVO_SERVER:+ against $TIRVO_SERVER}."
[[ -z ${APP:-} ]] || { echo in >"$APP.in"; read -r <"$APP.out"; }
EOF
# The stand-in keeps its state folder as the real one does, and serves until it is stopped.
cat >build/tirvo-standin <<'EOF'
#!/bin/bash
state=$2 port=$4
mkdir -p "$state/codes"
exec {starting}<>"$state/.starting" {serving}<>"$state/.serving"
flock "$starting"
if ! flock --nonblock "$serving"; then
    { read -r url && read -r process; } <"$state/.serving"
    printf '%s\n%s\n\n' "$url" "The stand-in of process $process serves this state already."
    exit 3
fi
((port)) || port=40000
printf 'http://127.0.0.1:%s/\n%s\n' "$port" $$ >"$state/.serving"
exec {starting}>&-
echo "standin $$ serves" >>"$CALLS"
printf 'http://127.0.0.1:%s/\nSample logins.\n\n' "$port"
sleep infinity {serving}>&- &
trap 'kill $!; echo "standin $$ ended" >>"$CALLS"; exit' TERM INT HUP
wait
EOF
chmod +x scripts/lint tools/* build/tirvo build/tirvo-standin
mkdir tmp
# What a killed script leaves in the temporary folder goes with the copy.
export PATH=$copy/tools:$PATH CALLS=$copy/calls TIRVO_SERVER=http://127.0.0.1:1 TMPDIR=$copy/tmp
export QT_QPA_PLATFORM=offscreen
: >calls
mkfifo hold.in hold.out said
# Where ./run keeps the stand-in's state.
export XDG_DATA_HOME=$copy/data

fail() {
    echo "$*" >&2
    exit 1
}

# expect_lines FILE LINE...: the file holds these lines, in this order, and no others.
expect_lines() {
    local file=$1
    shift
    diff <( (($# == 0)) || printf '%s\n' "$@") "$file" >&2 ||
        fail "$file differs, as above (- expected, + found)."
}

# expect_waiting LINE PROCESS TEXT...: the line says the texts, joined by spaces, where "process N"
# stands for any process but PROCESS.
expect_waiting() {
    local line=$1 kept=$2 expected
    shift 2
    expected="$*"
    line=$(sed -E "s/\(process $kept\)/(process kept)/g; s/\(process [0-9]+\)/(process N)/g
        s/\(process kept\)/(process $kept)/g" <<<"$line")
    [[ $line == "$expected" ]] || fail "It said \"$line\" first, not \"$expected\"."
}

# in_flock PROCESS: one of its children is a flock.
in_flock() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        [[ $(cat /proc/"$child"/comm 2>/dev/null) != flock ]] || return 0
    done
    return 1
}

# takes_turns SECOND: a ./check stops in its build; SECOND starts beside it, waits on a line of
# its own, and builds only after the first has ended.
takes_turns() {
    local first second
    WHO=first HOLD=$copy/hold ./check >first.out 2>&1 &
    first=$!
    read -r <hold.in
    WHO=second "./$1" >said 2>&1 &
    second=$!
    exec {said}<said
    local line=
    read -r -u "$said" line || true
    [[ $line == "Waiting for ./check (process $first), which is using build/." ]] ||
        fail "The second said \"$line\" first."
    # It stands in its wait, a flock of its own, rather than going on.
    until in_flock "$second" || grep -q '^second ' calls; do :; done
    ! grep -q '^second ' calls || fail "The second built while the first did."
    echo out >hold.out
    wait "$first" || fail "The first failed: $(cat first.out)"
    cat <&"$said" >second.out
    wait "$second" || fail "The second failed: $(cat second.out)"
    # Every call of the first before any of the second.
    sed -E 's/ .*//' calls | uniq >turns
    expect_lines turns first second
}

case $1 in
two-checks)
    takes_turns check
    ;;

run-beside-check)
    takes_turns run
    # Its build is a step: one line, and what the tools printed only when they fail.
    sed -i -E 's/, in [0-9]+ s$/, in 0 s/' second.out
    expect_lines second.out "packages  ok, in 0 s" "build     ok, in 0 s" \
        "The app ran against http://127.0.0.1:1."
    ;;

leftover)
    # A process that a step leaves running keeps the build until it ends, and the next script says
    # what it waits for.
    mkfifo leftover
    LEAVE=$copy/leftover ./check >first.out 2>&1 || fail "./check failed: $(cat first.out)"
    first=$(sed -nE 's/^.*\(process ([0-9]+)\)$/\1/p' build/.lock)
    ./run >said 2>&1 &
    second=$!
    exec {said}<said
    read -r -u "$said" line || true
    expect_waiting "$line" "$first" \
        "Waiting for what the tests step of ./check (process $first) left running, which is using" \
        "build/: ctest (process N)."
    until in_flock "$second"; do :; done
    echo out >leftover
    cat <&"$said" >second.out
    wait "$second" || fail "./run failed: $(cat second.out)"
    sed -i -E 's/, in [0-9]+ s$/, in 0 s/' second.out
    expect_lines second.out "packages  ok, in 0 s" "build     ok, in 0 s" \
        "The app ran against http://127.0.0.1:1."
    ;;

killed)
    # A ./check killed while it builds leaves the build running: the next one waits for it, rather
    # than testing what is not built yet.
    WHO=first HOLD=$copy/hold ./check >first.out 2>&1 &
    first=$!
    read -r <hold.in
    kill -KILL "$first"
    wait "$first" 2>/dev/null || true
    WHO=second ./check >said 2>&1 &
    second=$!
    exec {said}<said
    read -r -u "$said" line || true
    expect_waiting "$line" "$first" \
        "Waiting for what the build step of ./check (process $first) left running, which is using" \
        "build/: bash (process N), cmake (process N)."
    until in_flock "$second" || grep -q '^second ' calls; do :; done
    grep -q '^second ' calls && fail "The second began while the first's build still ran."
    echo out >hold.out
    cat <&"$said" >second.out
    wait "$second" || fail "The second failed: $(cat second.out)"
    sed -E 's/ .*//' calls | uniq >turns
    expect_lines turns first second
    ;;

two-runs)
    # The second ./run shares the stand-in that the first one started, which stays until the last
    # one ends.
    unset TIRVO_SERVER
    mkfifo app1.in app1.out app2.in app2.out
    APP=$copy/app1 ./run >first.out 2>&1 &
    first=$!
    read -r <app1.in
    APP=$copy/app2 ./run >second.out 2>&1 &
    second=$!
    read -r <app2.in
    standin=$(sed -n 2p data/tirvo-standin/.serving)
    echo out >app1.out
    wait "$first" || fail "The first failed: $(cat first.out)"
    grep '^standin ' calls >standins || true
    expect_lines standins "standin $standin serves"
    echo out >app2.out
    wait "$second" || fail "The second failed: $(cat second.out)"
    grep '^standin ' calls >standins
    expect_lines standins "standin $standin serves" "standin $standin ended"
    sed -i -E 's/, in [0-9]+ s$/, in 0 s/' first.out second.out
    served="The stand-in server is at http://127.0.0.1:18470/ and keeps its state in"
    served+=" $copy/data/tirvo-standin."
    expect_lines first.out "packages  ok, in 0 s" "build     ok, in 0 s" "$served" \
        "Sample logins." \
        "The app ran against http://127.0.0.1:18470/." \
        "The stand-in server stays, for the other ./run that uses it."
    expect_lines second.out "packages  ok, in 0 s" "build     ok, in 0 s" "$served" \
        "The stand-in of process $standin serves this state already." \
        "The app ran against http://127.0.0.1:18470/."
    # The next one starts its own.
    ./run >third.out 2>&1 || fail "The third failed: $(cat third.out)"
    [[ $(grep -c ' serves$' calls) == 2 && $(grep -c ' ended$' calls) == 2 ]] ||
        fail "The third did not start and end a stand-in of its own: $(cat calls)"
    ;;

progress)
    # The line is drawn from the end of a long log, also where the caller ignores SIGPIPE.
    seq 20000 | sed -E 's|.*|[&/20000] Building CXX object src/x.cpp.o|' >log
    echo "  7/90 Test   #7: core.Some.Test ....   Passed    0.01 sec" >>log
    (
        trap '' PIPE
        bash -c 'source scripts/common.sh; progress_in log' >progress 2>complaints
    )
    expect_lines complaints
    printf '\n' >>progress
    expect_lines progress "[7/90] "
    ;;

*)
    fail "Usage: $0 two-checks|run-beside-check|leftover|killed|two-runs|progress"
    ;;
esac
