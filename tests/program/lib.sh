# Shared by the whole-program tests: each test sources this file, gets its own X display
# and its own working folder (a copy of the Ressources), starts the game, plays it with
# real key presses, looks at screenshots and checks how the game ended.
#
# Environment (set by CTest): VELMORA_BIN, VELMORA_RESSOURCES, VELMORA_TEST_TOOLS.
set -euo pipefail

: "${VELMORA_BIN:?path of the built game}"
: "${VELMORA_RESSOURCES:?folder of the game files}"
: "${VELMORA_TEST_TOOLS:?folder of close_window and wav_levels}"

TEST_NAME=$(basename "$0" .sh)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/velmora-$TEST_NAME.XXXXXX")
RES="$WORK/Ressources"
SAVE="$RES/save.sav"
cp -r "$VELMORA_RESSOURCES" "$RES"
rm -f "$SAVE"  # every test starts as a first run unless it writes a save file itself
HOW_TO_PLAY_SEEN="$RES/howtoplay.sav"
EXTRAS="$RES/extras.sav"

GAME_PID=""
XVFB_PID=""
WINDOW=""
STATUS=""
SOUND_CONF=""
AUDIO_DRIVER=null  # OpenAL Soft's silent output; a name it does not know means no device
WATCH_PID=""
WIN_X=0
WIN_Y=0
SKIP_WINDOW=""     # a game window find_window passes over (a second game on the display)
GAME_AS_OWNER=""   # set: the game runs as an ordinary user who owns the working folder
GAME_ENV=()        # further NAME=value settings for the game alone
GAME_ARGS=()       # the game's command line

log() { echo "[$TEST_NAME] $*"; }

finish() {
    local rc=$?
    if [ -n "$GAME_PID" ] && game_running; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
    fi
    [ -z "$WATCH_PID" ] || kill "$WATCH_PID" 2>/dev/null || true
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    if [ "$rc" -eq 0 ] && [ -z "${VELMORA_KEEP_SHOTS:-}" ]; then
        rm -rf "$WORK"
    else
        log "screenshots and logs kept in $WORK"
        [ "$rc" -eq 0 ] || [ ! -f "$WORK/game.log" ] || tail -n 20 "$WORK/game.log" | sed "s/^/[$TEST_NAME] game: /"
    fi
    exit "$rc"
}
trap finish EXIT

fail() {
    echo "[$TEST_NAME] FAIL: $*" >&2
    exit 1
}

check() {  # check "what" [!] command...
    local what=$1
    shift
    if [ "$1" = "!" ]; then
        shift
        ! "$@" || fail "$what"
    else
        "$@" || fail "$what"
    fi
}

