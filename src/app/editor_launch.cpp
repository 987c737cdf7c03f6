#include "app/editor_launch.h"

// Placeholder until the editor is written.
namespace velmora {

void openEditor(const std::filesystem::path&, bool) {}
bool editorOpen() { return false; }

} // namespace velmora
