#include "app/window/fullscreen_file.h"

#include "files/kept_file.h"

#include <chrono>

namespace velmora {
namespace {

constexpr std::string_view kHeader = "velmora-fullscreen 1";
constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The file is two short lines: anything longer is not one of ours.
constexpr std::size_t kReadLimit = 256;

// Something stands there that this game must not replace.
bool keepAsItIs = false;

// The next line of `text`, without its line break and a carriage return before it.
std::string_view nextLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

} // namespace

std::string formatFullscreenFile(bool fullscreen) {
    std::string text(kHeader);
    text += '\n';
    text += fullscreen ? kOn : kOff;
    text += '\n';
    return text;
}

std::optional<bool> parseFullscreenFile(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (nextLine(text) != kHeader) return std::nullopt;
    const std::string_view value = nextLine(text);
    if (value == kOn) return true;
    if (value == kOff) return false;
    return std::nullopt;
}

bool readFullscreenFile(const std::filesystem::path& path) {
    const FileHead head = readFileHead(path, kReadLimit);
    keepAsItIs = false;
    if (head.state == FileState::Missing) return false;
    const std::optional<bool> said =
        head.state == FileState::Regular ? parseFullscreenFile(head.text) : std::nullopt;
    keepAsItIs = !said;
    return said.value_or(false);
}

bool writeFullscreenFile(bool fullscreen, const std::filesystem::path& path) {
    if (keepAsItIs) return false;
    // So small a file is not worth a wait: another game holding the folder's lock only
    // means the next start may open in the other mode.
    const FolderLock lock(path, std::chrono::milliseconds::zero());
    return putInPlace(lock, path, formatFullscreenFile(fullscreen), false);
}

void resetFullscreenFile() { keepAsItIs = false; }

} // namespace velmora
