/*
 * Pins down the edge cases of the helpers for URLs, JSON, Base64, colours, dates, files and
 * textures. The plain cases call functions on literals, while those on the Utilities fixture need
 * a running engine for its clock, file system, background work and graphics device. Changes to a
 * file are tasks that take turns on that file, so the tests await the last task before they
 * compare contents.
 */
#include <future>

#include "app/util/AppUtil.h"
#include "app/util/Base64Custom.h"
#include "app/util/FileUtil.h"
#include "app/util/UtilJson.h"
#include "app/util/UtilQuill.h"
#include "app/util/UtilSerialize.h"
#include "app/util/UtilTime.h"
#include "app/util/UtilUrl.h"
#include "engine/gfx/GraphicsDevice.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

TEST(FileUtil, AFilesDirectoryEndsBeforeItsLastSlash) {
    EXPECT_EQ(FileUtil::GetFileDirectory("/x/y/z.txt"), "/x/y");
    EXPECT_EQ(FileUtil::GetFileDirectory("z.txt"), "");
    EXPECT_EQ(FileUtil::GetFileDirectory("/z"), "");
}

TEST(UtilUrl, SplitsAQueryWithoutDecodingIt) {
    using Query = std::map<std::string, std::string>;
    // The fragment is cut off before the query is looked for, so "#x?a=1" holds no parameters. A
    // repeated key joins its values with a comma, a pair splits at its first '=', and a pair with
    // an empty key is dropped. Text without a scheme gives no map at all, which differs from the
    // empty map of a URL without a query.
    const std::pair<const char*, std::optional<Query>> cases[] = {
        {"app://open", Query()},
        {"app://open#x?a=1", Query()},
        {"app://open?type=a%20b&id=1&&id=2#end", Query{{"type", "a%20b"}, {"id", "1,2"}}},
        {"app://open?a=b=c&d=&e&=f&=", Query{{"a", "b=c"}, {"d", ""}, {"e", ""}, {"f", ""}}},
        {"open?a=b:c", std::nullopt},
        {" ", std::nullopt},
    };
    for (const auto& [url, query] : cases) {
        EXPECT_EQ(UtilUrl::ParseQueryString(url), query) << url;
    }
    EXPECT_EQ(UtilQuill::GetHost("https://host:81/a/b"), "host:81");
    EXPECT_EQ(UtilQuill::GetHost("ftp://host"), "ftp:");
}

TEST(UtilJson, ConvertsWhatItCanAndFallsBackOtherwise) {
    const auto object =
        UtilJson::Parse(R"({"a":2.5,"b":3.5,"c":"7","d":true,"e":null,"f":"x","g":1e99,"h":[],"i":3.0})");
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Null counts as 0, but a
    // missing key, a list, unreadable text and a number too large for an int give the fallback.
    for (const auto& [key, value] :
         {std::pair("a", 2), {"b", 4}, {"c", 7}, {"d", 1}, {"e", 0}, {"f", -1}, {"g", -1}, {"h", -1}, {"z", -1}}) {
        EXPECT_EQ(UtilJson::ToDataInt(object, key, -1), value) << key;
    }
    EXPECT_EQ(UtilJson::ToDataStr(object, "d") + UtilJson::ToDataStr(object, "i"), "True3");
    EXPECT_TRUE(UtilJson::IsInt(object["i"]));
    EXPECT_FALSE(UtilJson::IsInt(object["a"]));
    EXPECT_EQ(UtilJson::ToDataList(object, "a"), nullptr);

    const auto read = [](std::string_view text) {
        return UtilSerialize::DeserializeUtf8<std::vector<int>>(AsBytes(text));
    };
    EXPECT_EQ(read("[1,2]").Data, (std::vector{1, 2}));
    // A JSON null is a valid answer without data, so callers must check Data even when Error is
    // empty.
    EXPECT_TRUE(!read("null").Data && read("null").Error.empty());
    EXPECT_TRUE(!read("{}").Data && !read("{").Error.empty());
}

TEST(Base64Custom, DecodesAndGuardsItsAlphabet) {
    Base64Custom base64;
    EXPECT_EQ(base64.Decode("Zm9vYg=="), "foob");
    // Without padding the incomplete last group "YmE" is dropped, so "fooba" comes back as "foo".
    EXPECT_EQ(base64.Decode("Zm9vYmE"), "foo");
    EXPECT_EQ(base64.Decode("Zm9!"), std::nullopt);
    // Decoding needs a distinct character for each value, and a pad that is not one of them.
    EXPECT_THROW(base64.SetCodeTable(std::string(64, 'a')), std::invalid_argument);
    EXPECT_THROW(base64.SetPad("A"), std::invalid_argument);
    base64.SetPad("*");
    EXPECT_EQ(base64.Decode("Zm8*"), "fo");
}

