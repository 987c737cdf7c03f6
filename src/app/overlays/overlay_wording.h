#pragma once
// The wording of the records, the moves counter, the note on new tiles and the legend, in
// both languages, as Windows-1252 bytes for the game font.
#include "core/tiles/tile_kinds.h"
#include "player/settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

// "Pas encore résolu" / "Résolu en N coups (meilleur possible : P)", and in English.
std::string recordLine(Language language, std::optional<int32_t> fewestMoves, int32_t par);

// A level finished in par moves (or fewer) earns its star.
bool earnsStar(std::optional<int32_t> fewestMoves, int32_t par);

// The counter under the level number: "Coups : N" / "Moves: N".
std::string movesMadeLine(Language language, int32_t moves);

// "Nouveau : la glace - F1 pour l'aide" / "New: ice - F1 for help", naming every kind in
// `kinds` in kind order.
std::string newKindsNote(Language language, TileKindSet kinds);

// The records overview: its title, its column headings (level, record, par), and its foot
// line: the keys, with the page when there is more than one.
std::string recordsOverviewTitle(Language language);
std::array<std::string, 3> recordsOverviewHeadings(Language language);
std::string recordsOverviewFoot(Language language, int page, int pageCount);

std::string legendTitle(Language language);

// What the tile does and whether it must be visited; one-way floors name the sides they
// are entered from, multi-visit floors their count.
std::string legendLine(Language language, const KindSeen& seen);

// The rows the legend gives beyond the tiles: each state of a timed gate, the block with
// its number, and the moves-left countdown of a level with a budget.
std::string gateLegendLine(Language language, bool open);
std::string blockLegendLine(Language language);
std::string countdownLegendLine(Language language);

// The legend's foot: the mouse on the menu and the selection, the mouse in play, the
// gamepad, and the keys beyond how to play's (redo, fullscreen, the records overview).
std::string legendMouseLine(Language language);
std::string legendClickLine(Language language);
std::string legendGamepadLine(Language language);
std::string legendMoreKeysLine(Language language);
// The solution shown: how many of its moves have played (of `total`, when known), or that
// no win was found.
std::string solutionShowLine(Language language, int played, int total, bool noWin);

} // namespace velmora
