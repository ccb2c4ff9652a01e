#include "support/level_fixture.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "world/field.h"
#include "world/tiles.h"

namespace ek::test {

LevelImage SmallLevel()
{
    LevelImage image;
    for (int row = 0; row < MapSize; ++row)
        for (int col = 0; col < MapSize; ++col)
            image.tiles[FieldIndex(row, col)] = (row >= 2 && row <= 30 && col >= 2 && col <= 30) ? TileFloor0 : TileNoField;
    image.tiles[FieldIndex(5, 20)] = TileStairs;
    auto place = [](GameObject& o, int row, int col, uint8_t type, uint8_t frame) {
        const Point p = FieldToWorld(row, col);
        o.active = 1;
        o.row = row;
        o.col = col;
        o.x = p.x;
        o.y = p.y;
        o.destX = p.x;
        o.destY = p.y;
        o.type = type;
        o.frame = frame;
        o.target = NoTarget;
    };
    place(image.objects[0], 10, 10, 0, 3);
    place(image.objects[1], 10, 11, 0, 3);
    image.objects[0].health = image.objects[1].health = 100;
    image.objects[0].strength = image.objects[1].strength = 12;
    place(image.objects[2], 12, 12, TypeKey, TypeKey);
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
    dir_ = std::filesystem::temp_directory_path() /
           ("ek-levels-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir_ / "level");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
}

TempGameDir::~TempGameDir()
{
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

} // namespace ek::test