# The one wait of these tests: polls `command...` every 0.1 s until it succeeds; false once
# `seconds` (whole seconds) have passed without success.
wait_until() {
    local seconds=$1
    shift
    wait_until_ms $((seconds * 1000)) "$@"
}
# The same with a limit in milliseconds.
wait_until_ms() {
    local deadline=$(($(now_ms) + $1))
    shift
    until "$@" 2>/dev/null; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
now_ms() { local micro=${EPOCHREALTIME/./}; echo $((10#$micro / 1000)); }

# A display of our own: Xvfb picks a free number itself, so tests run side by side. One
# per test, however often the test starts the game.
start_display() {
    [ -z "$XVFB_PID" ] || return 0
    local number_file="$WORK/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 10 test -s "$number_file" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$number_file")"
    wait_until 10 xdpyinfo >/dev/null || fail "display $DISPLAY did not answer"
}

# A fresh copy of the game's files, for a test that runs the game more than once.
fresh_ressources() {
    rm -rf "$RES"
    cp -r "$VELMORA_RESSOURCES" "$RES"
    rm -f "$SAVE"
}

# Switches extras on, as the options screen would: a new player has every one off, so a
# test of an extra says which it needs.
enable_extras() {  # enable_extras name...
    local name
    for name in "$@"; do printf '%s on\n' "$name" >>"$EXTRAS"; done
}

# Counts the windows shown on the display from now on (see windows_shown).
watch_windows() {
    [ -z "$WATCH_PID" ] || kill "$WATCH_PID" 2>/dev/null || true
    : >"$WORK/maps"
    "$VELMORA_TEST_TOOLS/map_watch" >"$WORK/maps" &
    WATCH_PID=$!
    wait_until 10 grep -q ready "$WORK/maps" || fail "window watch did not start"
}
# Called once the game has ended: the pause lets the watch read the last events the X
# server sent it, which nothing on the screen could tell.
windows_shown() { sleep 0.2; grep -c mapped "$WORK/maps" || true; }

# The save file a test starts from: colours, layout, language, resolution step, progress.
# Step 5 shows the scene at one pixel per unit, so screenshots read scene coordinates.
write_save() { printf '%s' "$1" >"$SAVE"; }

# The save holds `settings` (the first four characters) and some progress: a level
# number of 1 or more.
saved_progress() {
    local line
    line=$(cat "$SAVE")
    [ "${line:0:4}" = "$1" ] && [[ "${line:4}" =~ ^0[0-9][0-9]$ ]] && [ "$((10#${line:4}))" -ge 1 ]
}

# A second of silence in place of the music, so that only the game's other sounds are
# heard in a recording.
silence_music() {
    python3 - "$RES/music.wav" <<'PY'
import sys, wave
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(22050)
    out.writeframes(b"\0\0" * 22050)
PY
}

# Records the game's sound into `file` through OpenAL Soft's wave-file output.
record_sound_to() {
    SOUND_CONF="$WORK/alsoft.conf"
    printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$1" >"$SOUND_CONF"
}

# File permissions mean nothing to root: with GAME_AS_OWNER set, a test run as root hands
# the working folder to "nobody" and runs the game as that user, so that a mode the test
# sets (an unreadable save, a folder without write permission) binds the game as it would
# bind a player. Run as an ordinary user, the game already is that owner.
OWNER_PREFIX=()
owner_prefix() {
    OWNER_PREFIX=()
    [ -n "$GAME_AS_OWNER" ] && [ "$(id -u)" -eq 0 ] || return 0
    chown -R 65534:65534 "$WORK"
    OWNER_PREFIX=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
}

# Starts the game in the working folder, silent unless record_sound_to was called. The
# close signals are reset to their defaults: a background job would otherwise start with
# SIGINT ignored, as from a terminal it does not.
start_game() {
    local -a env_vars=(--default-signal=HUP,INT)
    if [ -n "$SOUND_CONF" ]; then
        env_vars+=(-u ALSOFT_DRIVERS "ALSOFT_CONF=$SOUND_CONF")
    else
        env_vars+=("ALSOFT_DRIVERS=$AUDIO_DRIVER")
    fi
    env_vars+=("${GAME_ENV[@]}")
    owner_prefix
    # The game keeps the subshell's process id (each step execs the next): its report file
    # (read_report) is named by GAME_PID.
    (cd "$WORK" && exec "${OWNER_PREFIX[@]}" env "${env_vars[@]}" "VELMORA_TEST_STATUS=$WORK/report.$BASHPID" \
        "$VELMORA_BIN" "${GAME_ARGS[@]}" >"$WORK/game.log" 2>&1) &
    GAME_PID=$!
}

# Alive and not yet a zombie waiting to be reaped (kill -0 would still succeed then). Read
# without a process of its own: report_until asks it between looks 50 times a second. The
# state is the field after the command name in parentheses.
game_running() {
    local stat
    { read -r stat <"/proc/$GAME_PID/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [ -n "$stat" ] && [ "${stat%% *}" != Z ]
}

find_window() {
    WINDOW=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null |
        grep -vxF -e "${SKIP_WINDOW:-none}" | head -n 1)
    [ -n "$WINDOW" ]
}

# Waits for the game's window to be shown and remembers where its client area is.
wait_for_window() {
    window_or_end() { find_window || ! game_running; }
    wait_until 20 window_or_end || fail "no window titled Velmora"
    find_window || fail "the game ended before its window showed"
    # The window shows before the game moves it to its place at (100, 100): wait for the
    # move, or every crop below would look at the wrong part of the screen.
    wait_until 10 window_in_place || fail "the window did not move to (100, 100)"
    read -r WIN_X WIN_Y < <(window_place)
    # The pointer over the window gives it the keyboard even without a window manager.
    xdotool mousemove $((WIN_X + 10)) $((WIN_Y + 10))
}

window_info() { xwininfo -id "$WINDOW"; }
window_in_place() { [ "$(window_place)" = "100 100" ]; }
window_place() {
    window_info | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
window_size() { window_info | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w, h}'; }

start_and_wait() {
    start_display
    start_game
    wait_for_window
}

# What the game of GAME_PID reported after the last frame it showed
# (src/app/run/test_status.h): the frames shown, the presses read (keys, mouse buttons),
# the pointer moves read, 1 while it is at rest (input ready, no move playing out, no level
# loading, no completion fade) and 1 while the aids search an answer. read_report puts them
# in GAME_FRAMES, GAME_PRESSES, GAME_MOVES, GAME_REST and GAME_SEARCHING; false before the
# first frame.
read_report() {
    local line
    { read -r line <"$WORK/report.$GAME_PID"; } 2>/dev/null || return 1
    read -r GAME_FRAMES GAME_PRESSES GAME_MOVES GAME_REST GAME_SEARCHING <<<"$line"
    [ -n "$GAME_SEARCHING" ]
}
# Reads the report every 20 ms until `condition...` holds for it; true as well once the
# game has ended (a key that closes it), false when `seconds` passed first. Polled without
# starting a process, so that the polling takes nothing from the game on a busy machine.
report_until() {  # report_until seconds condition...
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    local now
    until read_report && "$@"; do
        game_running || return 0
        now=${EPOCHREALTIME/./}
        [ $((10#$now / 1000)) -lt "$deadline" ] || return 1
        nap
    done
}
# 20 ms without a process: a read that times out on a pipe that this shell holds open at
# both ends, so it never ends any other way.
exec {NAP_FD}<> <(:)
nap() { read -r -t 0.02 -u "$NAP_FD" _ || true; }
at_rest() { [ "$GAME_REST" = 1 ]; }
aids_idle() { [ "$GAME_SEARCHING" = 0 ]; }
# The game has read `presses` presses and `moves` pointer moves in all.
has_read() { [ "$GAME_PRESSES" -ge "$1" ] && [ "$GAME_MOVES" -ge "$2" ]; }
frames_shown() { [ "$GAME_FRAMES" -ge "$1" ]; }

# Waits until the game has shown `count` frames more than it had: after a key's effect (or
# its lack of one) has been drawn, one frame has certainly reached the screen.
await_frames() {  # await_frames count
    report_until 10 true || fail "the game reported no frame"
    report_until 10 frames_shown $((GAME_FRAMES + $1)) || fail "the game showed no new frame in 10 s"
}

# Waits until the game is at rest in a frame shown from now on, and two more frames were
# shown: what the input read so far did has played out and is on the screen.
await_rest() {
    report_until 10 true || fail "the game reported no frame"
    report_until 20 rest_from $((GAME_FRAMES + 1)) || fail "the game did not come to rest within 20 s"
    await_frames 2
}
rest_from() { frames_shown "$1" && at_rest; }

# Sends what `command...` sends (`presses` presses and `moves` pointer moves) once the game
# is at rest, so none falls into the input cool-down, and waits until the game has read
# them all and is at rest again: the previous input's effect has played out before the next.
send_at_rest() {  # send_at_rest what presses moves command...
    send_read "$@"
    report_until 20 at_rest || fail "$1: not played out within 20 s (report: $(report_now))"
}
# The same up to the reading: returns once the game has read them, whatever they started.
send_read() {  # send_read what presses moves command...
    local what=$1 presses=$2 moves=$3
    shift 3
    report_until 20 at_rest || fail "$what: the game was not at rest within 20 s (report: $(report_now))"
    presses=$((GAME_PRESSES + presses))
    moves=$((GAME_MOVES + moves))
    "$@"
    report_until 10 has_read "$presses" "$moves" || fail "$what: not read within 10 s (report: $(report_now))"
}
report_now() { echo "$GAME_FRAMES frames, $GAME_PRESSES presses, $GAME_MOVES moves, rest $GAME_REST, aids searching $GAME_SEARCHING"; }

# Presses keys one by one, each once the previous one has played out; then waits until two
# more frames were shown, so that the screen shows what the last key did. A key such as
# ctrl+s is as many presses as it names keys. Where a key must land in spite of a slow frame,
# press_until waits on the screen.
press() {
    local key plus
    for key in "$@"; do
        plus=${key//[!+]/}
        send_at_rest "key $key" $((${#plus} + 1)) 0 xdotool key "$key"
    done
    await_frames 2
}

# Clicks as press presses: the mouse button (1 left, 2 middle, 3 right) at the window's
# pixel (x, y), once the game is at rest; then waits until the click has played out and two
# more frames were shown.
click() {  # click button x y
    send_at_rest "button $1 at $2,$3" 1 0 click_at "$@"
    await_frames 2
}

# Moves the pointer to the window's pixel (x, y), where it did not stand, and waits until
# the game has read the move and shown two more frames.
point_at() {  # point_at x y
    send_at_rest "pointer to $1,$2" 0 1 xdotool mousemove --window "$WINDOW" "$1" "$2"
    await_frames 2
}

# Presses `key` until `check...` holds, within `seconds`. The key is pressed again only
# when PRESS_SETTLE_MS and three looks have shown no effect: it then fell into the input
# cool-down of a slow frame.
PRESS_SETTLE_MS=1000
press_until() {  # press_until seconds key check...
    local key=$2
    send_key() { xdotool key "$key"; }
    act_until send_key "$@"
}

# Clicks the mouse button (1 left, 2 middle, 3 right) at the window's pixel (x, y).
click_at() {  # click_at button x y
    xdotool mousemove --window "$WINDOW" "$2" "$3" click "$1"
}

# Clicks as press_until presses: again only when the click showed no effect.
click_until() {  # click_until seconds button x y check...
    local seconds=$1 button=$2 x=$3 y=$4
    shift 4
    send_click() { click_at "$button" "$x" "$y"; }
    act_until send_click "$seconds" "button $button at $x,$y" "$@"
}

act_until() {  # act_until sender seconds what check...
    local sender=$1 seconds=$2 what=$3
    shift 3
    local deadline=$(($(now_ms) + seconds * 1000)) looks settle presses=0
    while [ "$(now_ms)" -lt "$deadline" ]; do
        "$sender"
        presses=$((presses + 1))
        looks=0
        settle=$(($(now_ms) + PRESS_SETTLE_MS))
        while [ "$looks" -lt 3 ] || [ "$(now_ms)" -lt "$settle" ]; do
            "$@" 2>/dev/null && return 0
            looks=$((looks + 1))
            [ "$(now_ms)" -lt "$deadline" ] || break
            sleep 0.1
        done
    done
    log "$what pressed $presses times in $seconds s without: $*"
    return 1
}

# "R G B" of the scene pixel (x, y) as the screen shows it now (1:1 pixels at step 5);
# much faster than a screenshot.
pixel_now() {
    "$VELMORA_TEST_TOOLS/screen_probe" 0 $((WIN_X + $1)) $((WIN_Y + $2)) | cut -d' ' -f2-
}

# A screenshot of the whole screen; prints its path.
shot() {
    local file="$WORK/shot-$(date +%s%N)${1:+-$1}.png"
    import -window root "$file"
    echo "$file"
}

# Screenshots until `check... FILE` holds for one of them, within `seconds`; prints the path
# of the last shot either way, so that the assertions after a wait read the very capture
# the wait saw, and a failure can say what that capture showed. False when time ran out.
shot_when() {  # shot_when seconds name check...
    local deadline=$(($(now_ms) + $1 * 1000)) name=$2 file
    shift 2
    while :; do
        file=$(shot "$name")
        if "$@" "$file" 2>/dev/null; then
            echo "$file"
            return 0
        fi
        if [ "$(now_ms)" -ge "$deadline" ]; then
            echo "$file"
            return 1
        fi
        sleep 0.1
    done
}

# True when `command...` holds at every look, polled as wait_until polls, for `seconds`:
# for what must not happen (a note that must not show) over a stretch of play.
holds_for() {  # holds_for seconds command...
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    while [ "$(now_ms)" -lt "$deadline" ]; do
        "$@" 2>/dev/null || return 1
        sleep 0.1
    done
}

# "R G B" of the screen pixel at scene position (x, y) in `file` (1:1 pixels at step 5).
pixel() {
    convert "$1" -crop "1x1+$((WIN_X + $2))+$((WIN_Y + $3))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n 1
}

# Fraction (0..1) of the pixels of a scene rectangle that are brighter than mid grey:
# how much text or bright tile stands in it.
bright_share() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -colorspace Gray \
        -threshold 50% -format '%[fx:mean]' info:
}

# Fraction (0..1) of the pixels of a scene rectangle that are white (every channel above
# 90 %): the game's texts are white, its tiles are not.
white_share() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -channel RGB \
        -threshold 90% -separate -evaluate-sequence min -format '%[fx:mean]' info:
}

# Width in pixels of the white text in a scene rectangle (text_width shot x y w h), to
# compare with the width the game font gives a string (font_width size text).
text_width() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -channel RGB \
        -threshold 90% -separate -evaluate-sequence min -trim -format '%w' info:
}
font_width() {  # font_width size text
    convert -font "$RES/FORCEDSQUARE.ttf" -pointsize "$1" label:"$2" -trim -format '%w' info:
}
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }  # near a b tolerance

# "x y" (scene) of the first white pixel of a scene rectangle, for a probe to watch.
first_white_pixel() {
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -depth 8 txt:- |
        awk -F'[,:( ]+' -v x0="$2" -v y0="$3" \
            '$3 + 0 >= 250 && $4 + 0 >= 250 && $5 + 0 >= 250 { print x0 + $1, y0 + $2; exit }'
}

# "R G B" of the tile sheet's picture for `code`, at (dx, dy) inside the 32 x 32 tile.
sheet_pixel() {  # sheet_pixel sheet.png code dx dy
    local columns
    columns=$(($(identify -format '%w' "$1") / 32))
    convert "$1" -crop "1x1+$(($2 % columns * 32 + $3))+$(($2 / columns * 32 + $4))" -depth 8 txt:- |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -n 1
}

# Presses `key` and waits until the completion fade has darkened the whole scene and the
# next level shows: of twelve cells spread over the board, at least eight fall below half
# their light at once, which nothing but the fade does (a twinkle brightens one cell at a
# time), and then ten are back at the background's light or brighter (the darkest tile,
# 63 for R + G + B; any fade frame darkens it below 50). The key goes out once, when the
# game is at rest, so that it cannot fall into an input cool-down or a load, and a slow
# fade never meets a second key (a second skip). False when no fade came within `seconds`.
FADE_CELLS=(48 80 336 80 624 80 912 80 48 304 336 304 624 304 912 304 48 560 336 560 624 560 912 560)
press_through_fade() { press_for_fade lit_again "$@"; }
# The same, returning as soon as the fade shows.
press_until_fade() { press_for_fade faded "$@"; }
press_for_fade() {  # press_for_fade faded|lit_again key seconds
    local until=$1
    shift
    local samples="$WORK/fade-probe.txt"
    # At rest before the probe starts, so that its first look is the board the key leaves.
    report_until 20 at_rest || fail "key $1: the game was not at rest within 20 s (report: $(report_now))"
    "$VELMORA_TEST_TOOLS/screen_probe" $(($2 * 1000)) $(screen_points "${FADE_CELLS[@]}") >"$samples" &
    local prober=$!
    local found=1
    wait_until 5 test -s "$samples" || fail "the screen probe did not start"
    send_read "key $1" 1 0 xdotool key "$1"
    wait_until "$2" fade_seen faded "$samples" && found=0
    # The fade's last frames, then the next level lit.
    [ "$found" -ne 0 ] || [ "$until" = faded ] || wait_until 5 fade_seen lit_again "$samples" || found=1
    kill "$prober" 2>/dev/null || true  # it may have run its course
    wait "$prober" 2>/dev/null || [ $? -eq 143 ] || fail "the screen probe failed"
    return "$found"
}
# fade_seen faded|lit_again samples: whether the samples show the fade, or the board lit
# again after it.
fade_seen() {
    awk -v want="$1" '
        function light(i) { return $(2 + 3 * i) + $(3 + 3 * i) + $(4 + 3 * i) }
        NF != 37 { next }
        !based { for (i = 0; i < 12; i++) base[i] = light(i); based = 1; next }
        {
            dark = 0
            lit_cells = 0
            for (i = 0; i < 12; i++) {
                if (light(i) * 2 < base[i]) dark++
                if (light(i) >= 50) lit_cells++
            }
            if (dark >= 8) faded = 1
            else if (faded && lit_cells >= 10) lit = 1
            if ((want == "faded" && faded) || (want == "lit_again" && lit)) { seen = 1; exit }
        }
        END { exit !seen }' "$2"
}

# In play: a level name at the top left and no menu title below it.
in_play() {
    local file
    file=$(shot)
    at_least "$(white_share "$file" 10 5 250 40)" 0.02 && at_most "$(white_share "$file" 80 50 420 60)" 0.01
}

# The block stands on cell (column, row): its grey shows in the cell's middle.
block_on() {  # block_on column row
    local -a c
    read -r -a c <<<"$(pixel_now $(($1 * 32 + 16)) $(($2 * 32 + 16)))"
    [ "${#c[@]}" -eq 3 ] && [ "${c[0]}" -eq "${c[1]}" ] && [ "${c[1]}" -eq "${c[2]}" ] && [ "${c[0]}" -ge 150 ]
}

# New game from the menu (the cursor on it): the first level shows.
start_new_game() { press_until 20 Return in_play || fail "New game did not start a level"; }

# The stored solution of a level (letters L U R D), from the solver's file in the tree.
stored_solution() {
    awk -v level="$(printf '%02d' "$1")" '$1 == level { print $2 }' \
        "$(dirname "${BASH_SOURCE[0]}")/../../src/levels/builtin/data/solutions.txt"
}

# The arrow key of a move letter L U R D.
arrow_key() {
    case $1 in
    L) echo Left ;; U) echo Up ;; R) echo Right ;; D) echo Down ;;
    esac
}

# Plays move letters with the arrow keys.
play_letters() {
    local letters=$1 i
    for ((i = 0; i < ${#letters}; i++)); do press "$(arrow_key "${letters:i:1}")"; done
}

# On level `level` as it starts: its stored solution but the last move, and prints the
# arrow key of that winning move.
play_all_but_last() {
    local solution
    solution=$(stored_solution "$1")
    [ -n "$solution" ] || fail "no stored solution for level $(($1 + 1))"
    play_letters "${solution:0:${#solution}-1}"
    arrow_key "${solution: -1}"
}

# Plays level `level` from its start to its end; true once its completion fade shows.
win_level() {
    local last
    last=$(play_all_but_last "$1")
    press_until_fade "$last" 10
}

# The records file names level `level` solved.
record_solved() { grep -q "^level $1 [0-9]*$" "$RES/records.sav" 2>/dev/null; }

# The menu bar is menu.png tinted orange: red strong, blue gone.
orange() {  # orange "R G B"
    local -a c
    read -r -a c <<<"$1"
    [ "${#c[@]}" -eq 3 ] && [ "${c[0]}" -ge 100 ] && [ "${c[0]}" -gt "${c[1]}" ] &&
        [ "${c[1]}" -gt "${c[2]}" ] && [ "${c[2]}" -le 30 ]
}

# Compares decimals: at_least VALUE MINIMUM / at_most VALUE MAXIMUM.
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v >= m) }'; }
at_most() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v <= m) }'; }

# True when the pixel's channels are each within `tolerance` of r g b.
pixel_near() {  # pixel_near "R G B" r g b tolerance
    local -a got
    read -r -a got <<<"$1"
    [ "${#got[@]}" -eq 3 ] || return 1
    local want=("$2" "$3" "$4") i d
    for i in 0 1 2; do
        d=$((got[i] - want[i]))
        [ "${d#-}" -le "$5" ] || return 1
    done
}

# Samples scene points (x y pairs, 1:1 pixels at step 5) for `ms` milliseconds; one line
# per round: milliseconds, then R G B of each point.
probe() {
    local ms=$1
    shift
    "$VELMORA_TEST_TOOLS/screen_probe" "$ms" $(screen_points "$@")
}
screen_points() {  # scene x y pairs -> screen x y pairs
    while [ "$#" -ge 2 ]; do
        echo $((WIN_X + $1)) $((WIN_Y + $2))
        shift 2
    done
}

# Asks the window to close as a window manager would, then waits for the game to end.
close_game() {
    "$VELMORA_TEST_TOOLS/close_window" "$WINDOW" || fail "close request not sent"
    wait_exit 15
}

game_stopped() { ! game_running; }

# Waits for the game to end by itself; its exit status lands in STATUS.
wait_exit() {
    wait_until "$1" game_stopped || fail "the game did not end within $1 s"
    STATUS=0
    wait "$GAME_PID" || STATUS=$?
    GAME_PID=""
}

# Runs the game to its end without a window being expected (start-up failures).
run_to_end() {
    start_game
    wait_exit "$1"
}

# A recording's loudness per quarter second, read as a story: music, then at least a second
# of silence (M), then music again (M once more), so the silence is the mute, not the music
# ending. Prints "phase quiet": phase 3 is the whole story, quiet the silent quarters.
mute_story() {  # recording
    "$VELMORA_TEST_TOOLS/wav_levels" "$1" 250 >"$WORK/levels.txt"
    awk '
        $1 >= 0.01 { phase = (phase == 0 ? 1 : phase == 2 && quiet >= 4 ? 3 : phase) }
        $1 <= 0.0005 && phase >= 1 && phase < 3 { phase = 2; quiet++ }
        $1 > 0.0005 && phase == 2 && quiet < 4 { quiet = 0 }
        END { print phase + 0, quiet + 0 }' "$WORK/levels.txt"
}
