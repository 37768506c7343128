/*
 * Runs the tab for the class rows of kindergarten and grades one to three. The two lists choose a
 * set of rows, load() reads it into rows_, and current_ is the row shown, or -1 for none. adding_
 * and dirty_ mark an open entry, and showState() derives from them and open_ what is enabled, so
 * it has to run after each change of these. Saving and deleting go through the store and then load
 * again, so the screen shows what was stored.
 */
#include "screens/csp/ClassSizeK3Tab.h"

#include "app/ControlRoutines.h"
#include "app/ValueRoutines.h"
#include "entryform/RowCommands.h"
#include "framework/PyCorrection.h"
#include "platform/NumericBox.h"
#include "screens/common/RowBar.h"
#include "screens/csp/ClassSizeBoxKeys.h"
#include "screens/csp/ClassSizeStore.h"
#include "screens/csp/ClassSizeWidgets.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kNoRows = QStringLiteral("Click Add New to add a new record");
const RowPositionWords kPositionWords{QStringLiteral("New"), QStringLiteral("0 of 0")};

} // namespace

ClassSizeK3Tab::ClassSizeK3Tab(ClassSizeWidgets& widgets, clsGlobalParam& param, ClassSizeStore& store, Frame frame,
                               QObject* parent)
    : QObject(parent), ClassSizeTab(widgets, param, std::move(frame), {widgets.picGradKto3, widgets.cboGrade, 53}),
      store_(store)
{
    fillLists();
    wire();
}

void ClassSizeK3Tab::wire()
{
    onClick(this, ui.cmdAddNew, "cmdAddNew_Click", [this] { addNew(); });
    onClick(this, ui.cmdSave, "cmdSave_Click", [this] { save(); });
    onClick(this, ui.cmdCancel, "cmdCancel_Click", [this] { cancel(); });
    onClick(this, ui.cmdDelete, "cmdDelete_Click", [this] { remove(); });
    onClick(this, ui.cmdFIND, "cmdFIND_Click", [this] { find(); });
    const std::pair<QPushButton*, RowSet::Move> moves[] = {{ui.cmdMoveFirst, RowSet::Move::First},
                                                           {ui.cmdMovePrevious, RowSet::Move::Previous},
                                                           {ui.cmdMoveNext, RowSet::Move::Next},
                                                           {ui.cmdMoveLast, RowSet::Move::Last}};
    for (const auto& [button, to] : moves)
        connect(button, &QPushButton::clicked, this, [this, to] { move(to); });
    // activated comes from the user's choice and not from setCurrentIndex, so shown() has to call
    // gradeChosen() and periodChosen() itself.
    connect(ui.cboGrade, &QComboBox::activated, this, [this] { guarded("cboGrade_Click", [this] { gradeChosen(); }); });
    connect(ui.cboFullPeriod, &QComboBox::activated, this,
            [this] { guarded("cboFullPeriod_Click", [this] { periodChosen(); }); });
    connect(ui.txtFIND, &QLineEdit::textEdited, this, [this] { search_.valueEdited(); });
    new ClassSizeBoxKeys({ui.txtAVG_CLASS_ENROLL_SIZE, ui.txt_NO_CLASSES_SIZE, ui.txt_FRACTION}, [this] { edited(); },
                         [this](NumericBox* box) { return nextBox(box); }, this);
}

ClassSizeRules::GradeChoice ClassSizeK3Tab::gradeChoice() const
{
    const QString text = ui.cboGrade->currentText();
    if (text == ClassSizeWidgets::kKindergarten)
        return ClassSizeRules::GradeChoice::Kindergarten;
    if (text == ClassSizeWidgets::kGrades1to3)
        return ClassSizeRules::GradeChoice::Grades1to3;
    return ClassSizeRules::GradeChoice::None;
}

bool ClassSizeK3Tab::lessThanFull() const
{
    return ui.cboFullPeriod->currentText() == ClassSizeWidgets::kPartPeriod;
}

QChar ClassSizeK3Tab::gradeCode() const
{
    // Having no grade chosen also gives O, so a caller must first be sure that a grade is set, as
    // load() is.
    return gradeChoice() == ClassSizeRules::GradeChoice::Kindergarten ? QLatin1Char('K') : QLatin1Char('O');
}

int ClassSizeK3Tab::fullPeriod() const
{
    // The stored flag is 0 for a full period and 1 for less than full.
    return lessThanFull() ? 1 : 0;
}

ClassRow ClassSizeK3Tab::entry() const
{
    // The size and the number of classes are cut to whole numbers; the fraction keeps its
    // decimals.
    return {int(ui.txtAVG_CLASS_ENROLL_SIZE->value()), int(ui.txt_NO_CLASSES_SIZE->value()),
            ui.txt_FRACTION->value()};
}

