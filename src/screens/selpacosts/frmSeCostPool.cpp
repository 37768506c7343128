/*
 * Opens the cost pool claim's window from its screen description and hooks the new-row filling and
 * the save refusal into its core.
 */
#include "screens/selpacosts/frmSeCostPool.h"

#include "screens/selpacosts/SeCostPoolRules.h"
#include "screens/selpacosts/SeCostPoolScreen.h"

frmSeCostPool::frmSeCostPool(QWidget* parent) : EntryHostWindow(SeCostPoolScreen::description(), parent)
{
    EntryFormCore::Hooks hooks;
    hooks.newRow = host().description().rows.newRow;
    hooks.refuse = [this](Database& db) { return SeCostPoolRules::refusalOf(host().core(), db); };
    host().core().setHooks(hooks);
}
