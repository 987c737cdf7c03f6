/*
 * Opens the path once and judges the descriptor rather than the name, so the file tested is the
 * very one handed back; the wording of a problem comes from that same open.
 */
#include "files/regular_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

OpenedFile openRegularFile(const std::filesystem::path& path) {
    OpenedFile opened;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        opened.error = errno;
        // ENOTDIR means a parent in the path is not a folder, so no file can be there.
        opened.state = errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable;
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        opened.state = FileState::NotRegular;
        return opened;
    }
    opened.fd = fd;
    opened.state = FileState::Regular;
    return opened;
}

std::string fileProblem(const std::filesystem::path& path) {
    const OpenedFile opened = openRegularFile(path);
    switch (opened.state) {
    case FileState::Regular:
        ::close(opened.fd);
        return {};
    case FileState::Missing:
        return "missing";
    case FileState::NotRegular:
        return "not a regular file";
    case FileState::Unreadable:
        break;
    }
    // Reached only for Unreadable, the one state that carries an errno.
    return std::string("cannot be read: ") + std::strerror(opened.error);
}

} // namespace velmora
