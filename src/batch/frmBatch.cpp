/*
 * Shows the batch dialog over a BatchRun, which holds the state and makes the decisions. Buttons,
 * the type list and the tax boxes call into run_; its changed signal leads to refresh(), which
 * copies the run's control state to the widgets. The refreshing_ flag keeps those writes from
 * returning as user input. Every way of closing goes through closeEvent(), which asks the run
 * whether the window may go now, after the run or not at all.
 */
#include "batch/frmBatch.h"

#include "app/ControlRoutines.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "platform/NumericBox.h"
#include "platform/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Positions are in twips and relative to the widget's parent. Returns the widget with its own
// type, so creation and placing fit in one expression.
template <typename W> W* placed(W* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const char* text, int left, int top, int width, int height)
{
    return placed(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, height);
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int top)
{
    return placed(new QPushButton(QString::fromLatin1(text), parent), name, 8280, top, 1215, 435);
}

// The button column ends at 8280 + 1215 = 9495 twips, just inside this width.
constexpr int kClientWidth = 9600;
// The window heights count the caption and borders; the client area is the rest.
constexpr int kFrameTwips = 420;
}

frmBatch::frmBatch(Database& db, clsGlobalParam& global, BatchRun::Hooks hooks, QWidget* parent)
    : QDialog(parent), run_(db, global, std::move(hooks))
{
    setObjectName(QStringLiteral("frmBatch"));
    setWindowTitle(QStringLiteral("Calculate Revenue Limit "));
    // The widgets must exist before refresh() can be called, and the signal must be connected
    // before Form_Load() so that changes made there reach the window.
    build();
    connect(&run_, &BatchRun::changed, this, &frmBatch::refresh);
    run_.Form_Load();
}

void frmBatch::showModal()
{
    frmBatch window(clsMyAdoUtils::shared()->Conn(), gGlobal(), {});
    window.exec();
}

// The range holds the same 12 digits as the digit limit. The event filter is what gives the box
// its selection on focus.
NumericBox* frmBatch::taxBox(QWidget* parent, const char* name, int top, bool negative)
{
    auto* box = placed(new NumericBox(parent), name, 3840, top, 1500, 300);
    box->setDecimals(0);
    box->setDigitLimit(12);
    box->setAllowNegative(negative);
    box->setRange(negative ? -999999999999.0 : 0.0, 999999999999.0);
    box->installEventFilter(this);
    return box;
}

// Every widget gets a parent, so Qt deletes it with the window.
void frmBatch::build()
{
    cmdStart = button(this, "cmdStart", "&Start", 240);
    cmdDelete = button(this, "cmdDelete", "&Delete", 720);
    cmdAbort = button(this, "cmdAbort", "&Abort", 1230);
    cmdTax = button(this, "cmdTax", "&Tax param", 1725);
    cmdClose = button(this, "cmdClose", "&Close", 2220);

    Frame1 = placed(new QGroupBox(this), "Frame1", 120, 120, 8090, 2535);
    label(Frame1, "Label1", "Select Revenue Limit Calculation Type", 120, 300, 4905, 195)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboBatch = placed(new QComboBox(Frame1), "cboBatch", 5160, 240, 2775, 315);
    lblStatus = label(Frame1, "lblStatus", "", 120, 1680, 3975, 255);
    lblBatchName = label(Frame1, "lblBatchName", "", 120, 1980, 6700, 195);
    lblPercent = label(Frame1, "lblPercent", "", 6870, 1980, 1065, 195);
    Picture1 = placed(new QFrame(Frame1), "Picture1", 120, 2220, 7815, 170);
    Picture1->setFrameShape(QFrame::Panel);
    Picture1->setFrameShadow(QFrame::Sunken);
    // Starts with no width; refresh() widens it as the bar. It is a child of Picture1, which clips
    // it.
    Shape1 = placed(new QFrame(Picture1), "Shape1", 0, 0, 0, 170);
    // Without this the frame would not paint the highlight colour set below.
    Shape1->setAutoFillBackground(true);
    QPalette bar = Shape1->palette();
    bar.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    Shape1->setPalette(bar);

    Frame2 = placed(new QGroupBox(QStringLiteral("Tax Parameters"), this), "Frame2", 120, 2760, 9375, 1695);
    label(Frame2, "Label2", "Local Property Taxes", 240, 360, 3200, 195);
    label(Frame2, "Label5", "$", 3480, 360, 120, 195);
    txtLocRev = taxBox(Frame2, "txtLocRev", 360, false);
    label(Frame2, "Label3", "Miscellaneous Funds 50%", 240, 780, 3200, 195);
    label(Frame2, "Label6", "$", 3480, 780, 120, 195);
    txtMisc = taxBox(Frame2, "txtMisc", 780, false);
    label(Frame2, "Label4", "Total Charter Schools in Lieu Taxes", 240, 1200, 3200, 195);
    label(Frame2, "Label7", "$", 3480, 1200, 120, 195);
    txtTotCharter = taxBox(Frame2, "txtTotCharter", 1200, true);
    // Enter in this last box is handled in eventFilter(), which sends the focus back to the first
    // one.
    txtTotCharter->setEnterMovesFocus(false);
    setTabOrder(txtLocRev, txtMisc);
    setTabOrder(txtMisc, txtTotCharter);

    // Start and Tax go through the window because it has work of its own after the run's handler;
    // Abort and Delete go straight to the run.
    connect(cmdStart, &QPushButton::clicked, this, &frmBatch::cmdStart_Click);
    connect(cmdAbort, &QPushButton::clicked, &run_, &BatchRun::cmdAbort_Click);
    connect(cmdDelete, &QPushButton::clicked, &run_, &BatchRun::cmdDelete_Click);
    connect(cmdTax, &QPushButton::clicked, this, &frmBatch::cmdTax_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // A pick by mouse or by key; the window's own refresh is no pick.
    connect(cboBatch, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!refreshing_)
            run_.cboBatch_Click(index);
    });
    connect(txtLocRev, &NumericBox::changed, this, [this] {
        if (!refreshing_)
            run_.setLocalPropertyTax(txtLocRev->value());
    });
    connect(txtMisc, &NumericBox::changed, this, [this] {
        if (!refreshing_)
            run_.setMiscFunds(txtMisc->value());
    });
}

