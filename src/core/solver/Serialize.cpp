// A table as bytes: a header naming the format, its version and the class layout, the
// entries, and a checksum over both, so that a damaged or foreign file is refused
// rather than read as a table that misleads the search.
#include "core/solver/ClassTable.h"
#include "core/solver/Layouts.h"

#include <algorithm>
#include <cstring>

namespace core::solver {

namespace {

constexpr char kMagic[8] = {'S', 'D', 'V', 'P', 'D', 'B', '\r', '\n'};
constexpr std::uint32_t kVersion = 1;
// magic, version, layout (16 bytes), entry count; then the entries, then the checksum.
constexpr std::size_t kHeader = 8 + 4 + kCells + 8;
constexpr std::size_t kChecksum = 8;

std::uint64_t fnv1a(std::span<const std::uint8_t> bytes)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

void putNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t number(std::span<const std::uint8_t> bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

} // namespace

std::vector<std::uint8_t> serialize(const PatternTable& full)
{
    const auto* table = dynamic_cast<const ClassTable*>(&full);
    if (!table)
        return {};
    std::vector<std::uint8_t> out(kMagic, kMagic + sizeof kMagic);
    putNumber(out, kVersion, 4);
    out.insert(out.end(), table->layout().classOf.begin(), table->layout().classOf.end());
    putNumber(out, table->size(), 8);
    out.insert(out.end(), table->bytes().begin(), table->bytes().end());
    putNumber(out, fnv1a(out), 8);
    return out;
}

std::unique_ptr<ClassTable> readTable(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeader + kChecksum || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return nullptr;
    if (number(bytes.subspan(8, 4)) != kVersion)
        return nullptr;
    ClassLayout layout;
    std::copy_n(bytes.begin() + 12, kCells, layout.classOf.begin());
    if (!layout.valid())
        return nullptr;
    const std::uint64_t size = ClassTable::sizeOf(layout);
    if (number(bytes.subspan(12 + kCells, 8)) != size || bytes.size() != kHeader + (size + 3) / 4 + kChecksum)
        return nullptr;
    const std::size_t checked = bytes.size() - kChecksum;
    if (number(bytes.subspan(checked)) != fnv1a(bytes.first(checked)))
        return nullptr;
    auto table = std::make_unique<ClassTable>(layout);
    std::copy_n(bytes.begin() + kHeader, table->bytes().size(), table->bytes().begin());
    if (!table->complete())
        return nullptr;
    return table;
}

std::unique_ptr<PatternTable> deserialize(std::span<const std::uint8_t> bytes)
{
    // A table of another layout would serve, but worse than the full one it stands for.
    auto table = readTable(bytes);
    if (!table || !(table->layout() == fullLayout()))
        return nullptr;
    return table;
}

} // namespace core::solver
