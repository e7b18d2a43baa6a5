#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Bytes.h"
#include "engine/core/Result.h"

namespace Velloran {

// The answers of the content API, as plain values. Fields are named like their keys on the wire.

struct LaunchBannerStruct {
    int footprint_marker = 0;
    std::string chain_moniker;
    /// A `BannerData::ActionType`.
    int mold_form = 0;
    /// The action's parameter.
    std::string spider_web;
    /// The image's address.
    std::string desert_mirage;
    std::string tongue_canvas;
};

struct LaunchCategoryStruct {
    /// The id by which pages are asked for.
    int footprint_marker = 0;
    /// The uuid.
    std::string pigeonhole_stamp;
    /// The internal name.
    std::string pigeonhole_title;
    /// The name on the tab.
    std::string tongue_pigeonhole_title;
};

struct ApiLaunchStruct {
    std::vector<LaunchBannerStruct> kite_flying;
    std::vector<LaunchCategoryStruct> pigeon_hole;
    /// The home configuration: an object, or null when the answer has none.
    nlohmann::json param_config;
    /// The token of the current recommendation list.
    std::optional<std::string> time_tag;
};

/// One picture.
struct LibraryLevelStruct {
    /// The uuid.
    std::string paint_stamp;
    std::string canvas_size;
    std::string paint_color;
    /// When the picture went online, in seconds since 1970.
    std::int64_t internet_calendar = 0;
    /// The tag's code.
    int edge_stamp = 0;
    /// The lock's code.
    int key_type = 0;
    /// The thumbnail's address.
    std::string image512_link;
    /// The names of its categories, as one text.
    std::string cell_titles;
    /// The package's address.
    std::string compressed_art_v2;
};

/// A list answer.
struct LevelPage {
    std::vector<LibraryLevelStruct> Records;
    /// How many records the service sent, those that were skipped included. Paging goes by this.
    int ReceivedCount = 0;
};

/// Reads and writes the answers. Unknown keys are ignored, and a value of the wrong kind fails the whole answer. A uuid
/// becomes a file name, so a record whose uuid could lead anywhere else is logged and skipped. Safe on any thread; long
/// answers belong on the thread pool.
namespace ApiRecords {

/// An answer without categories is a failure.
Result<ApiLaunchStruct> ReadLaunch(ByteView answer);
Result<LevelPage> ReadLevelPage(ByteView answer);
/// The answer for a single picture; an unusable uuid is a failure here.
Result<LibraryLevelStruct> ReadLevel(ByteView answer);

Bytes WriteLevelPage(const std::vector<LibraryLevelStruct>& records);

}  // namespace ApiRecords
}  // namespace Velloran
