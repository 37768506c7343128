#pragma once

#include "entryform/RowSet.h"
#include "screens/csp/AverageSizeSearch.h"
#include "screens/csp/ClassSizeRules.h"
#include "screens/csp/ClassSizeTab.h"

#include <QObject>
#include <optional>
#include <vector>

class NumericBox;

// The Grades K-3 tab: the class rows of the grade group and period length
// chosen in the two lists, with the row bar, Find, Add New, Save, Cancel and
// Delete. Its state is the rows, the row shown, a pending new row and an
// unsaved edit; the row bar and the commands follow it.
class ClassSizeK3Tab : public QObject, public ClassSizeTab {
public:
    ClassSizeK3Tab(ClassSizeWidgets& widgets, clsGlobalParam& param, ClassSizeStore& store, Frame frame,
                   QObject* parent);

    bool applySpan() override;
    void shown() override;
    bool save() override;

    // The choices the tab comes back to.
    void rememberChoices();

private:
    void wire();
    ClassSizeRules::GradeChoice gradeChoice() const;
    bool lessThanFull() const;
    QChar gradeCode() const;
    int fullPeriod() const;
    ClassRow entry() const;
    NumericBox* nextBox(NumericBox* box) const;

    void fillLists();
    void gradeChosen();
    void periodChosen();
    // show: the row to show, found by its key, in place of the first.
    void load(const std::optional<ClassRow>& show = std::nullopt);
    void clearBoxes();
    // rounded: the fraction at two decimals.
    void showRow(bool rounded = false);
    // The boxes, the row bar and the commands from the state.
    void showState();
    void edited();
    void move(RowSet::Move to);
    void find();
    void addNew();
    void cancel();
    void remove();

    ClassSizeStore& store_;
    AverageSizeSearch search_;
    std::vector<ClassRow> rows_;
    int current_ = -1; // 0-based row shown
    bool open_ = false;
    bool adding_ = false;
    int savedGrade_ = 0;
    int savedPeriod_ = 0;
};
