/*
 * Builds the cover with its spinner and makes it reachable through a weak handle in the registry,
 * which OnCreate fills in and which yields null again once the cover is destroyed.
 */
#include "screens/loading/CompLowLoading.h"

#include "app/graphics/GCMgr.h"
#include "engine/ui/Widgets.h"

namespace Velloran {

CompLowLoading* CompLowLoading::Instance() {
    const Handle<CompLowLoading> cover = Registry::Get<WeakHandle<CompLowLoading>>().Lock();
    return cover ? cover.Get() : nullptr;
}

void CompLowLoading::OnCreate() {
    Registry::Get<WeakHandle<CompLowLoading>>() = *this;
}

void CompLowLoading::Show() {
    GCMgr::Instance().GCCollect();
    GetNode().SetActive(true);
}

void BuildLowLoadingCover(Node& root) {
    Widgets::Fill(root, Theme::Page);
    Widgets::Spinner(root.AddChild("Spinner").Place(Anchor::Center, {88, 88}));
    root.Add<CompLowLoading>().Hide();
}

}  // namespace Velloran
