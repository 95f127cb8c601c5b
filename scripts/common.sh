# What ./run, ./check and the CI share. Source it from the project's root.

# Installs whichever packages of packages.txt are missing. That needs root, or sudo.
install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing, and installing them needs root or sudo." >&2
            install_by_hand "${missing[@]}"
            return 1
        fi
        as_root=(sudo -p "$sudo_prompt")
    fi
    echo "Installing: ${missing[*]}"
    if ! "${as_root[@]}" apt-get update -qq ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
        echo "apt-get could not install the missing packages." >&2
        install_by_hand "${missing[@]}"
        return 1
    fi
}

sudo_prompt="Installing the missing packages needs root. [sudo] password for %u: "

missing_packages() {
    local package
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed' ]] ||
            echo "$package"
    done
}

# Asks for the password that installing will need now, on a line of its own, rather than in the
# middle of a step's progress.
ask_for_sudo() {
    ((EUID != 0)) && command -v sudo >/dev/null || return 0
    [[ $(missing_packages) ]] || return 0
    sudo -n true 2>/dev/null || sudo -v -p "$sudo_prompt" || true
}

# install_by_hand PACKAGE...: says how.
install_by_hand() {
    if ((EUID == 0)); then
        echo "Run this, and then run this script again:" >&2
    else
        echo "As root (\"su -\" makes you root), run this, and then run this script again:" >&2
    fi
    echo "  apt-get update && apt-get install --no-install-recommends $*" >&2
}

# hold_tree FOLDER NAME: keeps the build folder to this script, called NAME, until let_go_of_tree
# or its end. Two builds at once in one folder break each other, as do a build and tests or lint
# that read it; so while another script holds it, this one says so on a line and waits. The
# processes that a step starts hold it too: whatever a killed script left running, a build or a
# test, keeps the next one waiting until it ends.
hold_tree() {
    mkdir -p "$1"
    tree_folder=$1
    tree_holder="$2 (process $$)"
    exec {tree_lock}<>"$1/.lock"
    if ! flock --nonblock "$tree_lock"; then
        # In a shell that has let go of the lock, as a redirection would only set it aside.
        (
            exec {tree_lock}>&-
            tree_user
        )
        flock "$tree_lock"
    fi
    echo "$tree_holder" >"$1/.lock"
}

