#!/usr/bin/env bash
# Starts the real game in a real window, clicks the notice's button with a real mouse, and ends it with SIGTERM.
# Usage, under xvfb-run: window_test.sh BUILD_DIR
set -euo pipefail
# Keeps the game's notifications off the desktop of whoever runs the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:
build=$1
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

refuses() {
    local expected=$1 output
    shift
    if output=$("$@" 2>&1) || [[ $output != *"$expected"* ]]; then
        echo "expected '$expected' and a failure from: $*"$'\n'"$output"
        exit 1
    fi
}

# Runs a command again and again until the game has logged the text.
until_logged() {
    local text=$1
    shift
    for _ in $(seq 600); do
        grep -qF "$text" "$data/log" && return
        "$@"
        sleep 0.1
    done
    echo "the game never logged '$text'"
    cat "$data/log"
    exit 1
}

echo "colour: red" >"$data/settings.yaml"
refuses "settings.yaml:1: colour" "$build/verdmoor" --settings "$data/settings.yaml"
refuses "--size" "$build/verdmoor" --size big
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$build/verdmoor" --data-dir "$data"

# playtest knows where the button is; the window is half the logical size, and its y runs down.
read -r x y < <(printf 'until AcceptNotice\nwait 1\ntree\n' | "$build/playtest" - |
    awk -F'[(),]' '/AcceptNotice \(/ { print int(($2 + $5) / 4), int(960 - ($3 + $6) / 4) }')

"$build/verdmoor" --offline --data-dir "$data" --size 540x960 2>"$data/log" &
game=$!
until_logged "Waiting for user acceptance" true
refuses "already" "$build/verdmoor" --offline --data-dir "$data"
window=$(xdotool search --sync --name '^Verdmoor$')
until_logged "Notice accepted" xdotool mousemove --window "$window" "$x" "$y" click 1

kill -TERM $game
wait $game
echo 'expect pref InProductionNotice 1' | "$build/playtest" --data-dir "$data" -
