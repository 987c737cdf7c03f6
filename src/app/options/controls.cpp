/*
 * Works out which key and pad button does each action of play, laying the player's own choices
 * over the game's default bindings, and reads and writes those choices as text lines. An empty
 * slot in Controls means the default, so only changes are stored. keysOf and padOf settle what a
 * row answers to, and rowDoing searches through them for both controlledAction and bindRefusal.
 * bind checks nothing itself, so bindRefusal has to be asked first.
 */
#include "app/options/controls.h"

#include "app/options/key_names.h"
#include "app/options/option_file.h"

#include <algorithm>

namespace velmora {
namespace {

using Key = sf::Keyboard::Key;

// What play keeps whatever the player binds: the fixed inputs that leave the level, and
// F11, the window's.
bool keptByGame(Input input) {
    if (input == Input::key(Key::F11)) return true;
    return std::any_of(kPlayFixedBindings.begin(), kPlayFixedBindings.end(),
                       [input](const auto& binding) { return binding.input == input; });
}

// The choices in force, shared by the accessors and the file functions at the end. The other
// functions work on the Controls passed in, so a change can be tried on a copy.
Controls controls;

// The game's own keys of the row's action with `layout`, in play's order.
std::vector<Key> defaultKeys(std::size_t row, KeyboardLayout layout) {
    std::vector<Key> keys;
    for (const auto& binding : kPlayOwnBindings)
        if (binding.action == kControlRows[row].action && binding.input.device == Input::Device::Keyboard &&
            binding.belongsTo(layout))
            keys.push_back(static_cast<Key>(binding.input.code));
    return keys;
}

std::optional<PadButton> defaultPad(std::size_t row) {
    for (const auto& binding : kPlayOwnBindings)
        if (binding.action == kControlRows[row].action && binding.input.device == Input::Device::Gamepad)
            return static_cast<PadButton>(binding.input.code);
    return std::nullopt;
}

bool boundByPlayer(const Controls& c, Key key) {
    return std::any_of(c.key.begin(), c.key.end(), [key](const auto& bound) { return bound == key; });
}
bool boundByPlayer(const Controls& c, PadButton button) {
    return std::any_of(c.pad.begin(), c.pad.end(), [button](const auto& bound) { return bound == button; });
}

std::optional<std::size_t> rowOfName(std::string_view name) {
    for (std::size_t row = 0; row < kControlCount; ++row)
        if (kControlRows[row].name == name) return row;
    return std::nullopt;
}

// A line is ours when its first word names an action of play.
bool namesAControl(std::string_view line) { return rowOfName(line.substr(0, line.find(' '))).has_value(); }

// The row whose action `input` does now, if any.
std::optional<std::size_t> rowDoing(const Controls& c, Input input, KeyboardLayout layout) {
    // The lowest row wins if two rows answer to the input. Mouse and text inputs match no row.
    for (std::size_t row = 0; row < kControlCount; ++row) {
        if (input.device == Input::Device::Keyboard) {
            const std::vector<Key> keys = keysOf(c, row, layout);
            if (std::find(keys.begin(), keys.end(), static_cast<Key>(input.code)) != keys.end()) return row;
        } else if (input.device == Input::Device::Gamepad) {
            if (padOf(c, row) == static_cast<PadButton>(input.code)) return row;
        }
    }
    return std::nullopt;
}

} // namespace

// A key the player bound elsewhere leaves the action it did by default.
std::vector<Key> keysOf(const Controls& c, std::size_t row, KeyboardLayout layout) {
    // A key of the player's replaces all the default keys of the row, not just one.
    if (c.key[row]) return {*c.key[row]};
    std::vector<Key> keys = defaultKeys(row, layout);
    // If W is a default of row 0 and the player gives W to row 2, row 0 loses it here while row 2
    // returns W alone. The result may be empty, which leaves the action without a key.
    std::erase_if(keys, [&c](Key key) { return boundByPlayer(c, key); });
    return keys;
}

std::optional<PadButton> padOf(const Controls& c, std::size_t row) {
    if (c.pad[row]) return c.pad[row];
    const std::optional<PadButton> own = defaultPad(row);
    // This row's own slot is empty here, so a match means another row took the button.
    if (own && boundByPlayer(c, *own)) return std::nullopt;
    return own;
}

std::optional<PlayAction> controlledAction(const Controls& c, Input input, KeyboardLayout layout) {
    const std::optional<std::size_t> row = rowDoing(c, input, layout);
    if (!row) return std::nullopt;
    return kControlRows[*row].action;
}

std::optional<BindRefusal> bindRefusal(const Controls& c, std::size_t row, Input input, KeyboardLayout layout) {
    if (input.device == Input::Device::Keyboard) {
        // An empty BindRefusal means no other row is in the way: the key has no word to be saved
        // under, or the game keeps it.
        if (!keyWord(static_cast<Key>(input.code)) || keptByGame(input)) return BindRefusal{};
    } else if (input.device == Input::Device::Gamepad) {
        if (keptByGame(input)) return BindRefusal{};
    } else {
        return BindRefusal{};
    }
    const std::optional<std::size_t> doing = rowDoing(c, input, layout);
    // This refusal names the row that holds the input, by choice or by default. Giving a row an
    // input it already has is allowed.
    if (doing && *doing != row) return BindRefusal{doing};
    return std::nullopt;
}

void bind(Controls& c, std::size_t row, Input input) {
    if (input.device == Input::Device::Keyboard) c.key[row] = static_cast<Key>(input.code);
    if (input.device == Input::Device::Gamepad) c.pad[row] = static_cast<PadButton>(input.code);
}

const Controls& currentControls() { return controls; }
void setControls(const Controls& now) { controls = now; }
void resetControls() { controls = {}; }

// A line that cannot be read leaves that action as it was; the last line of an action wins.
Controls parseControlsFile(std::string_view text) {
    Controls read;
    for (const std::string_view line : optionLines(text)) {
        const std::size_t first = line.find(' ');
        // For "jump key F5", first is 4 and second is 8, so device is "key" and word is "F5". Only
        // the first two spaces split the line; later ones stay in the word.
        const std::size_t second = line.find(' ', first == std::string_view::npos ? first : first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos) continue;
        const std::optional<std::size_t> row = rowOfName(line.substr(0, first));
        const std::string_view device = line.substr(first + 1, second - first - 1);
        const std::string_view word = line.substr(second + 1);
        if (!row) continue;
        if (device == "key") {
            if (const std::optional<Key> key = keyNamed(word)) read.key[*row] = key;
        } else if (device == "pad") {
            if (const std::optional<PadButton> button = padNamed(word)) read.pad[*row] = button;
        }
    }
    return read;
}

std::vector<std::string> controlsLines(const Controls& c) {
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < kControlCount; ++row) {
        const std::string name(kControlRows[row].name);
        // The dereference needs a word for every bound key, which is why bindRefusal turns away a
        // key without one.
        if (c.key[row]) lines.push_back(name + " key " + std::string(*keyWord(*c.key[row])));
        if (c.pad[row]) lines.push_back(name + " pad " + std::string(padWord(*c.pad[row])));
    }
    return lines;
}

void readControlsFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = readOptionFile(path);
    // When no text comes back, the defaults replace the controls in force.
    controls = text ? parseControlsFile(*text) : Controls{};
}

bool writeControlsFile(const std::filesystem::path& path) {
    return writeOptionFile(path, namesAControl, controlsLines(controls));
}

} // namespace velmora
