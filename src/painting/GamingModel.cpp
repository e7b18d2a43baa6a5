/*
 * Stores a load's outcome, resets the counters of one visit and estimates texture memory from
 * pixel counts.
 */
#include "painting/GamingModel.h"

#include "app/MainBus.h"
#include "app/state/ConfigModel.h"

namespace Velloran {
namespace {

float PixelCount(const TexturePtr& texture) {
    return texture ? static_cast<float>(texture->Width() * texture->Height()) : 0;
}

}  // namespace

void GamingModel::SetLoadStatus(LevelLoadStatus status, std::string error) {
    _levelLoadStatus = status;
    _loadError = std::move(error);
}

void GamingModel::ResetTempData() {
    // `RealGamePaintTime` is left out because it is saved with the picture.
    SingleGamePaintAreas = SingleGamePaintTime = SinglePlayerIdleTimer = 0;
    SingleDoubleADShowTime = SingleUseTipsCount = 0;
}

float GamingModel::DebugGetUsageRam() const {
    constexpr float stencilBytes = 8;
    constexpr float megabyte = 1 << 20;
    const float colourBytes = MainBus::Get<ConfigModel>().ColorRTConfig.DataSize / 2;
    // A layer that is not loaded counts as zero. The outline takes one byte a pixel, so 2048x2048
    // adds 4 MB.
    return (PixelCount(TextureOutline()) + PixelCount(TextureStencil) * stencilBytes +
            (PixelCount(TextureColored()) + PixelCount(TextureResult())) * colourBytes) /
           megabyte;
}

}  // namespace Velloran
