#pragma once

#include <QString>

class QWidget;
class Recordset;

// Copies between a page's controls and the current row of a form's
// recordset, by name: a control named "txt" + column (not "txtDUMMY...")
// is bound to that column. Its "Tag" property picks the rule: "chk" a check
// box (1 or 0), "cbo" a combo box (its text), "Z" a text-valued box, "I" left
// alone when the page is written, anything else a numeric box. A column whose
// name holds "DATE" is a date column; a blank date box shows "__/__/____".
// Controls are walked in creation order, those inside frames included.
class PageBinding {
public:
    static void SetValuesInRs(Recordset& rs, QWidget* page);
    // blank: every bound control is blanked and the recordset is not read.
    static void SetValuesFromRs(Recordset& rs, QWidget* page, bool blank);

    static QString tagOf(const QWidget* control);
    static void setTag(QWidget* control, const QString& tag);
    // The column a control is bound to; empty for a control that is not bound.
    static QString boundColumn(const QWidget* control);
};
