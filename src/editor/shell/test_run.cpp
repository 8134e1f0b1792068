#include "editor/shell/test_run.h"

#include "editor/objects/segment_instance.h"
#include "editor/shell/editor.h"
#include "editor/shell/level_link.h"
#include "editor/windows/tool_windows.h"
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/calendar.h"
#include "engine/storage/preferences.h"
#include "menus/message_box.h"
#include "menus/tutorial_sections.h"
#include "platform/adverts/advert_manager.h"
#include "platform/consent/consent_form.h"
#include "platform/plugin_interface.h"
#include "progression/record/player_data.h"
#include "track/world/environment.h"

namespace tandril {
namespace {

constexpr int kDaysWithoutDailyReward = 365;

/// Keeps the designer's work while the game runs, and watches for the key that leads back. It outlives scene loads
/// until the next editor takes the work over.
class WorkKeeper : public Component {
public:
    void OnFrame() override {
        if (TestRun::IsInTestingMode && (quitAsked || Input::KeyDown(Key::Equals))) REMain::ReturnToEditor();
    }

    EditorWork work;
    bool quitAsked = false;
};

// Empty when a test run can start. The launcher has no Segment Explorer, so it points to the editor that has. That
// editor cannot start while the launcher holds the data folder.
std::string WhyNoTestRun(const REMain& editor) {
    if (!TestRun::testEnvironment) return "There is no environment to test in.";
    if (CountSegmentsUnderTest(editor) > 0) return {};
    const std::string wanted = fmt::format("a segment that has tiles, the theme {} and the type {}",
                                           NameOf(TestRun::testEnvironment->theme), NameOf(TestRun::testSubTheme));
    if (editor.showsDesktop)
        return fmt::format("There is nothing to test. In the Segment Explorer, tick Test on {}.", wanted);
    return fmt::format(
        "There is nothing to test. Close this launcher, start the editor with the command {} and tick Test, in its "
        "Segment Explorer, on {}.",
        editor.desktopCommand, wanted);
}

}  // namespace

int CountSegmentsUnderTest(const EditorWork& work) {
    const auto* testable = std::ranges::find(kTestableSubThemes, TestRun::testSubTheme, &TestableSubTheme::subTheme);
    if (!TestRun::testEnvironment || testable == std::end(kTestableSubThemes)) return 0;
    return static_cast<int>(std::ranges::count_if(work.m_MasterSegments, [&](const auto& segment) {
        return segment->ShouldTest() && !segment->TileList().empty() &&
               segment->CellTheme() == TestRun::testEnvironment->theme &&
               segment->SegmentLocation() == testable->location;
    }));
}

void UseTestersSave() {
    Preferences::Close();
    // No age is made up and no consent given, so adverts stay as restricted as they can be.
    for (const char* key : {"HasPlayed", "HasSetAge", "CurrentLevel"}) Preferences::SetInt(key, 1);
    BVConsentForm::SetPersonalisedAdsStatus(false);
    Preferences::SetInt("TutorialSection", TutorialSection::kDone);
    PlayerData::SetCompletedTutorial(true);
    PlayerData::SetRevived(true);
    PlayerData::SetNextRewardDeadline(Calendar::Today().AddDays(kDaysWithoutDailyReward).ToString());
}

void REMain::UseFirstEnvironment() {
    testEnvironment = environments.empty() ? nullptr : environments.front();
}

void REMain::StartTest() {
    // An answer that came during the run would find no editor to tell.
    if (LevelLink::Instance->IsBusy()) {
        if (!std::exchange(testRunWaits_, true))
            NoticeDialog::Show("Waiting for the level server. The test run starts once it has answered.");
        return Defer([this] { StartTest(); });
    }
    testRunWaits_ = false;
    if (std::string reason = WhyNoTestRun(*this); !reason.empty()) return NoticeDialog::Show(std::move(reason));

    REDataStore& store = REDataStore::Instance();
    store.OnTileLoad.Clear();
    store.OnSegmentLoad.Clear();
    store.OnRenameSuccess.Clear();
    store.OnDeleteResponse.Clear();
    IsInTestingMode = true;
    Save(TempFileName);
    BaseWindow::DestroyAllWindows();
    UnselectAllObjects();

    auto& keeper = SceneObject::Create("EditorWork").Add<WorkKeeper>();
    keeper.Object().KeepAcrossLoads();
    keeper.work = std::move(*this);
    Application::SetCloseGuard([keeper = Ref(keeper)] {
        if (!keeper) return true;
        keeper->quitAsked = keeper->work.HasUnsavedWork();
        return !keeper->quitAsked;
    });
    Instance = nullptr;
    Scenes::Load("preloader");
}

void REMain::ReturnToEditor() {
    // These two outlive the game's scene, and would lie over the workspace.
    PluginInterface::AdsInstance().Banner.Hide();
    if (MessageBox::instance) Destroy(&MessageBox::instance->Object());
    Scenes::Load("editor");
    IsInTestingMode = false;
    Instance = nullptr;
}

bool REMain::TakeBackWork() {
    WorkKeeper* keeper = Scenes::FindFirst<WorkKeeper>();
    if (!keeper) return false;
    EditorWork::operator=(std::move(keeper->work));
    ShowWorkspace();
    if (keeper->quitAsked) RequestQuit();
    Destroy(&keeper->Object());
    return true;
}

}  // namespace tandril
