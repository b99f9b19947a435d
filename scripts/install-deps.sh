#!/usr/bin/env bash
# install-deps.sh [--tests]: installs the Debian packages that are missing.
# Without --tests, only what building and running the program needs; with it, also what the
# tests, benchmarks and fuzz targets need.
set -euo pipefail

# The program: compiler, build tools, Qt, the box transports and the design fonts.
packages=(cmake ninja-build g++ pkg-config ccache qt6-base-dev libgl-dev fonts-liberation2
          libhidapi-dev libcurl4-openssl-dev libssl-dev libssh-dev)
if [[ ${1:-} == --tests ]]; then
    # GoogleTest and Google Benchmark; Xvfb, XTest and a reparenting window manager (openbox)
    # for the tests that need a real X server;
    # ip and unshare for the LAN search in a network namespace; clang for the fuzz targets and
    # clang-format for the formatting check.
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb libxtst-dev openbox iproute2 util-linux clang clang-format)
fi

is_installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

install_missing() {
    local missing=() p
    for p in "$@"; do is_installed "$p" || missing+=("$p"); done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
}

install_missing "${packages[@]}"

if [[ ${1:-} == --tests ]]; then
    # The fuzz targets link clang's own sanitizer runtime, packaged per clang major version.
    clang_major=$(clang -dumpversion | cut -d. -f1)
    install_missing "libclang-rt-${clang_major}-dev"
fi