# tree_user: says who holds the build folder, from what its holder wrote in the lock: the script,
# or, where the script itself is gone, what the step it was in left running.
tree_user() {
    local holder step process users=()
    { IFS= read -r holder && IFS= read -r step; } <"$tree_folder/.lock" 2>/dev/null || true
    process=$(sed -nE 's/.*\(process ([0-9]+)\)$/\1/p' <<<"$holder")
    mapfile -t users < <(holders_of "$tree_folder/.lock")
    if [[ ! $holder ]]; then
        holder="another ./check or ./run"
    elif [[ $process && " ${users[*]} " != *" (process $process) "* &&
        (${#users[@]} -gt 0 || ! -e /proc/$process) ]]; then
        local line="Waiting for what ${step:+the $step step of }$holder left running, which is"
        line+=" using $tree_folder/"
        ((${#users[@]} <= 4)) || users=("${users[@]:0:3}" "$((${#users[@]} - 3)) more")
        if ((${#users[@]})); then
            line+=": ${users[0]}"
            local user
            for user in "${users[@]:1}"; do
                line+=", $user"
            done
        fi
        echo "$line."
        return
    fi
    echo "Waiting for $holder, which is using $tree_folder/."
}

# holders_of FILE: "name (process N)" for each process but this script that has the file open, in
# the order they began. Only the processes whose open files this user may see count.
holders_of() {
    local fd process
    for fd in /proc/[0-9]*/fd/*; do
        [[ $fd -ef $1 ]] || continue
        process=${fd#/proc/}
        echo "${process%%/*}"
    done | sort -n -u | while read -r process; do
        ((process == $$)) || echo "$(cat "/proc/$process/comm" 2>/dev/null) (process $process)"
    done
}

# Each step writes its name under the holder's, for a later script to say what it waits for.
note_step() {
    [[ ${tree_lock:-} ]] || return 0
    printf '%s\n%s\n' "$tree_holder" "$1" >"$tree_folder/.lock"
}

let_go_of_tree() {
    exec {tree_lock}>&-
    unset tree_lock
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Steps: `begin_steps`, then `step` for each, then `end_steps`, which sums them up and exits.
# A step prints one line, or, when it fails, that line and all that it printed. On a terminal the
# line shows, while the step runs, how long it has run and how far ninja or ctest has got; where
# the output is kept, as in CI, nothing is added to it. Each test that a step runs through ctest
# counts as one, and every other step as one.

begin_steps() {
    step_log=$(mktemp -d)
    trap leave_steps EXIT
    steps_began=$SECONDS
    passed=0
    failed=0
    failed_steps=()
    live=0
    if [[ -t 1 && ${TERM:-dumb} != dumb ]]; then
        live=1
    fi
}

# What the steps leave, at the script's exit. A script with an exit trap of its own runs this in it.
leave_steps() {
    # After an interrupt, the shell's prompt goes below the step's line.
    [[ ${progress:-} ]] && stop_progress && echo
    rm -rf "$step_log"
}

# step NAME COMMAND...: runs it with its output put aside. Fails when it fails.
step() {
    local name=$1 log=$step_log/$1 began=$SECONDS status=0 tests
    shift
    note_step "$name"
    printf '%-9s ' "$name"
    if ((live)); then
        : >"$log"
        show_progress "$name" "$log"
        # Without the progress line's pipe, which something left running would keep open.
        run_step "$name" "$@" >"$log" 2>&1 {progress}>&- || status=$?
        stop_progress
        printf '\r%-9s \e[K' "$name"
    else
        run_step "$name" "$@" >"$log" 2>&1 || status=$?
    fi

    tests=$(sed -nE 's/^[0-9]+% tests passed, ([0-9]+) tests? failed out of ([0-9]+)$/\1 \2/p' "$log")
    if [[ $tests ]]; then
        local tests_failed tests_ran
        read -r tests_failed tests_ran <<<"$tests"
        ((passed += tests_ran - tests_failed, failed += tests_failed)) || true
    elif ((status == 0)); then
        ((++passed))
    else
        ((++failed))
    fi

    if ((status == 0)); then
        echo "ok${tests:+, $(ctest_verdict "$log")}, in $(duration $((SECONDS - began)))"
        return 0
    fi
    echo "FAILED${tests:+, $(ctest_verdict "$log")}, in $(duration $((SECONDS - began)))"
    failed_steps+=("$name")
    # All but the progress of ninja and the tests that passed.
    grep -vE '^\[[0-9]+/[0-9]+\] |^ +Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed ' \
        "$log" || true
    return "$status"
}

# A shell of its own, since in this one a step's functions would run with errexit off. It and all
# that it starts keep the build folder's lock open, as the script does.
run_step() {
    bash -c '
        set -euo pipefail
        source scripts/common.sh
        "$@"' "$@"
}

# show_progress NAME LOG: rewrites the step's line five times a second, until stop_progress.
show_progress() {
    exec {progress}> >(
        [[ -z ${tree_lock:-} ]] || exec {tree_lock}>&-
        draw_progress "$@"
    )
    progress_drawer=$!
}

draw_progress() {
    set +e
    local began=$SECONDS
    # Until the other end of standard input closes, at stop_progress or when this script ends.
    while printf '\r%-9s %s%s\e[K' "$1" "$(progress_in "$2")" "$(duration $((SECONDS - began)))"; do
        read -r -t 0.2
        (($? > 128)) || return 0
    done
}

stop_progress() {
    [[ ${progress:-} ]] || return 0
    exec {progress}>&-
    wait "$progress_drawer" || true
    progress=
}

# progress_in LOG: the last count of tests run or of ninja's steps, as "[n/N] ", if any. It reads
# the whole log, through no pipe: a reader that stops early would leave the writer a broken pipe to
# complain of wherever the caller ignores SIGPIPE.
progress_in() {
    awk '
        /^ *[0-9]+\/[0-9]+ Test +#/ { last = "[" $1 "] " }
        /^\[[0-9]+\/[0-9]+\] / { last = $1 " " }
        END { printf "%s", last }' "$1"
}

# count_in FILE: adds the counts of another run's closing line.
count_in() {
    local counts more_passed more_failed
    counts=$(tail -n 1 "$1" | sed -nE 's/^Summary: ([0-9]+) passed, ([0-9]+) failed$/\1 \2/p')
    [[ $counts ]] || return 1
    read -r more_passed more_failed <<<"$counts"
    ((passed += more_passed, failed += more_failed)) || true
}

# Prints the closing lines, and exits: successfully when nothing has failed.
end_steps() {
    local line="Each test counts once, and so does each other step; in $(duration $((SECONDS - steps_began)))"
    ((${#failed_steps[@]} == 0)) || line+="; failed: ${failed_steps[*]}"
    echo "$line."
    # Alone on its line, as test runners end.
    echo "Summary: $passed passed, $failed failed"
    if ((failed == 0 && ${#failed_steps[@]} == 0)); then
        exit 0
    fi
    exit 1
}

ctest_verdict() {
    grep -E '^[0-9]+% tests passed' "$1" | tail -n 1
}

duration() {
    if (($1 < 60)); then
        echo "$1 s"
    else
        echo "$(($1 / 60)) min $(($1 % 60)) s"
    fi
}
