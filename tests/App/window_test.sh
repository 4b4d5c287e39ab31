#!/usr/bin/env bash
# Starts the real game in a real window, clicks the notice's button with a real mouse, and ends it with SIGTERM, then
# Ctrl+C, then the window's close button: each pauses the game first, so the session's end is reported. Then it spells a
# word with the mouse, which is played once.
# Usage, under xvfb-run: window_test.sh BUILD_DIR
set -euo pipefail
# Keeps the game's notifications off the desktop of whoever runs the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:
build=$1
data=$(mktemp -d)
words=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data" "$words"' EXIT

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

# Asks the window to close, as its close button does.
close_window() {
    python3 - "$1" <<'PYTHON'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
event = ClientMessage(type=33, window=int(sys.argv[1]), format=32,
                      message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x.XFlush(display)
PYTHON
}

# Ends the game in the village in that way, and expects the pause's report.
quit_in_village() {
    until_logged "IsDoneMosque" true
    "$@"
    for _ in $(seq 300); do
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 $game 2>/dev/null; then
        echo "the game did not quit by: $*"
        exit 1
    fi
    wait $game
    if ! grep -qF "Analytics: Session Finished" "$data/log"; then
        echo "the game did not pause before it quit by: $*"
        cat "$data/log"
        exit 1
    fi
}

echo "colour: red" >"$data/settings.yaml"
refuses "settings.yaml:1: colour" "$build/verdmoor" --settings "$data/settings.yaml"
for host in http://store.example.com https:// "https://store.example.com/a b" store.example.com; do
    printf 'packageId: a.b\nstoreHost: "%s"\n' "$host" >"$data/settings.yaml"
    refuses "settings.yaml:2: storeHost: expected an https address" "$build/verdmoor" --settings "$data/settings.yaml"
done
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

quit_in_village kill -TERM $game
echo 'expect pref InProductionNotice 1' | "$build/playtest" --data-dir "$data" -

# A script's background job ignores SIGINT, which a terminal's Ctrl+C would find at its default.
env --default-signal=INT "$build/verdmoor" --offline --data-dir "$data" --size 540x960 2>"$data/log" &
game=$!
quit_in_village kill -INT $game

"$build/verdmoor" --offline --data-dir "$data" --size 540x960 2>"$data/log" &
game=$!
window=$(xdotool search --sync --name '^Verdmoor$')
quit_in_village close_window "$window"

# The same places in the real window, from playtest's tree: the dock's word button, the play button, then the letters
# خ, ک and ا of the third level.
places=$(printf 'set WordGameLevel 2\ninclude start.inc\ntree\ntap WordGameButton\nwait 0.5\ntree\ntap PlayWordGame
until WheelLetter\nwait 2\ntree\n' | "$build/playtest" - |
    awk -F'[(),]' '/\/(WordGameButton|PlayWordGame|WheelLetter) \(/ && !seen[$0]++ {
        print int(($2 + $5) / 4), int(960 - ($3 + $6) / 4) }')
read -r -a at <<<"$(echo $places)"
if [[ ${#at[@]} != 10 ]]; then
    echo "expected five places, not: $places"
    exit 1
fi
printf 'clock %s\nset WordGameLevel 2\ninclude start.inc\n' "$(date -u +%Y-%m-%dT%H:%M:%SZ)" |
    "$build/playtest" --data-dir "$words" - >/dev/null

"$build/verdmoor" --offline --data-dir "$words" --size 540x960 2>"$data/log" &
game=$!
window=$(xdotool search --sync --name '^Verdmoor$')
until_logged "IsDoneMosque" true
xdotool mousemove --window "$window" "${at[0]}" "${at[1]}" sleep 0.3 click 1 sleep 1
xdotool mousemove --window "$window" "${at[2]}" "${at[3]}" sleep 0.3 click 1
until_logged "Scene 'WordGame' is active" true
# The letters come in; the mouse rests on the first letter before it drags ک → ا → خ, and then on the last.
sleep 3
xdotool mousemove --window "$window" "${at[6]}" "${at[7]}" sleep 1 mousedown 1 sleep 0.2 \
    mousemove --window "$window" "${at[8]}" "${at[9]}" sleep 0.2 \
    mousemove --window "$window" "${at[4]}" "${at[5]}" sleep 0.2 mouseup 1 sleep 1.5
selected=$(grep -F "I SELECTED = " "$data/log" | sed 's/.*SELECTED = //')
if [[ $selected != "[کاخ]" ]] || ! grep -qF "MATCH ✔ : کاخ" "$data/log"; then
    echo "the mouse's word was not played once:"$'\n'"$selected"
    exit 1
fi
kill -TERM $game
wait $game
