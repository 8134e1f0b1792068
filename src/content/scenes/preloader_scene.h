#pragma once

namespace tandril::content {

// Registers the start-up scenes, "preloader" and "webloader", and the advert cards.
void RegisterStartUpScenes();

}  // namespace tandril::content
