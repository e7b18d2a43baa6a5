/*
 * Copies a sprite with another border, and looks up native sizes, from Artwork for drawings and
 * from the texture otherwise.
 */
#include "engine/gfx/Sprite.h"

#include "engine/gfx/Artwork.h"

namespace Velloran {

Sprite Sprite::Sliced(Insets border) const {
    Sprite sliced = *this;
    sliced.Border = border;
    return sliced;
}

Vec2 Sprite::NativeSize() const {
    if (Type == Kind::Art) {
        return Artwork::Instance().SizeOf(Name);
    }
    return Pixels ? Vec2(Pixels->Width(), Pixels->Height()) : Vec2(0);
}

}  // namespace Velloran
