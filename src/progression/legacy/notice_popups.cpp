/*
 * Binds the buttons of three pop-ups on their first frame and shows the monthly countdown, whose
 * numbers are taken once and then redrawn unchanged on every frame.
 */
#include "progression/legacy/notice_popups.h"

#include "engine/storage/calendar.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace tandril {

// On the 10th of a 30-day month at 15:00 this gives 20 days and 9 hours.
void MonthlyEventMenu::OnFirstFrame() {
    const DateTime now = Calendar::Now();
    DaysLeft = std::to_string(DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day());
    HoursLeft = std::to_string(24 - now.Hour());
    TopEntryBttn->onClick.Subscribe(this, &MonthlyEventMenu::TopEventItemClicked);
    BotEntryBttn->onClick.Subscribe(this, &MonthlyEventMenu::BotEventItemClicked);
}

void MonthlyEventMenu::OnFrame() {
    PopupTimerText->SetText(DaysLeft + "d " + HoursLeft + "h");
}

void MenuWhatsNew::OnFirstFrame() {
    Back->onClick.Subscribe(this, &MenuWhatsNew::OnBackBttnPressed);
    Back2->onClick.Subscribe(this, &MenuWhatsNew::OnBackBttnPressed);
}

void MenuSalePopup::OnFirstFrame() {
    CloseBttn->onClick.Subscribe(this, &MenuSalePopup::ClosePopup);
}

}  // namespace tandril
