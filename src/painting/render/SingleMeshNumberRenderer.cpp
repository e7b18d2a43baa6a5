/*
 * Turns each area's group index into glyph quads in one vertex buffer, then chooses what shows by
 * rebuilding the indices. `GenerateNumbers` sorts the numbers into buckets by font size,
 * `UpdateNumberAlpha` sets how many buckets show, and a filled area reports through its
 * `NumberHide` callback. Both only raise `_needUpdateIndices`, so several changes in a frame cost
 * one rebuild in `OnLateUpdate`. The buckets point into the layout, which `_layout` keeps alive.
 */
#include "painting/render/SingleMeshNumberRenderer.h"

#include "app/util/UtilLog.h"
#include "engine/async/Waits.h"
#include "engine/core/Time.h"
#include "engine/gfx/GlyphAtlas.h"
#include "painting/render/AreaMesh.h"

namespace Velloran {
namespace {

constexpr int AreasPerFrame = 100;
constexpr float FadePerSecond = 3;
constexpr double ShrinkPerDigit = 0.8;
/// The next font size shows once the detail is this far through its step.
constexpr float RevealShare = 0.4f;
/// With fewer steps than this, the least detail would show no number at all and a hint would zoom all the way in.
constexpr std::size_t FewestSteps = 3;

}  // namespace

void SingleMeshNumberRenderer::OnCreate() {
    RaycastTarget = false;
    _dataMaterial = MaterialMgr::Instance().Create(Shader::Find("DistanceField"));
    SetMaterial(_dataMaterial->Obj);
    SetTexture(DigitAtlas::Instance().GetTexture());
}

// Each digit after the first shrinks the font to 0.8 of its size: an area size of 10 gives 20 for
// one digit, 16 for two and 12 for three, after the fraction is cut off.
int SingleMeshNumberRenderer::TranslateFontSize(float areaFontSize, int digits) {
    const auto size = static_cast<float>(areaFontSize * 2 * std::pow(ShrinkPerDigit, digits - 1));
    return static_cast<int>(std::clamp<float>(size, MinFontSize, MaxFontSize));
}

Task<> SingleMeshNumberRenderer::GenerateNumbers(std::shared_ptr<LevelLayout> layout, Vec2 stencilSize,
                                                 Vec2 rendererSize) {
    DropNumbers();
    SetAlpha(0);
    _layout = layout;
    std::vector<ColoredVertex> vertices;
    int handled = 0;
    for (auto& [index, area] : layout->Areas) {
        if (++handled % AreasPerFrame == 0) {
            co_await NextFrame();
        }
        // `Reset` or a call with another layout changes `_layout` during the wait, and this run
        // then ends without touching the newer state.
        if (IsDestroyed() || _layout != layout) {
            co_return;
        }
        AddNumber(area, stencilSize, rendererSize, vertices);
    }
    _dataMesh = MeshMgr::Instance().Create();
    _dataMesh->Obj->SetLayout(ColoredVertex::Layout());
    _dataMesh->Obj->SetVertices(vertices);
    _needUpdateIndices = true;
}

void SingleMeshNumberRenderer::AddNumber(LevelAreaData& area, Vec2 stencilSize, Vec2 rendererSize,
                                         std::vector<ColoredVertex>& vertices) {
    const std::string label = std::to_string(area.MyGroup->Index);
    const auto fontSize = static_cast<float>(TranslateFontSize(area.Source.FontSize, static_cast<int>(label.size())));
    // The record counts y from the top and the mesh from the bottom: in a stencil 2000 high, 500
    // becomes 1500.
    const Vec2 position(area.Source.NumberX, stencilSize.y - area.Source.NumberY);
    const std::size_t start = vertices.size();
    for (const GlyphQuad& glyph : DigitAtlas::Instance().LayOut(label, fontSize)) {
        // This order around the quad is what `AppendQuadIndices` expects; another would give wrong
        // triangles.
        for (const Vec2 corner : {Anchor::TopLeft, Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight}) {
            const Vec2 inStencil = position + glyph.Area.Min() + glyph.Area.Size() * corner;
            vertices.push_back({inStencil * rendererSize / stencilSize, {}, glyph.Uv.Min() + glyph.Uv.Size() * corner});
        }
    }
    // The bucket goes by the area's own font size, not the one shrunk for its digits, so labels of
    // different lengths appear at the same zoom.
    _sortedNumberDatas[static_cast<int>(area.Source.FontSize)].push_back({&area, start, vertices.size()});
    // The layout can outlive this renderer, hence the weak handle.
    area.NumberHide = [renderer = WeakHandle(*this)] {
        if (const auto alive = renderer.Lock()) {
            alive->_needUpdateIndices = true;
        }
    };
}

Task<> SingleMeshNumberRenderer::NumberFadeOn(float detailLevel) {
    UpdateNumberAlpha(detailLevel);
    while (Alpha() < 1 && !IsDestroyed()) {
        SetAlpha(Clamp01(Alpha() + Time::DeltaTime() * FadePerSecond));
        co_await NextFrame();
    }
}

void SingleMeshNumberRenderer::UpdateNumberAlpha(float detailLevel) {
    // With 5 steps, a detail of 0.3 gives 1.5 + 0.6 = 2.1, so two buckets show; the third follows
    // at 0.48. A detail of 1 gives 5.6, which is all five.
    const auto shown = static_cast<int>(Clamp01(detailLevel) * StepCount() + 1 - RevealShare);
    _needUpdateIndices |= std::exchange(_shownBuckets, shown) != shown;
}

float SingleMeshNumberRenderer::GetNormalizedLevel(int fontSize) const {
    if (_sortedNumberDatas.empty()) {
        return 1;
    }
    const auto bucket = _sortedNumberDatas.find(std::clamp(fontSize, MinFontSize, MaxFontSize));
    if (bucket == _sortedNumberDatas.end()) {
        return 0;
    }
    const auto larger = static_cast<float>(std::distance(_sortedNumberDatas.begin(), bucket));
    // The end of the bucket's step, where `UpdateNumberAlpha` is sure to include it: with two
    // larger sizes out of 5 this is 3 / 5 = 0.6.
    return (larger + 1) / StepCount();
}

float SingleMeshNumberRenderer::StepCount() const {
    return static_cast<float>(std::max(_sortedNumberDatas.size(), FewestSteps));
}

void SingleMeshNumberRenderer::OnLateUpdate() {
    // The mesh is tested first, so that the flag is not used up while the numbers are still being
    // generated.
    if (!_dataMesh || !std::exchange(_needUpdateIndices, false)) {
        return;
    }
    std::vector<std::uint32_t> indices;
    _shownCount = 0;
    int rank = 0;
    for (const auto& [fontSize, numbers] : _sortedNumberDatas) {
        // The largest sizes come first, so everything after the first bucket beyond the limit is
        // hidden too.
        if (++rank > _shownBuckets) {
            break;
        }
        for (const NumberData& number : numbers) {
            if (number.Area->BeingFilled()) {
                continue;
            }
            ++_shownCount;
            for (std::size_t quad = number.VertexStart; quad < number.VertexEnd; quad += AreaMesh::QuadVertices) {
                AppendQuadIndices(indices, quad);
            }
        }
    }
    _dataMesh->Obj->SetIndices(indices);
    // A mesh without indices would draw all its vertices.
    SetMesh(indices.empty() ? nullptr : _dataMesh->Obj);
}

void SingleMeshNumberRenderer::Reset() {
    UtilLog::LogError("reset");
    DropNumbers();
}

void SingleMeshNumberRenderer::OnDestroy() {
    DropNumbers();
    MaterialMgr::Instance().Remove(std::exchange(_dataMaterial, nullptr));
}

void SingleMeshNumberRenderer::DropNumbers() {
    SetMesh(nullptr);
    MeshMgr::Instance().Remove(std::exchange(_dataMesh, nullptr));
    _sortedNumberDatas.clear();
    _shownCount = 0;
    // Also stops a `GenerateNumbers` that is waiting for its next frame.
    _layout = nullptr;
}

}  // namespace Velloran
