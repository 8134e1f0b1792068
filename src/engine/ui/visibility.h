#pragma once

#include "engine/scene/scene_object.h"

namespace tandril::ui {

// Shows or hides the object that a button, picture or label sits on, with all that is below it.
template <typename Piece>
void SetShown(const Ref<Piece>& piece, bool shown) {
    piece->Object().SetActive(shown);
}

}  // namespace tandril::ui
