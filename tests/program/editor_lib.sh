# Shared by the editor's whole-program tests (sourced after lib.sh): a small room typed row
# by row, and what the editor's rows show.

# Rows 1..3 of a room the block wins with one step right: "####", "#So#", "####". The
# cursor starts on column 0 of row 1 and each row of 30 characters wraps to the next.
editor_room() {
    printf '%s%s%s%s%s' '####' '..........................' '#So#' '..........................' '####'
}

# The editor's yellow frames (the tile selected in the palette, the cursor): nothing else
# draws that yellow in the top row.
yellow_share() { colour_share "$1" "$2" "$3" "$4" "$5" "255,220,40"; }
palette_shown() { at_least "$(yellow_share "$1" 0 0 960 32)" 0.003; }

# Share (0..1) of the pixels of a scene rectangle within a few steps of the colour r g b:
# how much of the bottom row's text is written in that colour.
colour_share() {  # colour_share shot x y w h "r,g,b"
    convert "$1" -crop "${4}x${5}+$((WIN_X + $2))+$((WIN_Y + $3))" +repage -fuzz 6% \
        -fill black +opaque "rgb($6)" -fill white -opaque "rgb($6)" -colorspace Gray -format '%[fx:mean]' info:
}

# The status line's colours: green for a winnable drawing, orange for one that cannot be
# won, red for a drawing that cannot be played.
status_is() {  # status_is green|orange|red
    local colour
    case $1 in
    green) colour="120,235,120" ;;
    orange) colour="255,170,40" ;;
    red) colour="255,90,90" ;;
    esac
    at_least "$(colour_share "$(shot)" 0 608 960 32 "$colour")" 0.004
}

editor_shown() { palette_shown "$(shot)"; }

# A level file of that room, winnable with one step right: `headers` before its 20 rows,
# `after` after them.
room_level() {  # room_level headers after
    local row
    printf '%b' "$1"
    for row in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do
        case $row in
        1 | 3) printf '####%s\n' '..........................' ;;
        2) printf '#So#%s\n' '..........................' ;;
        *) printf '%s\n' '..............................' ;;
        esac
    done
    printf '%b' "${2:-}"
}

# The bottom row asks a question before something would be lost: its text in orange.
asks() { status_is orange; }
