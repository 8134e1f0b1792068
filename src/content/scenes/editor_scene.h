#pragma once

#include <string>

namespace tandril::content {

/// Makes the scene "editor" known, with the models that the editor loads by path. It shows the desktop or the launcher,
/// which points to the desktop that `desktopCommand` opens.
void RegisterEditorScene(bool desktop, const std::string& desktopCommand);

}  // namespace tandril::content
