#!/usr/bin/env bash
# Tests the real program from outside. Usage: window_test.sh CASE GAME DRIVER
set -euo pipefail
test_case=$1 game=$2 driver=$3

work=$(mktemp -d)
home=$work/home
size=800x480
patience=180 # seconds
server_pid='' manager_pid='' game_pid=''
trap 'kill $game_pid $manager_pid $server_pid 2>/dev/null || true; wait; rm -rf "$work"' EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export LANGUAGE=en SDL_AUDIODRIVER=dummy
# The system libraries behind a real window keep memory past their shutdown. The other tests look for leaks.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Repeats a command until it succeeds. Nothing here depends on how fast the machine is.
eventually() {
    local deadline=$((SECONDS + patience))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        [[ -z $game_pid ]] || kill -0 "$game_pid" || fail "the game ended by itself"
        sleep 0.1
    done
}

# Usage: expect_refusal EXIT_CODE WORDS [OPTION...]
expect_refusal() {
    local expected=$1 words=$2 code=0 message
    shift 2
    message=$(timeout "$patience" "$game" --home "$home" "$@" 2>&1 >/dev/null) || code=$?
    ((code == expected)) || fail "'$*' gave exit code $code: $message"
    [[ $message == "glimmerdeep: "*"$words"* && $message != *$'\n'* ]] || fail "'$*' said: $message"
}

start_display() {
    Xvfb -displayfd 3 -screen 0 "${size}x24" -fbdir "$work" -nolisten tcp -noreset 3>"$work/display" &
    server_pid=$!
    eventually test -s "$work/display"
    DISPLAY=:$(<"$work/display")
    export DISPLAY
}

# A blank screen packs into a few kilobytes.
screen_shows_a_picture() {
    (($(gzip -1 <"$work/Xvfb_screen0" | wc -c) > 50000))
}

screen_is_blank() {
    ! screen_shows_a_picture
}

start_game() {
    eventually screen_is_blank
    "$game" --home "$home" --size "$size" 2> >(tee "$work/messages" >&2) &
    game_pid=$!
    eventually screen_shows_a_picture
}

await_clean_exit() {
    wait "$game_pid" || fail "the game ended with exit code $?"
    game_pid=''
}

terminate_game() {
    kill -TERM "$game_pid"
    await_clean_exit
}

# Only a window manager can ask a window to close. It comes late, because its frame moves the window.
close_window() {
    XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --sm-disable >/dev/null 2>&1 &
    manager_pid=$!
    local deadline=$((SECONDS + patience))
    while kill -0 "$game_pid" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "the window does not close"
        xdotool search --name Glimmerdeep windowactivate 2>/dev/null || true
        xdotool key alt+F4
        sleep 0.1
    done
    await_clean_exit
}

# Whatever is saved afterwards is not an old autosave.
remove_saves() {
    find "$home" -type f -delete 2>/dev/null || true
}

# Usage: scene_after [COMMAND...]. What a copy of the saves shows, one picture or text a line.
scene_after() {
    local copy
    copy=$(mktemp -d -p "$work")
    # The running game may replace a file while it is being copied; the next look will do better.
    cp -r "$home/." "$copy" 2>/dev/null || true
    printf '%s\n' "$@" 'frames 30' scene | "$driver" --home "$copy" --size "$size" 2>/dev/null |
        tail -n 1 | grep -o '{"\(picture\|text\)"[^}]*}'
}

# Prints "X Y" for the middle of a text or picture in the scene on standard input.
middle_of() {
    grep -F ": \"$1\", \"x\"" | awk -F '[:,]' 'END { if (!NR) exit 1; print int($4 + $8 / 2), int($6 + $10 / 2) }'
}

# The stock of all kinds in the resource list, where each gem's picture is followed by its count.
saved_gems() {
    scene_after "tap $play" | awk -F '"' '
        $2 == "picture" && $4 ~ /^res[0-9]+$/ { in_row = 1 }
        $2 == "text" && in_row { total += $4; in_row = 0 }
        END { print total + 0 }'
}

# Usage: click "X Y" TIMES
click() {
    xdotool mousemove "${1% *}" "${1#* }" click --repeat "$2" --delay 20 1
}

# Whether a dig finds anything is chance, so this is repeated until the autosave holds a gem.
digging_has_paid() {
    click "$play" 1
    click "$dig" 10
    (($(saved_gems) > 0))
}

CommandLine() {
    [[ $("$game" --help) == Usage:*--fullscreen* ]] || fail "no help"
    [[ $("$game" --version) == "glimmerdeep "[0-9]* ]] || fail "no version"
    expect_refusal 2 "--colour" --colour
    expect_refusal 2 "needs a value" --size
    expect_refusal 2 "bad size" --size 800
    expect_refusal 1 "cannot open the display"
    DISPLAY=:65000 expect_refusal 1 "cannot open the display"
}

# Left on, it would sell the gems whenever their price happened to be good.
switch_auto_sell_off() {
    local steps=('frames 1' "tap $play")
    steps+=("tap $(scene_after "${steps[@]}" | middle_of down_button_4)")
    steps+=("tap $(scene_after "${steps[@]}" | middle_of scr4_button_down_active)")
    printf '%s\n' "${steps[@]}" | "$driver" --home "$home" --size "$size" >/dev/null 2>&1
    [[ $(scene_after "${steps[@]:0:3}") != *scr4_button_down_active* ]] || fail "auto-sell is still on"
}

start_and_dig() {
    play=$(scene_after | middle_of Play)
    dig=$(scene_after "tap $play" | middle_of 'Dig!')
    (($(saved_gems) == 0)) || fail "a new game has gems"
    switch_auto_sell_off

    start_display
    start_game
    eventually digging_has_paid
}

GemsDugByMouseSurviveARestart() {
    start_and_dig
    expect_refusal 1 "already"
    remove_saves
    terminate_game
    local gems
    gems=$(saved_gems)
    ((gems > 0)) || fail "SIGTERM lost the gems"

    start_game
    terminate_game
    (($(saved_gems) == gems)) || fail "$gems gems became $(saved_gems) in a restart"
}

PlaysWithoutAudioAndSavesOnClosing() {
    SDL_AUDIODRIVER=none
    start_and_dig
    eventually grep -q "No audio device" "$work/messages"
    remove_saves
    close_window
    (($(saved_gems) > 0)) || fail "closing lost the gems"
}

"$test_case"
