/*
 * Translates keys and pad buttons into the words of the controls file and the labels of the
 * options screen, and words back into keys and buttons. Letters, digits, keypad digits and
 * function keys are worked out from their place in a run of SFML's key numbering, while the rest
 * are looked up in tables. The two directions must stay each other's inverse, so that a word got
 * from a key leads back to the same key. All the data is constant.
 */
#include "app/options/key_names.h"

#include <array>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

// A row of kNamedKeys needs both wordings, since keyLabel builds a std::string straight from the
// chosen one.
struct KeyName {
    Key key;
    std::string_view word;    // in the file, and the label where no wording is given
    // A literal is split after its escape where the next letter is a hexadecimal digit, as in
    // "Fl\xE8" "che": unsplit, the "c" would be read as part of the escape.
    const char* french = nullptr;
    const char* english = nullptr;
};

// Letters, digits and the function keys are their own word; the rest are named here.
constexpr std::array kNamedKeys{
    KeyName{Key::Up, "Up", "Fl\xE8" "che haut", "Up arrow"},
    KeyName{Key::Down, "Down", "Fl\xE8" "che bas", "Down arrow"},
    KeyName{Key::Left, "Left", "Fl\xE8" "che gauche", "Left arrow"},
    KeyName{Key::Right, "Right", "Fl\xE8" "che droite", "Right arrow"},
    KeyName{Key::Space, "Space", "Espace", "Space"},
    KeyName{Key::Return, "Return", "Entr\xE9" "e", "Return"},
    KeyName{Key::Backspace, "Backspace", "Retour arri\xE8re", "Backspace"},
    KeyName{Key::Tab, "Tab", "Tab", "Tab"},
    KeyName{Key::Insert, "Insert", "Inser", "Insert"},
    KeyName{Key::Delete, "Delete", "Suppr", "Delete"},
    KeyName{Key::Home, "Home", "D\xE9" "but", "Home"},
    KeyName{Key::End, "End", "Fin", "End"},
    KeyName{Key::PageUp, "PageUp", "Page haut", "Page up"},
    KeyName{Key::PageDown, "PageDown", "Page bas", "Page down"},
    KeyName{Key::LShift, "LShift", "Maj gauche", "Left Shift"},
    KeyName{Key::RShift, "RShift", "Maj droite", "Right Shift"},
    KeyName{Key::LControl, "LControl", "Ctrl gauche", "Left Ctrl"},
    KeyName{Key::RControl, "RControl", "Ctrl droite", "Right Ctrl"},
    KeyName{Key::LAlt, "LAlt", "Alt", "Alt"},
    KeyName{Key::RAlt, "RAlt", "Alt Gr", "Alt Gr"},
    KeyName{Key::Comma, "Comma", ",", ","},
    KeyName{Key::Period, "Period", ".", "."},
    KeyName{Key::Semicolon, "Semicolon", ";", ";"},
    KeyName{Key::Slash, "Slash", "/", "/"},
    KeyName{Key::Backslash, "Backslash", "\\", "\\"},
    KeyName{Key::Quote, "Quote", "'", "'"},
    KeyName{Key::Tilde, "Tilde", "~", "~"},
    KeyName{Key::Equal, "Equal", "=", "="},
    KeyName{Key::Hyphen, "Hyphen", "-", "-"},
    KeyName{Key::LBracket, "LBracket", "[", "["},
    KeyName{Key::RBracket, "RBracket", "]", "]"},
    KeyName{Key::Add, "Add", "+ (pav\xE9)", "+ (keypad)"},
    KeyName{Key::Subtract, "Subtract", "- (pav\xE9)", "- (keypad)"},
    KeyName{Key::Multiply, "Multiply", "* (pav\xE9)", "* (keypad)"},
    KeyName{Key::Divide, "Divide", "/ (pav\xE9)", "/ (keypad)"},
};

struct PadName {
    PadButton button;
    std::string_view word;
    const char* french;
    const char* english;
};

// The directions' words begin with "Pad", and padNamed compares whole words, so "PadUp" names a
// button here and "Up" does not.
constexpr std::array kPadNames{
    PadName{PadButton::A, "A", "A", "A"},
    PadName{PadButton::B, "B", "B", "B"},
    PadName{PadButton::X, "X", "X", "X"},
    PadName{PadButton::Y, "Y", "Y", "Y"},
    PadName{PadButton::Start, "Start", "Start", "Start"},
    PadName{PadButton::Back, "Back", "Back", "Back"},
    PadName{PadButton::Up, "PadUp", "Croix haut", "D-pad up"},
    PadName{PadButton::Down, "PadDown", "Croix bas", "D-pad down"},
    PadName{PadButton::Left, "PadLeft", "Croix gauche", "D-pad left"},
    PadName{PadButton::Right, "PadRight", "Croix droite", "D-pad right"},
};

