#pragma once

#include <string>
#include <vector>

#include "engine/ui/lists/ScrollView.h"
#include "pictures/Specimens.h"
#include "screens/grid/LevelItemController.h"
#include "support/GameHarness.h"

/// What a player sees and does on the pages around the painting. Whatever does not come about throws.
namespace Velloran::Pages {

/// Puts a copy of the six-area specimen, under that uuid, at the head of the library's "New".
void AddTinyPicture(GameHarness& game, const std::string& uuid, const char* specimen = Pictures::Specimens::TinyPlain);

/// Has the service answer with one blank thumbnail for every picture, which spares it drawing them.
void UseBlankThumbnails(GameHarness& game);

/// Runs until the node is there and its page has had the time to come to rest.
Node& WaitFor(GameHarness& game, std::string_view path);
void WaitUntilGone(GameHarness& game, std::string_view path);

/// The tiles in view inside `path`, row by row.
std::vector<LevelItemController*> TilesIn(GameHarness& game, std::string_view path);
/// Waits for the picture's tile to be in view inside `path`.
Node& TileOf(GameHarness& game, std::string_view path, const std::string& uuid);

/// The scroll view of the library's grid that is in view.
ScrollView& LibraryGrid(GameHarness& game);

const std::string& TextOf(GameHarness& game, std::string_view path);
/// Whether nothing asks to be drawn for a whole second.
bool IsAtRest(GameHarness& game);

}  // namespace Velloran::Pages
