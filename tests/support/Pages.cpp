/*
 * Finds and waits for things on the game's pages by node path, and prepares the content they show.
 * The waits run frames until a condition holds and turn a timeout into an exception that names the
 * path. Tiles are gathered by walking the node tree, so the results reflect the moment of the call
 * and should be fetched again after more frames.
 */
#include "support/Pages.h"

#include "engine/gfx/ImageCodec.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/lists/ListView.h"

namespace Velloran::Pages {
namespace {

/// Longer than any page takes to appear.
constexpr double SettleSeconds = 0.6;

void RunUntil(GameHarness& game, const std::function<bool()>& condition, const std::string& otherwise) {
    if (!game.RunUntil(condition)) {
        throw std::runtime_error(otherwise);
    }
}

void CollectTiles(const Node& node, std::vector<LevelItemController*>& tiles) {
    if (auto* tile = node.Get<LevelItemController>(); tile && Canvas::IsInView(node)) {
        tiles.push_back(tile);
    }
    // Goes on below nodes that are out of view or hold no tile, as tiles may sit deeper.
    for (const Handle<Node>& child : node.Children()) {
        CollectTiles(*child, tiles);
    }
}

}  // namespace

void AddTinyPicture(GameHarness& game, const std::string& uuid, const char* specimen) {
    Content::Catalogue& catalogue = game.Service().Catalogue();
    // Works on a copy, so the specimen keeps its own uuid in the catalogue.
    Pictures::Picture picture = catalogue.Find(specimen).value();
    picture.Uuid = uuid;
    catalogue.Add(std::move(picture));
}

void UseBlankThumbnails(GameHarness& game) {
    const Bytes image = *ImageCodec::EncodeJpeg(Bitmap(512, 512, Color32{240, 240, 240, 255}), 80);
    // The scripted fault carries a valid JPEG as its body, so the game receives a picture rather
    // than an error.
    game.Service().Script().Fail(std::string(Content::Routes::Thumbnail.Folder),
                                 Content::Fault::Body(std::string(AsText(image))));
}

Node& WaitFor(GameHarness& game, std::string_view path) {
    RunUntil(game, [&] { return game.Find(path); }, fmt::format("{} did not appear", path));
    game.Advance(SettleSeconds);
    // Looked up again, since the frames run meanwhile may have replaced the node.
    return game.Get(path);
}

void WaitUntilGone(GameHarness& game, std::string_view path) {
    RunUntil(game, [&] { return !game.Find(path); }, fmt::format("{} did not go", path));
}

std::vector<LevelItemController*> TilesIn(GameHarness& game, std::string_view path) {
    std::vector<LevelItemController*> tiles;
    CollectTiles(game.Get(path), tiles);
    std::ranges::sort(tiles, {}, [](const LevelItemController* tile) {
        const Vec2 corner = tile->GetNode().WorldPosition();
        // World y grows upwards, so it is negated to put the top row first. Corners (200, 300),
        // (0, 100) and (0, 300) sort as (0, 300), (200, 300), (0, 100).
        return std::pair(-corner.y, corner.x);
    });
    return tiles;
}

Node& TileOf(GameHarness& game, std::string_view path, const std::string& uuid) {
    Node* found = nullptr;
    const auto isThere = [&] {
        for (const LevelItemController* tile : TilesIn(game, path)) {
            // The condition itself stores the match, so found is set once RunUntil succeeds. With
            // several matches the last in row order wins.
            found = tile->Level()->LevelUuid == uuid ? &tile->GetNode() : found;
        }
        return found != nullptr;
    };
    RunUntil(game, isThere, fmt::format("{} has no tile of {}", path, uuid));
    return *found;
}

ScrollView& LibraryGrid(GameHarness& game) {
    const ListView& pager = *game.Get("Library/Pager").Get<ListView>();
    return *pager.ShownItems().at(pager.NearestIndex())->GetNode().Get<ScrollView>();
}

const std::string& TextOf(GameHarness& game, std::string_view path) {
    return Handle(game.Get(path).Get<Text>())->GetText();
}

bool IsAtRest(GameHarness& game) {
    // Discards a request left from before, so only those made during the second that follows
    // count.
    TakeRedrawRequest();
    game.Advance(1);
    return !TakeRedrawRequest();
}

}  // namespace Velloran::Pages
