/*
 * Shows the stored revenue limit figures of one batch type in a read-only grid and prints them.
 * The constructor builds the controls without reading any figures; setGlobeParam then takes over
 * the parameters and calls load, which reads the figures, fills the grid and decides whether Print
 * is available. Printing works from the recordset that load kept, not from a second read, so the
 * paper matches the grid.
 */
#include "batch/frmRevenueLimitReport.h"

#include "app/ErrorBox.h"
#include "batch/BatchChain.h"
#include "batch/BatchScope.h"
#include "batch/RevenueLimitFigures.h"
#include "batch/rptRevenueLimits.h"
#include "data/RecordsetModel.h"
#include "data/clsMyAdoUtils.h"
#include "platform/Twips.h"
#include "printing/ReportOutput.h"

#include <QHeaderView>
#include <algorithm>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {
const QString kWindow = QStringLiteral("frmRevenueLimitReport");

// Both buttons share their top edge and size, given in twips. The parent widget owns the button
// and deletes it.
QPushButton* button(QWidget* parent, const char* name, const char* text, int left)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(left, 5520, 1215, 435));
    return b;
}
}

// The connection is kept as a reference, so it has to outlive the window.
frmRevenueLimitReport::frmRevenueLimitReport(Database& db, BatchType type, QWidget* parent)
    : QDialog(parent), db_(db), type_(type)
{
    setObjectName(kWindow);
    setModal(true);
    setWindowTitle(BatchChain::spec(type).logTitle);
    setFixedSize(twipsSize(13200, 6120));

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(twipsRect(120, 120, 12960, 480));
    lblMessage->setWordWrap(true);

    model_ = new RecordsetModel(this);
    model_->setColumnCaption(QStringLiteral("DISTRICT_ID"), QStringLiteral("District"));
    model_->setColumnCaption(QStringLiteral("SCHOOL_ID"), QStringLiteral("School"));
    // rptRevenueLimits sets the same seven-zero pattern on its school number; change both together
    // to keep screen and paper alike.
    model_->setColumnFormat(QStringLiteral("SCHOOL_ID"), QStringLiteral("0000000"));
    model_->setColumnCaption(QStringLiteral("LEA_NAME"), QStringLiteral("Name"));
    model_->setColumnCaption(QStringLiteral("CALCULATION"), QStringLiteral("Calculation"));
    model_->setColumnCaption(QStringLiteral("FIGURE"), QStringLiteral("Figure"));
    model_->setColumnCaption(QStringLiteral("AMOUNT"), QStringLiteral("Amount"));
    grdFigures = new QTableView(this);
    grdFigures->setObjectName(QStringLiteral("grdFigures"));
    grdFigures->setGeometry(twipsRect(120, 720, 12960, 4680));
    grdFigures->setModel(model_);
    grdFigures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFigures->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFigures->verticalHeader()->hide();
    grdFigures->horizontalHeader()->setStretchLastSection(true);

    // Close ends at 11865 + 1215 = 13080, the right edge of the grid (120 + 12960). Print ends at
    // 11715, which leaves a gap of 150 twips.
    cmdPrint = button(this, "cmdPrint", "&Print", 10500);
    cmdClose = button(this, "cmdClose", "&Close", 11865);
    connect(cmdPrint, &QPushButton::clicked, this, &frmRevenueLimitReport::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    cmdPrint->setEnabled(false);
}

void frmRevenueLimitReport::showModal(BatchType type, const clsGlobalParam& param)
{
    frmRevenueLimitReport window(clsMyAdoUtils::shared()->Conn(), type);
    // The parameters go in before exec, because exec blocks until the window closes and setting
    // them is what reads the figures.
    window.setGlobeParam(param);
    window.exec();
}

void frmRevenueLimitReport::setGlobeParam(const clsGlobalParam& param)
{
    // The copy comes first, since load takes its scope from GlobeParam.
    param.CopyTo(GlobeParam);
    ErrorBox::guardData(QStringLiteral("read"), kWindow, QStringLiteral("Form_Load"), [this] { load(); });
}

void frmRevenueLimitReport::load()
{
    RevenueLimitFigures read = RevenueLimitFigures::read(db_, type_, BatchScope::of(GlobeParam));
    // Moves just the figures out of the result; its calculated flag is still needed for the
    // message below.
    figures_ = std::move(read.figures);
    model_->setRecordset(std::make_shared<Recordset>(figures_));
    // A district is known by its district number, a charter school by its school number.
    const int hidden = model_->columnOf(type_ == BatchType::Charter ? QStringLiteral("DISTRICT_ID")
                                                                    : QStringLiteral("SCHOOL_ID"));
    // Sets the state of each column both ways, so that a column hidden earlier can come back.
    for (int c = 0; c < model_->columnCount(); ++c)
        grdFigures->setColumnHidden(c, c == hidden);
    grdFigures->resizeColumnsToContents();
    // A long step title is cut, so that the figure and its amount stay in view.
    const int calculation = model_->columnOf(QStringLiteral("CALCULATION"));
    // Has to follow resizeColumnsToContents, which would undo the cap. std::min narrows a wide
    // column and leaves a narrower one as it is.
    grdFigures->setColumnWidth(calculation, std::min(grdFigures->columnWidth(calculation), twipsToPixels(5400)));
    const QString type = BatchTypes::text(type_);
    // An empty grid cannot tell a missing calculation from one that stored nothing; the calculated
    // flag separates the two.
    if (!read.calculated)
        lblMessage->setText(QStringLiteral("No revenue limits have been calculated for this year and period. Run "
                                           "the calculation first: Tools > Calculate Revenue Limit, \"%1\".")
                                .arg(type));
    else if (figures_.RecordCount() == 0)
        lblMessage->setText(QStringLiteral("The last \"%1\" calculation stored no figures.").arg(type));
    else
        lblMessage->clear();
    cmdPrint->setEnabled(figures_.RecordCount() > 0);
}

void frmRevenueLimitReport::cmdPrint_Click()
{
    ErrorBox::guardData(QStringLiteral("printed"), kWindow, QStringLiteral("cmdPrint_Click"), [this] {
        rptRevenueLimits report(type_);
        // fill takes the recordset by value, so figures_ stays in place for another print.
        report.fill(figures_, GlobeParam);
        PrintCommand command;
        reportOutput().print(report);
    });
}
