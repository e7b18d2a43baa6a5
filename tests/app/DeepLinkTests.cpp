/*
 * Checks that a web link reaches the shell only with an http or https address: of the nine
 * addresses sent, just the last two are opened, in their order.
 */
#include "app/links/ModelDeepLink.h"
#include "support/GameTest.h"

namespace Velloran {
namespace {

using DeepLinks = GameTest;

TEST_F(DeepLinks, AWebLinkOpensNothingButWebAddresses) {
    for (const char* address :
         {"file:///usr/bin/xterm", "/tmp/run.desktop", "smb://host/share", "--help", "", "example.test",
          " https://example.test", "http://example.test/a", "https://example.test/b?c=d"}) {
        Game.Await(ModelDeepLink::Instance().GoDeepLink("web", address, true));
    }
    EXPECT_THAT(Game.Shell.OpenedUrls, testing::ElementsAre("http://example.test/a", "https://example.test/b?c=d"));
}

}  // namespace

}  // namespace Velloran
