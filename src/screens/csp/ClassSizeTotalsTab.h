#pragma once

#include "screens/csp/ClassSizeTab.h"

#include <QObject>

class NumericBox;

// The Grades 4-8 tab: the district's one row of pupils enrolled and
// full-time teachers, saved, cancelled and deleted with the tab's buttons.
class ClassSizeTotalsTab : public QObject, public ClassSizeTab {
public:
    ClassSizeTotalsTab(ClassSizeWidgets& widgets, clsGlobalParam& param, ClassSizeStore& store, Frame frame,
                       QObject* parent);

    bool applySpan() override;
    void shown() override;
    bool save() override;

private:
    void load();
    void edited();
    // Back to the stored row, the edit over.
    void cancel();
    void remove();

    ClassSizeStore& store_;
};
