/*
 * Builds the text of the overlays in French or English; each call returns a fresh string and no
 * state is kept. Some functions test for Language::English, so another value gets French there;
 * the rest hand a French-then-English pair to wordIn. What is said of tiles comes from a table
 * read by TileKind position, and a compile-time check ties it to the tile table. The strings hold
 * Windows-1252 bytes, so they must be decoded before they reach code that expects Unicode.
 */
#include "app/overlays/overlay_wording.h"

#include "app/wording.h"
#include "core/tiles/move_tables.h"
#include "core/tiles/tile_codes.h"

#include <array>

namespace velmora {
namespace {

// The side a one-way floor is entered from, for each direction of movement into it.
constexpr std::array<Wording, 4> kEntrySides{{
    {"droite", "right"},  // moving left
    {"bas", "bottom"},    // moving up
    {"gauche", "left"},   // moving right
    {"haut", "top"},      // moving down
}};

// Tries each direction in kDirections and keeps the side for those the floor admits. A direction
// is the way the block moves, so the side named is the opposite one: a code that admits only
// movement left gives "One-way floor, entered from: right; must be visited".
std::string oneWayLine(Language language, int32_t code) {
    std::string sides;
    for (const Direction d : kDirections) {
        if (!rules::entryFloorAdmits(code, d)) continue;
        if (!sides.empty()) sides += ", ";
        sides += wordIn(language, kEntrySides[static_cast<std::size_t>(rules::indexOf(d))]);
    }
    // The French literal is cut after \xE9 because a hex escape takes in every hex digit that
    // follows it, and the next letter, e, is one. Joined, the two would read as a single escape
    // too large for a char. Any accented letter followed by a to f or a digit needs the same cut.
    return language == Language::English
               ? "One-way floor, entered from: " + sides + "; must be visited"
               : "Sol \xE0 sens unique, entr\xE9" "e par : " + sides + " ; \xE0 visiter";
}

// The count is read from the code, so one function serves each variant: a code with 3 visits gives
// "3-visit floor: must be visited 3 times".
std::string multiVisitLine(Language language, int32_t code) {
    const std::string visits = std::to_string(tile::visitsOf(code));
    return language == Language::English
               ? visits + "-visit floor: must be visited " + visits + " times"
               : "Sol \xE0 " + visits + " passages : \xE0 visiter " + visits + " fois";
}

// What the note and the legend say of each kind: its name in the note, and its legend line,
// or for kinds whose codes are each a variant of their own, the line of a code.
struct KindWording {
    // Must equal the row's position in kKindWordings, since lookups go by position and don't
    // search for it.
    TileKind kind;
    // Written in lower case because newKindsNote strings the names together in mid-sentence.
    Wording name;
    // Left empty in the rows that have lineOfCode, as legendLine then doesn't read it.
    Wording line;
    // Null means that all codes of the kind share the fixed line.
    std::string (*lineOfCode)(Language, int32_t code) = nullptr;
};

// One row per kind of the tile table, in TileKind order.
constexpr std::array kKindWordings{
    KindWording{TileKind::Floor, {"le sol", "floor"},
                {"Sol : \xE0 visiter ; devient un mur une fois quitt\xE9",
                 "Floor: must be visited; turns to wall once left"}},
    KindWording{TileKind::MultiFloor, {"le sol \xE0 plusieurs passages", "multi-visit floor"}, {},
                multiVisitLine},
    KindWording{TileKind::EndlessFloor, {"le sol infini", "infinity floor"},
                {"Sol infini : passage libre, pas \xE0 visiter",
                 "Infinity floor: cross it freely; need not be visited"}},
    KindWording{TileKind::OneWayFloor, {"le sol \xE0 sens unique", "one-way floor"}, {}, oneWayLine},
    KindWording{TileKind::Arrow, {"les fl\xE8" "ches", "arrows"},
                {"Fl\xE8" "che : lance le bloc dans son sens ; \xE0 visiter",
                 "Arrow: throws the block its way; must be visited"}},
    KindWording{TileKind::Ice, {"la glace", "ice"},
                // Two lines: where a slide ends, and what it leaves behind.
                {"Glace : le bloc glisse jusqu'\xE0 un sol, o\xF9 il s'arr\xEAte, ou jusque devant un mur,\n"
                 "une porte ou une barri\xE8re ferm\xE9" "e ; la premi\xE8re case de glace s'effrite",
                 "Ice: the block slides on until it lands on a floor, or stops in front of a wall,\n"
                 "a door or a closed gate; the first ice cell it entered crumbles"}},
    KindWording{TileKind::Gate, {"les barri\xE8res", "timed gates"},
                {"Barri\xE8re : s'ouvre et se ferme \xE0 chaque coup ; pas \xE0 visiter",
                 "Timed gate: opens and shuts with every move; need not be visited"}},
    KindWording{TileKind::Key, {"les cl\xE9s", "keys"},
                {"Cl\xE9 : ouvre les portes de sa couleur ; pas \xE0 visiter",
                 "Key: opens the doors of its colour; need not be visited"}},
    KindWording{TileKind::Door, {"les portes", "doors"},
                {"Porte : s'ouvre une fois sa cl\xE9 prise", "Door: opens once its key is taken"}},
    KindWording{TileKind::Teleporter, {"les t\xE9l\xE9porteurs", "teleporters"},
                {"T\xE9l\xE9porteur : envoie le bloc \xE0 son jumeau ; pas \xE0 visiter",
                 "Teleporter: sends the block to its twin; need not be visited"}},
    KindWording{TileKind::Crumbling, {"le sol qui s'effrite", "crumbling floor"},
                {"Sol qui s'effrite : bient\xF4t un mur, le niveau l'attend",
                 "Crumbling floor: soon a wall; the level waits for it"}},
};

// Every kind is worded, in its place, and a kind gets a line per code exactly when the tile
// table tells its codes apart.
constexpr bool everyKindIsWorded() {
    // The array takes its size from its rows, so a kind added to TileKind without a row here is
    // caught by this comparison.
    if (kKindWordings.size() != kTileKindCount) return false;
    for (std::size_t i = 0; i < kKindWordings.size(); ++i) {
        const KindWording& wording = kKindWordings[i];
        // A swapped pair of rows would still compile and index without error, but give one kind
        // the words of another.
        if (static_cast<std::size_t>(wording.kind) != i) return false;
        // Checked both ways: a kind whose codes differ may not fall back on one fixed line, and a
        // kind whose codes are alike may not carry a function.
        if ((wording.lineOfCode != nullptr) != tile::kindRowOf(wording.kind).codesApart) return false;
    }
    return true;
}
// Evaluated while compiling, so a table out of step with TileKind stops the build and the lookups
// need no check at run time.
static_assert(everyKindIsWorded(), "one wording per TileKind, in TileKind order");

// Indexes without a bounds check; the assertion above is what makes the position right for each
// kind in the table.
const KindWording& wordingOf(TileKind kind) { return kKindWordings[indexOf(kind)]; }

} // namespace

// With a record of 12 and a par of 10 this gives "Solved in 12 moves (best possible: 10)". Without
// a record, par goes unused.
std::string recordLine(Language language, std::optional<int32_t> fewestMoves, int32_t par) {
    const bool english = language == Language::English;
    if (!fewestMoves) return english ? "Not solved yet" : "Pas encore r\xE9solu";
    const std::string moves = std::to_string(*fewestMoves);
    const std::string best = std::to_string(par);
    return english ? "Solved in " + moves + " moves (best possible: " + best + ")"
                   : "R\xE9solu en " + moves + " coups (meilleur possible : " + best + ")";
}

// A level without a record earns nothing, since the empty optional ends the test before it is
// read. At par 10, 10 moves earn the star and 11 don't.
bool earnsStar(std::optional<int32_t> fewestMoves, int32_t par) {
    return fewestMoves && *fewestMoves <= par;
}

// The parentheses matter: + binds tighter than ?:, so without them the number would be added to
// the French text alone.
std::string movesMadeLine(Language language, int32_t moves) {
    return (language == Language::English ? "Moves: " : "Coups : ") + std::to_string(moves);
}

// Bit numbers and table positions are both TileKind values, so one index serves for the two. Floor
// and ice together give "New: floor, ice - F1 for help". An empty set would leave a gap where the
// names go; the new tiles overlay returns before calling with one.
std::string newKindsNote(Language language, TileKindSet kinds) {
    std::string names;
    for (std::size_t kind = 0; kind < kTileKindCount; ++kind) {
        if (!kinds.test(kind)) continue;
        if (!names.empty()) names += ", ";
        names += wordIn(language, kKindWordings[kind].name);
    }
    return language == Language::English ? "New: " + names + " - F1 for help"
                                         : "Nouveau : " + names + " - F1 pour l'aide";
}

std::string recordsOverviewTitle(Language language) {
    return wordIn(language, {"Records", "Records"});
}

std::array<std::string, 3> recordsOverviewHeadings(Language language) {
    return {wordIn(language, {"Niveau", "Level"}), wordIn(language, {"Record", "Record"}),
            wordIn(language, {"Par", "Par"})};
}

// Takes a page counted from 0 and shows it counted from 1: page 0 of 3 starts "Page 1 / 3".
std::string recordsOverviewFoot(Language language, int page, int pageCount) {
    const std::string close = wordIn(language, {"Tab ou Echap : fermer", "Tab or Escape: close"});
    // With a single page the arrows have nothing to turn, so only the closing keys are told.
    if (pageCount <= 1) return close;
    return wordIn(language, {"Page ", "Page "}) + std::to_string(page + 1) + " / " +
           std::to_string(pageCount) +
           wordIn(language, {" - Gauche, Droite : page - ", " - Left, Right: page - "}) + close;
}

std::string legendTitle(Language language) {
    return wordIn(language, {"L\xE9gende - F1 : comment jouer ; une autre touche ferme",
                         "Legend - F1: how to play; any other key closes it"});
}

// Takes the gate's present state; the text names the opposite one as what the next move brings.
std::string gateLegendLine(Language language, bool open) {
    return open ? wordIn(language, {"Barri\xE8re ouverte : se traverse ; ferm\xE9" "e au prochain coup ; pas \xE0 visiter",
                                "Open gate: the block goes through; shut after the next move"})
                : wordIn(language, {"Barri\xE8re ferm\xE9" "e : arr\xEAte le bloc ; ouverte au prochain coup",
                                "Closed gate: stops the block; open after the next move"});
}

std::string blockLegendLine(Language language) {
    return wordIn(language, {"Le bloc, c'est vous ; son chiffre : passages encore dus au sol sous lui",
                         "The block is you; its number: visits still owed to the floor under it"});
}

// Here and in the other foot lines the keys and buttons are plain text, not read from the
// bindings, so a changed binding needs its line changed too, in both languages.
std::string legendMouseLine(Language language) {
    return wordIn(language, {"Souris : menu, pointer et cliquer ; s\xE9lection, clic sur une fl\xE8" "che ou sur le plateau pour jouer",
                         "Mouse: menu, point and click; selection, click an arrow or the board to play"});
}

std::string legendClickLine(Language language) {
    return wordIn(language, {"En jeu, clic gauche sur la ligne ou la colonne du bloc : il y va pas \xE0 pas ; clic droit : annuler",
                         "In play, left click in the block's row or column: it walks there; right click: undo"});
}

std::string legendGamepadLine(Language language) {
    return wordIn(language, {"Manette : croix ou stick = fl\xE8" "ches, A = Entr\xE9" "e, B ou Start = Echap, X annuler, Y indice, Back = R",
                         "Pad: d-pad or stick = arrows, A = Return, B or Start = Escape, X undo, Y hint, Back = R"});
}

std::string legendMoreKeysLine(Language language) {
    return wordIn(language, {"Y : refaire   V : solution   F11 ou Alt+Entr\xE9" "e : plein \xE9" "cran   Tab dans la s\xE9lection : records   un clic ferme",
                         "Y: redo   V: solution   F11 or Alt+Return: fullscreen   Tab in the selection: records   a click closes this"});
}

// When no win was found the counts are ignored, so the caller may pass any values for them.
std::string solutionShowLine(Language language, int played, int total, bool noWin) {
    if (noWin)
        return wordIn(language, {"Aucune victoire trouv\xE9" "e : pas de solution \xE0 montrer",
                                 "No win found: there is no solution to show"});
    // A total of 0 or less counts as unknown and is left out: 3 played of 12 gives "3 / 12", and 3
    // with no total gives "3".
    const std::string count = std::to_string(played) + (total > 0 ? " / " + std::to_string(total) : "");
    return wordIn(language, {"Solution : ", "Solution: "}) + count + wordIn(language, {" coups   une touche : \xE0 vous",
                                                                                        " moves   any key: your turn"});
}

std::string countdownLegendLine(Language language) {
    return wordIn(language, {"Coups restants : \xE0 00, plus aucun coup ; R pour recommencer",
                         "Moves left: at 00 no move is possible; R to restart"});
}

// The code in `seen` matters only to kinds with a lineOfCode, such as one-way floors; for ice or
// keys the same line comes back whatever the code.
std::string legendLine(Language language, const KindSeen& seen) {
    const KindWording& wording = wordingOf(seen.kind);
    return wording.lineOfCode ? wording.lineOfCode(language, seen.code) : wordIn(language, wording.line);
}

} // namespace velmora
