#pragma once

#include <QString>

class MenuState;

// The periods the Period menu offers; the corrected ones are the prior-year
// corrected mode.
enum class PeriodKind { P1, P2, Annual, CorrectedP2, CorrectedAnnual };

struct PeriodChoice {
    PeriodKind kind;
    const char* item;    // menu item that carries the check mark
    const char* setting; // the stored "Period" text
    int period;          // ReportPeriod
};
const PeriodChoice& periodChoice(PeriodKind kind);
// The period that the load marks for a report period and stored setting.
PeriodKind periodAtLoad(int reportPeriod, const QString& periodSetting);

// The rules that show, hide, enable and check the main window's menu items.
namespace MenuRules {
// The load's own rules, then the main window's part of the form-open routine.
void formLoad(MenuState& m, int logonGroup, int reportPeriod);
// The four items that are never offered to anyone.
void hideNeverOffered(MenuState& m);
// Rules by logon group, applied last when the window loads.
void toggleMenu(MenuState& m, int logonGroup);
// Clears the check marks of the seven LEA-view items.
void menuUnCheck(MenuState& m);
// Items that need an LEA in the list.
void enableDisableMenu(MenuState& m, bool leaRows, bool reconciliationMode);
// LEA-view marks and items of a view; returns the caption of the LEA list,
// or an empty text for a group that has no row (nothing changes then).
QString refreshLEAs(MenuState& m, int userGroup, int logonGroup);
// Puts the check mark on one period item and clears the other four.
void checkPeriod(MenuState& m, PeriodKind kind);
bool correctedMode(const MenuState& m);
// True for the items that carry a check mark: the periods, the LEA views,
// the forecasting years and reconciliation mode.
bool checkable(const QString& item);
// The marks and disabled items of the forecasting and reconciliation modes.
void modeRules(MenuState& m, bool forecasting, bool reconciliation, int fyIndex, int logonGroup);
// The Extraordinary Cost Pool items of county-office users follow the period.
void costPoolItems(MenuState& m, int logonGroup, int reportPeriod);
}
