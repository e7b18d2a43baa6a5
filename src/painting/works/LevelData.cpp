/*
 * Finds the picture's thumbnail in the shared store; the level itself holds no reference.
 */
#include "painting/works/LevelData.h"

#include "catalogue/thumbnails/ModelThumbnail.h"

namespace Velloran {

ThumbnailItem& LevelData::Thumbnail() const {
    return ModelThumbnail::Instance().GetThumbnailItem(LevelThumbUrl, UseOfflineCache, LevelUuid);
}

}  // namespace Velloran
