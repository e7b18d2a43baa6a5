#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/graphics/GraphicsMgrs.h"
#include "app/graphics/RTConfig.h"
#include "engine/core/Bytes.h"
#include "engine/core/Result.h"
#include "painting/works/LevelEnums.h"
#include "painting/works/LevelParts.h"

namespace Velloran {

/// Helpers that several parts of the game share. Those for graphics and translations run on the main thread only.
namespace AppUtil {

/// 32 lower-case hexadecimal digits.
std::string GetMD5(std::string_view text);

// What the content service is told about the device.

std::string GetETCTimeZoneCode();
/// The seconds of the local wall clock, rounded.
std::string GetTimeSpanForETC();
std::string GetDeviceLanguageCode();
std::string GetDeviceCountryCode();
std::string GetDevicePlatform();
std::string GetAppBundleID();

/// The local date "yyyy-MM-dd" of a Unix time.
std::string GetDateFromTimeSpan(std::int64_t unixSeconds);
/// Anything but 2 to 12 gives January.
std::string GetMonthText(int month);

/// "#RRGGBB" or "RRGGBB". Another length gives white; six letters that are not all hexadecimal give nothing.
std::optional<FillColor> GetFillColorFromHex(std::string_view hex);

// The fields of the content service's picture record.

LevelSizeType GetLevelSizeType(std::string_view source);
LevelColorType GetLevelColorType(std::string_view source);
LevelLockType GetLevelLockType(int source);
LevelTagType GetLevelTagType(int source);

// Copies of textures. A holder goes back through `RenderTextureMgr::Remove`.

Result<Bytes> RTToJPG(const RenderTexture& source, int quality);
TexturePtr RTToTexture2D(const RenderTexture& source);
/// These two release `input`.
RenderTextureHolder GetRTObj(const TexturePtr& input, const RTConfig& config);
RenderTextureHolder GetRTDefault(const TexturePtr& input, float scale);
/// For pixels that were decoded on the thread pool.
RenderTextureHolder GetRTFromBitmap(const Bitmap& pixels, const RTConfig& config);
/// Null when `data` is no image.
RenderTextureHolder GetRTFromByte(ByteView data, const RTConfig& config);
/// One clear pixel, shared by all.
TexturePtr GetTransparentMinTexture();
void TryRelease(const TexturePtr& texture);

/// Opens the game's page in the store; a failure is logged.
bool GoToStore();

}  // namespace AppUtil

}  // namespace Velloran
