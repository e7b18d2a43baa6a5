#include "engine/core/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/lists/ScrollView.h"
#include "support/EngineTest.h"

namespace Velloran {
namespace {

using Controls = EngineTest;
using Phase = PointerInput::Phase;

TEST_F(Controls, AButtonInAScrollViewClicksOnlyForATap) {
    Node& content = Root->AddChild("Content").DockTop(3000);
    Root->Add<ScrollView>(content).Horizontal = false;
    Node& node = content.AddChild("Button").Place(Anchor::Top, {200, 200}, {0, -400});
    node.Add<Image>();
    int clicks = 0;
    node.Add<Button>().Clicked.ConnectForever([&clicks] { ++clicks; });
    const Vec2 center = Engine.CenterOf(node);

    Engine.Drag(center, center + Vec2(0, EventSystem::DragThreshold - 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(content.AnchoredPosition().y, 0);

    Engine.Drag(center, center + Vec2(0, 60), 4);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(content.AnchoredPosition().y, 45, 0.5);

    Engine.Send(PointerInput{Phase::Down, 0, center});
    Engine.Pause();
    Engine.Resume();
    Engine.Send(PointerInput{Phase::Up, 0, center});
    EXPECT_EQ(clicks, 1);

    content.Add<CanvasGroup>().Interactable = false;
    Engine.Tap(node);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersAndUsesTheClipboard) {
    InputField& field = Root->AddChild("Field").Place(Anchor::Center, {300, 88}).Add<InputField>();
    field.SetText("old");
    Engine.Type("ignored");
    Engine.Tap("Field");
    Engine.Type("a中b");
    Engine.Send(EditKey::Left);
    Engine.Send(EditKey::Backspace);
    Engine.Shell.ClipboardText = "x\ny";
    Engine.Send(EditKey::Paste);
    Engine.Send(EditKey::Copy);
    EXPECT_EQ(Engine.Shell.ClipboardText, "axyb");

    int backs = 0;
    Application::Instance().BackPressed.ConnectForever([&] { ++backs; });
    Engine.PressBack();
    Engine.Type("ignored");
    Engine.PressBack();
    EXPECT_EQ(field.GetText(), "axyb");
    EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace Velloran
