#!/usr/bin/env bash
# Plays the real launcher in a real window with the mouse alone: wins level 1, closes the window,
# starts again and finds level 2 open. It follows the game by its debug log. Run it under xvfb-run.
set -euo pipefail

root=$(dirname "$(readlink -f "$0")")/../..
work=$(mktemp -d)
log=$work/log
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

export HOLLO_DEBUG=1 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
readonly PatienceSeconds=90

fail() {
    echo "FAILED: $1"
    grep -v 'QO Library' "$log" | tail -n 30
    exit 1
}

# click X Y, in the game's points.
click() {
    xdotool mousemove --window "$window" $(($1 * 2)) $((640 - $2 * 2)) \
        mousedown 1 sleep 0.1 mouseup 1
}

# until_logged TEXT [COMMAND...]: repeats the command, since a screen takes no input while it enters.
until_logged() {
    local deadline=$((SECONDS + PatienceSeconds))
    until grep -qF -- "$1" "$log"; do
        ((SECONDS < deadline)) || fail "the game never logged \"$1\""
        "${@:2}"
        sleep 0.5
    done
}

start_and_open_the_map() {
    "$root/play" --data "$work/data" >"$log" 2>&1 &
    game=$!
    until_logged '] Home scene'
    window=$(xdotool search --onlyvisible --class hollopikku) || fail "there is no window"
    until_logged 'Home scene | Click | Play button' click 284 98
}

close_the_window() {
    xdotool windowactivate "$window" key alt+F4
    wait "$game" || fail "the game ended with status $?"
    if grep -E '^(error|warning) ' "$log"; then
        fail "the game logged a fault"
    fi
}

# A tap beside a tutorial page closes it; the others are where the script's hand points.
follow_the_script() {
    click 540 160
    local x y
    while read -r x y; do
        click $((${x%.*} + 44)) "${y%.*}"
    done < <(sed -n 's|.*<real>\([0-9.]*\)</real>.*|\1|p' \
        "$root/assets/tutorials/tutorial-level-1.plist" | paste - -)
}

openbox >/dev/null 2>&1 &

start_and_open_the_map
until_logged 'Level 1 button' click 116 88
until_logged '] Game scene' click 185 44
until_logged '] Level complete scene' follow_the_script
until_logged 'Level complete scene | Click | Close button' click 283 282
close_the_window

start_and_open_the_map
until_logged 'Level 2 button' click 179 66
close_the_window
echo "Level 1 was won, and level 2 is open after a restart."