// The words of the keys that run in order in the library's numbering.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Must stay as long as kDigits and in the same order: keyNamed walks both with one index, and
// keyLabel takes the digit to show from kDigits at the index found here.
constexpr std::array<std::string_view, 10> kPadDigits{"Numpad0", "Numpad1", "Numpad2", "Numpad3", "Numpad4",
                                                     "Numpad5", "Numpad6", "Numpad7", "Numpad8", "Numpad9"};
constexpr std::array<std::string_view, 12> kFunctionKeys{"F1", "F2", "F3", "F4",  "F5",  "F6",
                                                        "F7", "F8", "F9", "F10", "F11", "F12"};

// The key `offset` places after `first`, when offset is within `count`.
std::optional<std::size_t> offsetIn(Key key, Key first, std::size_t count) {
    // Signed, so that a key before `first` comes out negative and is refused: Key::Unknown, which
    // is -1 in SFML, lies one before Key::A.
    const int offset = static_cast<int>(key) - static_cast<int>(first);
    if (offset < 0 || static_cast<std::size_t>(offset) >= count) return std::nullopt;
    return static_cast<std::size_t>(offset);
}

// The way back from offsetIn, but without its range test: the callers pass an index found in the
// run's own table of words, which keeps the result inside the run.
Key keyAt(Key first, std::size_t offset) { return static_cast<Key>(static_cast<int>(first) + static_cast<int>(offset)); }

} // namespace

// Key::C lies 2 after Key::A and gives "C"; Key::Up is in none of the four runs and is found in
// the table; Key::Escape is in neither and gives nothing. The views point into constants, so they
// stay valid after the call.
std::optional<std::string_view> keyWord(Key key) {
    if (const auto i = offsetIn(key, Key::A, kLetters.size())) return kLetters.substr(*i, 1);
    if (const auto i = offsetIn(key, Key::Num0, kDigits.size())) return kDigits[*i];
    if (const auto i = offsetIn(key, Key::Numpad0, kPadDigits.size())) return kPadDigits[*i];
    if (const auto i = offsetIn(key, Key::F1, kFunctionKeys.size())) return kFunctionKeys[*i];
    for (const KeyName& named : kNamedKeys)
        if (named.key == key) return named.word;
    return std::nullopt;
}

std::optional<Key> keyNamed(std::string_view word) {
    // The length test is needed because find looks for a substring: "BC" would be found at 1 and
    // an empty word at 0. Case counts, so "a" names no key.
    if (const std::size_t i = kLetters.find(word); word.size() == 1 && i != std::string_view::npos)
        return keyAt(Key::A, i);
    for (std::size_t i = 0; i < kDigits.size(); ++i) {
        if (word == kDigits[i]) return keyAt(Key::Num0, i);
        if (word == kPadDigits[i]) return keyAt(Key::Numpad0, i);
    }
    for (std::size_t i = 0; i < kFunctionKeys.size(); ++i)
        if (word == kFunctionKeys[i]) return keyAt(Key::F1, i);
    for (const KeyName& named : kNamedKeys)
        if (named.word == word) return named.key;
    return std::nullopt;
}

std::string_view padWord(PadButton button) {
    for (const PadName& named : kPadNames)
        if (named.button == button) return named.word;
    // No row has an empty word, so padNamed turns this one into no button.
    return {};
}

std::optional<PadButton> padNamed(std::string_view word) {
    for (const PadName& named : kPadNames)
        if (named.word == word) return named.button;
    return std::nullopt;
}

// The table comes first because its wordings differ from the file's words: LControl is shown as
// "Left Ctrl" in English. Only keys outside it fall through to their word.
std::string keyLabel(Key key, Language language) {
    for (const KeyName& named : kNamedKeys)
        if (named.key == key) return language == Language::English ? named.english : named.french;
    const std::optional<std::string_view> word = keyWord(key);
    if (!word) return "?";
    // Numpad7 becomes "7 (keypad)" in English, which tells it from the 7 of the main keyboard,
    // shown as plain "7".
    if (const auto i = offsetIn(key, Key::Numpad0, kPadDigits.size()))
        return std::string(kDigits[*i]) + (language == Language::English ? " (keypad)" : " (pav\xE9)");
    return std::string(*word);
}

std::string padLabel(PadButton button, Language language) {
    for (const PadName& named : kPadNames)
        if (named.button == button) return language == Language::English ? named.english : named.french;
    return "?";
}

} // namespace velmora
