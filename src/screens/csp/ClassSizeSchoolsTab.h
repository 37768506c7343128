#pragma once

#include "screens/csp/ClassSizeTab.h"

#include <QObject>

class ExcludedSchools;

// The Small Schools tab: the district's necessary small schools moved
// between the available and the excluded list, stored with the tab's button.
class ClassSizeSchoolsTab : public QObject, public ClassSizeTab {
public:
    ClassSizeSchoolsTab(ClassSizeWidgets& widgets, clsGlobalParam& param, ExcludedSchools& schools, Frame frame,
                        QObject* parent);

    bool applySpan() override;
    void shown() override { applySpan(); }
    bool save() override;

    // The lists as stored.
    void load();

private:
    void moved();
    // Stores the lists, reads them back and starts the counts afresh.
    void saveAndLoad();

    ExcludedSchools& schools_;
};
