#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

class Storage : public EngineTest {
protected:
    Path PreferenceFile() const { return Engine.DataFolder() / Preferences::FileName; }
};

TEST_F(Storage, AReplacementThatFailsAtAnyStepLeavesOneWholeFile) {
    const Path file = Engine.DataFolder() / "folder" / "file";
    for (int step = 0;; ++step) {
        WriteFile(file, "the old content");
        Engine.Files.FailNth(step);
        const Status status = Engine.Files.ReplaceAtomically(file, AsBytes("the new content"));
        if (Engine.Files.FailureCount() == 0) {
            EXPECT_TRUE(status);
            EXPECT_EQ(step, 4);
            break;
        }
        EXPECT_FALSE(status);
        EXPECT_THAT(ReadFile(file), AnyOf("the old content", "the new content"));
        EXPECT_EQ(Engine.Files.List(file.parent_path())->size(), 1u);
    }
}

TEST_F(Storage, PreferencesKeepTheirKindsAcrossARestart) {
    Preferences::Instance().SetInt("int", -7);
    Preferences::Instance().SetFloat("float", 2);
    Preferences::Instance().SetString("text", "中文 \"quoted\"");
    Engine.Restart();
    const Preferences& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetInt("int"), -7);
    EXPECT_EQ(preferences.GetFloat("float"), 2);
    EXPECT_EQ(preferences.GetInt("float", 5), 5);
    EXPECT_EQ(preferences.GetString("text"), "中文 \"quoted\"");
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(PreferenceFile()).permissions(), owner_read | owner_write);
}

TEST_F(Storage, PreferencesAreWrittenWithinASecondOnPauseAndAgainAfterAFailure) {
    for (int frame = 0; frame < 55; ++frame) {
        Preferences::Instance().SetInt("restless", frame);
        Engine.Step();
    }
    EXPECT_THAT(ReadFile(PreferenceFile()), HasSubstr("restless"));

    Preferences::Instance().SetInt("paused", 1);
    Engine.Pause();
    Engine.Step();
    EXPECT_THAT(ReadFile(PreferenceFile()), HasSubstr("paused"));

    Engine.AllowErrors("injected fault");
    Engine.Files.FailNth(1);
    Preferences::Instance().SetInt("retried", 1);
    Engine.Advance(12);
    EXPECT_EQ(Engine.Files.FailureCount(), 1);
    EXPECT_THAT(ReadFile(PreferenceFile()), HasSubstr("retried"));
}

TEST_F(Storage, EachDamagedPreferenceFileIsKeptAside) {
    for (const char* damage : {"{\"cut\": ", "[1]"}) {
        Engine.Quit();
        WriteFile(PreferenceFile(), damage);
        Engine.Start();
        Preferences::Instance().SetInt("fresh", 1);
    }
    Engine.Quit();
    EXPECT_EQ(ReadFile(PreferenceFile().string() + ".damaged"), "{\"cut\": ");
    EXPECT_EQ(ReadFile(PreferenceFile().string() + ".damaged-2"), "[1]");
    EXPECT_THAT(ReadFile(PreferenceFile()), HasSubstr("fresh"));
}

}  // namespace
}  // namespace Velloran
