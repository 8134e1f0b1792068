#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/storage/date_time.h"

namespace tandril {

class CharacterData;

// An authored sale: what it is called, how deep the cut is and how long it runs.
struct SaleItem {
    void CalculateTimeInSeconds();

    std::string Name;
    SpritePtr Icon;
    int SalePercentage = 0;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    float Timer = 0;  // The length in seconds.
};

struct SaleCharacter : SaleItem {
    Ref<CharacterData> linkedCharacter;
};

struct SaleCurrency : SaleItem {
    int amount = 0;
};

// Keeps one character sale and one currency sale running, each drawn from its list when the last has ended. It sits in
// the scene that shows the sales, and stores nothing.
class SalesSystem : public Component {
public:
    std::vector<SaleCharacter> SaleCharacters;
    std::vector<SaleCurrency> SaleCurrencies;
    std::optional<SaleCharacter> CurrentSaleCharacter;
    std::optional<SaleCurrency> CurrentSaleCurrency;
    TimeSpan CharacterSaleTimeLeft, CurrencySaleTimeLeft;
    std::string CharacterSaleTimeLeftInspector, CurrencySaleTimeLeftInspector;
    DateTime CharacterEndTime, CurrencyEndTime;

protected:
    void OnFrame() override;
};

}  // namespace tandril
