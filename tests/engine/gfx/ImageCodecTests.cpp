/*
 * Decodes small images embedded as hex text and checks size, format, orientation and colour, then
 * feeds the decoder files that it must refuse. The samples share one picture, so the same
 * expectations hold for all of them. The last test encodes a decoded bitmap again and compares
 * what comes back, exactly for PNG and within a tolerance for JPEG.
 */
#include <gtest/gtest.h>

#include "engine/gfx/ImageCodec.h"
#include "support/Pixels.h"

namespace Velloran {
namespace {

// 8 x 16 pixels, red above blue, as written by ImageMagick and cwebp.
constexpr std::string_view Png =
    "89504e470d0a1a0a0000000d49484452000000080000001001030000001144ac3e00000006504c5445ff00000000ff6ca1fd8e0000000e49"
    "44415408d763604003ff5121003fe007f9255ecc320000000049454e44ae426082";
constexpr std::string_view WebP =
    "5249464626000000574542505650384c190000002f07c003000f10f3bffff31f0ec48249fed25d7388e87f4c0000";
constexpr std::string_view Jpeg =
    "ffd8ffe000104a46494600010100000100010000ffdb0043000302020302020303030304030304050805050404050a070706080c0a0c0c0b"
    "0a0b0b0d0e12100d0e110e0b0b1016101113141515150c0f171816141812141514ffdb00430103040405040509050509140d0b0d14141414"
    "14141414141414141414141414141414141414141414141414141414141414141414141414141414141414141414ffc00011080010000803"
    "011100021101031101ffc4001500010100000000000000000000000000000708ffc40014100100000000000000000000000000000000ffc4"
    "001501010100000000000000000000000000000907ffc40014110100000000000000000000000000000000ffda000c03010002110311003f"
    "009d10c2a60238c1d1ffd9";

// Turns each pair of digits into one byte, so "1f" becomes 31. The text needs an even number of
// digits, since a last one left alone would be read as a byte of its own.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t index = 0; index < hex.size(); index += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(index, 2)), nullptr, 16)));
    }
    return bytes;
}

TEST(ImageCodec, DecodesEachTypeWithTheBottomRowFirst) {
    for (const std::string_view hex : {Png, WebP, Jpeg}) {
        for (const PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24}) {
            const auto bitmap = ImageCodec::Decode(FromHex(hex), format);
            ASSERT_TRUE(bitmap) << bitmap.Error();
            EXPECT_EQ(bitmap->Width(), 8);
            EXPECT_EQ(bitmap->Height(), 16);
            EXPECT_EQ(bitmap->Format(), format);
            // Row 0 is the bottom one, so the lower half of the picture, blue, comes first and red
            // ends up in row 15. The tolerance of 4 allows for lossy compression.
            EXPECT_THAT(bitmap->GetPixel(7, 0), IsRgb(0x0000FF, 4));
            EXPECT_THAT(bitmap->GetPixel(0, 15), IsRgb(0xFF0000, 4));
            EXPECT_EQ(bitmap->GetPixel(0, 0).A, 255);
        }
    }
}

TEST(ImageCodec, RefusesWhatIsTooLargeCutShortOrNoImage) {
    for (const std::string_view hex : {Png, WebP, Jpeg}) {
        const Bytes file = FromHex(hex);
        EXPECT_EQ(ImageCodec::ReadHeader(file).value().Height, 16);
        EXPECT_TRUE(ImageCodec::Decode(file, PixelFormat::RGBA32, 16));
        // The limit applies to the longer side: 16 just admits the 8 x 16 picture, and 15 refuses
        // it although the width would fit.
        EXPECT_FALSE(ImageCodec::Decode(file, PixelFormat::RGBA32, 15));
        // A PNG's last 16 bytes hold no pixels.
        for (std::size_t size = 0; size < file.size() - (hex == Png ? 16 : 2); ++size) {
            // Every shorter beginning of the file must fail, from no bytes at all up to a cut near
            // the end, instead of giving a partly filled bitmap.
            EXPECT_FALSE(ImageCodec::Decode(Bytes(file.begin(), file.begin() + size))) << size << " of " << file.size();
        }
    }
    EXPECT_FALSE(ImageCodec::Decode(AsBytes("<html>502 Bad Gateway</html>")));
}

TEST(ImageCodec, WhatItWritesReadsBack) {
    Bitmap bitmap = *ImageCodec::Decode(FromHex(Png));
    const auto jpeg = ImageCodec::Decode(*ImageCodec::EncodeJpeg(bitmap, 80));
    EXPECT_THAT(jpeg->GetPixel(0, 0), IsRgb(0x0000FF, 6));
    EXPECT_THAT(jpeg->GetPixel(0, 15), IsRgb(0xFF0000, 6));

    // An alpha of 40 makes the pixel translucent, so the exact comparison also fails if colours
    // are multiplied by alpha or alpha is dropped on the way.
    bitmap.SetPixel(1, 2, {10, 20, 30, 40});
    EXPECT_EQ(*ImageCodec::Decode(*ImageCodec::EncodePng(bitmap)), bitmap);
    // An empty bitmap has no pixels to write, and both encoders report that as a failure.
    EXPECT_FALSE(ImageCodec::EncodePng({}));
    EXPECT_FALSE(ImageCodec::EncodeJpeg({}, 80));
}

}  // namespace
}  // namespace Velloran
