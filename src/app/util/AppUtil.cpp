/*
 * Gathers stateless helpers: device facts in the content service's format, readers for the fields
 * of its picture records, and texture copies. The copies all pass through `CopyToRT`, which draws
 * the input into a new render texture; the public functions differ in how they size it and what
 * becomes of the input. The one thing kept between calls is the shared transparent texture, held
 * in the `Registry`.
 */
#include "app/util/AppUtil.h"

#include <algorithm>
#include <array>

#include "app/util/ValueText.h"
#include "engine/core/Application.h"
#include "engine/core/Deployment.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/ImageCodec.h"
#include "platform/NativePlugin.h"

namespace Velloran::AppUtil {
namespace {

constexpr int ServerLockByAd = 2;

// A type of its own, so that the `Registry` can keep this texture under it.
struct TransparentTexture {
    TexturePtr Shared;
};

RenderTextureHolder CopyToRT(const Texture& input, Vec2i size, PixelFormat format, const char* shader = nullptr) {
    // Keeps a tiny scale from giving a side of zero. Each side is limited separately, so the
    // proportions can change: with a limit of 4096, 10000 by 5000 becomes 4096 by 4096.
    size = glm::clamp(size, 1, GraphicsDevice::Instance().Facts().MaxTextureSize);
    RenderTextureHolder target = RenderTextureMgr::Instance().Create(size.x, size.y, format);
    const MaterialPtr material = shader ? Material::Create(shader) : nullptr;
    GraphicsDevice::Instance().Blit(input, *target->Obj, material.get());
    return target;
}

RenderTextureHolder CopyToRT(const Texture& input, const RTConfig& config, const char* shader = nullptr) {
    const Vec2 size = Vec2(input.Width(), input.Height()) * config.SizeScale;
    // Inversion takes the place of the caller's shader, so an inverted RGB565 copy is not
    // dithered.
    return CopyToRT(input, {RoundToInt(size.x), RoundToInt(size.y)}, config.Format,
                    config.Invert ? "Inverter" : shader);
}

}  // namespace

std::string GetMD5(std::string_view text) {
    return Md5Hex(text);
}

std::string GetETCTimeZoneCode() {
    return "Etc/GMT";
}

std::string GetTimeSpanForETC() {
    // Rounds to the nearest second rather than cutting off: 10.6 seconds gives "11".
    return std::to_string(std::chrono::round<std::chrono::seconds>(Time::LocalNow().time_since_epoch()).count());
}

// Lower-cases the code and drops its hyphens, then maps two special cases: "pt-PT" becomes "ptpt"
// and then "pt", and "es-US" becomes "esus" and then "esla".
std::string GetDeviceLanguageCode() {
    std::string code = ToLower(std::string(CurrentLanguageCode));
    std::erase(code, '-');
    if (code == "ptpt") {
        return "pt";
    }
    return code == "esus" ? "esla" : code;
}

std::string GetDeviceCountryCode() {
    return std::string(CurrentRegionCode);
}

std::string GetDevicePlatform() {
    return NativePlugin::Instance().PlatformName();
}

std::string GetAppBundleID() {
    return Application::Instance().Identifier;
}

std::string GetDateFromTimeSpan(std::int64_t unixSeconds) {
    // The offset is added before the split into parts, so the day is the local one: 57600, which
    // is 16:00 UTC on 1970-01-01, gives 1970-01-02 at UTC+8.
    const DateParts date = SplitDate(LocalTimeFromSeconds(unixSeconds) + Time::UtcOffset());
    return fmt::format("{:04}-{:02}-{:02}", date.Year, date.Month, date.Day);
}

std::string GetMonthText(int month) {
    return Translate("daily/mon" + std::to_string(month >= 2 && month <= 12 ? month : 1));
}

std::optional<FillColor> GetFillColorFromHex(std::string_view hex) {
    if (hex.starts_with('#')) {
        hex.remove_prefix(1);
    }
    if (hex.size() != 6) {
        return FillColor{255, 255, 255};
    }
    std::uint32_t rgb = 0;
    // Parsing must reach the end of the text: "12345G" stops at the G and gives nothing, where a
    // mere prefix would pass for a colour.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr != hex.data() + hex.size()) {
        return std::nullopt;
    }
    // The casts keep the low eight bits. For "FF8000" the shifts leave FF, FF80 and FF8000, which
    // become 255, 128 and 0.
    return FillColor{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb)};
}

