#pragma once
// Game files are opened only when they are regular files: a FIFO in their place would
// block the open for ever and a directory sets some decoders spinning, so anything but a
// regular file counts as missing.
#include <filesystem>
#include <string>

namespace velmora {

enum class FileState { Regular, Missing, NotRegular, Unreadable };

struct OpenedFile {
    int fd = -1;  // open for reading only when `state` is Regular; the caller closes it
    FileState state = FileState::Missing;
    int error = 0;  // errno of a failed open, for Unreadable
};

// Opens `path` for reading without blocking (a FIFO opens at once that way) and keeps it
// open only when it is a regular file.
OpenedFile openRegularFile(const std::filesystem::path& path);

// Why `path` cannot serve as a game file ("missing", "not a regular file", "cannot be
// read: ..."), or an empty string when it is a readable regular file.
std::string fileProblem(const std::filesystem::path& path);

} // namespace velmora
