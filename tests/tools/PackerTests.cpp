/*
 * Packs drawings into layers and checks that the images and their meta text agree. MakeLayers
 * gives a stencil whose pixels carry area numbers, an outline, the artwork of coloured pictures
 * and the meta text; Meta parses that text, and ExpectSound compares it with the images. Other
 * tests pin exact figures for small drawings, the largest area count and the repeatability of the
 * collection.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "pictures/Collection.h"
#include "pictures/Specimens.h"
#include "pictures/packing/Packer.h"

namespace Velloran::Pictures {
namespace {

// Strips the alpha from a stencil pixel and leaves its area number.
constexpr uint32_t KeyMask = 0xffff;

/// The meta file, read the way the game reads it.
struct Meta {
    struct Region {
        int Left, LowestRow, Right, HighestRow;
        double FontSize, X, Y;
        std::vector<int> Groups;
    };

    // Regions are read first, because the group records only refer to them: `at` throws for an
    // area number that no region has.
    explicit Meta(const std::string& text) {
        const auto json = nlohmann::json::parse(text);
        for (std::istringstream& fields : Records(json["regions"])) {
            std::string unused;
            uint32_t index = 0;
            Region r;
            fields >> unused >> index >> r.Left >> r.LowestRow >> r.Right >> r.HighestRow >> r.FontSize >> r.X >> r.Y;
            // Fails on a record that is too short or malformed and on an area number that occurs
            // twice.
            EXPECT_TRUE(fields && Regions.emplace(index, r).second);
        }
        for (std::istringstream& fields : Records(json["indices"])) {
            size_t group = 0;
            fields >> group >> Colours.emplace_back();
            // Groups count from 1 in order: the first record must say 1, and by then `Colours` has
            // one element.
            EXPECT_EQ(group, Colours.size());
            for (uint32_t index = 0; fields >> index;) {
                Regions.at(index).Groups.push_back(group);
            }
        }
    }

    // Turns "1:a,b;2:c" into the streams "1 a b" and "2 c". A closing semicolon adds no empty
    // record.
    static std::vector<std::istringstream> Records(std::string text) {
        std::ranges::replace_if(text, [](char c) { return c == ':' || c == ','; }, ' ');
        std::istringstream all(text);
        std::vector<std::istringstream> records;
        for (std::string record; std::getline(all, record, ';');) {
            records.emplace_back(record);
        }
        return records;
    }

    std::map<uint32_t, Region> Regions;
    std::vector<std::string> Colours;
};

void ExpectSound(const Layers& layers, const Meta& meta) {
    for (const auto& [index, region] : meta.Regions) {
        EXPECT_EQ(region.Groups.size(), 1) << "area " << index;
        for (int angle = 0; angle < 360; angle += 45) {
            // Eight points around the number, at 0.9 of its font size: with size 10 they lie 9
            // pixels from its position.
            const Point at = Polar({region.X, region.Y}, region.FontSize * 0.9, angle);
            ASSERT_EQ(layers.Stencil.At(at.X, at.Y), Opaque | index) << "the number leaves its area";
            ASSERT_LT(layers.Outline.At(at.X, at.Y) >> 24, 128) << "the number of area " << index << " meets a line";
        }
    }
    int bare = 0;
    for (int y = 0; y < LayerSize; ++y) {
        const uint32_t* row = &layers.Stencil.At(0, y);
        for (int x = 0; x < LayerSize; ++x) {
            if (row[x] == 0) {
                // No area owns this pixel; it counts as bare only where the outline is less than
                // half opaque.
                bare += layers.Outline.At(x, y) >> 24 < 128;
            } else if (x == 0 || x == LayerSize - 1 || row[x] != row[x - 1] || row[x] != row[x + 1]) {
                // Checking the two ends of each horizontal run is enough, since what lies between
                // them shares their row and area. The XOR removes the alpha; a pixel that is not
                // fully opaque would keep some high bits, and `at` would throw.
                const Meta::Region& box = meta.Regions.at(row[x] ^ Opaque);
                const int fromBottom = LayerSize - 1 - y;
                ASSERT_TRUE(x >= box.Left && x <= box.Right && fromBottom >= box.LowestRow &&
                            fromBottom <= box.HighestRow)
                    << "pixel " << x << "," << y << " lies outside its box";
            }
        }
    }
    EXPECT_LT(bare, LayerSize * LayerSize / 500) << "more than a few glints stay unpainted";
}

TEST(Packer, TinyPictureIsAsItsTableSays) {
    const Layers layers = MakeLayers(FindPicture(Specimens::TinyColoured)->MakeDrawing(), true);
    const Meta meta(layers.Meta);
    ExpectSound(layers, meta);
    EXPECT_EQ(meta.Colours, (std::vector<std::string>{"e03030", "30b050", "3060e0"}));
    ASSERT_EQ(meta.Regions.size(), Specimens::TinyAreas.size());
    for (const auto& area : Specimens::TinyAreas) {
        const Point at = area.Inside * (LayerSize / SheetSize);
        EXPECT_EQ(layers.Stencil.At(at.X, at.Y) & KeyMask, area.Index);
        EXPECT_EQ(meta.Regions.at(area.Index).Groups, std::vector{area.Group});
        // The limit is wide because shading moves the artwork away from the plain paint.
        EXPECT_LT(Difference({layers.Artwork->At(at.X, at.Y) & ~Opaque}, area.Paint), 130);
    }

    // The top left area is 30 % wide and 40 % high: its box counts rows from the bottom, its number from the top.
    const Meta::Region& corner = meta.Regions.at(1);
    EXPECT_EQ(corner.Left, 0);
    // 30 % of 2048 is 614. 40 % is 819 rows, which leaves 1228 as the lowest when counted from the
    // bottom. The number sits in the middle, at 307 and 409.
    EXPECT_NEAR(corner.Right, 614, 2);
    EXPECT_NEAR(corner.LowestRow, 1228, 2);
    EXPECT_EQ(corner.HighestRow, 2047);
    EXPECT_NEAR(corner.X, 307, 4);
    EXPECT_NEAR(corner.Y, 409, 4);
    EXPECT_EQ(std::ranges::count(layers.Stencil.Pixels, 0), 0) << "a gap is left under a line";
    EXPECT_NE(layers.Artwork->At(20, 20), layers.Artwork->At(590, 790)) << "the artwork is not shaded";
}

// The red disc is too small to be an area and falls to the sky. The green discs overlap in one
// paint and still become two areas with a group each, so sky and discs make three.
TEST(Packer, SliversJoinANeighbourAndTouchingShapesDiffer) {
    Drawing d;
    d.Fill(Sheet(), Sky);
    d.Fill(Circle({20, 20}, 0.3), Red);
    d.Fill(Circle({45, 60}, 10), Green);
    d.Fill(Circle({55, 60}, 10), Green);
    const Layers layers = MakeLayers(d, false);
    const Meta meta(layers.Meta);
    EXPECT_EQ(meta.Regions.size(), 3);
    EXPECT_EQ(meta.Colours.size(), 3);
    // Sheet position 20 is pixel 20 * 20.48 = 410, the centre of the red disc.
    EXPECT_EQ(layers.Stencil.At(410, 410), layers.Stencil.At(0, 0));
    EXPECT_FALSE(layers.Artwork);
    EXPECT_THROW(MakeLayers(Drawing(), false), std::runtime_error);
}

TEST(Packer, LargestSpecimenHas9999Areas) {
    const Layers layers = MakeLayers(FindPicture(Specimens::Areas9999)->MakeDrawing(), false);
    const Meta meta(layers.Meta);
    EXPECT_EQ(meta.Regions.size(), 9999);
    EXPECT_EQ(meta.Regions.rbegin()->first, 9999);
}

class SubjectPacking : public testing::TestWithParam<size_t> {};

TEST_P(SubjectPacking, FirstAndLastPictureAreSound) {
    const auto& pictures = Subjects()[GetParam()].Pictures;
    for (const Picture& picture : {pictures.front(), pictures.back()}) {
        SCOPED_TRACE(picture.Uuid);
        const Layers layers = MakeLayers(picture.MakeDrawing(), picture.IsColoured());
        const Meta meta(layers.Meta);
        ExpectSound(layers, meta);
        EXPECT_GE(meta.Colours.size(), 8);
        EXPECT_LE(meta.Colours.size(), 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Packer, SubjectPacking, testing::Range<size_t>(0, Subjects().size()));

TEST(Collection, PicturesAreDistinctAndRepeatable) {
    std::set<std::string> uuids, fingerprints;
    for (const Subject& subject : Subjects()) {
        for (const Picture& picture : subject.Pictures) {
            const std::string fingerprint = Fingerprint(picture.MakeDrawing());
            EXPECT_TRUE(uuids.insert(picture.Uuid).second) << picture.Uuid;
            EXPECT_TRUE(fingerprints.insert(fingerprint).second) << picture.Uuid;
        }
        // Drawing a picture a second time must give a fingerprint that is already in the set.
        EXPECT_TRUE(fingerprints.contains(Fingerprint(subject.Pictures.back().MakeDrawing()))) << subject.Name;
    }
    EXPECT_GE(uuids.size(), 150);
}

}  // namespace
}  // namespace Velloran::Pictures
