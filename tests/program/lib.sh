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

GAME_PID=""
XVFB_PID=""
WINDOW=""
STATUS=""
SOUND_CONF=""
AUDIO_DRIVER=null  # OpenAL Soft's silent output; a name it does not know means no device
WATCH_PID=""
WIN_X=0
WIN_Y=0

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

# Polls `command...` every 0.1 s until it succeeds; false after `seconds`.
wait_until() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ! "$@" 2>/dev/null; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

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

# Counts the windows shown on the display from now on (see windows_shown).
watch_windows() {
    [ -z "$WATCH_PID" ] || kill "$WATCH_PID" 2>/dev/null || true
    : >"$WORK/maps"
    "$VELMORA_TEST_TOOLS/map_watch" >"$WORK/maps" &
    WATCH_PID=$!
    wait_until 10 grep -q ready "$WORK/maps" || fail "window watch did not start"
}
windows_shown() { sleep 0.2; grep -c mapped "$WORK/maps" || true; }

# The save file a test starts from: colours, layout, language, resolution step, progress.
# Step 5 shows the scene at one pixel per unit, so screenshots read scene coordinates.
write_save() { printf '%s' "$1" >"$SAVE"; }

# Records the game's sound into `file` through OpenAL Soft's wave-file output.
record_sound_to() {
    SOUND_CONF="$WORK/alsoft.conf"
    printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$1" >"$SOUND_CONF"
}

# Starts the game in the working folder, silent unless record_sound_to was called.
start_game() {
    local -a env_vars=()
    if [ -n "$SOUND_CONF" ]; then
        env_vars=(-u ALSOFT_DRIVERS "ALSOFT_CONF=$SOUND_CONF")
    else
        env_vars=("ALSOFT_DRIVERS=$AUDIO_DRIVER")
    fi
    (cd "$WORK" && exec env "${env_vars[@]}" "$VELMORA_BIN" >"$WORK/game.log" 2>&1) &
    GAME_PID=$!
}

# Alive and not yet a zombie waiting to be reaped (kill -0 would still succeed then).
game_running() {
    local state
    state=$(awk '{print $3}' "/proc/$GAME_PID/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

find_window() {
    WINDOW=$(xdotool search --onlyvisible --name '^Velmora$' 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ]
}

# Waits for the game's window to be shown and remembers where its client area is.
wait_for_window() {
    local tries=200
    until find_window; do
        game_running || fail "the game ended before its window showed"
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "no window titled Velmora"
        sleep 0.1
    done
    # The window shows before the game moves it to its place at (100, 100): wait for the
    # move, or every crop below would look at the wrong part of the screen.
    wait_until 5 window_in_place || true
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

# Presses keys one by one, each after the game's input cool-down is over.
press() {
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.15
    done
}

# A screenshot of the whole screen; prints its path.
shot() {
    local file="$WORK/shot-$(date +%s%N)${1:+-$1}.png"
    import -window root "$file"
    echo "$file"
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

# Presses `key` and returns as soon as the completion fade has darkened the whole scene: of
# three cells at the board's left, bottom-left and right edges (background in every level
# up to 21), at least two fall below half their light at once, which nothing but the fade
# does (a twinkle may brighten one of them meanwhile). False when no fade came within
# `seconds`.
press_until_fade() {  # press_until_fade key seconds
    local samples="$WORK/fade-probe.txt"
    "$VELMORA_TEST_TOOLS/screen_probe" $(($2 * 1000)) $(screen_points 16 624 16 304 944 304) >"$samples" &
    local prober=$!
    sleep 0.1
    xdotool key "$1"
    local found=1 tries=$(($2 * 10))
    while [ "$tries" -gt 0 ]; do
        if awk '
            NR == 1 { for (i = 0; i < 3; i++) base[i] = $(2 + 3 * i) + $(3 + 3 * i) + $(4 + 3 * i); next }
            NF == 10 {
                dark = 0
                for (i = 0; i < 3; i++)
                    if (($(2 + 3 * i) + $(3 + 3 * i) + $(4 + 3 * i)) * 2 < base[i]) dark++
                if (dark >= 2) { faded = 1; exit }
            }
            END { exit !faded }' "$samples"; then
            found=0
            break
        fi
        tries=$((tries - 1))
        sleep 0.1
    done
    kill "$prober" 2>/dev/null || true
    wait "$prober" 2>/dev/null || true
    return "$found"
}

# press_until_fade, then the fade's end: the next level is loaded and input is ready.
press_through_fade() {  # press_through_fade key seconds
    local found=0
    press_until_fade "$@" || found=1
    sleep 0.3  # the fade's last frames, the next level's load and the input cool-down
    return "$found"
}

# The stored solution of a level (letters L U R D), from the solver's file in the tree.
stored_solution() {
    awk -v level="$(printf '%02d' "$1")" '$1 == level { print $2 }' \
        "$(dirname "${BASH_SOURCE[0]}")/../../src/levels/data/solutions.txt"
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
