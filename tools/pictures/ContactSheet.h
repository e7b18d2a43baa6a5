#pragma once

#include <string>
#include <vector>

#include "pictures/Picture.h"
#include "pictures/packing/Image.h"

namespace Velloran::Pictures {

/// Many pictures side by side, for judging them by eye. Made from their packed layers, so it shows what players get.
struct ContactSheet {
    Image LineArt;
    Image Finished;
    /// For each picture a line with its numbers of areas and colours.
    std::vector<std::string> Notes;
};

/// `tileSize` must divide the size of a layer.
ContactSheet MakeContactSheet(const std::vector<Picture>& pictures, int columns, int tileSize);

}  // namespace Velloran::Pictures
