/*
 * Checks where a thumbnail comes from and how long its texture lives. A picture may come from the
 * player's own rendering, a cached file, a shipped image or a download, and the colours tell these
 * apart: the service delivers red and renderings are blue. `Item` gives the one shared entry of a
 * picture, whose loads take references that must be given back by `Release` or by a
 * `ThumbnailReference`. Restarting the game drops the textures and leaves the files, so a load
 * after a restart shows what was really saved.
 */
#include "app/state/GameSettings.h"
#include "app/util/AppUtil.h"
#include "catalogue/CatalogueTest.h"
#include "catalogue/thumbnails/ModelThumbnail.h"
#include "catalogue/thumbnails/ThumbnailReference.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/ImageCodec.h"
#include "support/Pixels.h"

namespace Velloran {
namespace {

constexpr int Served = 0xff0000;
constexpr int Painted = 0x0000ff;
// Renderings are saved as JPEG, which does not keep colours exactly.
constexpr int Tolerance = 12;

class ThumbnailTest : public CatalogueTest {
protected:
    void SetUp() override {
        Game.StartUntilReady();
        Loading = Scene::Instance().CreateRoot("Loading");
        Failed = Scene::Instance().CreateRoot("Failed");
        // Starts hidden while `Loading` starts visible, so a change of either can be seen.
        Failed->SetActive(false);
    }

    void ServeImages() {
        const Bytes image = *ImageCodec::EncodePng(Bitmap(16, 16, Color32{255, 0, 0, 255}));
        Script().Fail("/image", Fault::Body(std::string(AsText(image))));
    }

    static ThumbnailItem& Item(const std::string& uuid = "cat") {
        // Calls with the same `uuid` reach the same entry, so tests call this again and need not
        // keep the reference.
        return ModelThumbnail::Instance().GetThumbnailItem("https://content.localhost/image", false, uuid);
    }

    static RenderTexturePtr Rendering() {
        return AppUtil::GetRTFromBitmap(Bitmap(16, 16, Color32{0, 0, 255, 255}), {.SizeScale = 1})->Obj;
    }

    Color32 ShownBy(Task<RenderTexturePtr> load) {
        const RenderTexturePtr texture = Game.Await(std::move(load));
        // A load may give no texture. The default colour then stands in for it and the comparison
        // fails instead of the read.
        return texture ? GraphicsDevice::Instance().ReadPixels(*texture).GetPixel(8, 8) : Color32();
    }

    /// Loads that many more pictures, and holds on to them.
    void Hold(int count) {
        for (; count > 0; --count) {
            // Named by the size of `Held`, so the pictures are "0", "1" and so on, across calls
            // too.
            Held.emplace_back(Item(std::to_string(Held.size())));
            ASSERT_TRUE(Game.Await(Held.back().Load()));
        }
        // A few frames, in which the texture budget is applied.
        Game.Step(3);
    }

