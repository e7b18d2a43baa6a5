/*
 * Translates single SDL events into the engine's input without keeping any state. Positions from
 * mouse, wheel and fingers pass through fractions of the window into pixels with y running
 * upwards, so they share one coordinate system. Events without a meaning here give nothing.
 */
#include "engine/window/SdlInput.h"

#include <map>

namespace Velloran {
namespace {

using Phase = PointerInput::Phase;

std::optional<RawInput> TranslateKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, EditKey> plainKeys = {
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},     {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}};
    static const std::map<SDL_Keycode, EditKey> controlKeys = {
        {SDLK_c, EditKey::Copy}, {SDLK_x, EditKey::Cut}, {SDLK_v, EditKey::Paste}, {SDLK_a, EditKey::SelectAll}};

    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        // A key that is held down must not back all the way out of the game.
        return event.repeat ? std::nullopt : std::optional<RawInput>(BackInput{});
    }
    // With Ctrl held just the second table counts, so Ctrl+Left gives nothing. Typed characters
    // arrive as SDL_TEXTINPUT instead.
    const auto& keys = event.keysym.mod & KMOD_CTRL ? controlKeys : plainKeys;
    const auto found = keys.find(event.keysym.sym);
    return found == keys.end() ? std::nullopt : std::optional<RawInput>(found->second);
}

}  // namespace

std::optional<RawInput> TranslateInput(const SDL_Event& event, Vec2 windowSize, Vec2 pixelSize) {
    // SDL measures y from the top: a fraction of 0.25 in a height of 800 pixels becomes 600.
    const auto fromFraction = [&](Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * pixelSize; };
    // The half aims at the middle of a window unit. In a window 400 units and 800 pixels wide, x =
    // 0 gives pixel 1.
    const auto fromMouse = [&](int x, int y) { return fromFraction((Vec2(x, y) + 0.5f) / windowSize); };
    const auto finger = [&](Phase phase) {
        // SDL's finger ids have 64 bits; the mask keeps the low 31, so the id fits an int and is
        // not negative.
        const int id = static_cast<int>(event.tfinger.fingerId & INT32_MAX);
        return PointerInput{phase, id, fromFraction({event.tfinger.x, event.tfinger.y})};
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            return PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? Phase::Down : Phase::Up, EventSystem::MousePointer,
                                fromMouse(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return PointerInput{Phase::Move, EventSystem::MousePointer, fromMouse(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            // The precise values keep the fractions of a notch that smooth wheels and touchpads
            // send.
            return WheelEvent{fromMouse(event.wheel.mouseX, event.wheel.mouseY),
                              {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
            return finger(Phase::Down);
        case SDL_FINGERMOTION:
            return finger(Phase::Move);
        case SDL_FINGERUP:
            return finger(Phase::Up);
        case SDL_TEXTINPUT:
            return TextInput{event.text.text};
        case SDL_KEYDOWN:
            return TranslateKey(event.key);
        default:
            return std::nullopt;
    }
}

}  // namespace Velloran
