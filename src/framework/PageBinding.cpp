#include "framework/PageBinding.h"

#include "app/ErrorBox.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "framework/CertKeyText.h"
#include "platform/NumericBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVariant>

namespace {

// The first text is an empty date as a masked box shows it, the second an empty date as a column
// may hold it; showControl turns the second into the first.
const QString kBlankDate = QStringLiteral("__/__/____");
const QString kStoredBlankDate = QStringLiteral("  /  /    ");

bool isDateColumn(const QString& column)
{
    return column.toUpper().contains(QLatin1String("DATE"));
}

// A masked box with nothing typed reads as empty text.
QString textOf(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // A masked QLineEdit returns the mask's separators even when empty, such as "//" for a
        // date, so only a letter or digit counts as input.
        if (!e->inputMask().isEmpty() && !e->text().contains(QRegularExpression("[0-9A-Za-z]")))
            return {};
        return e->text();
    }
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        return p->toPlainText();
    throw DbError(QStringLiteral("Control %1 holds no text.").arg(w->objectName()));
}

void setTextOf(QWidget* w, const QString& text)
{
    // NumericBox is tried first so that its own clearing and value setting are used instead of
    // plain text.
    if (auto* n = qobject_cast<NumericBox*>(w)) {
        if (text.trimmed().isEmpty())
            n->clearValue();
        else
            n->setValue(text.toDouble());
        return;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Clearing brings back the empty mask; the underscores are not typed in as text.
        if (!e->inputMask().isEmpty() && text == kBlankDate)
            e->clear();
        else
            e->setText(text);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        // The match ignores case. Text not in the list stays visible in an editable box, while a
        // fixed list gets index -1 and shows no choice.
        const int i = c->findText(text, Qt::MatchFixedString);
        if (i >= 0 || !c->isEditable())
            c->setCurrentIndex(i);
        else
            c->setEditText(text);
        return;
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->setPlainText(text);
        return;
    }
    throw DbError(QStringLiteral("Control %1 takes no text.").arg(w->objectName()));
}

void setNumber(QWidget* w, double v)
{
    if (auto* n = qobject_cast<NumericBox*>(w))
        n->setValue(v);
    else
        setTextOf(w, CertKeyText::numberText(v, 15));
}

void setTicked(QWidget* w, bool ticked)
{
    if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    else
        throw DbError(QStringLiteral("Control %1 is no check box.").arg(w->objectName()));
}

// A stored value as a bound box shows it: dates in a masked box fill its mask.
QString valueText(const Recordset& rs, const QString& column, QWidget* w)
{
    const QVariant v = rs.value(column);
    if (v.typeId() == QMetaType::QDateTime) {
        auto* e = qobject_cast<QLineEdit*>(w);
        // Two-digit month and day line up with the mask: 3 July 2024 becomes 07/03/2024. Dates in
        // other boxes take the general text below.
        if (e && !e->inputMask().isEmpty())
            return v.toDateTime().toString("MM/dd/yyyy");
    }
    return CertKeyText::valueText(v, rs.field(rs.fieldIndex(column)).type).trimmed();
}

double numberOf(const Recordset& rs, const QString& column)
{
    const QVariant v = rs.value(column);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    bool ok = false;
    // Nulls do not get this far, as showControl deals with them earlier. Text that is no number
    // throws, and the guard in walk reports it with the column's name.
    const double d = v.toDouble(&ok);
    if (!ok)
        throw DbError(QStringLiteral("Column %1 holds \"%2\", which is not a number.").arg(column, v.toString()));
    return d;
}

void writeControl(Recordset& rs, QWidget* w, const QString& column, const QString& tag)
{
    if (tag == QLatin1String("chk")) {
        auto* c = qobject_cast<QCheckBox*>(w);
        // A tick is stored as 1, the number showControl turns back into a tick; a partly checked
        // box, or a control that is no check box, stores 0.
        rs.setValue(column, c && c->checkState() == Qt::Checked ? 1 : 0);
        return;
    }
    if (tag == QLatin1String("I"))
        return;
    if (auto* n = qobject_cast<NumericBox*>(w)) {
        rs.setValue(column, n->value());
        return;
    }
    const QString text = textOf(w);
    // An emptied box becomes 0 unless its tag is Z or cbo, which keep the empty text. A box with
    // content is passed on as text under either kind of tag.
    const bool numeric = tag != QLatin1String("Z") && tag != QLatin1String("cbo");
    rs.setValue(column, numeric && text.trimmed().isEmpty() ? QVariant(0) : QVariant(text));
}

