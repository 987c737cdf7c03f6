/*
 * Makes a level's name in both languages by drawing one row from each of two tables and joining
 * the halves with a space.
 */
#include "generator/level_names.h"

#include <array>
#include <string_view>

namespace velmora::generator {
namespace {

// Both languages share a row, so one drawn index keeps the two names translations of each other.
struct Words {
    std::string_view french;
    std::string_view english;
};

constexpr std::array<Words, 12> kPlaces{{
    {"Salles", "Rooms"},       {"Couloirs", "Corridors"}, {"Chemins", "Paths"},
    {"Passages", "Passages"},  {"Detours", "Detours"},    {"Galeries", "Galleries"},
    {"Cours", "Courtyards"},   {"Jardins", "Gardens"},    {"Caves", "Cellars"},
    {"Ponts", "Bridges"},      {"Cloitres", "Cloisters"}, {"Terrasses", "Terraces"},
}};

constexpr std::array<Words, 12> kLikes{{
    {"de sable", "of sand"},        {"de pierre", "of stone"},     {"de verre", "of glass"},
    {"du matin", "of the morning"}, {"du soir", "of the evening"}, {"d'hiver", "of winter"},
    {"sans retour", "of no return"}, {"en silence", "of silence"},  {"du nord", "of the north"},
    {"du sud", "of the south"},     {"de brume", "of mist"},       {"de craie", "of chalk"},
}};

} // namespace

// Takes two draws from the caller's generator, the place first. That order and the order of the
// rows decide which of the 144 pairings a seed gives.
LevelName nameLevel(Random& random) {
    const Words& place = kPlaces[static_cast<size_t>(random.below(static_cast<int>(kPlaces.size())))];
    const Words& like = kLikes[static_cast<size_t>(random.below(static_cast<int>(kLikes.size())))];
    return {std::string(place.french) + " " + std::string(like.french),
            std::string(place.english) + " " + std::string(like.english)};
}

} // namespace velmora::generator
