// Draws and synthesises every picture and sound the game reads from its Ressources
// folder, into the folder given on the command line. Same bytes on every run; writes
// only its own files, so a player's save file beside them is never touched. With --icons
// it draws the icon at the desktop's sizes instead, in the hicolor theme's layout; with
// --contact-sheet the reviewers' picture of the tiles (it is not a game file).
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "action_sounds.h"
#include "desktop_icons.h"
#include "palette.h"
#include "pictures.h"
#include "sounds.h"
#include "tile_table.h"

namespace {

using namespace velmora;

struct Output {
    const char* name;
    std::function<bool(const std::string&)> write;
};

bool savePicture(const art::Canvas& canvas, const std::string& path) {
    return canvas.toImage().saveToFile(path);
}

bool saveSound(const audio::Signal& signal, float peak, const std::string& path) {
    return audio::writeWave(path, audio::toPcm(signal, peak));
}

const Output outputs[] = {
    {"tileset.png", [](const std::string& path) {
         return savePicture(art::paintTileSheet(art::normalColours), path); }},
    {"tilesetAlt.png", [](const std::string& path) {
         return savePicture(art::paintTileSheet(art::alternativeColours), path); }},
    {"menu.png", [](const std::string& path) { return savePicture(art::paintMenuBar(), path); }},
    {"icon.png", [](const std::string& path) {
         return savePicture(art::paintIcon(art::normalColours), path); }},
    {"Pickup.wav", [](const std::string& path) { return saveSound(audio::pickupChime(), 0.8f, path); }},
    {"BlipSelect.wav", [](const std::string& path) { return saveSound(audio::selectBlip(), 0.7f, path); }},
    {"music.wav", [](const std::string& path) { return saveSound(audio::musicLoop(), 0.6f, path); }},
};

bool saveContactSheet(const std::string& path) {
    return savePicture(art::paintContactSheet(art::normalColours, art::alternativeColours), path);
}

bool makeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) std::cerr << "cannot create " << folder << ": " << error.message() << '\n';
    return !error;
}

bool written(bool ok, const std::string& path) {
    if (!ok) std::cerr << "cannot write " << path << '\n';
    return ok;
}

int writeGameFiles(const std::filesystem::path& folder) {
    if (!makeFolder(folder)) return 1;
    for (const Output& output : outputs) {
        std::string path = (folder / output.name).string();
        if (!written(output.write(path), path)) return 1;
    }
    for (const audio::ActionSound& sound : audio::actionSounds) {
        std::string path = (folder / sound.file).string();
        if (!written(saveSound(sound.make(), 0.7f, path), path)) return 1;
    }
    return 0;
}

int writeDesktopIcons(const std::filesystem::path& theme) {
    for (int size : art::desktopIconSizes) {
        std::string name = std::to_string(size);
        std::filesystem::path folder = theme / (name + "x" + name) / "apps";
        std::string path = (folder / "velmora.png").string();
        if (!makeFolder(folder) || !written(savePicture(art::paintDesktopIcon(size), path), path)) return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2) return writeGameFiles(argv[1]);
    if (argc == 3 && std::string(argv[1]) == "--icons") return writeDesktopIcons(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--contact-sheet")
        return written(saveContactSheet(argv[2]), argv[2]) ? 0 : 1;
    std::cerr << "usage: velmora-resources OUTPUT_FOLDER | velmora-resources --icons THEME_FOLDER"
                 " | velmora-resources --contact-sheet PICTURE\n";
    return 2;
}
