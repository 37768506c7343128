/*
 * Asks which of two reports to print and hands the answer back as a number. Clicking an option
 * records it in choice_, Print accepts the dialog only once an option has been recorded, and
 * choose() wraps the whole exchange in one modal call.
 */
#include "screens/att_cs_bg_coe/frmCharterBlockGrantPrint.h"

#include "app/Product.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmCharterBlockGrantPrint::frmCharterBlockGrantPrint(bool withClose, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCharterBlockGrantPrint"));
    setWindowTitle(QStringLiteral("Block Grant COE"));
    setFixedSize(twipsRect(0, 0, 4200, 1500).size());
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twipsRect(120, 60, 2520, 1260));
    optBG_ = new QRadioButton(QStringLiteral("Block Grant COE"), frame);
    optBG_->setObjectName(QStringLiteral("optBG"));
    optBG_->setGeometry(twipsRect(120, 240, 2280, 300));
    optADA_ = new QRadioButton(QStringLiteral("ADA Allocation"), frame);
    optADA_->setObjectName(QStringLiteral("optADA"));
    optADA_->setGeometry(twipsRect(120, 720, 2280, 300));
    cmdView_ = new QPushButton(QStringLiteral("&Print"), this);
    cmdView_->setObjectName(QStringLiteral("cmdView"));
    cmdView_->setGeometry(twipsRect(2880, 180, 1140, 375));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setGeometry(twipsRect(2880, 720, 1140, 375));
    // Close is hidden rather than left out, so the tab order and connection below work in both
    // modes.
    cmdClose_->setVisible(withClose);
    setTabOrder(cmdView_, cmdClose_);
    setTabOrder(cmdClose_, optBG_);
    setTabOrder(optBG_, optADA_);

    // Neither option starts checked, and clicked is not emitted by setChecked, so preselecting an
    // option in code would also have to set choice_.
    connect(optBG_, &QRadioButton::clicked, this, [this] { choice_ = 1; });
    connect(optADA_, &QRadioButton::clicked, this, [this] { choice_ = 2; });
    connect(cmdView_, &QPushButton::clicked, this, &frmCharterBlockGrantPrint::cmdView_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    cmdView_->setDefault(true);
    cmdView_->setFocus();
}

void frmCharterBlockGrantPrint::cmdView_Click()
{
    // The window stays open after the message, so the user can pick an option and press Print
    // again.
    if (choice_ == 999) {
        prompter().inform(QStringLiteral("Please make a selection"), kProductTitle);
        return;
    }
    accept();
}

int frmCharterBlockGrantPrint::choose(bool withClose)
{
    frmCharterBlockGrantPrint window(withClose);
    window.exec();
    // Returns 999 when no option was clicked, so callers must handle that value too.
    return window.choice();
}
