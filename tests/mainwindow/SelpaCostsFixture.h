#pragma once

#include "FormsGridFixture.h"

#include "framework/CertKeys.h"
#include "screens/selpacosts/frmNpsPick.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// The SELPA screens of the cost pool claim (form 100) and the NPS/LCI
// estimate (form 101), opened from the forms grid of the Marrow Valley SELPA
// contact's SELPA view (a SELPA contact is not offered at logon).
class SelpaCostsFixture : public FormsGridFixture {
protected:
    static constexpr int kMarrowValley = 69005;
    static constexpr int kSelpa = 4101;


    // Types the text into the line edit as keys, over what it held.
    static void typeKeys(QWidget* window, QLineEdit* box, const QString& text, bool tabOn = true)
    {
        ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
        QApplication::setActiveWindow(window);
        box->setFocus();
        key(box, Qt::Key_A, Qt::ControlModifier);
        key(box, Qt::Key_Backspace);
        for (const QChar c : text) {
            int code = c.unicode();
            if (c.isLetter())
                code = Qt::Key_A + (c.toUpper().unicode() - 'A');
            else if (c.isDigit())
                code = Qt::Key_0 + c.digitValue();
            else if (c == '-')
                code = Qt::Key_Minus;
            else if (c == '/')
                code = Qt::Key_Slash;
            else if (c == ' ')
                code = Qt::Key_Space;
            key(box, code, {}, QString(c));
        }
        if (tabOn)
            key(box, Qt::Key_Tab);
    }
    static QLineEdit* textBox(EntryHostWindow& w, const char* column) { return w.page(0)->text(column); }
    static void typeText(EntryHostWindow& w, const char* column, const QString& text)
    {
        typeKeys(&w, textBox(w, column), text);
    }
    static QString shown(EntryHostWindow& w, const char* control)
    {
        return w.page(0)->findChild<QLabel*>(QString::fromLatin1(control))->text();
    }

    // Answers Add New's dialog: takes the stored school at the list's index
    // (0: a new one, whose name and code it types) and, on the estimate, the
    // stored institution at lciIndex (0: a new one, typed); then OK, and
    // Cancel when the dialog stays open.
    // picture: the dialog's screenshot, taken when it is answered.
    void pickInDialog(int index, const QString& name = {}, const QString& code = {}, int lciIndex = -1,
                      const QString& lciName = {}, const char* picture = nullptr)
    {
        QTimer::singleShot(0, [=, this] {
            auto* dialog = qobject_cast<frmNpsPick*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            offered.clear();
            auto* schools = dialog->findChild<QComboBox*>("cboNps");
            for (int i = 0; i < schools->count(); ++i)
                offered << schools->itemText(i);
            schools->setCurrentIndex(index);
            if (index == 0) {
                typeKeys(dialog, dialog->findChild<QLineEdit*>("txtNpsName"), name, false);
                typeKeys(dialog, dialog->findChild<QLineEdit*>("txtNpsCode"), code, false);
            }
            if (lciIndex >= 0) {
                dialog->findChild<QComboBox*>("cboLci")->setCurrentIndex(lciIndex);
                if (lciIndex == 0)
                    typeKeys(dialog, dialog->findChild<QLineEdit*>("txtLciName"), lciName, false);
            }
            if (picture)
                snapshot(*dialog, picture);
            mouseClick(dialog->findChild<QPushButton*>("cmdOK"));
            if (dialog->isVisible())
                mouseClick(dialog->findChild<QPushButton*>("cmdCancel"));
        });
    }

    void logOnAsSelpa(const QString& period) { logonAs("Lena Voss", period); }
    // The SELPA's own row of the LEA grid (the district's row is another), then the form's screen.
    void openSelpaForm(int formNo, const std::function<void(EntryHostWindow&)>& scenario)
    {
        openWindowFromGrid(kMarrowValley, formNo, {}, [&](QDialog& dialog) {
            auto* screen = qobject_cast<EntryHostWindow*>(&dialog);
            ASSERT_TRUE(screen) << dialog.objectName().toStdString();
            scenario(*screen);
            if (screen->isVisible())
                screen->close();
        }, kSelpa);
    }
    int rows(const char* table, int period)
    {
        return program.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SCHOOL_ID = ? AND PERIOD_ID = ?").arg(QLatin1String(table)),
                    {kSelpa, period})
            .toInt();
    }
    QVariant column(const char* table, const char* column, const char* where, const QVariantList& values)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                       .arg(QLatin1String(column), QLatin1String(table), QLatin1String(where)),
                                   values);
    }
    // The form's certificate number over its stored rows of the period, in key order.
    qint32 certificateOver(const char* table, int period)
    {
        Recordset all = clsDataAccess::read(
            program.db(), QStringLiteral("SELECT * FROM %1 WHERE SCHOOL_ID = ? AND PERIOD_ID = ?").arg(QLatin1String(table)),
            {kSelpa, period});
        return CertKeys::GetGroupCertKey(all, CertKeys::GetSortOrder({}, QString::fromLatin1(table)));
    }
    QVariant selpaStatus(const char* col, int formNo, int period)
    {
        return status(col, formNo, kMarrowValley, period, kSelpa);
    }

    QStringList offered;
};
