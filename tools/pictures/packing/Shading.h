#pragma once

#include "pictures/packing/AreaMap.h"

namespace Velloran::Pictures {

/// The artwork layer of a coloured picture: every cut-out is lit from the top left and lies in the soft shadow of
/// those above it. The lines are painted in too, in deep tones, since a finished work takes its line colour from here.
Image PaintArtwork(const Drawing& drawing, const AreaMap& map);

}  // namespace Velloran::Pictures
