# What ./run, ./check and the CI share. Source it from the project's root.

# Installs whichever packages of packages.txt are missing. That needs root, or sudo.
install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed' ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Some packages are missing, and installing them needs root or sudo." >&2
            install_by_hand "${missing[@]}"
            return 1
        fi
        as_root=(sudo -p "Installing the missing packages needs root. [sudo] password for %u: ")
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

# install_by_hand PACKAGE...: says how.
install_by_hand() {
    if ((EUID == 0)); then
        echo "Run this, and then run this script again:" >&2
    else
        echo "As root (\"su -\" makes you root), run this, and then run this script again:" >&2
    fi
    echo "  apt-get update && apt-get install --no-install-recommends $*" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Steps: `begin_steps`, then `step` for each, then `end_steps`, which sums them up and exits.
# A step prints one line, or, when it fails, that line and all that it printed. Each test that a
# step runs through ctest counts as one, and every other step as one.

begin_steps() {
    step_log=$(mktemp -d)
    trap 'rm -rf "$step_log"' EXIT
    steps_began=$SECONDS
    passed=0
    failed=0
    failed_steps=()
}

# step NAME COMMAND...: runs it with its output put aside. Fails when it fails.
step() {
    local name=$1 log=$step_log/$1 began=$SECONDS status=0 tests
    shift
    printf '%-9s ' "$name"
    # A shell of its own, since in this one a step's functions would run with errexit off.
    bash -c 'set -euo pipefail; source scripts/common.sh; "$@"' "$name" "$@" >"$log" 2>&1 ||
        status=$?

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
