// A record of fixed size that keeps the first Capacity entries and goes on counting past them, so that a
// long headless run records its sounds without allocating inside a tick. Used by ScriptedAudio.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace ek {

template <typename T, size_t Capacity>
class CappedRecord {
public:
    void push_back(const T& entry)
    {
        if (count_ < int64_t(Capacity))
            entries_[size_t(count_)] = entry;
        ++count_;
    }
    void clear() { count_ = 0; }

    // What is stored: the first entries, at most Capacity of them.
    size_t size() const { return count_ < int64_t(Capacity) ? size_t(count_) : Capacity; }
    bool empty() const { return count_ == 0; }
    const T& operator[](size_t k) const { return entries_[k]; }
    const T* begin() const { return entries_.data(); }
    const T* end() const { return entries_.data() + size(); }

    // Every entry pushed since the last clear, also those past the capacity.
    int64_t Count() const { return count_; }
    static constexpr size_t capacity() { return Capacity; }

private:
    std::array<T, Capacity> entries_{};
    int64_t count_ = 0;
};

} // namespace ek
