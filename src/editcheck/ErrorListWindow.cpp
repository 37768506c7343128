/*
 * Copies the rows of an error recordset into a read-only grid under a heading line. The
 * constructor does all the work: columns() gives both the header labels and the field names to
 * look up, so the two cannot drift apart. Cells hold text copies, so the window does not go back
 * to the recordset once built.
 */
#include "editcheck/ErrorListWindow.h"

#include "app/clsGlobalParam.h"
#include "data/Recordset.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

const QStringList& ErrorListWindow::columns()
{
    static const QStringList names{"LINE_NAME",     "CAPTION",                "Error_msg", "ERROR_TYPE",
                                   "column_no",     "RES_COUNTY_ID",          "RES_SCHOOL_DISTRICT_ID",
                                   "SCHOOL_ID",     "WHERE_CLAUSE"};
    return names;
}

ErrorListWindow::ErrorListWindow(Recordset& errors, const clsGlobalParam& screen, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("rptErrorLog"));
    setWindowTitle(QStringLiteral("Edit Check Errors"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringList{screen.FormDisplayName, screen.FiscalYearText, screen.PeriodText,
                                           screen.CountyName, screen.DistrictName}
                                   .join(QStringLiteral(" \\ ")),
                               this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    layout->addWidget(heading);

    // RecordCount fixes the number of grid rows here, so it must equal the number of rows the loop
    // below visits.
    table_ = new QTableWidget(errors.RecordCount(), int(columns().size()), this);
    table_->setObjectName(QStringLiteral("grdErrors"));
    table_->setHorizontalHeaderLabels(columns());
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    int row = 0;
    for (errors.MoveFirst(); !errors.IsEOF(); errors.MoveNext(), ++row)
        for (int c = 0; c < columns().size(); ++c) {
            const QString& name = columns()[c];
            // A field the recordset lacks gives an empty cell, so a result with fewer fields still
            // shows.
            const QVariant v = errors.hasField(name) ? errors.value(name) : QVariant();
            table_->setItem(row, c, new QTableWidgetItem(v.isValid() ? v.toString() : QString()));
        }
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("cmdClose"));
    // The Close button has the reject role, so the box reports it through rejected rather than
    // accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 400);
}