NumericBox* ClassSizeK3Tab::nextBox(NumericBox* box) const
{
    if (box == ui.txtAVG_CLASS_ENROLL_SIZE)
        return ui.txt_NO_CLASSES_SIZE;
    if (box == ui.txt_NO_CLASSES_SIZE) {
        // In a part period Enter goes from size to classes to fraction and back to size. In a full
        // period the fraction is closed and left out, and with no period chosen the focus stays.
        if (lessThanFull())
            return ui.txt_FRACTION;
        return ui.cboFullPeriod->currentText() == ClassSizeWidgets::kFullPeriod ? ui.txtAVG_CLASS_ENROLL_SIZE
                                                                                : nullptr;
    }
    return box == ui.txt_FRACTION ? ui.txtAVG_CLASS_ENROLL_SIZE : nullptr;
}

void ClassSizeK3Tab::fillLists()
{
    ui.cboFullPeriod->clear();
    ui.cboFullPeriod->addItems({ClassSizeWidgets::kFullPeriod, ClassSizeWidgets::kPartPeriod});
    ui.cboFullPeriod->setCurrentIndex(-1);
    ui.cboGrade->clear();
    ui.cboGrade->addItems({ClassSizeWidgets::kKindergarten, ClassSizeWidgets::kGrades1to3});
    ui.cboGrade->setCurrentIndex(-1);
}

bool ClassSizeK3Tab::applySpan()
{
    open_ = ClassSizeRules::k3Open(span(), gradeChoice(), ui.cboFullPeriod->currentIndex() >= 0);
    // A closed tab must not keep rows of an earlier choice: boxes, rows and current_ are emptied
    // together, so current_ does not point past rows_.
    if (!open_) {
        for (NumericBox* b : {ui.txtAVG_CLASS_ENROLL_SIZE, ui.txt_NO_CLASSES_SIZE, ui.txt_FRACTION})
            b->setValue(0);
        rows_.clear();
        current_ = -1;
    }
    showState();
    return open_;
}

void ClassSizeK3Tab::rememberChoices()
{
    // Positions are enough, because fillLists() adds the same entries in the same order.
    savedGrade_ = ui.cboGrade->currentIndex();
    savedPeriod_ = ui.cboFullPeriod->currentIndex();
}

void ClassSizeK3Tab::shown()
{
    // Filling the lists again drops both choices, so they are put back from the saved positions,
    // provided both had been chosen.
    fillLists();
    if (savedGrade_ >= 0 && savedPeriod_ >= 0) {
        ui.cboGrade->setCurrentIndex(savedGrade_);
        // The period is still empty here, so load() returns without reading; the rows are read
        // once, by periodChosen().
        gradeChosen();
        ui.cboFullPeriod->setCurrentIndex(savedPeriod_);
        periodChosen();
    }
    applySpan();
}

void ClassSizeK3Tab::gradeChosen()
{
    if (applySpan())
        load();
}

void ClassSizeK3Tab::periodChosen()
{
    if (applySpan() && ui.cboGrade->currentIndex() >= 0)
        load();
}

void ClassSizeK3Tab::load(const std::optional<ClassRow>& show)
{
    if (ui.cboGrade->currentText().isEmpty() || ui.cboFullPeriod->currentText().isEmpty())
        return;
    rows_ = store_.rows(gradeCode(), fullPeriod());
    current_ = rows_.empty() ? -1 : 0;
    if (show) {
        // After a save the row just written is looked up by its size, since its position may have
        // changed. If it is not found, the first row stays current.
        const auto at = std::find_if(rows_.begin(), rows_.end(), [&](const ClassRow& r) { return r.sameSize(*show); });
        if (at != rows_.end())
            current_ = int(at - rows_.begin());
    }
    // The flags must fall before showState(), which would otherwise keep Save and Cancel enabled.
    adding_ = dirty_ = false;
    search_.reset();
    clearBoxes();
    showState();
    if (rows_.empty())
        inform(kNoRows);
    else
        showRow();
}

void ClassSizeK3Tab::clearBoxes()
{
    ui.txtAVG_CLASS_ENROLL_SIZE->setValue(0);
    ui.txt_NO_CLASSES_SIZE->setValue(0);
    // In a full period the fraction is 1 and its box is closed to typing, so entry() reads the 1
    // set here.
    ui.txt_FRACTION->setValue(ui.cboFullPeriod->currentText() == ClassSizeWidgets::kFullPeriod ? 1 : 0);
}

void ClassSizeK3Tab::showRow(bool rounded)
{
    // Needs a current row; at() throws when current_ is -1, so callers check rows_ first.
    const ClassRow& row = rows_.at(size_t(current_));
    ui.txtAVG_CLASS_ENROLL_SIZE->setValue(row.average);
    ui.txt_NO_CLASSES_SIZE->setValue(row.classes);
    // Rounded to two decimals after a cancel, so 0.375 shows as 0.38; otherwise the stored value
    // is shown.
    ui.txt_FRACTION->setValue(rounded ? RoundHalfUp(row.fraction, 2) : row.fraction);
}

