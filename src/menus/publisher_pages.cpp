/*
 * Checks the publisher's site setting each time a page is requested, then either opens the built
 * address or leaves a log line and a message box.
 */
#include "menus/publisher_pages.h"

#include <string>

#include "engine/scene/log.h"
#include "engine/services/addresses.h"
#include "engine/storage/settings.h"
#include "menus/message_box.h"
#include "track/audio/game_audio.h"

namespace tandril {

void OpenPublisherPage(std::string_view path, std::string_view title) {
    GameAudioController::PlayMenuForward();
    if (Settings::Current().publisherSite.empty()) {
        Log::Info("Addresses: not opening the publisher's page \"{}\", since no publisher_site is set", path);
        // `Show` takes a `std::string`, to which a `string_view` does not convert implicitly.
        MessageBox::Show(std::string(title), "This page is not available in this copy of the game.", MsgBoxType::Okay);
        return;
    }
    Addresses::Open(Addresses::PublisherPage(path));
}

}  // namespace tandril
