/*
 * Builds a small playable level in memory and gives a test its own game folder on disk. A test can
 * change the image, write bytes below the folder and let code that uses relative paths find them.
 * The working directory belongs to the whole process, so nested folders must end in reverse order
 * of creation.
 */
#include "support/level_fixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "world/field.h"
#include "world/placement.h"
#include "world/tiles.h"

namespace ek::test {

LevelImage SmallLevel()
{
    LevelImage image;
    for (int row = 0; row < MapSize; ++row)
        for (int col = 0; col < MapSize; ++col)
            image.tiles[FieldIndex(row, col)] =
                (row >= 2 && row <= 30 && col >= 2 && col <= 30) ? TileFloor0 : TileNoField;
    image.tiles[FieldIndex(5, 20)] = TileStairs;
    PlaceNewObject(image.objects[0], TypeHero, 3, 10, 10);
    PlaceNewObject(image.objects[1], TypeHero, 3, 10, 11);
    image.objects[0].health = image.objects[1].health = 100;
    image.objects[0].strength = image.objects[1].strength = 12;
    PlaceNewObject(image.objects[2], TypeKey, TypeKey, 12, 12);
    return image;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TempGameDir::TempGameDir()
{
    static std::atomic<int> counter{0};
    // Process number and counter together keep parallel programs and several folders in one
    // program apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("ek-levels-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_ / "level");
    // Must be remembered before the switch, as the destructor returns there.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
}

TempGameDir::~TempGameDir()
{
    std::filesystem::current_path(previous_);
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

} // namespace ek::test
