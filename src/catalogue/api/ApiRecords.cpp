/*
 * Turns the JSON answers of the content service into plain records, and a list of pictures back
 * into JSON. The public readers each pass their bytes and a converter to `Read`, which parses,
 * converts, and turns a thrown exception into a `Failure`; the helpers can therefore simply throw
 * through `Require`. The keys of a record stand once, in its `ForEachField`, and both reading and
 * writing walk that list, so the two cannot drift apart. Nothing is shared between calls.
 */
#include "catalogue/api/ApiRecords.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace Velloran::ApiRecords {
namespace {

using Json = nlohmann::json;

constexpr auto NullAnswer = "deserialized is null";
/// Copying and printing a JSON value recurse, so what is kept must not nest without end.
constexpr int DeepestConfig = 32;

void Require(bool condition, std::string_view what, std::string_view kind) {
    if (!condition) {
        throw std::runtime_error(fmt::format("{} is not {}", what, kind));
    }
}

// A null text reads as an empty one. A missing key does not get here, so its field keeps its
// default.
void ReadValue(const Json& value, const char* key, std::string& field) {
    Require(value.is_string() || value.is_null(), key, "a text");
    field = value.is_null() ? "" : value.get<std::string>();
}

template <std::integral T>
void ReadValue(const Json& value, const char* key, T& field) {
    // Unlike a text, a number may not be null; that fails the whole answer.
    Require(value.is_number(), key, "a number");
    const double number = value.get<double>();
    // T must be signed. Its lowest value is a negated power of two, which a double holds exactly,
    // while the highest may be rounded. For a 32-bit int, 2147483647 passes and 2147483648 fails,
    // because it equals `-lowest`. 3.0 passes as 3, and 3.5 fails.
    const auto lowest = static_cast<double>(std::numeric_limits<T>::min());
    Require(number == std::trunc(number) && number >= lowest && number < -lowest, key, "a whole number in range");
    field = value.get<T>();
}

// Each record's keys, in the order in which they are written.

void ForEachField(LaunchBannerStruct& record, auto visit) {
    visit("footprint_marker", record.footprint_marker);
    visit("chain_moniker", record.chain_moniker);
    visit("mold_form", record.mold_form);
    visit("spider_web", record.spider_web);
    visit("desert_mirage", record.desert_mirage);
    visit("tongue_canvas", record.tongue_canvas);
}

void ForEachField(LaunchCategoryStruct& record, auto visit) {
    visit("footprint_marker", record.footprint_marker);
    visit("pigeonhole_stamp", record.pigeonhole_stamp);
    visit("pigeonhole_title", record.pigeonhole_title);
    visit("tongue_pigeonhole_title", record.tongue_pigeonhole_title);
}

void ForEachField(LibraryLevelStruct& record, auto visit) {
    visit("paint_stamp", record.paint_stamp);
    visit("canvas_size", record.canvas_size);
    visit("paint_color", record.paint_color);
    visit("internet_calendar", record.internet_calendar);
    visit("edge_stamp", record.edge_stamp);
    visit("key_type", record.key_type);
    visit("image512_link", record.image512_link);
    visit("cell_titles", record.cell_titles);
    visit("compressed_art_v2", record.compressed_art_v2);
}

template <class Record>
Record ReadRecord(const Json& object) {
    Require(object.is_object(), "A record", "an object");
    Record record;
    ForEachField(record, [&object](const char* key, auto& field) {
        // The lookup does not insert, and a key that is absent leaves the default from the struct.
        if (const auto value = object.find(key); value != object.end()) {
            ReadValue(*value, key, field);
        }
    });
    return record;
}

// A null array, which is also what a missing key looks like in `ToLaunch`, gives no records. Null
// elements are dropped without a log entry, but any other element that is not an object fails the
// whole list.
template <class Record>
std::vector<Record> ReadRecords(const Json& array, const char* what) {
    Require(array.is_array() || array.is_null(), what, "an array");
    std::vector<Record> records;
    for (const Json& element : array) {
        if (!element.is_null()) {
            records.push_back(ReadRecord<Record>(element));
        }
    }
    return records;
}

bool IsUsableUuid(const std::string& uuid) {
    // "." and ".." would name the folder itself or its parent. The explicit length 3 makes the
    // zero character part of the search set; without it the set would end before that character.
    return !uuid.empty() && uuid != "." && uuid != ".." && uuid.find_first_of("/\\\0", 0, 3) == std::string::npos;
}

template <class Record>
void SkipUnusable(std::vector<Record>& records, std::string Record::* uuid) {
    std::erase_if(records, [uuid](const Record& record) {
        const bool usable = IsUsableUuid(record.*uuid);
        if (!usable) {
            // Dumping the uuid as JSON quotes and escapes it, so control characters cannot break
            // up the log line.
            Log::Warning("Skipped a record with the uuid {}", Json(record.*uuid).dump());
        }
        return !usable;
    });
}

// Each array or object uses up one level, and a plain value fits at any depth. With depth 1,
// {"a":1} fits and {"a":{}} does not. The check stops at depth 0, so its own recursion is bounded
// too.
bool NestsWithin(const Json& value, int depth) {
    const auto fits = [depth](const Json& inner) { return NestsWithin(inner, depth - 1); };
    return !value.is_structured() || (depth > 0 && std::all_of(value.begin(), value.end(), fits));
}

ApiLaunchStruct ToLaunch(Json& answer) {
    Require(answer.is_object(), "The answer", "an object");
    // Indexing adds a null for a missing key, so missing and null are treated alike. They must
    // fail here, since `ReadRecords` would take null for an empty list.
    Require(answer["pigeon_hole"].is_array(), "pigeon_hole", "an array");
    // Moving takes the value over without copying it, so its depth is checked before the launch
    // record makes a copy.
    const Json config = std::move(answer["param_config"]);
    Require(config.is_null() || (config.is_object() && NestsWithin(config, DeepestConfig)), "param_config",
            "an object of usual depth");

    ApiLaunchStruct launch{.kite_flying = ReadRecords<LaunchBannerStruct>(answer["kite_flying"], "kite_flying"),
                           .pigeon_hole = ReadRecords<LaunchCategoryStruct>(answer["pigeon_hole"], "pigeon_hole"),
                           .param_config = config};
    SkipUnusable(launch.pigeon_hole, &LaunchCategoryStruct::pigeonhole_stamp);
    // The optional stays empty for a missing or null tag, which keeps "no tag" apart from an empty
    // one.
    if (!answer["time_tag"].is_null()) {
        ReadValue(answer["time_tag"], "time_tag", launch.time_tag.emplace());
    }
    return launch;
}

LevelPage ToLevelPage(Json& answer) {
    // The size is taken from the answer, not from the records. Three elements, one of them null
    // and one with an unusable uuid, give one record and a count of 3.
    LevelPage page{ReadRecords<LibraryLevelStruct>(answer, "The answer"), static_cast<int>(answer.size())};
    SkipUnusable(page.Records, &LibraryLevelStruct::paint_stamp);
    return page;
}

LibraryLevelStruct ToLevel(Json& answer) {
    auto record = ReadRecord<LibraryLevelStruct>(answer);
    // With a single picture there is nothing else to return, so a bad uuid fails instead of being
    // skipped.
    Require(IsUsableUuid(record.paint_stamp), "paint_stamp", "a usable uuid");
    return record;
}

template <class T>
Result<T> Read(ByteView bytes, T (*convert)(Json&)) {
    try {
        Json answer = Json::parse(AsText(bytes));
        // The text "null" is valid JSON. Without this test, a list answer of null would pass for
        // an empty page.
        return answer.is_null() ? Result<T>(Failure{NullAnswer}) : convert(answer);
    } catch (const std::exception& exception) {
        return Failure{exception.what()};
    }
}

}  // namespace

Result<ApiLaunchStruct> ReadLaunch(ByteView answer) {
    return Read(answer, ToLaunch);
}

Result<LevelPage> ReadLevelPage(ByteView answer) {
    return Read(answer, ToLevelPage);
}

Result<LibraryLevelStruct> ReadLevel(ByteView answer) {
    return Read(answer, ToLevel);
}

Bytes WriteLevelPage(const std::vector<LibraryLevelStruct>& records) {
    auto array = nlohmann::ordered_json::array();
    // Each record is copied because `ForEachField` takes a reference that can be changed. The
    // ordered JSON type keeps the keys in the order of the visits, where the usual one would sort
    // them.
    for (LibraryLevelStruct record : records) {
        auto& object = array.emplace_back();
        ForEachField(record, [&object](const char* key, const auto& field) { object[key] = field; });
    }
    return ToBytes(array.dump());
}

}  // namespace Velloran::ApiRecords
