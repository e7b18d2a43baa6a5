/*
 * Pins the stored format, which is MessagePack, from both sides: the encoder's output is compared
 * with fixed bytes, and the decoder is fed bytes written by hand. Stores of earlier and later
 * shape must still be read, while damaged ones must come back as a failed result. The helpers turn
 * hex into bytes and back, and wrap a single picture record in a store.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "painting/works/WorksFile.h"

namespace Velloran {
namespace {

using testing::HasSubstr;

// Expects two hex digits for each byte once the spaces are gone; std::stoi throws on text that
// isn't a number.
Bytes FromHex(std::string hex) {
    std::erase(hex, ' ');
    Bytes bytes;
    for (std::size_t at = 0; at < hex.size(); at += 2) {
        bytes.push_back(std::stoi(hex.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

std::string Encoded(const UserPlayedData& works) {
    return fmt::format("{:02X}", fmt::join(WorksFile::Encode(works), " "));
}

/// A store with the one picture "a", given as bytes.
Result<UserPlayedData> DecodePicture(const std::string& picture) {
    return WorksFile::Decode(FromHex("93 91 A1 61 90 81 A1 61" + picture));
}

// The fields of a picture record up to its tag, without the leading byte that tells their number.
// The tests put 99, 9A or 9B before them for nine, ten or eleven fields.
const std::string NineFields = "A1 61 A0 A0 C0 00 00 00 07 00";

UserPlayedData OneWork() {
    const auto level = std::make_shared<LevelData>(
        LevelData{.LevelUuid = "a",
                  .LevelDataUrl = "d",
                  .LevelThumbUrl = "t",
                  .LevelAllCategories = "c",
                  .LevelOnlineDate = 0x65000001,
                  .LevelSize = LevelSizeType::Wallpaper,
                  .LevelColor = LevelColorType::Gray,
                  .LevelLock = static_cast<LevelLockType>(7),
                  .LevelTag = LevelTagType::Valentine,
                  .LevelSave = {.LevelRate = 5, .LevelPlayedSeconds = 70, .LevelPlaybackIndex = {3, 1}}});
    return {{"a"}, {}, {{"a", level}}};
}

TEST(WorksFile, WritesTheKnownBytes) {
    EXPECT_EQ(Encoded({}), "93 90 90 80");
    // The tenth field is the save data with eight entries of its own: rate 5, 70 seconds (46),
    // three flags that are off, the fills 3 and 1, and two nils for the areas and groups that were
    // not set.
    EXPECT_EQ(Encoded(OneWork()),
              "93 91 A1 61 90 81 A1 61 9A A1 61 A1 64 A1 74 A1 63 CE 65 00 00 01 01 02 07 09 "
              "98 05 46 C2 C2 C2 92 03 01 C0 C0");
}

TEST(WorksFile, KeepsEveryFieldAndWritesWholeFloatsAsFloats) {
    const UserPlayedData works = OneWork();
    LevelSaveData& save = works.LevelDataDict.at("a")->LevelSave;
    save.LevelWatermarkDisabled = true;
    // Both the length and the value lie above 65535, so they need the 32-bit forms.
    save.LevelPlaybackIndex.resize(70000, 65536);
    save.LevelAreasSource = {{{300, 12, 0.5f, -2, -1, -33, 128, 4}}};
    save.LevelGroupsSource = {{{1, "#FF8000", {300}}}};
    // The font size 12 is written as a float (CA) although it is whole. The integers take the
    // shortest form that holds them: -1 fits in one byte, -33 needs two, and so does 128.
    EXPECT_THAT(Encoded(works),
                HasSubstr("91 98 CD 01 2C CA 41 40 00 00 CA 3F 00 00 00 CA C0 00 00 00 FF D0 DF CC 80 04"));

    const auto read = WorksFile::Decode(WorksFile::Encode(works));
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read->LevelDataDict.at("a")->LevelSave, save);
    EXPECT_EQ(WorksFile::Encode(*read), WorksFile::Encode(works));
}

TEST(WorksFile, ReadsOlderAndNewerRecords) {
    // Nine fields lack the save data, ten have nil in its place, and eleven have it empty with an
    // unknown field behind it. All three read as default save data.
    for (const std::string& picture :
         {"99" + NineFields, "9A" + NineFields + "C0", "9B" + NineFields + "90 81 01 92 C3 C0"}) {
        const auto read = DecodePicture(picture);
        ASSERT_TRUE(read) << picture;
        EXPECT_EQ(read->LevelDataDict.at("a")->LevelLock, static_cast<LevelLockType>(7));
        EXPECT_EQ(read->LevelDataDict.at("a")->LevelSave, LevelSaveData());
    }
    // The areas hold one entry of two fields, the second being 12 as an integer, which has to be
    // accepted where a float is expected.
    const auto integerAsFloat = DecodePicture("9A" + NineFields + "97 00 00 C2 C2 C2 C0 91 92 01 0C");
    EXPECT_EQ(integerAsFloat->LevelDataDict.at("a")->LevelSave.LevelAreasSource->at(0).FontSize, 12.0f);
    EXPECT_TRUE(DecodePicture("C0")->LevelDataDict.empty());
    EXPECT_TRUE(WorksFile::Decode(FromHex("93 C0 C0 C0")));
}

TEST(WorksFile, RefusesWhatIsDamaged) {
    // The last three announce billions of entries or bytes that don't follow. They must be refused
    // before memory is reserved for them.
    for (const char* file : {"C0", "01", "C1", "93 01 90 80", "93 90 90 90", "93 DD FF FF FF FF",
                             "93 90 90 DF 7F FF FF FF", "93 91 DB FF FF FF FF"}) {
        EXPECT_FALSE(WorksFile::Decode(FromHex(file))) << file;
    }
    // In turn: a rate of 2^31, too large for an int; a float as the rate; a number in place of a
    // flag; and a string among the fills.
    for (const char* save : {"91 CE 80 00 00 00", "91 CA 41 40 00 00", "93 00 00 01", "96 00 00 C2 C2 C2 91 A0"}) {
        EXPECT_FALSE(DecodePicture("9A" + NineFields + save)) << save;
    }
    const Bytes whole = WorksFile::Encode(OneWork());
    // Every shorter piece, the empty one included, must be refused, so no cut passes for a
    // complete store.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_FALSE(WorksFile::Decode(std::span(whole).first(size))) << size;
    }
    // Each byte opens another array inside the last. A reader that called itself for every level
    // could run out of stack.
    EXPECT_FALSE(WorksFile::Decode(Bytes(200'000, 0x91)));
}

}  // namespace

}  // namespace Velloran