LevelSizeType GetLevelSizeType(std::string_view source) {
    return source == "wallpaper" ? LevelSizeType::Wallpaper : LevelSizeType::Normal;
}

LevelColorType GetLevelColorType(std::string_view source) {
    return source == "colored" ? LevelColorType::Color : LevelColorType::Single;
}

LevelLockType GetLevelLockType(int source) {
    return source == ServerLockByAd ? LevelLockType::AD : LevelLockType::None;
}

LevelTagType GetLevelTagType(int source) {
    using enum LevelTagType;
    // The position is the service's number, so the order must not change: 5 is Hot. Number 4 gives
    // None, as does a number outside the list.
    constexpr std::array tags{New, Special, Jigsaw, Animation, None, Hot, Halloween, Christmas, Valentine, Wallpaper};
    return source >= 0 && source < std::ssize(tags) ? tags[source] : None;
}

Result<Bytes> RTToJPG(const RenderTexture& source, int quality) {
    return ImageCodec::EncodeJpeg(GraphicsDevice::Instance().ReadPixels(source, PixelFormat::RGB24), quality);
}

TexturePtr RTToTexture2D(const RenderTexture& source) {
    return Texture::Create(GraphicsDevice::Instance().ReadPixels(source, PixelFormat::RGB24));
}

RenderTextureHolder GetRTObj(const TexturePtr& input, const RTConfig& config) {
    // RGB565 has only five or six bits a channel, so smooth gradients would show bands without
    // dithering.
    RenderTextureHolder copy = CopyToRT(*input, config, config.Format == PixelFormat::RGB565 ? "Dither" : nullptr);
    // Released only after the copy has read it. Others who hold the same texture lose its content
    // too.
    input->Release();
    return copy;
}

RenderTextureHolder GetRTDefault(const TexturePtr& input, float scale) {
    // Cuts fractions off, unlike the copies made from an `RTConfig`, which round: 101 pixels at a
    // scale of 0.5 give 50.
    const Vec2 size = glm::trunc(Vec2(input->Width(), input->Height()) * scale);
    RenderTextureHolder copy = CopyToRT(*input, {RoundToInt(size.x), RoundToInt(size.y)}, PixelFormat::RGBA32);
    input->Release();
    return copy;
}

// Borrows a pooled texture for the upload and returns it once the copy is made, so the result does
// not depend on it.
RenderTextureHolder GetRTFromBitmap(const Bitmap& pixels, const RTConfig& config) {
    TexturePtr texture = TextureMgr::Instance().GetTexture(eTextureType::RGB24);
    texture->Upload(pixels);
    RenderTextureHolder copy = CopyToRT(*texture, config);
    TextureMgr::Instance().ReturnTexture(eTextureType::RGB24, std::move(texture));
    return copy;
}

// Decodes on the calling thread.
RenderTextureHolder GetRTFromByte(ByteView data, const RTConfig& config) {
    const Result<Bitmap> pixels = ImageCodec::Decode(data, PixelFormat::RGB24);
    return pixels ? GetRTFromBitmap(*pixels, config) : nullptr;
}

TexturePtr GetTransparentMinTexture() {
    TexturePtr& texture = Registry::Get<TransparentTexture>().Shared;
    // Made again when a holder has released it, as `TryRelease` or `GetRTObj` would do to the
    // shared one.
    if (!texture || !texture->IsAlive()) {
        texture = Texture::Create(Bitmap(1, 1));
    }
    return texture;
}

void TryRelease(const TexturePtr& texture) {
    if (texture) {
        texture->Release();
    }
}

// True means that the platform accepted the request; with no store address configured it is not
// asked at all.
bool GoToStore() {
    if (Deployment::Instance().Text("store_url").empty()) {
        Log::Warning("The deployment settings name no store page");
        return false;
    }
    const Status opened = NativePlugin::Instance().OpenStorePage();
    if (!opened) {
        Log::Error("{}", opened.Error());
    }
    return static_cast<bool>(opened);
}

}  // namespace Velloran::AppUtil
