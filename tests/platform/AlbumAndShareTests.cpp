/*
 * Covers the two ways a picture leaves the desktop program: saved into the pictures folder, or
 * written to a file that the shell opens. The harness supplies settings, a file system and a shell
 * that can be told to fail, and success may be reported only if the whole way worked.
 */
#include <gtest/gtest.h>

#include "engine/gfx/ImageCodec.h"
#include "platform/desktop/DesktopAlbum.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "support/EngineHarness.h"

namespace Velloran {
namespace {

TEST(DesktopAlbum, FindsThePicturesFolder) {
    // The folder comes from the user-dirs text: $HOME is replaced, leading spaces are allowed and
    // escaped quotes are resolved. Without an entry, or with one that is commented out or
    // relative, it is Pictures below the home folder.
    const std::pair<const char*, const char*> cases[] = {
        {"", "/home/ann/Pictures"},
        {"XDG_MUSIC_DIR=\"$HOME/Musik\"\n  XDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n", "/home/ann/Meine Bilder"},
        {"XDG_PICTURES_DIR=\"/data/my \\\"art\\\"\"", "/data/my \"art\""},
        {"# XDG_PICTURES_DIR=\"/commented\"\nXDG_PICTURES_DIR=\"relative\"", "/home/ann/Pictures"},
    };
    for (const auto& [userDirs, folder] : cases) {
        EXPECT_EQ(DesktopAlbum::PicturesFolderFrom(userDirs, "/home/ann"), folder);
    }
}

TEST(DesktopAlbum, NeverOverwritesAndReportsFailure) {
    EngineHarness engine;
    const Path album = engine.DataFolder() / "Art";
    engine.Settings["pictures_folder"] = engine.DataFolder();
    engine.Start();
    DesktopAlbum saver;
    // Not awaited, so two saves for the same name are under way at once and the second must still
    // find the name taken.
    const auto first = saver.Save({'1'}, "Art", "day.jpg");
    EXPECT_EQ(*engine.Await(saver.Save({'2'}, "Art", "day.jpg")), album / "day (2).jpg");
    EXPECT_EQ(ReadFile(album / "day.jpg"), "1");
    EXPECT_EQ(ReadFile(album / "day (2).jpg"), "2");

    engine.Files.FailWhen([](auto operation, const Path&) { return operation == FaultyFileSystem::Operation::Write; });
    EXPECT_FALSE(engine.Await(saver.Save({'3'}, "Art", "day.jpg")));
    // The next free name must not be left behind as an empty or partial file.
    EXPECT_FALSE(exists(album / "day (3).jpg"));
    engine.Files.FailWhen(nullptr);
}

TEST(DesktopShareSheet, IsSharedOnlyWhenWrittenAndOpened) {
    EngineHarness engine;
    engine.Start();
    const Bitmap image(40, 30, Color32{200, 0, 0, 255});
    Path file;
    {
        DesktopShareSheet sheet;
        EXPECT_TRUE(engine.Await(sheet.Share(image, "a b.jpg", "Title")));
        file = engine.Shell.OpenedUrls.at(0);
        EXPECT_EQ(file.filename(), "a b.jpg");
        EXPECT_EQ(ImageCodec::ReadHeader(AsBytes(ReadFile(file))).value().Width, 40);

        engine.Shell.CanOpenUrls = false;
        EXPECT_FALSE(engine.Await(sheet.Share(image, "b.jpg", "Title")));
        engine.Shell.CanOpenUrls = true;
        engine.Files.FailNth(0);
        EXPECT_FALSE(engine.Await(sheet.Share(image, "c.jpg", "Title")));
        // The refused "b.jpg" was still handed to the shell, but "c.jpg" failed while being
        // written and never got there.
        EXPECT_EQ(engine.Shell.OpenedUrls.size(), 2);
    }
    // The folder of shared files goes when the sheet is destroyed, which is why the sheet lives in
    // an inner scope.
    EXPECT_FALSE(exists(file.parent_path()));
}

}  // namespace
}  // namespace Velloran
