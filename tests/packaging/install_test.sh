#!/usr/bin/env bash
# The .deb as a player gets it: built with CPack, checked by lintian and the desktop
# validators, unpacked into a temporary root and started from another working folder with
# a home of its own. The save must land in the player's folder and nothing may be written
# beside the installed files.
source "$(dirname "$0")/../program/lib.sh"
: "${VELMORA_BUILD:?build folder holding CPackConfig.cmake}"

rm -rf "$RES"  # the installed files are the only game files about

cpack --config "$VELMORA_BUILD/CPackConfig.cmake" -G DEB -B "$WORK/package" >"$WORK/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 5 "$WORK/cpack.log")"
deb=$(echo "$WORK"/package/velmora_*.deb)
check "one package built" [ -f "$deb" ]

check "section games" [ "$(dpkg-deb -f "$deb" Section)" = games ]
depends=$(dpkg-deb -f "$deb" Depends)
check "the libraries' packages are depended on, got '$depends'" grep -q 'libsfml-graphics2.5' <<<"$depends"
lintian "$deb" >"$WORK/lintian.log" 2>&1 || fail "lintian: $(grep '^E:' "$WORK/lintian.log" || tail -n 5 "$WORK/lintian.log")"

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
# The desktop entry is named by the AppStream id, and the metadata launches it by that name.
metainfo=$(echo "$root"/usr/share/metainfo/*.metainfo.xml)
check "one metainfo file" [ -f "$metainfo" ]
id=$(basename "$metainfo" .metainfo.xml)
check "the metainfo's id is its file name ($id)" grep -q "<id>$id</id>" "$metainfo"
check "the metainfo launches $id.desktop" grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry invalid"
# Pedantic, and it must report nothing: no error, warning, info or pedantic note. The one
# exception is Debian 12's validator (AppStream 0.16), older than the <developer> tag of
# AppStream 1.0, which it names as unknown; from 1.0 on nothing at all may be reported.
appstreamcli validate --pedantic --no-net --no-color "$metainfo" >"$WORK/appstream.log" 2>&1 ||
    fail "metainfo invalid: $(cat "$WORK/appstream.log")"
validator=$(appstreamcli --version | awk '{print $NF}')
reported() {
    if dpkg --compare-versions "$validator" lt 1.0; then
        grep -E '^ *[EWIP]: ' "$WORK/appstream.log" | grep -vE '^ *I: [^ ]+ unknown-tag developer$'
    else
        grep -E '^ *[EWIP]: ' "$WORK/appstream.log"
    fi
}
check "appstreamcli $validator reports nothing: $(cat "$WORK/appstream.log")" ! reported
for size in 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/velmora.png"
    check "icon of $size px" [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ]
done
check "the game files are installed" [ -f "$root/usr/share/games/velmora/Ressources/tileset.png" ]
check "the sample pack is installed" [ "$(ls "$root/usr/share/games/velmora/Ressources/levels/sample/"*.lvl | wc -l)" -eq 3 ]
check "the font's licence is in the copyright file" grep -q 'SIL OPEN FONT LICENSE' "$root/usr/share/doc/velmora/copyright"

listing() { find "$root" -printf '%p %y %m %s %T@\n' | sort; }
listing >"$WORK/installed-before.txt"
installed_untouched() { listing | cmp -s - "$WORK/installed-before.txt"; }

# Played from the working folder $WORK, which holds no game files: the launcher must
# make the player's folder and run the game there.
VELMORA_BIN="$root/usr/games/velmora"
export HOME="$WORK/home"
mkdir "$HOME"
run_and_close() {  # run_and_close player_folder
    start_and_wait
    close_game
    check "closed normally, status $STATUS" [ "$STATUS" -eq 0 ]
    local player="$1/Ressources"
    check "the save is in $player" [ -f "$player/save.sav" ]
    check "the save is the player's own file, not a link" [ ! -L "$player/save.sav" ]
    check "first run saves the defaults" [ "$(cat "$player/save.sav")" = "NAF100-1" ]
    check "the game files are links to the installed ones" \
        [ "$(readlink "$player/tileset.png")" = "$root/usr/share/games/velmora/Ressources/tileset.png" ]
    check "the player's level folder holds the sample pack" [ -f "$player/levels/sample/1-lacets.lvl" ]
    check "the level folder is the player's own, not a link" [ ! -L "$player/levels" ]
    check "its levels are copies, not links" [ ! -L "$player/levels/sample/1-lacets.lvl" ]
    check "nothing written beside the installed files" installed_untouched
    check "nothing written in the working folder" [ ! -e "$WORK/Ressources" ]
}
export XDG_DATA_HOME="$WORK/data"
run_and_close "$XDG_DATA_HOME/velmora"
log "with XDG_DATA_HOME: saved in the player's folder"
unset XDG_DATA_HOME
run_and_close "$HOME/.local/share/velmora"
log "with HOME alone: saved in ~/.local/share/velmora"

# No home to keep the save in: one sentence on stderr and the failure status, no window.
echo "a file, not a folder" >"$WORK/a-file"
failure_cases=(
    "-u HOME -u XDG_DATA_HOME"
    "-u XDG_DATA_HOME HOME=$WORK/no-such-home"
    "XDG_DATA_HOME=$WORK/a-file/data"
)
for case in "${failure_cases[@]}"; do
    read -r -a settings <<<"$case"
    status=0
    (cd "$WORK" && exec env "${settings[@]}" "$VELMORA_BIN") >"$WORK/out.log" 2>"$WORK/err.log" || status=$?
    check "$case: status 255, got $status" [ "$status" -eq 255 ]
    check "$case: one line on stderr" [ "$(wc -l <"$WORK/err.log")" -eq 1 ]
    check "$case: it says the progress cannot be kept" grep -q '^velmora: cannot keep your progress' "$WORK/err.log"
    log "$case: $(cat "$WORK/err.log")"
done
check "nothing written beside the installed files" installed_untouched
log "passed"
