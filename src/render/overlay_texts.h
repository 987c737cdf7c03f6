#pragma once
// The texts the overlays add over the screens: the level's name and record in the level
// selection (with a star for a level finished in par), the counted moves under the level
// number, and the note about tiles met for the first time. Each is laid out only when the
// caller hands it a new string, never per frame. Strings are Windows-1252 bytes.
#include "render/scene.h"

#include <string>

namespace velmora {

// Font, size, colours and outline of the overlay texts and the star; start-up, after
// buildTexts.
void buildOverlayTexts(SceneDrawables& scene);

// Name and record line, centred under the selection title; the star right after the line.
void showSelectionRecord(SceneDrawables& scene, const std::string& name,
                         const std::string& record);

// The moves counter, its right edge under the level number's.
void showMovesMade(SceneDrawables& scene, const std::string& text);

// The note under the level name.
void showNewKindsNote(SceneDrawables& scene, const std::string& text);

} // namespace velmora
