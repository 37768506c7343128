/*
 * Runs the tab that edits the one totals row of pupils and teachers. Showing the tab loads the row
 * through the store; the first change marks the tab dirty, locks the rest of the window through
 * the frame and swaps Delete for Cancel. Save and Cancel both end in cancel(), which releases the
 * window and reads the row again.
 */
#include "screens/csp/ClassSizeTotalsTab.h"

#include "framework/PyCorrection.h"
#include "screens/csp/ClassSizeRules.h"
#include "platform/NumericBox.h"
#include "screens/csp/ClassSizeBoxKeys.h"
#include "screens/csp/ClassSizeStore.h"
#include "screens/csp/ClassSizeWidgets.h"

#include <QAction>
#include <QPushButton>

ClassSizeTotalsTab::ClassSizeTotalsTab(ClassSizeWidgets& widgets, clsGlobalParam& param, ClassSizeStore& store,
                                       Frame frame, QObject* parent)
    : QObject(parent),
      ClassSizeTab(widgets, param, std::move(frame), {widgets.picGrade4to8, widgets.txt_NO_PUPILS_ENROLL, 54}),
      store_(store)
{
    onClick(this, ui.cmdSave2, "cmdSave2_Click", [this] { save(); });
    onClick(this, ui.cmdCancel2, "cmdCancel2_Click", [this] { cancel(); });
    onClick(this, ui.cmdDelete2, "cmdDelete2_Click", [this] { remove(); });
    NumericBox* pupils = ui.txt_NO_PUPILS_ENROLL;
    NumericBox* teachers = ui.txt_NO_FULLTIME_TEACHERS;
    // With only two boxes, the neighbour of either one is the other, whichever direction is asked
    // for.
    new ClassSizeBoxKeys({pupils, teachers}, [this] { edited(); },
                         [pupils, teachers](NumericBox* box) { return box == pupils ? teachers : pupils; }, this);
}

bool ClassSizeTotalsTab::applySpan()
{
    const bool open = ClassSizeRules::grades4to8Open(span());
    ui.txt_NO_PUPILS_ENROLL->setEnabled(open);
    ui.txt_NO_FULLTIME_TEACHERS->setEnabled(open);
    return open;
}

void ClassSizeTotalsTab::shown()
{
    const bool open = applySpan();
    ui.mnuFile_Save->setEnabled(open);
    ui.cmdSave2->setEnabled(open);
    if (open)
        load();
}

void ClassSizeTotalsTab::load()
{
    const std::optional<ClassSizeStore::Totals> totals = store_.totals();
    ui.txt_NO_PUPILS_ENROLL->setValue(totals ? totals->pupils : 0);
    ui.txt_NO_FULLTIME_TEACHERS->setValue(totals ? totals->teachers : 0);
    // Delete is open only when a row is stored; without one the boxes show 0.
    ui.cmdDelete2->setEnabled(totals.has_value());
    dirty_ = false;
}

void ClassSizeTotalsTab::edited()
{
    dirty_ = true;
    frame_.editing(true);
    ui.cmdDelete2->setEnabled(false);
    ui.cmdCancel2->setEnabled(true);
}

bool ClassSizeTotalsTab::save()
{
    // The pupils box takes at most 7 digits and no decimals, so the value fits an int.
    const ClassSizeStore::Totals totals{int(ui.txt_NO_PUPILS_ENROLL->value()), ui.txt_NO_FULLTIME_TEACHERS->value()};
    // Both figures are required: 250 pupils with 0 teachers is refused, and the edit stays open.
    if (totals.pupils == 0 || totals.teachers == 0) {
        inform(QStringLiteral("Invalid data. Cannot save"));
        return false;
    }
    if (!guarded("cmdSave2_Click", [&] { store_.saveTotals(totals); }))
        return false;
    // Reached only after a successful write, so the reload shows the saved row; after a failure
    // the typed values and the dirty mark remain.
    cancel();
    PyCorrection::SetPyMode();
    return true;
}

void ClassSizeTotalsTab::cancel()
{
    dirty_ = false;
    frame_.editing(false);
    ui.cmdCancel2->setEnabled(false);
    load();
}

void ClassSizeTotalsTab::remove()
{
    bool withSchools = false;
    if (!confirmDelete(store_, withSchools))
        return;
    if (!guarded("cmdDelete2_Click", [&] { store_.deleteTotals(withSchools); }))
        return;
    // Reported only once the delete has succeeded.
    if (withSchools)
        frame_.schoolsDeleted();
    load();
}
