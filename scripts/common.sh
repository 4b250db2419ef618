# shellcheck shell=bash
# Set-up shared by the scripts. Standard input and output belong to the program that runs
# afterwards, so nothing here reads the one or writes to the other.

# A tool counts however it got here; only libraries have to be known to dpkg.
is_installed() {
    command -v "$1" >/dev/null ||
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# install_missing PACKAGE...
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt-get here. Please install: ${missing[*]}"
        exit 1
    fi
    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --no-install-recommends "${missing[@]}"
} </dev/null >&2

# build DIR [CMAKE_OPTION...]: silent unless it fails.
build() {
    local log
    if ! log=$(cmake -S . -B "$@" 2>&1 && cmake --build "$1" --parallel "$(nproc)" 2>&1); then
        echo "$log"
        exit 1
    fi
} </dev/null >&2
