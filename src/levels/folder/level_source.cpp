/*
 * Reads level files from a path into levels, or into sentences that say why not. Each file takes
 * the same way: opened, read under a size cap, then parsed, with a refusal of the file kept apart
 * from faults in its text. The editor stops at the text; the level folder takes a single file's
 * reading; play gathers levels and faults of one file or a pack. A pack is either read whole or
 * begun with its first file, the rest being left as paths.
 */
#include "levels/folder/level_source.h"

#include "files/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string problem(const std::string& fileName, const std::string& sentence) { return fileName + ": " + sentence; }

// The whole text of a regular file no larger than the cap, or the sentence that says why not.
struct FileText {
    std::string text;
    std::optional<Sentence> refusal;
};

// With the cap at 64 * 1024 bytes the number shown is 64.
Sentence capText() {
    const std::string kibibytes = std::to_string(kLargestLevelFile / 1024);
    return {"a level file is at most " + kibibytes + " KiB",
            frenchText("un fichier de niveau fait au plus ") + kibibytes + " Kio"};
}

Sentence cannotBeRead(int error) {
    return Sentence{"cannot be read: ", frenchText("illisible : ")} + systemError(error);
}

// The descriptor stays open: closing it is the caller's part. An empty file gives an empty text,
// not a refusal.
FileText readCapped(int fd) {
    FileText result;
    struct stat info {};
    // Refuses a large file before any of it is read: 65536 bytes pass, 65537 do not. If fstat
    // fails, the loop below still holds the cap.
    if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) > kLargestLevelFile) {
        result.refusal = Sentence{"the file is too large: ", "le fichier est trop grand : "} + capText();
        return result;
    }
    // The size may change while it is read: the cap holds on what is read, not on the stamp.
    char buffer[8192];
    // A text of exactly the cap needs one more read to meet the end of the file, hence <=. Past
    // the cap the loop ends, with at most one buffer too much held.
    while (result.text.size() <= kLargestLevelFile) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal cut the read short before any byte came: it is simply tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.refusal = cannotBeRead(errno);
            return result;
        }
        if (got == 0) return result;
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    result.refusal = Sentence{"the file grew too large while it was read: ",
                              "le fichier a trop grandi pendant sa lecture : "} + capText();
    return result;
}

Sentence openProblem(const OpenedFile& opened) {
    switch (opened.state) {
    case FileState::Missing: return {"no such file", "fichier introuvable"};
    case FileState::NotRegular: return {"not a regular file", "pas un fichier ordinaire"};
    default: return cannotBeRead(opened.error);
    }
}

// Adds to what `source` already holds, so a pack's files can share one source. A file gives a
// level or faults, not both.
void readOneFile(const fs::path& path, const std::string& fileName, LevelSource& source) {
    LevelFileReading reading = readLevelFileAt(path);
    if (reading.refusal) source.faults.push_back(problem(fileName, reading.refusal->english));
    for (const LevelFault& fault : reading.faults) source.faults.push_back(faultMessage(fileName, fault));
    if (reading.level) source.levels.push_back({fileName, std::move(*reading.level)});
}

// The pack's files in file-name order; a folder that cannot be listed is a fault.
std::optional<std::vector<fs::path>> packFiles(const fs::path& folder, std::string& why) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        why = "cannot be read: " + error.message();
        return std::nullopt;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : entries)
        if (entry.path().extension() == ".lvl") files.push_back(entry.path());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

// stat follows links, so a link to a folder is a pack. A path that cannot be looked up is no
// folder: it is then read as a file, which gives the reason.
bool isFolder(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

LevelFileReading readLevelFileAt(const fs::path& path) {
    LevelFileReading result;
    LevelText text = readLevelText(path);
    if (!text.text) {
        // Neither text nor refusal means nothing stands at the path. That is no fault for the
        // editor, but here a level is wanted, so it becomes a refusal.
        result.refusal = text.refusal ? std::move(text.refusal) : openProblem(OpenedFile{});
        return result;
    }
    LevelReading reading = readLevelFile(*text.text);
    result.name = reading.level.name;
    result.nameEn = reading.level.nameEn;
    result.faults = std::move(reading.faults);
    // The names were copied above, before this move. The test is on result.faults, as
    // reading.faults has been moved from.
    if (result.faults.empty()) result.level = std::move(reading.level);
    return result;
}

LevelText readLevelText(const fs::path& path) {
    const OpenedFile opened = openRegularFile(path);
    if (opened.state == FileState::Missing) return {};
    if (opened.state != FileState::Regular) return {std::nullopt, openProblem(opened), std::nullopt};
    // Stamped through the open descriptor, so the stamp is of the file being read even if another
    // is renamed over the path meanwhile.
    const std::optional<FileStamp> stamp = stampOfOpenFile(opened.fd);
    // The descriptor is closed before the refusal is looked at, so both ways out release it.
    FileText file = readCapped(opened.fd);
    ::close(opened.fd);
    if (file.refusal) return {std::nullopt, file.refusal, stamp};
    return {std::move(file.text), std::nullopt, stamp};
}

LevelSource readPackFile(const fs::path& file, const std::string& fileName) {
    LevelSource source;
    readOneFile(file, fileName, source);
    return source;
}

PlaySource startLevelSource(const fs::path& path) {
    PlaySource play;
    const std::string given = path.string();
    if (!isFolder(path)) {
        play.start = readLevelSource(path);
        return play;
    }
    std::string why;
    const auto files = packFiles(path, why);
    if (!files)
        play.start.faults.push_back(problem(given, why));
    else if (files->empty())
        play.start.faults.push_back(problem(given, "the folder holds no .lvl level file"));
    // Past this line `files` has a value and at least one entry, which front() needs.
    if (!play.start.faults.empty()) return play;
    play.start = readPackFile(files->front(), (path / files->front().filename()).string());
    if (!play.start.faults.empty()) return play;
    // Both lists grow together, so an index means the same file in each. For 01.lvl, 02.lvl and
    // 03.lvl in folder p, `rest` holds the last two and restNames[0] is p/02.lvl.
    for (std::size_t i = 1; i < files->size(); ++i) {
        play.rest.push_back((*files)[i]);
        play.restNames.push_back((path / (*files)[i].filename()).string());
    }
    return play;
}

LevelSource readLevelSource(const fs::path& path) {
    LevelSource source;
    const std::string given = path.string();
    if (!isFolder(path)) {
        readOneFile(path, given, source);
    } else {
        std::string why;
        const auto files = packFiles(path, why);
        if (!files)
            source.faults.push_back(problem(given, why));
        else if (files->empty())
            source.faults.push_back(problem(given, "the folder holds no .lvl level file"));
        else
            for (const fs::path& file : *files) readOneFile(file, (path / file.filename()).string(), source);
    }
    // One bad file refuses the whole pack, but only after every file was read, so the faults of
    // all of them are listed together.
    if (!source.faults.empty()) source.levels.clear();
    return source;
}

} // namespace velmora
