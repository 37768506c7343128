#pragma once

#include "data/Recordset.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class MainWindowFrame;

// The forms list of the LEA in work: its query by the checked LEA view, its
// columns and the positions the forms grid's clicks leave.
class FormsList {
public:
    // leaInWork: whether the LEA list has a current row whose forms to list.
    FormsList(MainWindowFrame& frame, std::function<bool()> leaInWork);

    std::shared_ptr<Recordset> rsForm;
    int dgFormsRowValue = 0, dgFormsColValue = 0;
    // 1-based position saved before long commands; negative: no current row.
    int SavedFormPosition = 0;

    void refreshForms(const QList<int>& formNos = {}, const QString& category = {});
    void refresh_dgForms();
    void Refresh_Forms_By_Category();
    void dgForms_MouseDown(int row, int column);
    int formRows() const { return rsForm ? rsForm->RecordCount() : 0; }

private:
    MainWindowFrame& frame_;
    std::function<bool()> leaInWork_;
};
