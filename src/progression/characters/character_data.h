#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/storage/date_time.h"

namespace tandril {

// The characters that the code knows by id.
namespace CharacterIds {
inline constexpr int kStarter = 0;
inline constexpr int kAztecPrize = 1;
inline constexpr int kEgyptPrize = 2;
inline constexpr int kCityPrize = 3;
inline constexpr int kFreeOffer = 4;
inline constexpr int kVideoOffer = 7;
inline constexpr int kSiblingGame = 9;
inline constexpr int kShopPi = 10;
inline constexpr int kShopDovaz = 11;
inline constexpr int kCount = 12;
}  // namespace CharacterIds

// One playable character: its name, its price, its power-up times and whether the player has it. It sits on the
// character's asset object in the scene "main" and joins the roster when it is constructed.
class CharacterData : public Component {
public:
    enum class SaveType { Unsecure, BasicScramble };

    static inline std::vector<Ref<CharacterData>> CharacterDataList;

    // Both give nothing when there is no such character.
    static Ref<CharacterData> GetDataForID(int id);
    static Ref<CharacterData> GetDataForName(std::string_view name);
    // Throws when there is no such character.
    static CharacterData& GetDataForType(int id);
    static bool GetIsSpecialCostume(int id);
    static std::vector<Ref<CharacterData>> GetOrderedCharacters() { return {}; }

    CharacterData();

    bool IsUnlocked();
    bool IsEquipped() const;
    void Unlock();
    // Does nothing while the character is locked.
    void SetAsSelected();
    void UnlockAndSelect();
    void ShowSceneObject();
    void HideSceneObject();

    SaveType m_SaveType = SaveType::Unsecure;
    int CharacterId = 0;
    int PosOnBar = 0;
    std::string Name;
    std::string Description;
    std::string UnlockKey;
    bool isUnlocked = false;
    bool IsFree = false;
    bool IsSpecial = false;          // Comes with the sibling game.
    bool isHouseUnlockable = false;  // Comes from the gem machine.
    bool notForCoins = false;
    bool isPremiumCurrency = false;
    int Price = 0;            // In coins; a character with a negative price is not for sale.
    int MultiplierBonus = 0;  // Added to the score multiplier while the character is selected.
    float Seconds_Magnet = 0;
    float Seconds_DoubleCoins = 0;
    Ref<SceneObject> SceneObjectData;

    // Authored data that nothing reads.
    bool IsPermaLocked = false, IsMobileExclusive = false, IsMonthlyCollectable = false;
    bool UseWingRotationOverride = false, UsingV2AnimationNames = false, isCharacterTokens = false;
    bool isEvent = false, eventNoLongerInGame = false, shownBeforeEvent = false;
    int eventNumber = 0, GreenBarsToShow = 0, GreyBarsToShow = 0, RemoteConfigID = 0, freeRevives = 0;
    float Seconds_Flying = 0, Seconds_DoubleJump = 0;
    std::string TemplateName, ResourcePath, ResourcePathIdle;
    DateTime CollectableCutoffDate;
    Vec3 BasePositionOffset{0};
    SpritePtr UnlockedSprite;

protected:
    void OnCreated() override;
};

}  // namespace tandril
