/*
 * Checks both ends of the exchange with the content service: the addresses that the game asks for
 * and the records it reads from the answers. The same model also builds the keys under which
 * answers are cached, and a fixed hash turns such a key into a file name. Reading has two levels
 * of strictness: a record with an unusable name is left out, while a value of the wrong type or
 * range fails the whole answer.
 */
#include "catalogue/CatalogueTest.h"
#include "catalogue/api/ApiModel.h"
#include "catalogue/api/ApiRecords.h"
#include "catalogue/cache/UtilHash.h"
#include "engine/core/Application.h"

namespace Velloran {
namespace {

using ApiTest = CatalogueTest;

// The signatures are from md5sum.
TEST_F(ApiTest, UrlsAndCacheKeysAreSortedAndSigned) {
    Game.Settings = {{"content_url", "https://api.test/"}, {"sign_key", "0123456789abcdef"}};
    Game.Start();
    Application::Instance().Version = "1.0.0";
    const ApiModel& api = MainBus::Get<ApiModel>();
    const std::string base = "https://api.test/api/client/";
    // Part of the launch and list addresses but of none of the keys. A key that held the time
    // would differ on each run and never find its cached answer.
    const std::string time = "timeRecord=1773136800&zoneOfTime=Etc/GMT";

    EXPECT_EQ(api.GetApiLaunchUrl(), base + "71zoqbtmwa/?appInfoIdentifier=33&element_type=one&lang=en&" +
                                         "response_payload=one&softwareVersion=1.0.0&" + time +
                                         "&sign=a9165756b8445f6e281b8ba55e260d12");
    // The arguments are the category, the page size and the offset. Parameters stand in
    // alphabetical order with the signature last, so a new one has to be sorted in before signing.
    EXPECT_EQ(api.GetApiLevelListUrl(7, 48, 96), base + "913642kpxve/?categoryId=7&element_type=one&maxCount=48&" +
                                                     "response_payload=one&startFrom=96&" + time +
                                                     "&sign=ce6c0a788c9e47f30139c3ca42fb9749");
    EXPECT_EQ(api.GetApiDailyListUrl(50, 0), base + "480317265qnds/?appInfoIdentifier=33&element_type=one&" +
                                                 "maxCount=50&response_payload=one&startFrom=0&" + time +
                                                 "&sign=1e5a46e9168fbd29b1eb21fafbb16cf9");
    EXPECT_EQ(api.GetApiLevelUrl("a/b=c"),
              base + "CNG/?appInfoIdentifier=33&paint_stamp=a/b=c&sign=d46e81455cde594d752fc41c93d619ba");
    EXPECT_EQ(api.GetApiRecommend(), base + "IZBCW810?appInfoIdentifier=33&sign=1d805fb5de2555a8ce3ca0e88ec6fdd1");
    EXPECT_EQ(api.GetApiLaunchKey(),
              base + "71zoqbtmwa/?app_info_id=33&version=1.0.0&sign=872e94cb2a48f9671692744a2cf2f3c7");
    EXPECT_EQ(api.GetApiLevelListKey("cats"),
              base + "480317265qnds/?category_id=cats&sign=28068e0186d95539e86c70bd84596492");
    EXPECT_EQ(api.GetApiDailyListKey(), base + "480317265qnds/");
}

TEST_F(ApiTest, CacheFilesAreNamedByTheFixedHash) {
    // These values must not change, because files cached earlier would no longer be found under
    // their names.
    EXPECT_EQ(UtilHash::StringHash(""), 371857150);
    EXPECT_EQ(UtilHash::StringHash("abc"), 1099313834);
    EXPECT_EQ(UtilHash::StringHash("é花🎨"), 481775772);
    // The explicit length keeps the zero character and the 'c' after it in the input.
    EXPECT_EQ(UtilHash::StringHash(std::string("ab\0c", 4)), 1093630535);
    // The two parts are hashed as one string, "test", hence the same number as the answer cached
    // below. The first letter keeps the two files apart.
    EXPECT_EQ(CacheSystem::GetThumbFileName("te", "st"), "T-871206010");

    Game.StartUntilReady();
    EXPECT_FALSE(Game.Await(Cache().GetAPICache("test")));
    Game.Await(Cache().SetAPICache("test", ToBytes("[]")));
    EXPECT_EQ(ReadFile(InCache("A-871206010")), "[]");
}

TEST(ApiRecords, UnusableRecordsAreSkippedButCounted) {
    // The stamp also names a picture's folder in the cache, so the empty one, the dot names and
    // those with a separator or a zero character are refused. "..ok" is an ordinary name and
    // stays. In the last record the later of two equal keys wins, 2.0 passes as an integer, and
    // the date needs more than 32 bits.
    const auto page = ApiRecords::ReadLevelPage(AsBytes(R"([
        {"paint_stamp": ""}, {"paint_stamp": "."}, {"paint_stamp": ".."}, {"paint_stamp": "../UserData"},
        {"paint_stamp": "a\\b"}, {"paint_stamp": "a\u0000b"}, {}, null,
        {"extra": {"paint_stamp": [1]}, "key_type": 1, "key_type": 2.0, "paint_stamp": "..ok", "cell_titles": null,
         "internet_calendar": 5000000000}])"));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ReceivedCount, 9);
    ASSERT_EQ(page->Records.size(), 1);
    EXPECT_EQ(page->Records[0].paint_stamp, "..ok");
    EXPECT_EQ(page->Records[0].key_type, 2);
    EXPECT_EQ(page->Records[0].internet_calendar, 5'000'000'000);
    EXPECT_FALSE(ApiRecords::ReadLevel(AsBytes(R"({"paint_stamp": ".."})")));

    const auto launch = ApiRecords::ReadLaunch(
        AsBytes(R"({"pigeon_hole": [{"pigeonhole_stamp": "../x"}, {"pigeonhole_stamp": "cats"}]})"));
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->pigeon_hole.size(), 1);
    EXPECT_FALSE(launch->time_tag);
}

TEST(ApiRecords, AWrongShapeFailsTheWholeAnswer) {
    // 2147483648 is one more than an int holds, and 1e30 is beyond 64 bits. The last text is not a
    // raw literal, so that \xff becomes a single byte, which is not valid UTF-8.
    for (const char* page : {"", "{}", "null", "[1]", "[{]", HotelPage, R"([{"paint_stamp": 7}])",
                             R"([{"key_type": "2"}])", R"([{"key_type": 2.5}])", R"([{"key_type": 2147483648}])",
                             R"([{"internet_calendar": 1e30}])", "[{\"paint_stamp\": \"\xff\"}]"}) {
        EXPECT_FALSE(ApiRecords::ReadLevelPage(AsBytes(page))) << page;
    }
    // Nesting this deep could exhaust the stack of a recursive parser, so it has to end in an
    // ordinary error, even inside the free-form settings.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& launch :
         Texts{"[]", "{}", R"({"pigeon_hole": null})", deep, R"({"pigeon_hole": [], "kite_flying": {}})",
               R"({"pigeon_hole": [], "param_config": {"a": )" + deep + "}}"}) {
        EXPECT_FALSE(ApiRecords::ReadLaunch(AsBytes(launch))) << launch.substr(0, 60);
    }
    EXPECT_EQ(ApiRecords::ReadLaunch(AsBytes("null")).Error(), "deserialized is null");
}

}  // namespace
}  // namespace Velloran
