#pragma once
// What the custom-levels screen's note says after C (a level's code copied) or Ctrl+V (a
// code taken in), until the next key.
#include "levels/folder/level_saving.h"
#include "levels/format/sentence.h"

#include <cstdint>
#include <string>

namespace velmora {

struct CodeNote {
    enum class Kind { Copied, PackHasNone, FileHasNone, Refused, Saved, NotSaved };
    Kind kind = Kind::Copied;
    std::string name;   // the level's or the file's, as the font shows it
    Sentence why;       // Refused: the code's sentence
    LevelSave save;     // NotSaved: why
    uint64_t hash = 0;  // Saved: the level whose proof the note waits for
};

} // namespace velmora
