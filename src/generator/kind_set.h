#pragma once
// The tile kinds a generated level holds, named by their characters in the level legend
// (`o` floor, `p` `q` `r` floors of two to four visits, `x` endless floor, `<` `^` `>` `v`
// arrows, `d` `b` `e` `f` `h` `j` `k` one-way floors, `g` timed gate, `i` ice, `T`
// teleporter, `K` `L` `M` keys and `D` `E` `F`, `H` `I`, `O` their doors). Walls, background
// and the start belong to every level and are no kind.
#include "generator/random.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora::generator {

class KindSet {
public:
    KindSet() = default;
    // Characters already checked by parseKinds.
    explicit KindSet(std::string_view characters);

    bool has(char character) const { return characters_.find(character) != std::string::npos; }
    bool hasAny(std::string_view characters) const;
    // The characters in legend order, each once: what the seed is mixed with.
    const std::string& characters() const { return characters_; }
    bool operator==(const KindSet&) const = default;

private:
    std::string characters_;
};

struct KindParse {
    std::optional<KindSet> kinds;
    std::string refusal;  // one sentence, when `kinds` is empty
};

// Reads a list such as "o>pi". Refuses characters the legend lacks, characters that are no
// kind, and sets no level can be made of (no plain floor; a key without its door or a door
// without its key; floors of three or four visits without the loop they need).
KindParse parseKinds(std::string_view list);

// The kinds a level of `band` holds when none are asked for: plain floors alone in the first
// band, then one to three mechanics, drawn from the seed.
KindSet bandKinds(int band, Random& random);

} // namespace velmora::generator
