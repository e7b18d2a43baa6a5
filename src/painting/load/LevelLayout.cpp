/*
 * Turns a picture's meta file into areas and groups that point at each other, and keeps count of
 * the fills. `ParseMeta` decodes the file, `BuildLayout` adds the areas before the groups that
 * refer to them, and a rule broken there throws through `Require` and comes back as a `Failure`.
 * After that, `Fill` and `ClearFills` keep the marks on the areas and the counts on the groups in
 * step.
 */
#include "painting/load/LevelLayout.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "app/util/AppUtil.h"
#include "app/util/UtilSerialize.h"
#include "app/util/ValueText.h"

namespace Velloran {
namespace {

/// The stencil has two bytes for an area's index.
constexpr int HighestAreaIndex = 0xffff;
/// Far beyond any picture, and small enough for sums and products of positions.
constexpr int LargestNumber = 1 << 20;

/// The meta file. A member that is absent or null reads as empty.
struct LevelDataStruct {
    std::string Indices;
    std::string Regions;
};

void from_json(const nlohmann::json& json, LevelDataStruct& meta) {
    const auto text = [&json](const char* name) {
        const nlohmann::json member = json.value(name, nlohmann::json());
        return member.is_null() ? std::string() : member.get<std::string>();
    };
    meta = {text("indices"), text("regions")};
}

// The complaint is formatted only on failure, but its arguments are evaluated either way.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) {
        throw std::invalid_argument(fmt::format(complaint, std::forward<Args>(args)...));
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t leastCount = 1) {
    std::vector<std::string_view> fields;
    // Running up to and including the end keeps a last empty field: "a,b," gives three fields, and
    // empty text gives one. The fields are views into `text`, which has to outlive them.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    Require(fields.size() >= leastCount, "'{:.40}' lacks a field", text);
    return fields;
}

template <class Number>
Number Read(std::string_view text) {
    const std::optional<Number> number = ParseNumber<Number>(text.starts_with('+') ? text.substr(1) : text);
    // The cast to double lets the lowest int be measured without overflow, and NaN fails the
    // comparison.
    Require(number && std::abs(static_cast<double>(*number)) <= LargestNumber, "'{:.40}' is no usable number", text);
    return *number;
}

/// "any:index:left,lowest row,right,highest row:font size:x,y"
LevelAreaSource ReadArea(std::string_view text) {
    const auto fields = Split(text, ':', 5);
    const auto box = Split(fields[2], ',', 4);
    const auto number = Split(fields[4], ',', 2);
    // "0:7:10,90,40,60:12.9:25,75" gives index 7, font size 12, x from 10 to 40 and y from 60 to
    // 90. The lowest row becomes `YMax`, since y grows downwards.
    return {.Index = Read<int>(fields[1]),
            .FontSize = std::trunc(Read<float>(fields[3])),
            .NumberX = Read<float>(number[0]),
            .NumberY = Read<float>(number[1]),
            .XMin = Read<int>(box[0]),
            .XMax = Read<int>(box[2]),
            .YMin = Read<int>(box[3]),
            .YMax = Read<int>(box[1])};
}

/// "index:rrggbb:area,area,..."
LevelGroupSource ReadGroup(std::string_view text) {
    const auto fields = Split(text, ':', 3);
    LevelGroupSource group{.Index = Read<int>(fields[0]), .Color = fmt::format("#{}", fields[1])};
    for (const std::string_view index : Split(fields[2], ',')) {
        group.Indices.push_back(Read<int>(index));
    }
    return group;
}

void AddArea(LevelLayout& layout, const LevelAreaSource& source) {
    Require(source.Index >= 0 && source.Index <= HighestAreaIndex, "area {} has no stencil colour", source.Index);
    LevelAreaData& area = layout.Areas[source.Index];
    area.Source = source;
    area.Stencil = StencilColor::OfArea(source.Index);
}

void AddGroup(LevelLayout& layout, const LevelGroupSource& source) {
    Require(source.Index >= 1 && source.Index <= std::ssize(layout.Groups), "group {} is out of range", source.Index);
    LevelGroupData& group = layout.Groups[source.Index - 1];
    // Indices start at 1, so 0 marks a slot not yet taken. With as many slots as entries, three
    // groups must be numbered 1, 2 and 3, in whatever order.
    Require(group.Index == 0, "group {} is given twice", source.Index);
    const std::optional<FillColor> color = AppUtil::GetFillColorFromHex(source.Color);
    Require(color.has_value(), "group {} has no colour", source.Index);
    group.Index = source.Index;
    group.Color = *color;
    for (const int index : source.Indices) {
        const auto area = layout.Areas.find(index);
        Require(area != layout.Areas.end(), "group {} lists the unknown area {}", source.Index, index);
        Require(!area->second.MyGroup, "area {} is listed twice", index);
        area->second.MyGroup = &group;
        group.Regions.push_back(&area->second);
    }
}

std::shared_ptr<LevelLayout> BuildLayout(const LevelDataStruct& meta) {
    Require(!meta.Regions.empty(), "there are no areas");
    auto layout = std::make_shared<LevelLayout>();
    for (const std::string_view area : Split(meta.Regions, ';')) {
        AddArea(*layout, ReadArea(area));
    }
    const auto groups = Split(meta.Indices, ';');
    // Checked before the list is sized. A group needs at least one area of its own, so more groups
    // than areas cannot fit.
    Require(groups.size() <= layout->Areas.size(), "there are more groups than areas");
    // Sized once, before the first group is added: areas hold pointers to the groups, and growing
    // the list later could move them.
    layout->Groups.resize(groups.size());
    for (const std::string_view group : groups) {
        AddGroup(*layout, ReadGroup(group));
    }
    // `Fill` follows `MyGroup` without a check and relies on this.
    for (const auto& [index, area] : layout->Areas) {
        Require(area.MyGroup != nullptr, "area {} is in no group", index);
    }
    return layout;
}

}  // namespace

bool LevelLayout::Fill(int areaIndex) {
    const auto found = Areas.find(areaIndex);
    // An area counts once: filling it again, or naming an unknown index, changes nothing.
    if (found == Areas.end() || found->second.BeingFilled()) {
        return false;
    }
    LevelAreaData& area = found->second;
    area.SetBeingFilled(true);
    area.MyGroup->SetFillCount(area.MyGroup->FillCount() + 1);
    return true;
}

void LevelLayout::ClearFills() {
    for (auto& [index, area] : Areas) {
        area.SetBeingFilled(false);
    }
    for (LevelGroupData& group : Groups) {
        group.SetFillCount(0);
    }
}

Result<std::shared_ptr<LevelLayout>> ParseMeta(ByteView file) {
    const auto meta = UtilSerialize::DeserializeUtf8<LevelDataStruct>(file);
    if (!meta.Error.empty()) {
        return Failure{"序列化失敗 " + meta.Error};
    }
    try {
        // A file that yields no data is treated as an empty one and fails on its missing areas.
        return BuildLayout(meta.Data.value_or(LevelDataStruct()));
    } catch (const std::invalid_argument& fault) {
        return Failure{fmt::format("Meta file not valid: {}", fault.what())};
    }
}

}  // namespace Velloran
