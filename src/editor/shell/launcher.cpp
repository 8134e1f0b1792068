#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "editor/utility.h"
#include "engine/host/screen.h"
#include "engine/storage/culture.h"
#include "track/world/game_constants.h"

namespace tandril {
namespace {

constexpr float kSpeedThumb = 0.1f;
constexpr gui::Style kLarge{.font = gui::Font::Large, .align = gui::Align::Center, .effect = gui::TextEffect::Outline};

}  // namespace

void REMain::DrawLauncher() {
    const Vec2 screen = Screen::Size();
    if (REDataStore::IsDownloadingNewData) return REUtility::Label("Downloading");
    if (!m_HasEverDownloaded) {
        if (gui::Button({0, 0, screen.x, screen.y}, "Download", kLarge)) Defer([] { LevelLink::Instance->Fetch(); });
        return;
    }

    const Rect bar{0.2f * screen.x, 0.2f * screen.y, 0.6f * screen.x, 0.3f * screen.y};
    TestingSpeed = gui::HorizontalScrollbar(bar, "Speed", TestingSpeed, kSpeedThumb, GameConstants::MinSpeed,
                                            GameConstants::MaxSpeed + kSpeedThumb);
    IsIncrementingSpeed = TestingSpeed <= GameConstants::MinSpeed;
    gui::Label(REUtility::Add(bar, {0, 0.1f * screen.y}),
               "Speed: " + (IsIncrementingSpeed ? "Incrementing" : Culture::Grouped(TestingSpeed, 3)), kLarge);

    const float half = std::floor(screen.y / 2);
    if (gui::Button({0, half, screen.x, half}, "Play! " + m_LastUpdateTime.ToString(), kLarge)) {
        UseFirstEnvironment();
        Defer([this] { StartTest(); });
    }
}

}  // namespace tandril