    Handle<Node> Loading;
    Handle<Node> Failed;
    std::vector<ThumbnailReference> Held;
};

TEST_F(ThumbnailTest, ViewsShareOneDownloadAndLaterRunsReadTheFile) {
    ServeImages();
    // Both loads start before either is awaited. They share one download, but each takes a
    // reference of its own, so the texture lives until the second release.
    const auto first = Item().GetTexture2D();
    const auto second = Item().GetTexture2D(Loading, Failed);
    EXPECT_EQ(Game.Await(second), Game.Await(first));
    EXPECT_FALSE(Loading->ActiveInHierarchy());

    const RenderTexturePtr texture = Item().Texture();
    Item().Release();
    EXPECT_TRUE(texture->IsAlive());
    Item().Release();
    EXPECT_FALSE(texture->IsAlive());

    // The new run has no textures, so the picture comes from the file and the download count stays
    // at 1.
    Game.StartUntilReady();
    EXPECT_THAT(ShownBy(Item().GetTexture2D()), IsRgb(Served, Tolerance));
    EXPECT_EQ(CountRequests("/image"), 1);
}

TEST_F(ThumbnailTest, ADamagedFileIsReplacedAndGarbageIsNeverCached) {
    // Begins like a WebP file but cannot be decoded, so its presence alone must not pass for a
    // usable picture.
    WriteFile(InCache(CacheSystem::GetThumbFileName("cat", "https://content.localhost/image")), "RIFF broken");
    Script().Fail("/image", Fault::Body(HotelPage), 2);
    ServeImages();

    EXPECT_FALSE(Game.Await(Item().GetTexture2D(Loading, Failed)));
    EXPECT_FALSE(Loading->ActiveInHierarchy());
    EXPECT_TRUE(Failed->ActiveInHierarchy());
    // The damaged file is gone and the bad answer was not stored in its place, so the next load
    // can download afresh.
    EXPECT_FALSE(std::filesystem::exists(Item().LocalPath()));
    EXPECT_EQ(Game.CountLogged("Download failed"), 1);

    EXPECT_THAT(ShownBy(Item().GetTexture2DNoRef()), IsRgb(Served, Tolerance));
    EXPECT_TRUE(Item().IsLocalFile());
}

TEST_F(ThumbnailTest, ARecycledTileIsLeftAloneByItsOldLoad) {
    ServeImages();
    ThumbnailReference tile(Item());
    const auto oldLoad = tile.Load(Loading, Failed);
    // The tile moves on to another picture while its first load is running. The reference to "cat"
    // is given back, and only "dog" remains in use.
    tile = ThumbnailReference(Item("dog"));
    EXPECT_EQ(ModelThumbnail::Instance().ToString(), "ModelThumbnail 2 usedCount 1 textureCount 0\ndog GetRefCount 1");

    EXPECT_FALSE(Game.Await(oldLoad));
    // The indicator now belongs to the load of the new picture, so the old one must not hide it
    // when it ends.
    EXPECT_TRUE(Loading->ActiveInHierarchy());
    EXPECT_FALSE(Item().TextureReady());
    // The download was not wasted: the file is kept, though no texture is made for it.
    EXPECT_TRUE(Item().IsLocalFile());
}

TEST_F(ThumbnailTest, TheWorksRenderingOutlastsASlowDownloadUntilItIsDeleted) {
    ServeImages();
    const auto load = Item().GetTexture2D();
    // The rendering arrives while the download is running. The waiting load must show the
    // rendering, and the late download must not overwrite it.
    Item().ForceUpdateTexture(Rendering(), true);
    EXPECT_EQ(ImageCodec::ReadHeader(AsBytes(ReadFile(Item().LocalPath()))).value().Type, ImageCodec::FileType::Jpeg);
    EXPECT_THAT(ShownBy(load), IsRgb(Painted, Tolerance));

    Game.StartUntilReady();
    EXPECT_THAT(ShownBy(Item().GetTexture2D()), IsRgb(Painted, Tolerance));

    // A rendering that is still being saved does not come back after the work is deleted.
    Item().ForceUpdateTexture(Rendering(), false);
    Item().DeleteFile();
    Item().ForceUseDefaultTexture();
    EXPECT_THAT(ShownBy(Item().GetTexture2DNoRef()), IsRgb(Served, Tolerance));
}

TEST_F(ThumbnailTest, ALoadWaitsForARenderingThatIsBeingSaved) {
    ServeImages();
    // The file is not finished yet. The load takes the rendering and does not go to the service,
    // as the request count shows.
    Item().ForceUpdateTexture(Rendering(), false);
    EXPECT_THAT(ShownBy(Item().GetTexture2D()), IsRgb(Painted, Tolerance));
    EXPECT_EQ(CountRequests("/image"), 0);
}

TEST_F(ThumbnailTest, AShippedImageSavesTheDownloadButNeverReplacesAWork) {
    ServeImages();
    constexpr auto Shipped = "https://content.localhost/thumbnails/forest-fox.webp";
    constexpr auto Worked = "https://content.localhost/thumbnails/cherry-cupcake.webp";
    // Passes true where `Item` passes false, which lets the entry use an image shipped with the
    // game.
    const auto seeded = [](const char* url, const char* uuid) -> ThumbnailItem& {
        return ModelThumbnail::Instance().GetThumbnailItem(url, true, uuid);
    };
    EXPECT_TRUE(Game.Await(seeded(Shipped, "forest-fox").GetTexture2D()));
    EXPECT_TRUE(seeded(Shipped, "forest-fox").IsLocalFile());
    EXPECT_EQ(CountRequests("/thumbnails/"), 0);
    // No shipped image belongs to this address, so it is downloaded as usual.
    EXPECT_THAT(ShownBy(seeded("https://content.localhost/image", "cat").GetTexture2D()), IsRgb(Served, Tolerance));

    ThumbnailItem& work = seeded(Worked, "cherry-cupcake");
    EXPECT_TRUE(Game.Await(work.GetTexture2D()));
    Game.Await(work.ForceUpdateTexture(Rendering(), true));
    // After the restart the choice is between the saved rendering and the shipped image, and the
    // rendering has to win.
    Game.StartUntilReady();
    EXPECT_THAT(ShownBy(seeded(Worked, "cherry-cupcake").GetTexture2D()), IsRgb(Painted, Tolerance));
}

TEST_F(ThumbnailTest, TheBudgetFreesUnreferencedTexturesAndGrowsWhenThereAreNone) {
    ServeImages();
    // A reference, so the checks below see the budget that the game itself raises.
    int& budget = GameSettings::Instance().ThumbTextureCacheMax;
    budget = 4;
    Hold(3);
    // Resetting gives the texture up but keeps the place in `Held`, so the numbering of later
    // pictures goes on.
    Held[1].Reset();
    Held[2].Reset();
    // The fourth texture reaches the budget of 4. One unreferenced texture is freed, which is "1",
    // and "2" may stay for now.
    Hold(1);
    EXPECT_TRUE(Item("0").TextureReady());
    EXPECT_FALSE(Item("1").TextureReady());
    EXPECT_TRUE(Item("2").TextureReady());
    // Four textures again, and this time "2" is freed, so the budget need not grow.
    Hold(1);
    EXPECT_EQ(budget, 4);
    // "0", "3", "4" and "5" are all held. Nothing can be freed, so the budget rises to 5.
    Hold(1);
    EXPECT_EQ(budget, 5);

    // On a low-end phone the budget stays at 5, even with six textures in use.
    GameSettings::Instance().IsLowPhone = true;
    Hold(2);
    EXPECT_EQ(budget, 5);
    // With no references left, the six textures are cut down to 4, one below the budget.
    Held.clear();
    Game.Step(2);
    EXPECT_EQ(Cache().DebugGetThumbCount(), 4);
}

}  // namespace
}  // namespace Velloran
