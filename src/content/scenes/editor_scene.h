#pragma once

namespace tandril::content {

/// Makes the scene "editor" known, with the models that the editor loads by path. It shows the desktop or the launcher.
void RegisterEditorScene(bool desktop);

}  // namespace tandril::content
