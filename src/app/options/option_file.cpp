#include "app/options/option_file.h"

#include "files/kept_file.h"

#include <chrono>

namespace velmora {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Far more than such a file holds: a larger one is not ours to rewrite from a part of it.
constexpr std::size_t kReadLimit = 64 * 1024;

} // namespace

std::vector<std::string_view> optionLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> readOptionFile(const std::filesystem::path& path) {
    const FileHead head = readFileHead(path, kReadLimit);
    if (head.state == FileState::Missing) return std::string();
    if (head.state != FileState::Regular || head.text.size() >= kReadLimit) return std::nullopt;
    return head.text;
}

std::string mergeOptionLines(std::string_view kept, const OwnsLine& owns,
                             const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string_view line : optionLines(kept)) {
        if (owns(line)) continue;
        text += line;
        text += '\n';
    }
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

bool writeOptionFile(const std::filesystem::path& path, const OwnsLine& owns,
                     const std::vector<std::string>& lines) {
    // A change in the options is not worth a wait: another game holding the lock at that
    // very moment is written over knowingly, as a lone game would, its lines read first.
    const FolderLock lock(path, std::chrono::milliseconds::zero());
    const std::optional<std::string> kept = readOptionFile(path);
    if (!kept) return false;
    return putInPlace(lock, path, mergeOptionLines(*kept, owns, lines), false);
}

} // namespace velmora
