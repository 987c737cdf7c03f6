/*
 * Builds a KindSet from a written list or from a band number. Both ways end in the KindSet
 * constructor, which puts the characters in one fixed order, so equal sets compare equal however
 * they were written. parseKinds returns at the first rule broken, with a sentence and no set.
 * bandKinds makes none of those checks, so the entries of its table have to keep the rules
 * themselves, a key together with its door for instance.
 */
#include "generator/kind_set.h"

#include "levels/format/level_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora::generator {
namespace {

// Every character a kind list may hold, in the order the list is kept.
constexpr std::string_view kKindCharacters = "opqrx<^>vdbefhjkgiTKLMDEFHIO";

struct LetterPair {
    char key;
    std::string_view doors;
};
// One door out of `doors` is enough for the key, and each of them needs that key.
constexpr std::array<LetterPair, 3> kLetters{{{'K', "DEF"}, {'L', "HI"}, {'M', "O"}}};

std::string quoted(char character) { return std::string("'") + character + "'"; }

// 'D', 'E' or 'F'.
std::string alternatives(std::string_view characters) {
    std::string text;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0) text += i + 1 == characters.size() ? " or " : ", ";
        text += quoted(characters[i]);
    }
    return text;
}

} // namespace

// Walks the fixed list and not the input, so repeats collapse and unknown characters drop out:
// "ipoo" is kept as "opi".
KindSet::KindSet(std::string_view characters) {
    for (char c : kKindCharacters)
        if (characters.find(c) != std::string_view::npos) characters_.push_back(c);
}

bool KindSet::hasAny(std::string_view characters) const {
    return std::any_of(characters.begin(), characters.end(), [this](char c) { return has(c); });
}

KindParse parseKinds(std::string_view list) {
    if (list.empty()) return {std::nullopt, "--kinds needs at least one tile kind, such as \"o>i\"."};
    for (char c : list) {
        if (kKindCharacters.find(c) != std::string_view::npos) continue;
        if (!codeOfCharacter(c))
            return {std::nullopt, "The level legend has no character " + quoted(c) + "."};
        return {std::nullopt, "The legend's " + quoted(c) + " is no tile kind: walls, background and the start belong to every level."};
    }
    const KindSet kinds(list);
    if (!kinds.has('o'))
        return {std::nullopt, "No level can be made of \"" + std::string(list) +
                                  "\": a level needs plain floors, 'o', for its rooms and corridors."};
    // Checked both ways for each letter: "oK" is refused for want of a door, "oD" for want of a
    // key, and "oKD" passes.
    for (const LetterPair& letter : kLetters) {
        if (kinds.has(letter.key) && !kinds.hasAny(letter.doors))
            return {std::nullopt, "No level can be made of \"" + std::string(list) + "\": the key " + quoted(letter.key) +
                                      " needs a door of its letter (" + alternatives(letter.doors) + ")."};
        if (!kinds.has(letter.key) && kinds.hasAny(letter.doors))
            return {std::nullopt, "No level can be made of \"" + std::string(list) + "\": a door " +
                                      alternatives(letter.doors) + " needs its key " + quoted(letter.key) + "."};
    }
    // Together with the next test this lets "opq" and "oqr" through, while "oq" fails here and
    // "opr" fails below.
    if (kinds.has('q') && !kinds.hasAny("pr"))
        return {std::nullopt, "No level can be made of \"" + std::string(list) +
                                  "\": 'q' stands where a loop of 'p' (or of 'q' round an 'r') is walked again."};
    if (kinds.has('r') && !kinds.has('q'))
        return {std::nullopt, "No level can be made of \"" + std::string(list) +
                                  "\": 'r' stands where a loop of 'q' is walked three times."};
    return {kinds, {}};
}

// `band` must lie in 1..5, as band - 1 indexes both tables unchecked.
KindSet bandKinds(int band, Random& random) {
    // What each band may add to plain floors: the first mechanics of the built-in levels
    // first, keys, teleporters and loops walked again later.
    static const std::array<std::vector<std::string>, 5> kOffered{{
        {"", "", "p", "x"},
        {"p", "x", "d", "h", "g", ">", "i"},
        {"p", "x", "g", "i", "<v", ">^", "e", "KD", "T"},
        {"pq", "x", "g", "i", "<^>v", "KD", "T", "fk"},
        {"pq", "x", "g", "i", "<^>v", "KD", "LH", "T", "jb"},
    }};
    static constexpr std::array<int, 5> kMechanics{1, 1, 1, 2, 2};
    const auto& offered = kOffered[static_cast<size_t>(band - 1)];
    std::string characters = "o";
    std::vector<std::string> left = offered;
    for (int i = 0; i < kMechanics[static_cast<size_t>(band - 1)] && !left.empty(); ++i) {
        // The draw is a position in what is left, so reordering a band's entries changes the kinds
        // its seeds give.
        const auto chosen = static_cast<size_t>(random.below(static_cast<int>(left.size())));
        characters += left[chosen];
        // Taken out so that a second draw cannot repeat it. In band 4, drawing 0 twice gives "pq"
        // and then "x", which has moved up to the front: "opqx".
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    return KindSet(characters);
}

} // namespace velmora::generator
