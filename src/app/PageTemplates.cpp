#include "app/MainScene.h"
#include "app/ui/UIBaseController.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Widgets.h"
#include "painting/page/GamingController.h"

namespace Velloran {
namespace {

void RegisterPage(PageType page, Template build) {
    Templates::Instance().Register("UI/" + ToString(page), std::move(build));
}

// TODO: remove with the last page that uses it.
void BuildPlaceholder(Node& root) {
    Widgets::Label(root.AddChild("Title"), root.Name, Theme::Title);
    root.Add<UIBaseController>();
}

}  // namespace

void RegisterPageTemplates() {
    RegisterPage(PageType::Library, BuildPlaceholder);
    RegisterPage(PageType::Daily, BuildPlaceholder);
    RegisterPage(PageType::Gallery, BuildPlaceholder);
    RegisterPage(PageType::Game, BuildGamingPage);
}

}  // namespace Velloran