void showControl(const Recordset& rs, QWidget* w, const QString& column, const QString& tag)
{
    const QVariant v = rs.value(column);
    const bool null = !v.isValid();
    // Dates are settled before the null and number cases; otherwise an empty date would show as 0.
    // This test also precedes the one for tag I, so a date column is shown even under that tag.
    if (isDateColumn(column)) {
        if (tag == QLatin1String("Z") && (null || v.toString() == kStoredBlankDate))
            setTextOf(w, kBlankDate);
        else
            setTextOf(w, null ? QString() : valueText(rs, column, w));
        return;
    }
    if (tag == QLatin1String("I"))
        return;
    if (null) {
        if (tag == QLatin1String("chk"))
            setTicked(w, false);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            c->setCurrentIndex(-1);
        else
            setNumber(w, 0);
        return;
    }
    if (tag == QLatin1String("Z") || tag == QLatin1String("cbo"))
        setTextOf(w, valueText(rs, column, w));
    else if (tag == QLatin1String("chk"))
        setTicked(w, numberOf(rs, column) == 1.0);
    else
        setNumber(w, numberOf(rs, column));
}

// Puts a control into its empty state from tag and column name alone, without reading a recordset:
// no text, no choice, no tick or 0. A Z date column gets the blank date, which setTextOf turns
// into a cleared mask.
void blankControl(QWidget* w, const QString& column, const QString& tag)
{
    if (tag == QLatin1String("Z"))
        setTextOf(w, isDateColumn(column) ? kBlankDate : QString());
    else if (tag == QLatin1String("cbo"))
        qobject_cast<QComboBox*>(w) ? qobject_cast<QComboBox*>(w)->setCurrentIndex(-1) : setTextOf(w, {});
    else if (tag == QLatin1String("chk"))
        setTicked(w, false);
    else
        setNumber(w, 0);
}

template <typename F> void walk(QWidget* page, const char* procedure, F&& bind)
{
    // The search takes in nested children, so controls inside frames or tabs of the page are bound
    // as well. Each control has its own guard, so the error box is told of a bad column or control
    // one at a time and the remaining ones are still handled.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const QString column = PageBinding::boundColumn(w);
        if (column.isEmpty())
            continue;
        const QString tag = PageBinding::tagOf(w);
        ErrorBox::guard(QStringLiteral("modCOE"), QString::fromLatin1(procedure), [&] { bind(w, column, tag); });
    }
}

} // namespace

QString PageBinding::tagOf(const QWidget* control)
{
    // A control without the property gives an empty tag and is therefore treated as a number.
    return control->property("Tag").toString();
}

void PageBinding::setTag(QWidget* control, const QString& tag)
{
    control->setProperty("Tag", tag);
}

QString PageBinding::boundColumn(const QWidget* control)
{
    const QString name = control->objectName();
    // txtAMOUNT is bound to AMOUNT, while txtDUMMY1 and names without the prefix are unbound. The
    // comparison is case-sensitive, so renaming a control changes or cuts its binding.
    if (!name.startsWith(QLatin1String("txt")) || name.startsWith(QLatin1String("txtDUMMY")))
        return {};
    return name.mid(3);
}

void PageBinding::SetValuesInRs(Recordset& rs, QWidget* page)
{
    walk(page, "SetValuesInRs",
         [&](QWidget* w, const QString& column, const QString& tag) { writeControl(rs, w, column, tag); });
}

void PageBinding::SetValuesFromRs(Recordset& rs, QWidget* page, bool blank)
{
    walk(page, "SetValuesFromRs", [&](QWidget* w, const QString& column, const QString& tag) {
        // With blank set, the recordset is not read, so it need not stand on a row.
        if (blank)
            blankControl(w, column, tag);
        else
            showControl(rs, w, column, tag);
    });
}
