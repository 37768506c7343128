/*
 * Lets the user pick one of three infant funding reports and opens it with arguments prepared from
 * the calling screen. showFor() fills the arguments and runs the dialog modally; the constructor
 * then fixes the settings that hold for a single viewed report. cmdView_Click() hands the same
 * stored arguments to the chosen report and leaves the dialog open.
 */
#include "screens/infant_funding/frmInfantFundingPrintChoice.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmInfantFundingPrintChoice::frmInfantFundingPrintChoice(const InfantFundingReportArgs& report, QWidget* parent)
    : QDialog(parent), report_(report)
{
    // These three settings replace whatever the caller passed in; the change affects only the
    // dialog's own copy.
    report_.batch = false;
    report_.blank = false;
    report_.headerOption = 1;
    setObjectName(QStringLiteral("frmInfantFundingPrintChoice"));
    setWindowTitle(QStringLiteral("Infant Funding Report selection"));
    setFixedSize(twipsSize(4320, 1800));
    auto* frame = new QGroupBox(QStringLiteral("Select report type"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(120, 60, 2640, 1560));
    // All options share the frame as parent, and Qt makes such radio buttons exclusive, so at most
    // one is checked. None is checked at the start.
    auto option = [frame](const char* name, const char* caption, int top) {
        auto* o = new QRadioButton(QString::fromLatin1(caption), frame);
        o->setObjectName(QString::fromLatin1(name));
        o->setGeometry(twipsRect(240, top, 2280, 300));
        return o;
    };
    optAllocationData_ = option("optAllocationData", "Allocation", 360);
    optTransfer_ = option("optTransfer", "Transfer", 780);
    optJustification_ = option("optJustification", "Justification", 1200);
    auto* cmdView = new QPushButton(QStringLiteral("&View"), this);
    cmdView->setObjectName(QStringLiteral("cmdView"));
    cmdView->setGeometry(twipsRect(2940, 240, 1215, 375));
    auto* cmdClose = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsRect(2940, 780, 1215, 375));
    // The tab key goes from View to Cancel, then Transfer, Justification and Allocation, which
    // isn't the order on the screen.
    setTabOrder(cmdView, cmdClose);
    setTabOrder(cmdClose, optTransfer_);
    setTabOrder(optTransfer_, optJustification_);
    setTabOrder(optJustification_, optAllocationData_);

    connect(cmdView, &QPushButton::clicked, this, &frmInfantFundingPrintChoice::cmdView_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    cmdView->setDefault(true);
    cmdView->setFocus();
}

void frmInfantFundingPrintChoice::cmdView_Click()
{
    if (optAllocationData_->isChecked())
        PrintInfantFundingAllocationData(report_);
    else if (optTransfer_->isChecked())
        PrintInfantFundingTransfer(report_);
    else if (optJustification_->isChecked())
        PrintInfantFundingJustification(report_);
    else
        prompter().inform(QStringLiteral("Please select report type"), kProductTitle);
}

void frmInfantFundingPrintChoice::showFor(const clsGlobalParam& screen)
{
    InfantFundingReportArgs report = InfantFundingReportArgs::of(screen);
    report.formCode.clear();
    report.countyText = QStringLiteral("County : ") + screen.CountyName;
    report.districtText = QStringLiteral("District : ") + screen.DistrictName;
    // The dialog lives on the stack, as exec() returns only after it is closed.
    frmInfantFundingPrintChoice window(report);
    window.exec();
}
