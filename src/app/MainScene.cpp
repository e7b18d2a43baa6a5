/*
 * Builds the node tree of the game's scene in code, with no data of its own. One canvas holds a
 * backdrop, the layers, a cover for low memory and the toast; two further roots carry one
 * controller each. The cover and the toast are children of the canvas rather than of the layers,
 * so the safe area does not confine them.
 */
#include "app/MainScene.h"

#include "app/timing/ScheduleController.h"
#include "app/ui/ScreenSystem.h"
#include "app/ui/UILayerController.h"
#include "engine/ui/Widgets.h"
#include "painting/render/HighlightConfigController.h"
#include "screens/loading/CompLowLoading.h"
#include "screens/navigation/NavigationController.h"
#include "screens/toast/ToastController.h"

namespace Velloran {

void BuildMainScene() {
    Node& canvas = Scene::Instance().CreateRoot("Canvas");
    canvas.Add<MainCanvasController>();
    Widgets::Fill(canvas.AddChild("Backdrop"), Theme::Page);

    // The layers lie inside the safe area, from the back to the front.
    Node& layers = canvas.AddChild("UILayer");
    layers.Add<SafeAreaController>();
    Node& main = layers.AddChild("Main");
    NavigationController& navigation = BuildNavigation(layers.AddChild("Navigation"));
    Node& game = layers.AddChild("Game");
    Node& popup = layers.AddChild("Popup");
    // The controller is handed references to these nodes, so it is added once all four exist.
    layers.Add<UILayerController>(UILayerController::Parts{main, game, popup, navigation});
    BuildLowLoadingCover(canvas.AddChild("LowMemoryCover"));
    BuildToast(canvas.AddChild("Toast"));

    Scene::Instance().CreateRoot("Schedule").Add<ScheduleController>();
    Scene::Instance().CreateRoot("HighlightConfig").Add<HighlightConfigController>();
}

}  // namespace Velloran
