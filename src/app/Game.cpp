/*
 * Registers the page templates, then creates the scene's first three roots in order: the native
 * bridge, the splash and the debug overlay.
 */
#include "app/Game.h"

#include "app/MainScene.h"
#include "app/device/NativeToQuill.h"
#include "app/startup/SplashController.h"
#include "debug/overlay/DebugPanelController.h"
#include "engine/scene/Scene.h"

namespace Velloran {

void StartGame() {
    RegisterPageTemplates();
    Scene::Instance().CreateRoot("NativeToQuill").Add<NativeToQuill>();
    BuildSplash(Scene::Instance().CreateRoot("Splash"));
    BuildDebugOverlay(Scene::Instance().CreateRoot("DebugOverlay"));
}

}  // namespace Velloran
