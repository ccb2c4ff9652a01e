// The sprite baker: renders all of the game's art from the scenes in this folder and writes the sheets and
// pictures into the game folder. Run by the build; `--contact FILE.png` writes a contact sheet instead,
// `--icons DIR` the desktop icons.
#include "file_writers.h"
#include "pictures.h"
#include "sheets.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    try {
        if (argc == 3 && std::string(argv[1]) == "--contact") {
            bake::WritePng(bake::BuildContactSheet(bake::BakeAllArt()), argv[2]);
            return 0;
        }
        if (argc == 3 && std::string(argv[1]) == "--icons") {
            // The hicolor theme's layout: DIR/NxN/apps/emberkeep.png.
            for (int size : {16, 32, 48, 64, 128, 256}) {
                const std::string folder =
                    std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
                std::filesystem::create_directories(folder);
                bake::WritePng(bake::BakeDesktopIcon(size), folder + "/emberkeep.png");
            }
            return 0;
        }
        if (argc != 2) {
            std::fprintf(stderr, "usage: ek-spritebaker GAME_DIR | --contact FILE.png | --icons DIR\n");
            return 2;
        }
        const std::string dir = argv[1];
        bake::Image colour, mask;
        bake::AssembleSheets(bake::BakeAllArt(), colour, mask);
        bake::WriteBmp(colour, dir + "/gfx256.bmp");
        bake::WriteBmp(mask, dir + "/inv256.bmp");
        for (int i = 0; i < 16; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/pictures/logo%02d.bmp", i);
            bake::WriteBmp(bake::BakeLogoFrame(i), dir + name);
        }
        bake::WriteBmp(bake::BakeWarriorPicture(false), dir + "/pictures/krieger.bmp");
        bake::WriteBmp(bake::BakeWarriorPicture(true), dir + "/pictures/kriegerin.bmp");
        bake::WriteBmp(bake::BakeWindowIcon(), dir + "/pictures/icon.bmp");
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "ek-spritebaker: %s\n", e.what());
        return 1;
    }
}
