// Checks the picture files the baker writes for the dialogs and the window, and that baking again gives
// the very same bytes (the art must not depend on the machine, the clock or the number of threads).
#include "render/bitmap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector instead of an error, so a caller must check
// the size before it indexes into the result.
std::vector<char> ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Joins four bytes with the lowest first: 18 00 00 00 in hex gives 24. Each char goes through
// uint8_t because a signed char of 0x80 or more would otherwise spread its sign over the upper
// bytes. The caller must make sure that at + 3 lies inside the vector.
uint32_t Le32(const std::vector<char>& b, size_t at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

// The name is relative: it is read from the working directory for the existing bake and below the
// temporary folder for the new one.
struct PictureFile {
    std::string name;
    int width, height;
};

std::vector<PictureFile> AllFiles()
{
    std::vector<PictureFile> files{{"gfx256.bmp", 683, 1287},
                                   {"inv256.bmp", 683, 1287},
                                   {"pictures/krieger.bmp", 46, 73},
                                   {"pictures/kriegerin.bmp", 46, 73},
                                   {"pictures/icon.bmp", 32, 32}};
    for (int i = 0; i < 16; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "pictures/logo%02d.bmp", i);
        files.push_back({name, 50, 50});
    }
    return files;
}

TEST(BakedFiles, AreUncompressed24BitBitmapsOfTheirSize)
{
    for (const PictureFile& f : AllFiles()) {
        const std::vector<char> bytes = ReadAll(f.name);
        // The 14-byte file header and the 40-byte info header make 54 bytes. The assertion ends
        // the test on a missing or cut file, before the reads at 28 and 30 to 33 could run past
        // the end.
        ASSERT_GE(bytes.size(), 54u) << f.name;
        EXPECT_EQ(uint8_t(bytes[28]), 24) << f.name << " bits per pixel";
        EXPECT_EQ(Le32(bytes, 30), 0u) << f.name << " compression";
        const ek::Bitmap b = ek::LoadBitmapFile(f.name);
        EXPECT_EQ(b.width, f.width) << f.name;
        EXPECT_EQ(b.height, f.height) << f.name;
    }
}

TEST(BakedFiles, LogoFramesAllDifferAndTheWarriorsDiffer)
{
    std::vector<std::vector<uint32_t>> frames;
    for (int i = 0; i < 16; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "pictures/logo%02d.bmp", i);
        frames.push_back(ek::LoadBitmapFile(name).pixels);
    }
    // Compares each frame with its successor in a ring, so the last pair is frame 15 with frame 0.
    for (size_t a = 0; a < frames.size(); ++a)
        EXPECT_NE(frames[a], frames[(a + 1) % frames.size()]) << "logo frames " << a << " and the next";
    EXPECT_NE(ek::LoadBitmapFile("pictures/krieger.bmp").pixels, ek::LoadBitmapFile("pictures/kriegerin.bmp").pixels);
}

TEST(BakedFiles, BakingAgainGivesTheSameBytes)
{
    // A folder of this run's own: several build trees may run their tests at the same time.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ek-art-rebake-" + std::to_string(getpid()));
    // Process ids are reused, so a folder left by an earlier run could bear this name, and its old
    // files could pass for freshly baked ones.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "pictures");
    // The quotes keep a path with spaces together as one argument for the shell.
    const std::string command = std::string("\"") + EK_SPRITEBAKER + "\" \"" + dir.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const PictureFile& f : AllFiles())
        EXPECT_EQ(ReadAll(dir / f.name), ReadAll(f.name)) << f.name << " changed between two bakes";
    // Reached even after a mismatch, since EXPECT_EQ lets the test go on; a failed bake ends the
    // test earlier and leaves the folder behind.
    std::filesystem::remove_all(dir);
}

} // namespace
