#pragma once
// While the editor's drawing is played (F5): Escape comes back to the editor with the
// drawing as it was, instead of leaving for the menu. An overlay over play that draws
// nothing; every other input reaches play. Main thread only.
#include "app/screens/screen_part.h"

namespace velmora {

ScreenPart& editorTestingOverlay();

} // namespace velmora
