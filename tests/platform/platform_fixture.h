#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/addresses.h"
#include "engine/services/advert_kit.h"
#include "engine/services/analytics.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "engine/ui/interface.h"
#include "menus/tutorial_sections.h"
#include "progression/record/player_data.h"
#include "support/game_fixture.h"
#include "support/local_server.h"
#include "support/saves.h"

namespace tandril {

// The whole game for a player who is past the tutorial, with everything that leaves it recorded. Until the first frame
// a test may still change the save and the settings.
class PlatformTest : public GameTest {
protected:
    PlatformTest() {
        Launch();
        WriteReturningPlayer();
        AdvertKit::Requested().Subscribe(this,
                                         [this](const AdvertKit::Received& request) { requests.push_back(request); });
        Analytics::Logged().Subscribe(this, [this](const JsonNode& record) { events.push_back(record); });
        Addresses::SetOpener([this](const std::string& address) { opened.push_back(address); });
    }

    void ReachMainMenu() { Run("until MenuMain2 20\nwait 0.1"); }
    void ReachMainMenuWithAdverts() { Run("until MenuMain2 20\nwait 4"); }

    // Runs frames while a server answers in real time.
    static bool RunUntil(const std::function<bool()>& done) { return RunFramesUntil(done, 1.0f / 60); }

    static std::string LabelText(std::string_view name) {
        const auto labels = ui::Interface::VisibleLabels();
        const auto found = std::ranges::find(labels, name, &ui::Interface::VisibleLabel::name);
        return found == labels.end() ? "" : found->text;
    }

    // An event is known by its name or by the value of its first parameter.
    int Logged(std::string_view what) const {
        return static_cast<int>(std::ranges::count_if(events, [&](const JsonNode& record) {
            return record["event"].Text() == what || record["params"][0].Text() == what;
        }));
    }

    int Requests(AdFormat format) const {
        return static_cast<int>(std::ranges::count(requests, format, &AdvertKit::Received::format));
    }

    std::vector<AdvertKit::Received> requests;
    std::vector<JsonNode> events;
    std::vector<std::string> opened;
};

}  // namespace tandril