void ClassSizeK3Tab::showState()
{
    // While an entry is open, the lists and the search are disabled, so the rows cannot be
    // exchanged underneath it.
    const bool editing = adding_ || dirty_;
    const bool onRow = open_ && (adding_ || !rows_.empty());
    ui.txtAVG_CLASS_ENROLL_SIZE->setEnabled(onRow);
    ui.txt_NO_CLASSES_SIZE->setEnabled(onRow);
    if (onRow && lessThanFull())
        EnableControl(ui.txt_FRACTION);
    else
        DisableControl(ui.txt_FRACTION);
    // The row bar counts from 1, so current_ 0 is passed as 1 and -1, no row, as 0. A closed tab
    // gets the default commands.
    RowBar::showOn(ui.picGradKto3, ui.Text2,
                   open_ ? RowCommands::at(current_ + 1, int(rows_.size()), adding_, dirty_, kPositionWords)
                         : RowCommands{});
    for (QWidget* w : {static_cast<QWidget*>(ui.cmdSave), static_cast<QWidget*>(ui.cmdCancel)})
        w->setEnabled(editing);
    ui.mnuFile_Save->setEnabled(editing);
    const bool findable = open_ && !editing && !rows_.empty();
    ui.txtFIND->setEnabled(findable);
    ui.cmdFIND->setEnabled(findable);
    ui.cboGrade->setEnabled(!editing);
    ui.cboFullPeriod->setEnabled(!editing);
    frame_.editing(editing);
}

void ClassSizeK3Tab::edited()
{
    dirty_ = true;
    showState();
}

void ClassSizeK3Tab::move(RowSet::Move to)
{
    const int last = int(rows_.size()) - 1;
    const int at = to == RowSet::Move::First      ? 0
                   : to == RowSet::Move::Previous ? current_ - 1
                   : to == RowSet::Move::Next     ? current_ + 1
                                                  : last;
    // A move before the first or past the last row does nothing; with no rows, last is -1 and each
    // move ends here.
    if (at < 0 || at > last)
        return;
    current_ = at;
    showState();
    showRow();
    search_.reset();
}

void ClassSizeK3Tab::find()
{
    // Without a search value there is nothing to look for.
    if (ui.txtFIND->isEmpty() || rows_.empty())
        return;
    std::vector<int> averages;
    for (const ClassRow& r : rows_)
        averages.push_back(r.average);
    const AverageSizeSearch::Step step = search_.click(averages, current_, int(ui.txtFIND->value()));
    if (step.outcome == AverageSizeSearch::Outcome::Completed)
        inform(QStringLiteral("Average Class Enrollment Size search completed"));
    else if (step.outcome == AverageSizeSearch::Outcome::NotFound)
        inform(QStringLiteral("Average Class Enrollment Size was not found"));
    // Without a match the position is the row shown before, so the same row is simply displayed
    // again.
    current_ = step.position;
    showRow();
    showState();
}

void ClassSizeK3Tab::addNew()
{
    // rows_ and current_ stay as they are, so that cancel() can return to the row shown before.
    adding_ = true;
    clearBoxes();
    showState();
    ui.txtAVG_CLASS_ENROLL_SIZE->setFocus();
}

bool ClassSizeK3Tab::save()
{
    const ClassRow typed = entry();
    QString refusal = ClassSizeRules::checkClassRow(typed, lessThanFull());
    const bool editing = !adding_ && current_ >= 0;
    // When a row is edited, its own position is left out of the duplicate test, or keeping its
    // size would be refused. A new row is compared with the whole set.
    if (refusal.isEmpty())
        refusal = ClassSizeRules::duplicate(rows_, editing ? std::optional<int>(current_) : std::nullopt, typed);
    if (!refusal.isEmpty()) {
        inform(refusal);
        return false;
    }
    // The row as it was loaded goes along with the typed one, because the size may have changed,
    // say from 20 to 22. A new row replaces nothing.
    const std::optional<ClassRow> replaced = editing ? std::optional<ClassRow>(rows_[size_t(current_)]) : std::nullopt;
    // On failure the boxes and flags are left alone, so the typed values can be saved again or
    // cancelled.
    if (!guarded("cmdSave_Click", [&] { store_.saveClassRow(gradeCode(), fullPeriod(), replaced, typed); }))
        return false;
    // The saved row is shown again, found by its key.
    load(typed);
    ui.cmdAddNew->setFocus();
    PyCorrection::SetPyMode();
    return true;
}

void ClassSizeK3Tab::cancel()
{
    clearBoxes();
    // Both flags are cleared first, so that showState() opens the lists and the search again.
    adding_ = dirty_ = false;
    showState();
    if (rows_.empty())
        inform(kNoRows);
    else
        showRow(true);
    search_.stop();
    ui.cmdAddNew->setFocus();
}

void ClassSizeK3Tab::remove()
{
    bool withSchools = false;
    // confirmDelete also fills withSchools, which tells the store whether to delete the schools
    // too.
    if (current_ < 0 || !confirmDelete(store_, withSchools))
        return;
    const ClassRow row = rows_.at(size_t(current_));
    if (!guarded("cmdDelete_Click", [&] { store_.deleteClassRow(gradeCode(), fullPeriod(), row, withSchools); }))
        return;
    // Told to the frame after the delete has succeeded, not before.
    if (withSchools)
        frame_.schoolsDeleted();
    // No row is asked for, so the first remaining one is shown, or the message for an empty set.
    load();
    ui.cmdAddNew->setFocus();
}
