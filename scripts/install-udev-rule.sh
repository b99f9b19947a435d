#!/usr/bin/env bash
# install-udev-rule.sh [--print] [VENDOR]
# Lets the user logged in at the machine open the switch boxes' HID nodes without root: writes a
# udev rule that tags the boxes' hidraw nodes "uaccess", then reloads udev and applies it to
# boxes already plugged in. With --print it only prints the rule and changes nothing.
#
# VENDOR is the boxes' USB vendor ID in hex as lsusb shows it (04d8 or 0x04d8). Without it the
# setting BoxVendorId is read from the program's settings file, the way the program reads it
# (decimal or 0x-hex).
set -euo pipefail

rules_file=/etc/udev/rules.d/70-rf-switch-boxes.rules # before 73-seat-late, which acts on uaccess

fail() {
    echo "install-udev-rule.sh: $*" >&2
    exit 2
}

usage() {
    sed -n '2,9s/^# \{0,1\}//p' "$0"
}

# The settings file of the user who runs the program (under sudo: the user who called sudo).
settings_file() {
    local home=$HOME config
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ]; then
        home=$(getent passwd "$SUDO_USER" | cut -d: -f6)
    fi
    config=${XDG_CONFIG_HOME:-$home/.config}
    echo "$config/QVN/RF Switch Controller.conf"
}

# The raw BoxVendorId value from the file's [General] part (or before any part), quotes removed.
read_setting() {
    local file=$1 section=General line key value
    while IFS= read -r line || [ -n "$line" ]; do
        line=${line%$'\r'}
        if [[ $line =~ ^[[:space:]]*\[(.*)\][[:space:]]*$ ]]; then
            section=${BASH_REMATCH[1]}
            continue
        fi
        [ "$section" = General ] || continue
        [[ $line =~ ^[[:space:]]*([^=]*[^=[:space:]])[[:space:]]*=[[:space:]]*(.*)$ ]] || continue
        key=${BASH_REMATCH[1]}
        value=${BASH_REMATCH[2]}
        [ "$key" = BoxVendorId ] || continue
        value=${value%"${value##*[![:space:]]}"}
        [[ $value =~ ^\"(.*)\"$ ]] && value=${BASH_REMATCH[1]}
        printf '%s\n' "$value"
        return 0
    done <"$file"
    return 1
}

# A settings value as the program reads it: 0x-hex, a leading 0 for octal, else decimal.
setting_to_number() {
    local text=$1
    if [[ $text =~ ^0[xX]([0-9a-fA-F]{1,8})$ ]]; then
        echo $((16#${BASH_REMATCH[1]}))
    elif [[ $text =~ ^0[0-7]{0,11}$ ]]; then
        echo $((8#$text))
    elif [[ $text =~ ^[1-9][0-9]{0,9}$ ]]; then
        echo $((10#$text))
    else
        return 1
    fi
}

# The vendor ID as udev's idVendor attribute shows it: four lower-case hex digits.
vendor_from_argument() {
    local text=${1#0[xX]}
    [[ $text =~ ^[0-9a-fA-F]{1,4}$ ]] ||
        fail "not a USB vendor ID: '$1' (1 to 4 hex digits, as lsusb shows it, e.g. 04d8)"
    printf '%04x\n' $((16#$text))
}

vendor_from_settings() {
    local file value number
    file=$(settings_file)
    [ -r "$file" ] || fail "no vendor ID given and no settings file $file"
    value=$(read_setting "$file") || fail "no vendor ID given and no BoxVendorId in $file"
    number=$(setting_to_number "$value") && ((number <= 0xFFFF)) ||
        fail "BoxVendorId in $file is not a USB vendor ID (0x1 to 0xFFFF): '$value'"
    printf '%04x\n' "$number"
}

rule_text() {
    echo "# RF switch boxes: the user logged in at this machine may open their HID nodes."
    echo "KERNEL==\"hidraw*\", ATTRS{idVendor}==\"$1\", TAG+=\"uaccess\""
}

install_rule() {
    local text=$1 sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    printf '%s\n' "$text" | $sudo_cmd tee "$rules_file" >/dev/null
    $sudo_cmd udevadm control --reload-rules
    $sudo_cmd udevadm trigger --subsystem-match=hidraw --action=change
    echo "Wrote $rules_file; unplug and replug a box if it is still refused."
}

print_only=false
vendor_given=false
vendor_arg=""
for arg in "$@"; do
    case $arg in
    --print) print_only=true ;;
    -h | --help) usage; exit 0 ;;
    -*) fail "unknown option: $arg" ;;
    *)
        ! $vendor_given || fail "more than one vendor ID given"
        vendor_given=true
        vendor_arg=$arg
        ;;
    esac
done

if $vendor_given; then
    vendor=$(vendor_from_argument "$vendor_arg")
else
    vendor=$(vendor_from_settings)
fi
[ "$vendor" != 0000 ] || fail "vendor ID 0 means \"not configured\"; give the boxes' vendor ID"

if $print_only; then
    rule_text "$vendor"
else
    install_rule "$(rule_text "$vendor")"
fi
