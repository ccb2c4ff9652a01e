// Copying records to and from the bytes of the game's files. The records are laid out as the files are
// (see records.h), so a copy is byte for byte, padding included.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

namespace ek {

static_assert(std::endian::native == std::endian::little, "the file formats are little-endian");

template <typename T>
void ReadRecord(const uint8_t* src, T& out)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&out, src, sizeof(T));
}

template <typename T>
void AppendRecord(std::vector<uint8_t>& out, const T& rec)
{
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* p = reinterpret_cast<const uint8_t*>(&rec);
    out.insert(out.end(), p, p + sizeof(T));
}

} // namespace ek
