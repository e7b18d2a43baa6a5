/*
 * Draws the banners from a fixed table of texts, colours and pictures. RenderBanner fills an image
 * pixel by pixel with ground, rim or picture, letters the words over it and encodes the whole as
 * WebP. It throws if the table names an unknown picture.
 */
#include "content_service/Banners.h"

#include <algorithm>

#include "pictures/Collection.h"
#include "pictures/packing/Formats.h"
#include "pictures/packing/Raster.h"

namespace Velloran::Content {
namespace {

using namespace Pictures;

constexpr int OpenDaily = 5;
constexpr int PictureSize = 600;
constexpr double RimWidth = 10;

}  // namespace

const std::vector<Banner>& Banners() {
    static const std::vector<Banner> banners{
        {"daily", OpenDaily, {"A new picture", "every day"}, "Paint today's  ›", "forest-fox", Teal},
        {"calendar", OpenDaily, {"Missed a day?", "It's still here"}, "Open the calendar  ›", "rose-bouquet", Violet},
    };
    return banners;
}

std::string RenderBanner(const Banner& banner) {
    const Image picture = RenderFinished(FindPicture(banner.PictureUuid).value().MakeDrawing(), PictureSize);
    // Gives 640, so the picture runs 40 pixels past the right edge.
    constexpr int Left = BannerWidth - PictureSize + 40;
    constexpr int Top = -20;  // more is cut from the foot of a picture than from its head
    constexpr Point Centre{Left + PictureSize / 2.0, BannerHeight / 2.0};

    // The picture shows through a round window with a white rim, which opens to the right.
    Image image(BannerWidth, BannerHeight);
    for (int x = 0; x < BannerWidth; ++x) {
        for (int y = 0; y < BannerHeight; ++y) {
            // Depth inside the window: 300 minus the distance from the centre, where right of the
            // centre only the height counts. At x = 640 in the middle row it is 0, so no column
            // left of the picture is read.
            const double inside = PictureSize / 2.0 - Length({std::min(x - Centre.X, 0.0), y - Centre.Y});
            Colour colour = banner.Ground;
            if (inside > 0) {
                colour = Mix(White, {picture.At(x - Left, y - Top) & ~Opaque}, std::min(inside, 1.0));
            } else if (inside > -RimWidth) {
                colour = Mix(banner.Ground, White, std::min(inside + RimWidth, 1.0));
            }
            image.At(x, y) = Opaque | colour.Rgb;
        }
    }

    // Two headline lines put the invitation at 176 + 2 * 88 = 352.
    Point baseline{64, 176};
    for (const std::string& line : banner.Headline) {
        Letter(image, line, TINTWORKS_BANNER_FONT, 76, baseline, White);
        baseline.Y += 88;
    }
    Letter(image, banner.Invitation, TINTWORKS_BANNER_FONT, 44, baseline, Butter);
    return EncodeLossyWebp(image, 90);
}

}  // namespace Velloran::Content
