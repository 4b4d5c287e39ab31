#!/usr/bin/env bash
# Installs whichever packages of packages.txt are missing: those for "play", or all of them for "check".
set -euo pipefail

case "${1:-}" in
    play) section='/^\[check\]/,$d' ;;
    check) section='/^\[check\]/d' ;;
    *) echo "usage: $0 play|check" >&2; exit 2 ;;
esac
mapfile -t wanted < <(sed -e "$section" -e '/^#/d' -e '/^$/d' "$(dirname "$0")/../packages.txt")

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. If the build fails, install your system's equivalents of: ${wanted[*]}" >&2
    exit 0
fi

mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
    <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
((${#missing[@]})) || exit 0

give_up() {
    echo "$1 Please install these packages, or their equivalents: ${missing[*]}" >&2
    exit 1
}

apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=120)
if ((EUID != 0)); then
    command -v sudo >/dev/null || give_up "Installing needs root, and there is no sudo."
    apt=(sudo "${apt[@]}")
fi

echo "Installing ${missing[*]}"
"${apt[@]}" update || echo "Could not refresh the package lists; trying the old ones." >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}" || give_up "The installation failed."
