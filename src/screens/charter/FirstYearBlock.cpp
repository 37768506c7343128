/*
 * Puts the cease question, the first-year question and the start date on a page and keeps the date
 * box in step with the first-year answer. BlockRule::apply works out what is to be open from its
 * arguments alone, and applyRule carries that out on the controls. A pick first adjusts the date
 * box, then reports a user's edit, and last emits the signal of the answer, so listeners already
 * find the date opened or blanked.
 */
#include "screens/charter/FirstYearBlock.h"

#include "app/ControlRoutines.h"
#include "platform/Twips.h"
#include "screens/charter/OptionPair.h"
#include "screens/common/DateText.h"
#include "screens/common/MaskedDateBox.h"

#include <QLabel>
#include <QRadioButton>

namespace BlockRule {

BlockControls apply(BlockKind kind, int period, int recordType, bool yes, bool no)
{
    BlockControls c;
    if (kind == BlockKind::ByRecordType) {
        // A row of another type is answered No and has all three controls shut, whatever the
        // period or the earlier answers.
        if (recordType != 2) {
            c.forceNo = true;
            c.firstYear = c.cease = c.date = false;
            return c;
        }
        c.firstYear = true;
        // Neither answer: the date box keeps the open state its tag gave it.
        c.date = yes || !no;
        // For type 2 at period 1 with neither answer given, both questions and the date are open;
        // at period 3 the cease question alone is shut.
        c.cease = period != 3;
        return c;
    }
    // In this kind the record type plays no part. With neither answer the date is not decided
    // here, and outside period 3 nor is the cease question; applyRule leaves a control as it
    // stands when its field is empty.
    if (yes)
        c.date = true;
    else if (no)
        c.date = false;
    if (period == 3)
        c.cease = false;
    return c;
}

} // namespace BlockRule

namespace {

QLabel* boldLabel(QWidget* surface, const QString& text, int left, int top, int width)
{
    auto* label = new QLabel(text, surface);
    label->setObjectName(QStringLiteral("lblFieldsH"));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(300));
    return label;
}

QRadioButton* option(QWidget* surface, const char* name, const QString& caption, int left, int top, int width)
{
    auto* b = new QRadioButton(caption, surface);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(300));
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

} // namespace

FirstYearBlock::FirstYearBlock(QWidget* surface, const BlockLayout& layout, QObject* parent)
    : QObject(parent), layout_(layout)
{
    boldLabel(surface, QStringLiteral("Did the charter school cease operation during the current fiscal year?"), 180,
              layout.ceaseTop, 7800);
    // Yes is index 0 and No index 1 in both pairs; the handlers, getters and setters count on it.
    cease_ = new OptionPair(option(surface, "OpDayYes", QStringLiteral("Yes"), layout.ceaseYesLeft, layout.ceaseTop, 735),
                            option(surface, "OpDayNo", QStringLiteral("No"), layout.ceaseNoLeft, layout.ceaseTop, 615),
                            this);
    boldLabel(surface, QStringLiteral("Is this Charter School in its First Year of Operation?"), 180,
              layout.firstYearTop, 7800);
    firstYear_ = new OptionPair(option(surface, "Opt1", QStringLiteral("Yes"), 8440, layout.firstYearTop, 735),
                                option(surface, "Opt2", QStringLiteral("No"), layout.firstYearNoLeft, layout.firstYearTop, 615), this);
    boldLabel(surface, QStringLiteral("Enter Date (month, day, year) that instruction commenced"), 180, layout.dateTop,
              7000);
    if (layout.labelA)
        boldLabel(surface, QStringLiteral("A"), 7980, layout.dateTop, 300);
    txtDater_ = new MaskedDateBox(surface);
    txtDater_->setObjectName(QStringLiteral("txtDater"));
    txtDater_->setGeometry(twipsToPixels(8445), twipsToPixels(layout.dateTop), twipsToPixels(1500),
                           twipsToPixels(300));

    connect(firstYear_, &OptionPair::picked, this, [this](int index, bool byUser) {
        if (index == 0) {
            EnableControl(txtDater_);
        } else {
            DisableControl(txtDater_);
            // No also wipes the date, so one typed under Yes is not kept, and going back to Yes
            // opens a blank box.
            txtDater_->setMaskedText(DateText::kBlank);
        }
        if (byUser)
            emit userChanged();
        if (index == 0)
            emit OptionYesPicked();
        else
            emit OptionNoPicked();
    });
    // The cease answer changes nothing within the block; what follows from it is left to the
    // listeners of its two signals.
    connect(cease_, &OptionPair::picked, this, [this](int index, bool byUser) {
        if (byUser)
            emit userChanged();
        if (index == 0)
            emit OptionDayYesPicked();
        else
            emit OptionDayNoPicked();
    });
    // textEdited comes from typing only, so setDater and the blanking above report no edit through
    // it.
    connect(txtDater_, &QLineEdit::textEdited, this, &FirstYearBlock::userChanged);
}

bool FirstYearBlock::OptionYes() const { return firstYear_->isSelected(0); }
bool FirstYearBlock::OptionNo() const { return firstYear_->isSelected(1); }
bool FirstYearBlock::OptionDayYes() const { return cease_->isSelected(0); }
bool FirstYearBlock::OptionDayNo() const { return cease_->isSelected(1); }
void FirstYearBlock::setOptionYes(bool value) { firstYear_->set(0, value); }
void FirstYearBlock::setOptionNo(bool value) { firstYear_->set(1, value); }
void FirstYearBlock::setOptionDayYes(bool value) { cease_->set(0, value); }
void FirstYearBlock::setOptionDayNo(bool value) { cease_->set(1, value); }

QString FirstYearBlock::Dater() const
{
    return txtDater_->maskedText();
}

void FirstYearBlock::setDater(const QString& text)
{
    txtDater_->setMaskedText(text);
}

void FirstYearBlock::applyRule(int period, int recordType)
{
    // The rule sees the answers as they stand before a forced No. That does no harm to the result,
    // as a forced No comes with the date already shut.
    const BlockControls c = BlockRule::apply(layout_.kind, period, recordType, OptionYes(), OptionNo());
    // The answer is forced before the enabling below, so the shut state is applied last, after
    // anything the change of answer sets off.
    if (c.forceNo) {
        setOptionYes(false);
        setOptionNo(true);
    }
    if (c.firstYear)
        firstYear_->setEnabled(*c.firstYear);
    // An empty field means no decision, which differs from false: the box then keeps its present
    // state.
    if (c.date) {
        if (*c.date)
            EnableControl(txtDater_);
        else
            DisableControl(txtDater_);
    }
    if (c.cease)
        cease_->setEnabled(*c.cease);
}
