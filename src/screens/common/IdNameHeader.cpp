/*
 * Shows a row's ids with their looked-up names as lines of bold labels on a page's surface. The
 * constructor makes the labels of each line; showing a whole row passes each line's key value to
 * the one-line show, which formats the id and runs the lookup through the shared connection. The
 * accessors find a line by its key, ignoring case, and read back what its labels hold.
 */
#include "screens/common/IdNameHeader.h"

#include "data/clsMyAdoUtils.h"
#include "framework/LeaNames.h"
#include "platform/Twips.h"

#include <QLabel>

QLabel* IdNameHeader::boldLabel(QWidget* surface, const QString& name, const QString& caption, int left, int top,
                                int width, int height)
{
    // The surface owns the label as its Qt parent, so the pointers kept in the lines are valid
    // only while the surface lives.
    auto* l = new QLabel(caption, surface);
    l->setObjectName(name);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    return l;
}

std::optional<int> IdNameHeader::wholeNumber(const QString& text)
{
    // " 42 " gives 42, while "4.0" and a number too large for an int give none.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

IdNameHeader::IdNameHeader(QWidget* surface, const IdNamePlace& place)
{
    // The ids stand right-aligned in the room before their names.
    const int idLeft = place.idLeft - 900;
    // With idLeft 3000 and nameLeft 4000 in the place, the id starts at 2100 and is 1810 wide,
    // ending 90 twips before the name.
    const int idWidth = place.nameLeft - 90 - idLeft;
    for (const IdNameLine& spec : place.lines) {
        Line line;
        line.spec = spec;
        boldLabel(surface, spec.headingName, spec.heading, place.headingLeft, spec.top, idLeft - place.headingLeft);
        line.id = boldLabel(surface, spec.idName, {}, idLeft, spec.top, idWidth);
        line.id->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line.name = boldLabel(surface, spec.nameName, {}, place.nameLeft, spec.top, 10800 - place.nameLeft - 120);
        lines_.push_back(line);
    }
}

QString IdNameHeader::lookUp(const IdNameLine& line, int id, int year, std::optional<int> school)
{
    // The LEA types and the school narrow only a district lookup; a line marked as school ignores
    // both.
    Database& db = clsMyAdoUtils::shared()->Conn();
    return line.school ? LeaNames::school(db, year, id) : LeaNames::district(db, year, line.leaTypes, id, school);
}

void IdNameHeader::show(const std::function<QVariant(const QString& key)>& keyOf, int year)
{
    for (const Line& line : lines_) {
        const QVariant value = keyOf(line.spec.key);
        std::optional<int> school;
        if (!line.spec.schoolKey.isEmpty())
            school = wholeNumber(keyOf(line.spec.schoolKey).toString());
        // A null value becomes empty text, which is no whole number and so clears the line.
        show(line.spec.key, value.isNull() ? QString() : value.toString(), year, school);
    }
}

void IdNameHeader::show(const QString& key, const QString& idText, int year, std::optional<int> school)
{
    const Line* line = find(key);
    if (!line)
        return;
    line->name->clear();
    const std::optional<int> id = wholeNumber(idText);
    if (!id) {
        line->id->clear();
        return;
    }
    // The id is padded with zeros to the line's digits: 7 in three digits shows as "007", and a
    // longer number keeps all its digits.
    line->id->setText(QStringLiteral("%1").arg(*id, line->spec.digits, 10, QLatin1Char('0')));
    // A line that depends on a school still shows its id when the school is missing, but gets no
    // name.
    if (!line->spec.schoolKey.isEmpty() && !school)
        return;
    try {
        line->name->setText(lookUp(line->spec, *id, year, school));
    } catch (const std::exception&) {
        // A lookup that cannot run leaves the name empty.
    }
}

const IdNameHeader::Line* IdNameHeader::find(const QString& key) const
{
    for (const Line& line : lines_)
        if (line.spec.key.compare(key, Qt::CaseInsensitive) == 0)
            return &line;
    return nullptr;
}

QString IdNameHeader::id(const QString& key) const
{
    // This is the label's text, so it carries the leading zeros.
    const Line* line = find(key);
    return line ? line->id->text() : QString();
}

QString IdNameHeader::name(const QString& key) const
{
    const Line* line = find(key);
    return line ? line->name->text() : QString();
}

QLabel* IdNameHeader::idLabel(const QString& key) const
{
    const Line* line = find(key);
    return line ? line->id : nullptr;
}

QLabel* IdNameHeader::nameLabel(const QString& key) const
{
    const Line* line = find(key);
    return line ? line->name : nullptr;
}
