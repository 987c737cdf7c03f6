#pragma once
// What a file looked like when it was last read, told from its metadata alone: a tile sheet
// is decoded again only when this changes, and the editor sees that another program wrote
// the level it draws.
#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

namespace velmora {

struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};  // also moves on chmod, so a file made unreadable shows too

    bool operator==(const FileStamp& other) const;
    // Whether the file changed so recently that a change in the same tick of the file
    // system's clock would leave this stamp as it is.
    bool fresh() const;
};

// The stamp of the regular file at `path`; nothing when there is none (missing, or a
// directory, FIFO or device in its place: none of them is a picture).
std::optional<FileStamp> stampOf(const std::string& path);
// The same of a file already open, so the stamp belongs to the very file that was read.
std::optional<FileStamp> stampOfOpenFile(int fd);

} // namespace velmora
