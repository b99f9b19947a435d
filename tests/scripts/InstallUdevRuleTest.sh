#!/usr/bin/env bash
# install-udev-rule.sh --print: the rule it prints for a vendor ID given as an argument or read
# from the settings file in a temporary HOME, and the IDs it refuses. --print must change nothing:
# udevadm, sudo and tee are replaced by stubs that record any call.
set -u
script=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin" "$tmp/home"
for tool in udevadm sudo tee; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$tmp" >"$tmp/bin/$tool"
    chmod +x "$tmp/bin/$tool"
done
settings="$tmp/home/.config/QVN/RF Switch Controller.conf"
passed=0
failed=0

check() { # check NAME CONDITION-RESULT MESSAGE
    if [ "$2" = ok ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $1: $3"
    fi
}

# run SETTINGS-TEXT ARGS...: the script's output, with the settings file holding SETTINGS-TEXT
# ("-" for no settings file at all).
run() {
    local text=$1
    shift
    rm -rf "$tmp/home/.config"
    if [ "$text" != - ]; then
        mkdir -p "$(dirname "$settings")"
        printf '%b' "$text" >"$settings"
    fi
    env -u XDG_CONFIG_HOME -u SUDO_USER HOME="$tmp/home" PATH="$tmp/bin:$PATH" \
        bash "$script" --print "$@" 2>"$tmp/stderr"
}

rule_for() { printf 'KERNEL=="hidraw*", ATTRS{idVendor}=="%s", TAG+="uaccess"' "$1"; }

# Accepted: settings text ("-" for none) | argument (empty for none) | idVendor in the rule.
accepted=(
    "-|04d8|04d8"
    "-|4D8|04d8"
    "-|0x04D8|04d8"
    "-|1|0001"
    "-|FFFF|ffff"
    "[General]\nBoxVendorId=0x04d8\n||04d8"
    "[General]\nBoxVendorId=1240\n||04d8"       # the program reads plain digits as decimal
    "BoxVendorId = 0X4D8\r\n||04d8"             # before any section, spaces, CRLF
    "[General]\nBoxVendorId=\"0x1234\"\n||1234"
    "[General]\nBoxVendorId=02322\n||04d2"      # a leading 0 is octal to the program
    "[CommandGuards]\nBoxVendorId=1\n[General]\nBoxVendorId=0xabc\n||0abc"
    "[General]\nBoxVendorId=0x04d8\n|1234|1234" # the argument wins over the file
)
# Refused: settings text | argument (no "|" for none; "|" and nothing for an empty one).
refused=(
    "-|12345"
    "-|04g8"
    "-|0x"
    "-|0"
    "-|0000"
    "-|04d8\", MODE=\"0666"
    "-|04d8 "
    "-|"
    "[General]\nBoxVendorId=0x04d8\n|zz"
    "-"
    "[General]\nOther=1\n"
    "[CommandGuards]\nBoxVendorId=0x04d8\n"
    "[General]\nBoxVendorId=0x10000\n"
    "[General]\nBoxVendorId=04d8\n"                     # neither octal nor decimal nor 0x-hex
    "[General]\nBoxVendorId=banana\n"
    "[General]\nBoxVendorId=0\n"
)

for row in "${accepted[@]}"; do
    IFS='|' read -r text arg expected <<<"$row"
    args=()
    [ -n "$arg" ] && args=("$arg")
    out=$(run "$text" "${args[@]}")
    rc=$?
    rules=$(grep -v '^#' <<<"$out")
    [ $rc -eq 0 ] && [ "$rules" = "$(rule_for "$expected")" ] && r=ok || r=bad
    check "settings '$text', argument '$arg'" $r "exit $rc, printed '$rules', want $(rule_for "$expected") ($(cat "$tmp/stderr"))"
done

for row in "${refused[@]}"; do
    text=${row%%|*}
    args=()
    if [[ $row == *"|"* ]]; then
        args=("${row#*|}")
    fi
    out=$(run "$text" "${args[@]}")
    rc=$?
    [ $rc -eq 2 ] && [ -z "$out" ] && [ -s "$tmp/stderr" ] && r=ok || r=bad
    check "refuse settings '$text', argument '${args[*]-none}'" $r "exit $rc, printed '$out'"
done

if [ -e "$tmp/calls" ]; then
    check "--print changes nothing" bad "called: $(cat "$tmp/calls")"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
