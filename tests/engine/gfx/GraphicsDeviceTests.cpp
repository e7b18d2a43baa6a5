/*
 * Draws into small render textures on a real graphics device and reads the pixels back to check
 * orientation, colour, pooling, meshes and object lifetime. Most checks rest on one marked texture
 * whose red corner shows at once whether an image was flipped or sampled in the wrong place. The
 * fixture starts the engine before each test body, and one test restarts it to see what becomes of
 * objects from the earlier run. The last test walks the resource folder, so new shaders and
 * drawings are covered without being listed here.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/gfx/Artwork.h"
#include "engine/gfx/GraphicsDevice.h"
#include "support/EngineHarness.h"
#include "support/Pixels.h"

namespace Velloran {
namespace {

// Starts the harness in the constructor, so that the device exists before the test body asks for
// it.
class GraphicsDeviceTest : public testing::Test, public EngineHarness {
protected:
    GraphicsDeviceTest() { Start(); }
    static GraphicsDevice& Device() { return GraphicsDevice::Instance(); }
};

/// Red in the lower left corner, blue elsewhere. Three pixels make a row that is no multiple of four bytes.
TexturePtr MarkedTexture() {
    Bitmap pixels(3, 3, Color32{0, 0, 255, 255});
    pixels.SetPixel(0, 0, {255, 0, 0, 255});
    return Texture::Create(pixels.Converted(PixelFormat::RGB24), {.Filter = FilterMode::Point});
}

TEST_F(GraphicsDeviceTest, ASixteenBitBitmapKeepsItsColourOnAverage) {
    constexpr int side = 33;
    // Between the levels that 16 bits have, and at their end.
    const Bitmap dithered = Bitmap(side, side, Color32{102, 7, 255, 255}).Converted(PixelFormat::RGB565);
    const auto target = RenderTexture::GetTemporary(side, side, PixelFormat::RGB565);
    target->UploadRegion(0, 0, dithered);
    const Bitmap shown = Device().ReadPixels(*target);
    Vec3 mean(0);
    for (int index = 0; index < side * side; ++index) {
        const Color32 pixel = shown.GetPixel(index % side, index / side);
        // Single dithered pixels may lie well off the colour, so only the mean over all 33 * 33 of
        // them is compared.
        mean += Vec3(pixel.R, pixel.G, pixel.B) / static_cast<float>(side * side);
    }
    EXPECT_LT(glm::distance(mean, Vec3(102, 7, 255)), 1);
}

TEST_F(GraphicsDeviceTest, BlitAndReadBackKeepTheLowerLeftCorner) {
    for (const PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB565}) {
        const auto target = RenderTexture::GetTemporary(9, 6, format);
        // Three pixels stretched to 9 x 6 make blocks of 3 x 2, so red covers x 0 to 2 and y 0 to
        // 1. That is why (2, 1) is red and (3, 1) is blue.
        Device().Blit(*MarkedTexture(), *target);
        // The source rectangle ends at 0.3, inside the red pixel that reaches to one third. It
        // paints red over a place that the blit left blue.
        Device().DrawTexture(*MarkedTexture(), *target, {7, 4, 2, 2}, nullptr, {0, 0, 0.3f, 0.3f});
        const Bitmap pixels = Device().ReadPixels(*target, PixelFormat::RGB24);
        EXPECT_THAT(pixels.GetPixel(2, 1), IsRgb(0xFF0000));
        EXPECT_THAT(pixels.GetPixel(3, 1), IsRgb(0x0000FF));
        EXPECT_THAT(pixels.GetPixel(0, 5), IsRgb(0x0000FF));
        EXPECT_THAT(pixels.GetPixel(7, 4), IsRgb(0xFF0000));
    }
}

TEST_F(GraphicsDeviceTest, ThePoolReusesStorageButNeverItsContent) {
    const auto first = RenderTexture::GetTemporary(16, 16);
    Device().Clear(*first, Color::Hex(0xFF0000));
    const int textures = Device().Stats().Textures;
    first->Release();
    // Releasing twice must not put the same storage into the pool twice, or two later textures
    // would share it.
    first->Release();
    EXPECT_EQ(Device().Pool().Count(), 1);

    const auto second = RenderTexture::GetTemporary(16, 16);
    EXPECT_EQ(Device().Stats().Textures, textures);
    // The storage now belongs to the second texture, so clearing through the released first one
    // must have no effect. The next check would show green if it did, and red if old content had
    // survived.
    Device().Clear(*first, Color::Hex(0x00FF00));
    EXPECT_EQ(Device().ReadPixels(*second).GetPixel(3, 3), Color32());
    EXPECT_TRUE(Device().ReadPixels(*first).IsEmpty());

    // Each texture is dropped at once and goes back to the pool. The three sizes differ, so none
    // can serve for the next and the pool has to free some to stay within its budget.
    for (int side = 2000; side < 2003; ++side) {
        RenderTexture::GetTemporary(side, side);
    }
    EXPECT_LE(Device().Pool().Memory(), RenderTexturePool::Budget);
    Device().Pool().Clear();
    EXPECT_EQ(Device().Stats().Textures, textures);
}

TEST_F(GraphicsDeviceTest, DrawsAnIndexedMeshOfItsOwnLayoutWithNamedProperties) {
    // The texture coordinate comes before the position, and SetLayout below must name the
    // attributes in the same order.
    struct Vertex {
        Vec2 Uv;
        Vec3 Position;
    };
    Mesh mesh;
    mesh.SetLayout({{VertexAttribute::TexCoord0, 2}, {VertexAttribute::Position, 3}});
    // All four corners share one texture coordinate, so the whole square takes a single colour:
    // red at (0, 0), and blue once the vertices are updated to (1, 1).
    std::vector<Vertex> vertices = {{{}, {0, 0, 0}}, {{}, {4, 0, 0}}, {{}, {4, 4, 0}}, {{}, {0, 4, 0}}};
    mesh.SetVertices(vertices);
    mesh.SetIndices(std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0});
    const auto material = Material::Create("Textured");
    material->SetTexture("_MainTex", MarkedTexture());
    const auto target = RenderTexture::GetTemporary(8, 8);

    Device().Draw(*target, mesh, *material);
    for (Vertex& vertex : vertices) {
        vertex.Uv = {1, 1};
    }
    mesh.UpdateVertices(0, vertices);
    // The square moves to x and y 4 to 7. Pixel (4, 3) lies in neither square and must stay
    // transparent.
    Device().Draw(*target, mesh, *material, {.Transform = {.Origin = {4, 4}}});

    const Bitmap pixels = Device().ReadPixels(*target);
    EXPECT_THAT(pixels.GetPixel(0, 3), IsRgb(0xFF0000));
    EXPECT_THAT(pixels.GetPixel(7, 4), IsRgb(0x0000FF));
    EXPECT_EQ(pixels.GetPixel(4, 3).A, 0);
    // Four vertices from index 1 on would run past the four that the mesh holds.
    EXPECT_THROW(mesh.UpdateVertices(1, vertices), std::invalid_argument);
    // A Vec2 has two floats where the layout calls for five.
    EXPECT_THROW(mesh.SetVertices(std::vector<Vec2>(3)), std::invalid_argument);
}

TEST_F(GraphicsDeviceTest, ObjectsLeftOverFromAnEarlierRunAreDeadAndHarmless) {
    const GraphicsStats fresh = Device().Stats();
    auto texture = MarkedTexture();
    auto target = RenderTexture::GetTemporary(4, 4);
    Restart();
    EXPECT_FALSE(texture->IsAlive());
    EXPECT_EQ(Device().Stats().TextureMemory, fresh.TextureMemory);

    // The new objects may get the names that the old ones had.
    const auto newTexture = MarkedTexture();
    const auto newTarget = RenderTexture::GetTemporary(3, 3);
    // The old objects go only after the new ones exist. If their destructors still deleted by
    // name, the blit below would lose its texture or its target.
    texture = nullptr;
    target = nullptr;
    Device().Blit(*newTexture, *newTarget);
    EXPECT_THAT(Device().ReadPixels(*newTarget).GetPixel(0, 0), IsRgb(0xFF0000));
}

TEST_F(GraphicsDeviceTest, EveryShippedShaderCompilesAndEveryDrawingOpens) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             Resources::Root(), std::filesystem::directory_options::follow_directory_symlink)) {
        // Gives the path below the folder without its extension, the form in which shaders and
        // drawings are looked up.
        const auto nameIn = [&](std::string_view folder) {
            return entry.path().lexically_relative(Resources::PathOf(folder)).replace_extension().string();
        };
        if (entry.path().extension() == ".frag") {
            EXPECT_NO_THROW(Shader::Find(nameIn("shaders")));
        } else if (entry.path().extension() == ".svg") {
            EXPECT_GT(Artwork::Instance().SizeOf(nameIn("art")).x, 0);
        }
    }
    EXPECT_THROW(Shader::Find("Missing"), std::runtime_error);
}

}  // namespace
}  // namespace Velloran
