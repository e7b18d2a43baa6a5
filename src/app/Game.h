#pragma once

namespace Velloran {

/// Builds the first scene, from which everything else follows. The engine's and the platform's services must have
/// been provided.
void StartGame();

}  // namespace Velloran
