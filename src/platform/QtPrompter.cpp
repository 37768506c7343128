/*
 * Turns the prompter's questions into modal Qt dialogs and their results back into the prompter's
 * answers. Small helpers translate filters, buttons, icons and line ends on the way in, and
 * answerOf() translates the clicked button on the way out. Dialogs are parented to the window
 * active at the moment of the call.
 */
#include "platform/QtPrompter.h"

#include "platform/WindowPlacement.h"
#include "platform/WindowTitle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Filters come in the original "Text (*.txt)|*.txt|*.csv" form.
QString qtFilter(const QString& filter)
{
    // A filter without a bar is taken to be in Qt's form already.
    if (!filter.contains('|'))
        return filter;
    const QStringList parts = filter.split('|');
    QStringList out;
    // Parts are read in pairs of name and pattern. "Text (*.txt)|*.txt|*.csv" gives "Text
    // (*.txt);;*.csv", the last part standing alone as its own filter.
    for (int i = 0; i < parts.size(); i += 2) {
        QString name = parts[i];
        // Qt reads the patterns from the parentheses, separated by blanks, so "Data|*.txt;*.csv"
        // becomes "Data (*.txt *.csv)". A name that already has parentheses stays as it is.
        if (i + 1 < parts.size() && !name.contains('('))
            name += " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
        out << name;
    }
    return out.join(";;");
}

QMessageBox::StandardButtons qtButtons(Prompter::Buttons b)
{
    switch (b) {
    case Prompter::Buttons::Ok: return QMessageBox::Ok;
    case Prompter::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Prompter::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Prompter::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Prompter::Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Prompter::Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumeration; each listed set returns above.
    return QMessageBox::Ok;
}

QMessageBox::Icon qtIcon(Prompter::Icon i)
{
    switch (i) {
    case Prompter::Icon::None: return QMessageBox::NoIcon;
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::Warning: return QMessageBox::Warning;
    case Prompter::Icon::Critical: return QMessageBox::Critical;
    case Prompter::Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The inverse of answerOf(), needed to mark the default button.
QMessageBox::StandardButton qtButton(Prompter::Answer a)
{
    switch (a) {
    case Prompter::Answer::Ok: return QMessageBox::Ok;
    case Prompter::Answer::Cancel: return QMessageBox::Cancel;
    case Prompter::Answer::Abort: return QMessageBox::Abort;
    case Prompter::Answer::Retry: return QMessageBox::Retry;
    case Prompter::Answer::Ignore: return QMessageBox::Ignore;
    case Prompter::Answer::Yes: return QMessageBox::Yes;
    case Prompter::Answer::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

Prompter::Answer answerOf(int button)
{
    // Takes an int because exec() returns one. Ok shares the default branch with unlisted values,
    // so a new button needs its own case here.
    switch (button) {
    case QMessageBox::Cancel: return Prompter::Answer::Cancel;
    case QMessageBox::Abort: return Prompter::Answer::Abort;
    case QMessageBox::Retry: return Prompter::Answer::Retry;
    case QMessageBox::Ignore: return Prompter::Answer::Ignore;
    case QMessageBox::Yes: return Prompter::Answer::Yes;
    case QMessageBox::No: return Prompter::Answer::No;
    default: return Prompter::Answer::Ok;
    }
}

// Messages joined with a bare carriage return, or CR LF, show their lines apart.
QString shownText(QString text)
{
    // The pairs go first; replacing single carriage returns first would turn each CR LF into two
    // line breaks.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
}

} // namespace

Prompter::Answer QtPrompter::message(const QString& text, const QString& title, Icon icon, Buttons buttons,
                                     std::optional<Answer> defaultButton)
{
    CentredOverParent<QMessageBox> box(qtIcon(icon), title, shownText(text), qtButtons(buttons), QApplication::activeWindow());
    if (defaultButton)
        box.setDefaultButton(qtButton(*defaultButton));
    // Escape and the close box leave a Yes/No question unanswered (Cancel)
    // rather than answering No.
    if (buttons == Buttons::YesNo) {
        // A standard Cancel button makes exec() return a value that answerOf() already maps, and
        // hiding it leaves just Yes and No to see.
        QAbstractButton* unanswered = box.addButton(QMessageBox::Cancel);
        unanswered->hide();
        box.setEscapeButton(unanswered);
    }
    WindowTitle::fitLayout(box);
    const int result = box.exec();
    // Closing without a button has to yield an answer the caller expects: a box with only OK
    // counts as acknowledged, the others as cancelled.
    if (result == QMessageBox::Escape || box.clickedButton() == nullptr)
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    return answerOf(result);
}

std::optional<QString> QtPrompter::input(const QString& prompt, const QString& title, const QString& defaultText)
{
    CentredOverParent<QInputDialog> dialog(QApplication::activeWindow());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(shownText(prompt));
    dialog.setTextValue(defaultText);
    dialog.okButtonText(); // builds the layout, which the prompt otherwise builds only when shown
    WindowTitle::fitLayout(dialog);
    // Cancelling gives no value, while OK on a blank line gives an empty string, so callers can
    // tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtPrompter::openFile(const QString& title, const QString& folder, const QString& filter)
{
    const QString f = QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, qtFilter(filter));
    // Qt reports a cancelled file dialog as an empty name.
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

std::optional<QString> QtPrompter::chooseSaveFile(const QString& title, const QString& suggestedPath,
                                                  const QString& filter)
{
    // Qt's own overwrite question is off because saveFile() asks it after adding the extension.
    // Left on, the user could be asked twice, or about a name that is not the final one.
    const QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), title, suggestedPath, qtFilter(filter),
                                                   nullptr, QFileDialog::DontConfirmOverwrite);
    if (f.isEmpty())
        return std::nullopt;
    return f;
}

bool QtPrompter::printerSetup(QPrinter& printer)
{
    // The dialog works on the caller's printer, so an accepted choice is stored there and nothing
    // is printed here.
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    // The dialog only chooses the printer: its accept button must not promise a print.
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText(QStringLiteral("OK"));
    return dialog.exec() == QDialog::Accepted;
}
