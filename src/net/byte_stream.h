// Little-endian bytes in and out of network packets. The reader never reads past its span: a short or
// damaged packet only turns `ok` false, and every value read after that is zero.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ek::net {

class ByteWriter {
public:
    explicit ByteWriter(std::vector<uint8_t>& out) : out_(out) {}
    void U8(uint8_t v) { out_.push_back(v); }
    void U16(uint16_t v) { Little(v, 2); }
    void U32(uint32_t v) { Little(v, 4); }
    void U64(uint64_t v) { Little(v, 8); }
    void Bytes(std::span<const uint8_t> b) { out_.insert(out_.end(), b.begin(), b.end()); }

private:
    void Little(uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            out_.push_back(uint8_t(v >> (8 * i)));
    }
    std::vector<uint8_t>& out_;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> in) : in_(in) {}
    uint8_t U8() { return uint8_t(Little(1)); }
    uint16_t U16() { return uint16_t(Little(2)); }
    uint32_t U32() { return uint32_t(Little(4)); }
    uint64_t U64() { return Little(8); }
    // A run of count bytes, empty when the packet is shorter.
    std::span<const uint8_t> Bytes(size_t count)
    {
        if (!Need(count))
            return {};
        std::span<const uint8_t> b = in_.subspan(pos_, count);
        pos_ += count;
        return b;
    }
    // Marks the packet bad, for values that are readable but impossible.
    void Fail() { ok_ = false; }
    bool Ok() const { return ok_; }
    bool AtEnd() const { return pos_ == in_.size(); }

private:
    bool Need(size_t n)
    {
        if (!ok_ || in_.size() - pos_ < n)
            ok_ = false;
        return ok_;
    }
    uint64_t Little(int n)
    {
        if (!Need(size_t(n)))
            return 0;
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= uint64_t(in_[pos_ + size_t(i)]) << (8 * i);
        pos_ += size_t(n);
        return v;
    }
    std::span<const uint8_t> in_;
    size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace ek::net
