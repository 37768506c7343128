/*
 * Lets the user move schools between two lists and stores the right-hand one as the excluded
 * schools. A move marks the tab as unsaved, locks the tabs and opens Cancel; loading or a
 * successful save undoes these three together. Cancel simply loads the lists again from the store.
 * The Save button saves and then loads, whereas a direct call of the save method leaves the lists
 * as they are.
 */
#include "screens/csp/ClassSizeSchoolsTab.h"

#include "app/clsGlobalParam.h"
#include "framework/PyCorrection.h"
#include "screens/common/TwoListPicker.h"
#include "screens/csp/ClassSizeRules.h"
#include "screens/csp/ClassSizeWidgets.h"
#include "screens/csp/ExcludedSchools.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>

ClassSizeSchoolsTab::ClassSizeSchoolsTab(ClassSizeWidgets& widgets, clsGlobalParam& param, ExcludedSchools& schools,
                                         Frame frame, QObject* parent)
    : QObject(parent),
      ClassSizeTab(widgets, param, std::move(frame), {widgets.picSmallSchools, widgets.lstAvailableSchools, 118}),
      schools_(schools)
{
    onClick(this, ui.cmdSave3, "cmdSave3_Click", [this] { saveAndLoad(); });
    onClick(this, ui.cmdCancel3, "cmdCancel3_Click", [this] { load(); });
    TwoListPicker::Buttons moves{ui.cmdRight, ui.cmdRightAll, ui.cmdLeft, ui.cmdLeftAll};
    // The picker has this tab as its Qt parent, so it is deleted along with it.
    auto* picker = new TwoListPicker(ui.lstAvailableSchools, ui.lstSelectedSchools, moves, this);
    connect(picker, &TwoListPicker::moved, this, &ClassSizeSchoolsTab::moved);
}

bool ClassSizeSchoolsTab::applySpan()
{
    const bool open = ClassSizeRules::smallSchoolsOpen(span());
    // Cancel is left out here because it follows unsaved moves, not the grade span.
    for (QWidget* w : {static_cast<QWidget*>(ui.cmdLeft), static_cast<QWidget*>(ui.cmdRight),
                       static_cast<QWidget*>(ui.cmdLeftAll), static_cast<QWidget*>(ui.cmdRightAll),
                       static_cast<QWidget*>(ui.cmdSave3), static_cast<QWidget*>(ui.lstAvailableSchools),
                       static_cast<QWidget*>(ui.lstSelectedSchools)})
        w->setEnabled(open);
    ui.mnuFile_Save->setEnabled(open);
    return open;
}

void ClassSizeSchoolsTab::load()
{
    for (auto [list, excluded] : {std::pair{ui.lstAvailableSchools, false}, std::pair{ui.lstSelectedSchools, true}}) {
        // Clearing first keeps a repeated load from listing schools twice.
        list->clear();
        list->addItems(excluded ? schools_.excluded() : schools_.available());
    }
    ui.cmdCancel3->setEnabled(false);
    dirty_ = false;
    // The lists now match the store, so the user may change tabs again.
    frame_.lockTabs(false);
}

void ClassSizeSchoolsTab::moved()
{
    // The tabs stay locked while the lists differ from the store, so a move is saved or cancelled
    // before another tab is opened.
    frame_.lockTabs(true);
    ui.cmdCancel3->setEnabled(true);
    dirty_ = true;
}

bool ClassSizeSchoolsTab::save()
{
    std::vector<int> excluded;
    // The list holds only texts, so the school number is taken back out of each item's text.
    for (int i = 0; i < ui.lstSelectedSchools->count(); ++i)
        excluded.push_back(ExcludedSchools::schoolOf(ui.lstSelectedSchools->item(i)->text()));
    bool stored = false;
    // If the guarded call fails, the method stops before touching the lists, the lock or the
    // unsaved mark.
    if (!guarded("SaveSmallSchools", [&] { stored = schools_.store(excluded); }))
        return false;
    // The store can also refuse without an error. The excluded schools then go back to the
    // available list on screen only, and Cancel opens if that moved something, so that the stored
    // lists can be read again.
    if (!stored) {
        inform(QStringLiteral("Records not saved for Class Size Penalties.\r\nCannot perform this operation now"));
        if (TwoListPicker::moveAll(ui.lstSelectedSchools, ui.lstAvailableSchools))
            ui.cmdCancel3->setEnabled(true);
        frame_.lockTabs(false);
        dirty_ = false;
        return false;
    }
    // With both lists empty the store call has still run; only the message differs.
    const bool empty = ui.lstAvailableSchools->count() == 0 && ui.lstSelectedSchools->count() == 0;
    inform(empty ? QStringLiteral("No record(s) to save") : QStringLiteral("Record(s) saved"));
    dirty_ = false;
    ui.cmdCancel3->setEnabled(false);
    frame_.lockTabs(false);
    return true;
}

void ClassSizeSchoolsTab::saveAndLoad()
{
    // The result is not looked at: the load follows a failed save too, so the lists end up showing
    // what is stored, and moves that were not stored are dropped.
    save();
    load();
    param_.NumError = 0;
    param_.NumWarning = 0;
    PyCorrection::SetPyMode();
}