TEST(AppUtil, ReadsColoursAndServerCodes) {
    EXPECT_EQ(AppUtil::GetFillColorFromHex("#Ff8000"), (FillColor{255, 128, 0}));
    // Three digits are not expanded to six: the result is white, whereas a character that is not a
    // hex digit gives no colour.
    EXPECT_EQ(AppUtil::GetFillColorFromHex("#F00"), (FillColor{255, 255, 255}));
    EXPECT_EQ(AppUtil::GetFillColorFromHex("12345g"), std::nullopt);
    using enum LevelTagType;
    for (const auto& [code, tag] : {std::pair(-1, None), {0, New}, {4, None}, {5, Hot}, {9, Wallpaper}, {10, None}}) {
        EXPECT_EQ(AppUtil::GetLevelTagType(code), tag) << code;
    }
}

using Utilities = EngineTest;

TEST_F(Utilities, DatesFollowTheLocalClock) {
    Engine.Clock.Zone = -std::chrono::hours(5);
    Engine.Clock.SetLocal({1971, 1, 1, 0, 30});
    const std::int64_t now = UtilTime::GetNowTotalSeconds();
    // The seconds count from 1970 on the local clock: 365 days and 30 minutes. Counted in UTC they
    // would be five hours more.
    EXPECT_EQ(now, 365 * 86400 + 1800);
    // One hour back is 23:30 on the day before, so the difference is a calendar day and not a span
    // of 24 hours.
    EXPECT_EQ(UtilTime::GetDiffDay(now, now - 3600), 1);
    EXPECT_EQ(UtilTime::GetDiffDay(now - 3600, now), -1);
    EXPECT_EQ(AppUtil::GetDateFromTimeSpan(0), "1969-12-31");
}

TEST_F(Utilities, ChangesOfAFileLandInTheOrderAsked) {
    const Path file = Engine.DataFolder() / "a/b/file";
    // None of these three is awaited. The large first save gives the later requests time to
    // overtake it if they did not queue.
    FileUtil::TrySaveFile(file, Bytes(1 << 20));
    FileUtil::TryDeleteFile(file);
    FileUtil::TrySaveFile(file, ToBytes("last"));
    EXPECT_EQ(Engine.Await(FileUtil::TryLoadFile(file)), ToBytes("last"));

    // A direct write overtakes a save that still waits for its turn.
    std::promise<void> turn;
    // Holds the file's turn until the promise is set, so the save below cannot start before the
    // direct write is done. Awaiting that save before set_value would never end.
    RunInOrder(file, [&turn] { turn.get_future().wait(); });
    const Task<Status> overtaken = FileUtil::TrySaveFile(file, ToBytes("earlier"));
    EXPECT_TRUE(UtilFile::WriteFile(file, AsBytes("later")));
    turn.set_value();
    // The overtaken save reports success although its content is discarded, since newer content is
    // already in place.
    EXPECT_TRUE(Engine.Await(overtaken));
    EXPECT_EQ(ReadFile(file), "later");
}

TEST_F(Utilities, AFailedSaveIsReportedAndKeepsTheOldContent) {
    const Path file = Engine.DataFolder() / "file";
    EXPECT_EQ(Engine.Await(FileUtil::TryLoadFile(file)), std::nullopt);
    WriteFile(file, "old");
    Engine.AllowErrors("file");
    Engine.Files.FailWhen([](auto operation, const Path&) { return operation == FaultyFileSystem::Operation::Write; });
    EXPECT_FALSE(Engine.Await(FileUtil::TrySaveFile(file, ToBytes("new content"))));
    EXPECT_FALSE(UtilFile::WriteFile(file, AsBytes("new content")));
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(Utilities, CopiesAreScaledTrackedAndReleased) {
    const TexturePtr input = Texture::Create(Bitmap(9, 11, Color32{255, 0, 0, 255}));
    const RenderTextureHolder copy =
        AppUtil::GetRTObj(input, {.SizeScale = 0.5f, .Format = PixelFormat::RGB565, .Invert = true});
    const RenderTexturePtr pixels = copy->Obj;
    EXPECT_FALSE(input->IsAlive());
    // Half of 9 by 11 is 4.5 by 5.5, and both round to the even neighbour.
    EXPECT_EQ(Vec2i(pixels->Width(), pixels->Height()), Vec2i(4, 6));
    EXPECT_EQ(GraphicsDevice::Instance().ReadPixels(*pixels).GetPixel(1, 1), (Color32{0, 255, 255, 255}));

    const RenderTextureHolder decoded = AppUtil::GetRTFromByte(*AppUtil::RTToJPG(*pixels, 80), {.SizeScale = 2});
    EXPECT_EQ(decoded->Obj->Width(), 8);
    EXPECT_EQ(AppUtil::GetRTFromByte(AsBytes("no image"), {.SizeScale = 1}), nullptr);

    RenderTextureMgr::Instance().Remove(copy);
    // Removing a holder twice is harmless. The one left in the count is `decoded`, as the failed
    // decode added none.
    RenderTextureMgr::Instance().Remove(copy);
    EXPECT_FALSE(pixels->IsAlive());
    EXPECT_EQ(RenderTextureMgr::Instance().Count(), 1);
}

}  // namespace

}  // namespace Velloran
