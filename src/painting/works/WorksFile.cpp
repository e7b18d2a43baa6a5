/*
 * Turns the player's works into MessagePack bytes and back. One list of fields for each record
 * drives both directions, so writer and reader cannot disagree on positions. The writer walks the
 * works recursively into one growing buffer, choosing an overload by the type of each field. The
 * reader walks the unpacked values the same way into default-made records and reports a mismatch
 * by throwing, which `Decode` turns into a failure.
 */
#include "painting/works/WorksFile.h"

#include <bit>
#include <cstring>
#include <tuple>

#include <msgpack.hpp>

namespace Velloran {
namespace {

// Matches a record whether const or not, so the same `Fields` gives read-only references to the
// writer and writable ones to the reader.
template <class T, class Record>
concept RecordOf = std::same_as<std::remove_const_t<T>, Record>;

// The positions of each record, for writing and reading alike.

auto Fields(RecordOf<UserPlayedData> auto& works) {
    return std::tie(works.LevelInProgress, works.LevelCompleted, works.LevelDataDict);
}

// A field inserted in the middle would shift every later position, and files already saved would
// be read into the wrong fields.
auto Fields(RecordOf<LevelData> auto& level) {
    return std::tie(level.LevelUuid, level.LevelDataUrl, level.LevelThumbUrl, level.LevelAllCategories,
                    level.LevelOnlineDate, level.LevelSize, level.LevelColor, level.LevelLock, level.LevelTag,
                    level.LevelSave);
}

auto Fields(RecordOf<LevelSaveData> auto& save) {
    return std::tie(save.LevelRate, save.LevelPlayedSeconds, save.LevelIsFavorite, save.LevelWatermarkDisabled,
                    save.LevelUnlocked, save.LevelPlaybackIndex, save.LevelAreasSource, save.LevelGroupsSource);
}

auto Fields(RecordOf<LevelAreaSource> auto& area) {
    return std::tie(area.Index, area.FontSize, area.NumberX, area.NumberY, area.XMin, area.XMax, area.YMin, area.YMax);
}

auto Fields(RecordOf<LevelGroupSource> auto& group) {
    return std::tie(group.Index, group.Color, group.Indices);
}

// Has to stand below every `Fields` overload: the look-up sees only those declared before this
// point, and a record added further down would not count as one.
template <class T>
concept Record = requires(T& record) { Fields(record); };

template <class T>
concept Enumeration = std::is_enum_v<T>;

using LevelMap = decltype(UserPlayedData::LevelDataDict);

/// Packs straight into the bytes that go to the disk; a save runs on the main thread while the player paints.
class Writer {
public:
    explicit Writer(std::size_t expectedSize) : _bytes(expectedSize) {}

    // Cuts off the unused rest of the buffer. The writer is spent afterwards.
    Bytes Take() {
        _bytes.resize(_size);
        return std::move(_bytes);
    }

    /// The name is the one that the packer calls.
    void write(const char* data, std::size_t size) {
        // `_bytes` is kept larger than its contents, and `_size` counts what is really written.
        // With 500 of 512 bytes used, a write of 20 makes `_size` 520, grows the buffer to 1040
        // and copies to offset 500.
        const std::size_t start = _size;
        _size += size;
        if (_size > _bytes.size()) [[unlikely]] {
            _bytes.resize(2 * _size);
        }
        std::memcpy(_bytes.data() + start, data, size);
    }

    // A record becomes an array header with its field count, then each field through the overload
    // for its type. `LevelSaveData`, for example, gives a header of 8 and eight values, two of
    // which may be nil.
    template <class T>
    void Put(const T& value) {
        if constexpr (Record<T>) {
            std::apply(
                [this](const auto&... fields) {
                    Packer().pack_array(sizeof...(fields));
                    (Put(fields), ...);
                },
                Fields(value));
        } else if constexpr (Enumeration<T>) {
            Packer().pack(static_cast<int>(value));
        } else {
            Packer().pack(value);
        }
    }

    /// By hand, because the packer writes a whole float as an integer.
    void Put(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        // The marker of a 32-bit float, then its bits with the highest byte first: 1.0f has the
        // bits 3F800000 and is written as CA 3F 80 00 00.
        const char bytes[] = {'\xCA', static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                              static_cast<char>(bits >> 8), static_cast<char>(bits)};
        write(bytes, sizeof bytes);
    }

    template <class T>
    void Put(const std::vector<T>& list) {
        Packer().pack_array(list.size());
        for (const T& element : list) {
            Put(element);
        }
    }

    // Nil keeps an absent list apart from an empty one, which is written as an array of no
    // elements. Leaving the value out would shift the positions after it.
    template <class T>
    void Put(const std::optional<T>& value) {
        if (value) {
            Put(*value);
        } else {
            Packer().pack_nil();
        }
    }

