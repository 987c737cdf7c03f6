/*
 * Builds sentences that carry their English and French wording side by side, so that callers can
 * join pieces without choosing a language. systemError looks an errno value up in a small table of
 * French words, which are stored as Windows-1252 and become UTF-8 through frenchText.
 */
#include "levels/format/sentence.h"

#include "files/windows1252.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace velmora {
namespace {

// A \x escape swallows every hex digit after it, so a French literal is split in two wherever an
// "e" follows an accented byte.
struct ErrorWords {
    int error;
    const char* french;  // Windows-1252
};

// What opening, reading, listing or writing a player's file meets in practice.
constexpr std::array kErrorWords{
    ErrorWords{EACCES, "permission refus\xE9" "e"},
    ErrorWords{EPERM, "op\xE9ration non permise"},
    ErrorWords{ENOENT, "fichier ou dossier introuvable"},
    ErrorWords{ENOTDIR, "un \xE9l\xE9ment du chemin n'est pas un dossier"},
    ErrorWords{EISDIR, "c'est un dossier"},
    ErrorWords{ELOOP, "trop de liens symboliques"},
    ErrorWords{ENAMETOOLONG, "nom trop long"},
    ErrorWords{ENOSPC, "plus de place sur le disque"},
    ErrorWords{EDQUOT, "quota de disque d\xE9pass\xE9"},
    ErrorWords{EROFS, "disque en lecture seule"},
    ErrorWords{EIO, "erreur d'entr\xE9" "e-sortie"},
    ErrorWords{EFBIG, "fichier trop grand"},
    ErrorWords{EMFILE, "trop de fichiers ouverts"},
    ErrorWords{ENFILE, "trop de fichiers ouverts"},
    ErrorWords{ENOMEM, "m\xE9moire insuffisante"},
    ErrorWords{EBUSY, "ressource occup\xE9" "e"},
    ErrorWords{EXDEV, "pas sur le m\xEAme disque"},
    ErrorWords{EEXIST, "le fichier existe d\xE9j\xE0"},
    ErrorWords{EINVAL, "argument invalide"},
    ErrorWords{ENXIO, "p\xE9riph\xE9rique absent"},
    ErrorWords{ESTALE, "fichier r\xE9seau p\xE9rim\xE9"},
};

} // namespace

Sentence bothLanguages(const std::string& text) { return {text, text}; }

// Adds no space or punctuation between the parts; they must bring their own.
Sentence operator+(const Sentence& left, const Sentence& right) {
    return {left.english + right.english, left.french + right.french};
}

std::string frenchText(std::string_view windows1252) { return windows1252ToUtf8(windows1252); }

Sentence systemError(int error) {
    // Copied at once, as a later strerror call may overwrite the text it points to.
    const std::string english = std::strerror(error);
    for (const ErrorWords& words : kErrorWords)
        if (words.error == error) return {english, frenchText(words.french)};
    // An error outside the table still gets a French sentence, told apart by its number.
    return {english, frenchText("erreur syst\xE8me ") + std::to_string(error)};
}

} // namespace velmora
