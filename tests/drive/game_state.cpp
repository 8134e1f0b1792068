/*
 * Describes the running game as a JSON object and compares single members of it with expected
 * values. State gathers the object afresh on each call from the scene, both interfaces and the
 * game's global data. DescribeGame prints it, while ExpectState finds one member by its path and
 * leaves the comparison to Holds. A failed expectation is thrown with the actual value in its
 * text, so the script's error shows what was there.
 */
#include "drive/game_state.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/immediate/pass.h"
#include "engine/scene/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "menus/menu.h"
#include "menus/message_box.h"
#include "platform/consent/age_page.h"
#include "player/game_player.h"
#include "progression/record/player_data.h"
#include "track/world/game_data.h"

namespace tandril {
namespace {

using Json = nlohmann::ordered_json;

/// The object whose being active means that the screen is showing; null for a component that is no screen.
const SceneObject* PanelOf(const Component& component) {
    // Each kind of screen keeps its panel in a different member, so a new kind needs a case here
    // before scripts can see it.
    if (const auto* menu = dynamic_cast<const IMenu*>(&component)) return menu->Panel;
    if (const auto* box = dynamic_cast<const MessageBox*>(&component)) return box->panel;
    if (const auto* page = dynamic_cast<const SliderAgePage*>(&component)) return page->Parent;
    return nullptr;
}

// An array of x, y and z, or null when there is no hero. The member "hero" is therefore in every
// state, but "hero.2" exists only along with a hero.
Json HeroPosition() {
    const SceneObject* hero = GamePlayer::m_GamePlayer ? GamePlayer::m_GamePlayer->GetPlayerObject() : nullptr;
    if (!hero) return nullptr;
    const Vec3 position = hero->Position();
    return {position.x, position.y, position.z};
}

Json State() {
    Json labels = Json::object();
    // A label name that both interfaces use ends up with the text of the immediate-mode one, which
    // is written last. Control names are appended to a list instead, so there both stay.
    for (const auto& [name, text] : ui::Interface::VisibleLabels()) labels[name] = text;
    for (const auto& [name, text] : gui::Pass::VisibleLabels()) labels[name] = text;
    Json controls = ui::Interface::PressableControls();
    for (const std::string& name : gui::Pass::PressableControls()) controls.push_back(name);
    // Every entry is a pair that begins with a string, which makes the library build an object and
    // not an array. The members are printed in the order given here.
    return {
        {"scene", Scenes::CurrentName()},
        {"screens", ShowingScreens()},
        {"controls", controls},
        {"labels", labels},
        {"GameState", NameOf(GameData::GameState)},
        {"tutorialSection", GameData::tutorialSection},
        {"PlayerRunSpeed", GameData::PlayerRunSpeed},
        {"ScoreThisRun", GameData::ScoreThisRun},
        {"DistanceThisRun", GameData::DistanceThisRun},
        {"CoinsCollectedOnRun", GameData::CoinsCollectedOnRun},
        {"Coins", PlayerData::Coins()},
        {"Gems", PlayerData::Gems()},
        {"CurrentTheme", NameOf(GameData::CurrentTheme)},
        {"CurrentSubTheme", NameOf(GameData::CurrentSubTheme)},
        {"hero", HeroPosition()},
        {"objects", Scenes::ObjectCount()},
        {"errors", Log::ErrorCount()},
    };
}

std::string Dump(const Json& value) {
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw. An indent of -1 keeps everything on one line.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : Dump(value);
}

// A list needs an equal item, while a text or a number needs only a matching part: 12 has 1, but
// the list [12] does not.
bool Has(const Json& whole, const std::string& part) {
    if (whole.is_object()) return whole.contains(part);
    if (whole.is_array())
        return std::any_of(whole.begin(), whole.end(), [&](const Json& item) { return TextOf(item) == part; });
    return TextOf(whole).find(part) != std::string::npos;
}

bool Holds(const Json& actual, std::string_view comparison, std::string_view written) {
    // A bare word is no JSON and yields a discarded value without throwing, so it is used as
    // written. A quoted value is parsed to a string and loses its quotes.
    const Json parsed = Json::parse(written, nullptr, false);
    const std::string text = parsed.is_string() ? TextOf(parsed) : std::string(written);
    if (comparison == "has" || comparison == "lacks") return Has(actual, text) == (comparison == "has");
    // Equal as JSON or equal as text will do: the number 5 equals a written 5.0, and a label with
    // the text 5 equals a written 5.
    if (comparison == "==" || comparison == "!=")
        return (actual == parsed || TextOf(actual) == text) == (comparison == "==");

    if (!actual.is_number() || !parsed.is_number())
        throw std::runtime_error("only numbers have an order, and it is " + Dump(actual));
    if (comparison == "<") return actual < parsed;
    if (comparison == "<=") return actual <= parsed;
    if (comparison == ">") return actual > parsed;
    if (comparison == ">=") return actual >= parsed;
    throw std::runtime_error("the operators are == != < <= > >= has lacks");
}

}  // namespace

std::vector<std::string> ShowingScreens() {
    std::vector<std::string> names;
    for (const Component* component : Scenes::FindAll<Component>()) {
        const SceneObject* panel = PanelOf(*component);
        // The dynamic type is named, so a menu appears under its own class name and not as IMenu.
        if (panel && panel->ActiveInHierarchy()) names.push_back(TypeName(typeid(*component)));
    }
    return names;
}

bool IsScreenShowing(std::string_view className) {
    const auto screens = ShowingScreens();
    return std::find(screens.begin(), screens.end(), className) != screens.end();
}

std::string DescribeGame() {
    return Dump(State());
}

void ExpectState(std::string_view key, std::string_view comparison, std::string_view value) {
    // The key becomes a JSON pointer: "hero.2" turns into "/hero/2", where 2 is an array index.
    std::string path = "/" + std::string(key);
    std::replace(path.begin(), path.end(), '.', '/');
    // Taken once, so the lookup, the comparison and the error message all speak of the same
    // moment.
    const Json state = State();
    const Json::json_pointer member(path);
    if (!state.contains(member)) throw std::runtime_error(fmt::format("the state has no {}: {}", key, Dump(state)));
    if (!Holds(state[member], comparison, value))
        throw std::runtime_error(fmt::format("{} is {}", key, Dump(state[member])));
}

}  // namespace tandril
