#pragma once

#include <string>
#include <vector>

#include "pictures/drawing/Colour.h"

namespace Velloran::Content {

constexpr int BannerWidth = 1200;
constexpr int BannerHeight = 480;

/// A wide image at the top of the library: words on the left, a finished picture on the right.
struct Banner {
    std::string Name;
    int Action;  // the launch answer's "mold_form"
    std::vector<std::string> Headline;
    std::string Invitation;
    std::string PictureUuid;
    Pictures::Colour Ground;
};

const std::vector<Banner>& Banners();
/// The banner as a WebP image.
std::string RenderBanner(const Banner& banner);

}  // namespace Velloran::Content
