/*
 * Runs the character sale and the currency sale through the same steps on each frame: count down
 * the current one, clear it once its end has passed, and draw another on a later frame.
 */
#include "progression/legacy/sales.h"

#include <optional>

#include "engine/math/random.h"
#include "engine/storage/calendar.h"

namespace tandril {
namespace {

// With an empty list there is simply no sale.
template <typename Sale>
void KeepRunning(const std::vector<Sale>& sales, std::optional<Sale>& current, DateTime& endTime, TimeSpan& timeLeft) {
    const DateTime now = Calendar::Now();
    if (current) {
        timeLeft = endTime - now;
        if (endTime < now) current.reset();
    } else if (!sales.empty()) {
        // The sale is copied out of the list, so later edits to the list do not touch the running
        // one.
        current = sales[Random::Range(0, static_cast<int>(sales.size()))];
        endTime = now.AddSeconds(current->Timer);
    }
}

}  // namespace

// KeepRunning reads only Timer, so changed fields count only after this has run. One day and 2
// hours give 93600.
void SaleItem::CalculateTimeInSeconds() {
    Timer = static_cast<float>((TimeSpan::FromDays(Days) + TimeSpan(Hours, Minutes, Seconds)).TotalSeconds());
}

void SalesSystem::OnFrame() {
    KeepRunning(SaleCharacters, CurrentSaleCharacter, CharacterEndTime, CharacterSaleTimeLeft);
    KeepRunning(SaleCurrencies, CurrentSaleCurrency, CurrencyEndTime, CurrencySaleTimeLeft);
    CharacterSaleTimeLeftInspector = CharacterSaleTimeLeft.ToString();
    CurrencySaleTimeLeftInspector = CurrencySaleTimeLeft.ToString();
}

}  // namespace tandril
