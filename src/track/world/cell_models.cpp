/*
 * Chooses the scenery model for a cell and moves the run between sub-themes and themes. An
 * ordinary cell is dressed from the current environment by its type. A transition cell first
 * settles where the run goes next, is dressed with the matching gateway, and then updates the
 * current sub-theme and theme in GameData, which the environment's tile getters read. The order
 * matters, because the gateway is looked up by the sub-theme being left. Last, the controller is
 * told to clear the cells not yet initialized, so that they follow the new state.
 */
#include "track/world/cell_models.h"

#include <stdexcept>

#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "progression/economy/resource_manager.h"
#include "track/level/enum_names.h"
#include "track/level/segment_loader.h"
#include "track/world/environment.h"
#include "track/world/environment_registry.h"
#include "track/world/game_data.h"
#include "track/world/run_controller.h"

namespace tandril {

namespace {

// A test may start the game again in this process, which begins as a new process does.
[[maybe_unused]] const bool restoredAtReset =
    (Application::RestoreAtReset(TandrilRunCreateCellModels::changeTheme), true);

}  // namespace

namespace {

// Each entry has the same chance, so one listed twice among three is drawn two times in three. An
// empty list throws, since the run would have nowhere to go.
template <typename Choice>
Choice DrawTransition(const std::vector<Choice>& candidates) {
    if (candidates.empty()) {
        throw std::runtime_error("A transition has nowhere to lead: availableTransitions is empty");
    }
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

// AreaTransition does not come this far, because CreateCellModels hands it to CreateTransition
// first. Types without a case get a RunA tile.
TemplatePtr ModelFor(enCellType type, const TandrilRunEnvironment& environment) {
    switch (type) {
        case enCellType::StartTile: return environment.GetStartTile();
        case enCellType::RunB:
        case enCellType::TutorialEnd: return environment.GetRandomRunBTile();
        case enCellType::RunC: return environment.GetRandomRunCTile();
        case enCellType::RunD: return environment.GetRandomRunDTile();
        case enCellType::Home: return environment.GetHome();
        case enCellType::Resurect: return environment.GetResurect();
        default: return environment.GetRandomRunATile();
    }
}

void Dress(stCell& cell, const TemplatePtr& model) {
    cell.SetCellModel(PoolingManager::Create(model, cell.CellPosition));
}

// The environment is switched before the segment loader is called, because the loader is given
// whatever run.environment refers to by then. If no environment has this theme, the run keeps the
// one it has.
void EnterTheme(enCellTheme theme) {
    csDrossel& run = *csDrossel::Instance;
    GameData::CurrentTheme = theme;
    const auto found = std::ranges::find(run.environments, theme, &TandrilRunEnvironment::theme);
    if (found != run.environments.end()) {
        run.UseEnvironment(**found);
    }
    BVSegmentLoader::SetNewEnvironment(*run.environment);
    ZOZEnvironmentManager::Instance().LoadEnvironment(theme);
}

}  // namespace

void TandrilRunCreateCellModels::OnCreated() {
    _Instance = this;
}

void TandrilRunCreateCellModels::CreateCellModels(stCell& cell) {
    const CellPtr previous = cell.Previous();
    // The cell after a gateway into another theme becomes that theme's start tile, whatever type
    // it was given. This runs before the transition test below, so even a second transition in a
    // row is replaced.
    if (previous && previous->CellType == enCellType::AreaTransition && previous->CellTheme != GameData::CurrentTheme) {
        cell.CellType = enCellType::StartTile;
    }
    if (cell.CellType == enCellType::AreaTransition) {
        CreateTransition(cell);
        return;
    }
    Dress(cell, ModelFor(cell.CellType, *csDrossel::Instance->environment));
    // The sub-theme changes after the model is chosen, because the RunB choice reads it: the
    // closing tile still belongs to the old sub-theme, and the cells beyond it to the inner city.
    if (cell.CellType == enCellType::TutorialEnd) {
        GameData::CurrentSubTheme = enCellSubTheme::InnerCity;
        csDrossel::Instance->ClearUninitilized();
    }
}

void TandrilRunCreateCellModels::CreateTransition(stCell& cell) {
    const TandrilRunEnvironment& environment = *csDrossel::Instance->environment;
    const enCellSubTheme from = GameData::CurrentSubTheme;
    const bool leavesTunnel = from == enCellSubTheme::Tunnel;
    const bool inTheOpen =
        from == enCellSubTheme::InnerCity || from == enCellSubTheme::OuterCity || from == enCellSubTheme::Park;
    // From a sub-theme that is neither tunnel nor open, changeTheme keeps the value of the last
    // transition, and that value decides below how the theme is drawn.
    if (leavesTunnel || inTheOpen) {
        changeTheme = leavesTunnel;
    }

    enCellTheme theme = GameData::CurrentTheme;
    // In the open the theme stays. From a Park, for example, just a sub-theme is drawn from the
    // Park set's list, while a Tunnel draws a theme and continues in that theme's InnerCity.
    if (!inTheOpen) {
        theme = changeTheme ? GetNewTheme() : DrawTransition(environment.availableTransitions);
    }
    const enCellSubTheme subTheme =
        leavesTunnel ? enCellSubTheme::InnerCity : DrawTransition(environment.SetFor(from).availableTransitions);

    // GetTransition takes CurrentSubTheme as the place being left, so this must come before the
    // assignment below.
    Dress(cell, environment.GetTransition(subTheme, theme));
    cell.ToTheme = subTheme;
    cell.cellSubTheme = subTheme;
    GameData::CurrentSubTheme = subTheme;
    if (theme != GameData::CurrentTheme) {
        EnterTheme(theme);
    }
    // This comes last, so that cells built again after it find the new theme and sub-theme in
    // place.
    csDrossel::Instance->ClearUninitilized();
}

// A tunnel leads into the inner city of the world it draws. Where that world's inner city has nothing to place, its
// segments a designer's work in progress or missing, the run stays in the world it is in rather than end there.
enCellTheme TandrilRunCreateCellModels::GetNewTheme() {
    // An unlock level of 3 draws 0, 1 or 2. An index beyond the known themes falls back to the
    // first environment.
    const auto index = static_cast<std::size_t>(Random::Range(0, ResourceManager::Manager->GetUnlockLevel()));
    const TandrilRunEnvironment& drawn = *csDrossel::Instance->environments.at(index < kThemeCount ? index : 0);
    if (drawn.theme == GameData::CurrentTheme || drawn.HasSegmentsFor(enCellSubTheme::InnerCity)) {
        return drawn.theme;
    }
    Log::Warning("TandrilRunCreateCellModels: no InnerCity segment of {} places tiles, so the run stays in {}",
                 NameOf(drawn.theme), NameOf(GameData::CurrentTheme));
    return GameData::CurrentTheme;
}

}  // namespace tandril
