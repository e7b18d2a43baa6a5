#pragma once

namespace Velloran {

/// Builds the scene that the game is played in: the main canvas with the panels' layers, and the schedule.
void BuildMainScene();

/// Makes every page's template known as "UI/" and the page's name.
void RegisterPageTemplates();

}  // namespace Velloran
