#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform::picture {

// Little-endian fields of one metafile record. A field that does not lie wholly inside the
// record reads as zero, so a record whose counts lie cannot make the player read past it.
class RecordView {
public:
    RecordView(const char* data, std::size_t size) : data_(data), size_(size) {}

    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

    bool has(std::uint64_t offset, std::uint64_t length) const
    {
        return offset <= size_ && length <= size_ - offset;
    }

    template <class T>
    T get(std::uint64_t offset) const
    {
        T value{};
        if (has(offset, sizeof(T)))
            std::memcpy(&value, data_ + offset, sizeof(T));
        return value;
    }

    std::int16_t i16(std::uint64_t offset) const { return get<std::int16_t>(offset); }
    std::uint16_t u16(std::uint64_t offset) const { return get<std::uint16_t>(offset); }
    std::int32_t i32(std::uint64_t offset) const { return get<std::int32_t>(offset); }
    std::uint32_t u32(std::uint64_t offset) const { return get<std::uint32_t>(offset); }
    float f32(std::uint64_t offset) const { return get<float>(offset); }

private:
    const char* data_;
    std::size_t size_;
};

} // namespace platform::picture