    // Each picture is dereferenced unchecked, so the dictionary must hold no null.
    void Put(const LevelMap& levels) {
        Packer().pack_map(levels.size());
        for (const auto& [uuid, level] : levels) {
            Put(uuid);
            Put(*level);
        }
    }

private:
    msgpack::packer<Writer> Packer() { return {*this}; }

    Bytes _bytes;
    std::size_t _size = 0;
};

/// Fills fields from unpacked values, and throws `msgpack::type_error` for one of the wrong type or range. Nil leaves
/// a text, a list or a record empty.
struct Reader {
    static std::span<const msgpack::object> Elements(const msgpack::object& value) {
        if (value.is_nil()) {
            return {};
        }
        if (value.type != msgpack::type::ARRAY) {
            throw msgpack::type_error();
        }
        return {value.via.array.ptr, value.via.array.size};
    }

    template <class T>
    static void Get(const msgpack::object& value, T& field) {
        if constexpr (Record<T>) {
            const auto positions = Elements(value);
            // The fold runs from left to right, so `next` follows the order of `Fields`. From an
            // array of six, `LevelSaveData` fills its first six fields and leaves the two optional
            // lists empty; from an array of ten, the last two elements are never looked at.
            std::size_t next = 0;
            std::apply(
                [&](auto&... fields) { ((next < positions.size() ? Get(positions[next++], fields) : void()), ...); },
                Fields(field));
        } else if constexpr (Enumeration<T>) {
            // The number must fit an int, or the conversion throws, but it is not checked against
            // the enumerators.
            field = static_cast<T>(value.as<int>());
        } else {
            field = value.as<T>();
        }
    }

    static void Get(const msgpack::object& value, std::string& text) {
        // The type is tested first because the library's own conversion to a string would accept
        // binary data as well.
        if (value.type == msgpack::type::STR) {
            value.convert(text);
        } else if (!value.is_nil()) {
            throw msgpack::type_error();
        }
    }

    template <class T>
    static void Get(const msgpack::object& value, std::vector<T>& list) {
        for (const msgpack::object& element : Elements(value)) {
            Get(element, list.emplace_back());
        }
    }

    template <class T>
    static void Get(const msgpack::object& value, std::optional<T>& field) {
        if (!value.is_nil()) {
            Get(value, field.emplace());
        }
    }

    static void Get(const msgpack::object& value, LevelMap& levels) {
        if (value.is_nil()) {
            return;
        }
        if (value.type != msgpack::type::MAP) {
            throw msgpack::type_error();
        }
        for (const auto& [key, picture] : std::span(value.via.map.ptr, value.via.map.size)) {
            std::string uuid;
            Get(key, uuid);
            // Skipping an entry without a key or a picture keeps nulls out of the dictionary, on
            // which `Put` relies.
            if (uuid.empty() || picture.is_nil()) {
                continue;
            }
            // A repeated key gets a fresh object, so the last entry wins whole and no fields of
            // the earlier one remain.
            LevelData& level = *(levels[uuid] = std::make_shared<LevelData>());
            Get(picture, level);
            if (level.LevelUuid.empty()) {
                level.LevelUuid = uuid;
            }
        }
    }
};

// An estimate that spares the writer repeated growth; a low one costs only a resize. Two pictures
// with 100 and 300 fills give 512 + 812 + 1412 = 2736 bytes. An area index from 256 to 65535 takes
// three bytes in MessagePack.
std::size_t ExpectedSize(const UserPlayedData& works) {
    constexpr std::size_t BytesPerLevel = 512;
    constexpr std::size_t BytesPerFill = 3;
    std::size_t size = BytesPerLevel;
    for (const auto& [uuid, level] : works.LevelDataDict) {
        size += BytesPerLevel + BytesPerFill * level->LevelSave.LevelPlaybackIndex.size();
    }
    return size;
}

}  // namespace

Bytes WorksFile::Encode(const UserPlayedData& works) {
    Writer writer(ExpectedSize(works));
    writer.Put(works);
    return writer.Take();
}

Result<UserPlayedData> WorksFile::Decode(ByteView file) {
    const std::string_view data = AsText(file);
    try {
        // Unpacking allocates whatever a length claims, so first see that the file really holds it all.
        if (msgpack::null_visitor walk; !msgpack::parse(data.data(), data.size(), walk)) {
            return Failure{"it is cut short or is not MessagePack"};
        }
        // Owns the memory that the unpacked values point into, so it must outlive the call to
        // `Reader::Get`, which copies them out.
        const msgpack::object_handle unpacked = msgpack::unpack(data.data(), data.size());
        // The reader would take nil for a record with every field missing, and the file would pass
        // for empty works instead of a damaged file.
        if (unpacked->is_nil()) {
            return Failure{"it holds nil"};
        }
        UserPlayedData works;
        Reader::Get(*unpacked, works);
        return works;
    } catch (const msgpack::type_error&) {
        return Failure{"it holds a value of the wrong type or range"};
    } catch (const std::exception& exception) {
        return Failure{exception.what()};
    }
}

}  // namespace Velloran
