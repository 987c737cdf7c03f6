#pragma once
// The texts the overlays add over the screens: the counted moves under the level number,
// and the note about tiles met for the first time. Each is laid out only when the
// caller hands it a new string, never per frame. Strings are Windows-1252 bytes.
#include "render/board/scene.h"

#include <string>

namespace velmora {

// Font, size, colours and outline of the overlay texts; start-up, after buildTexts.
void buildOverlayTexts(SceneDrawables& scene);

// The moves counter, its right edge under the level number's.
void showMovesMade(SceneDrawables& scene, const std::string& text);

// The note under the level name.
void showNewKindsNote(SceneDrawables& scene, const std::string& text);

} // namespace velmora
