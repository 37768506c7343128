/*
 * Asks a four-way question in a fixed-size dialog without a close button. Each button passes its
 * index to cmdAction_Click, which looks up the code, stores it and ends the dialog; MessageBox
 * then returns the stored code.
 */
#include "app/frmMessageBox.h"

#include <QLabel>
#include <QPushButton>

namespace {
const char* const kCaptions[4] = {"&Yes", "&No", "Yes to &All", "N&o to All"};
const int kCodes[4] = {frmMessageBox::Yes, frmMessageBox::No, frmMessageBox::YesToAll, frmMessageBox::NoToAll};
// Each left edge lies 96 after the one before: 81 for the button and 15 for the gap.
const int kLefts[4] = {127, 223, 319, 415};
}

frmMessageBox::frmMessageBox(const QString& prompt, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmMessageBox");
    setWindowTitle(title);
    setFixedSize(622, 107);
    lblMessage = new QLabel(prompt, this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setGeometry(16, 8, 593, 49);
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(kCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdAction_%1").arg(i));
        b->setGeometry(kLefts[i], 72, 81, 25);
        // Without auto-default, Enter presses Yes even while another button has the focus; Space
        // presses the focused one.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
        cmdAction[i] = b;
    }
    cmdAction[0]->setDefault(true);
    cmdAction[0]->setFocus();
}

void frmMessageBox::cmdAction_Click(int index)
{
    // Esc arrives here through reject with index 1 and so answers 7, No.
    answer_ = kCodes[index];
    done(answer_);
}

int MessageBox(const QString& prompt, const QString& title)
{
    if (prompt.isEmpty())
        return 0;
    frmMessageBox box(prompt, title);
    box.exec();
    return box.answer();
}