void frmBatch::refresh()
{
    const BatchControls& c = run_.controls();
    // Setting the list index or a box's value emits the same signals as the user's input; the
    // handlers ignore them until the flag is cleared at the end.
    refreshing_ = true;
    // Refilled only when the count differs, since clearing the list drops its current entry.
    if (cboBatch->count() != c.types.size()) {
        cboBatch->clear();
        cboBatch->addItems(c.types);
    }
    cboBatch->setCurrentIndex(c.typeIndex);
    lblBatchName->setText(c.lblBatchName);
    lblStatus->setText(c.lblStatus);
    lblPercent->setText(c.lblPercent);
    Shape1->setVisible(c.barVisible);
    Shape1->resize(twipsToPixels(c.barTwips), Picture1->height());
    cmdStart->setEnabled(c.cmdStart);
    cmdAbort->setEnabled(c.cmdAbort);
    cmdClose->setEnabled(c.cmdClose);
    cmdDelete->setEnabled(c.cmdDelete);
    cmdTax->setEnabled(c.cmdTax);
    Frame1->setEnabled(c.Frame1);
    Frame2->setEnabled(c.Frame2);
    cboBatch->setEnabled(c.cboBatch);
    // Disabling the window disables all its children, but Qt remembers the states set one by one
    // above and restores them when the window is enabled again.
    setEnabled(c.windowEnabled);
    if (!c.txtMiscEnabled && txtMisc->isEnabled())
        DisableControl(txtMisc);
    // Written only on a difference, so that a refresh does not move the cursor while the user
    // types. An empty box is filled even if its value compares equal, so that a zero is shown.
    if (txtLocRev->value() != c.txtLocRev || txtLocRev->isEmpty())
        txtLocRev->setValue(c.txtLocRev);
    if (txtMisc->value() != c.txtMisc || txtMisc->isEmpty())
        txtMisc->setValue(c.txtMisc);
    setFixedSize(twipsSize(kClientWidth, c.heightTwips - kFrameTwips));
    refreshing_ = false;
}

void frmBatch::cmdStart_Click()
{
    run_.cmdStart_Click();
    // A close asked for during the run takes effect now that the run is over.
    if (closeAfterRun_)
        close();
}

void frmBatch::cmdTax_Click()
{
    run_.cmdTax_Click();
    // A height of 3075 less the 420 of the frame leaves 2655 twips, exactly the bottom of Frame1
    // (120 + 2535). Frame2 starts at 2760, so its boxes are in view only in a taller window.
    if (run_.controls().heightTwips > 3075)
        txtLocRev->setFocus();
}

// Escape arrives here. The base class would hide the dialog without asking the run, so it is
// turned into a close.
void frmBatch::reject()
{
    close();
}

void frmBatch::closeEvent(QCloseEvent* event)
{
    switch (run_.Form_QueryUnload()) {
    case BatchRun::Close::Now:
        event->accept();
        // Calls the base version to end exec(); the window's own reject() would call close()
        // again.
        QDialog::reject();
        return;
    case BatchRun::Close::AfterRun:
        // Remembered for cmdStart_Click(), whose later close() asks the run again. For now the
        // window stays, as in the next case.
        closeAfterRun_ = true;
        [[fallthrough]];
    case BatchRun::Close::Stay:
        event->ignore();
        return;
    }
}

bool frmBatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // Queued so that it runs after the mouse press that gave the focus, which would otherwise
        // set the cursor and drop the selection.
        if (auto* box = qobject_cast<NumericBox*>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (watched == txtTotCharter && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            txtLocRev->setFocus();
            // Keeps Enter from reaching the dialog, where it could press a default button.
            return true;
        }
        // Typing over a fully selected amount starts again from 0. An empty box passes the test
        // too, as both sizes are 0.
        if (txtTotCharter->selectedText().size() == txtTotCharter->text().size() && !key->text().isEmpty())
            txtTotCharter->setText(QStringLiteral("0"));
        // Moves the cursor to the front so that the sign lands before the digits; the key itself
        // still goes on to the box.
        if (key->text() == QStringLiteral("-"))
            txtTotCharter->setCursorPosition(0);
    }
    return QDialog::eventFilter(watched, event);
}
