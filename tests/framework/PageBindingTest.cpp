/*
 * Checks the transfer between one record and the controls of a page, in both directions. Each test
 * builds a fresh Page and a one-row Recordset from rowOf, calls SetValuesFromRs or SetValuesInRs,
 * and reads the other side. A control finds its column by its object name after the "txt" prefix,
 * while its tag changes how it is treated: "I" boxes, for instance, neither take a number from the
 * row nor write one back. Blank mode and a control without a column are covered as well.
 */
#include "data/Recordset.h"
#include "framework/PageBinding.h"
#include "platform/NumericBox.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The parent owns the new widget, so tests keep the bare pointer and never delete it.
template <typename W> W* bound(QWidget* parent, const QString& name, const QString& tag)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    PageBinding::setTag(w, tag);
    return w;
}

// A page with one control of every kind, some inside a frame.
struct Page {
    // Has to stay the first member: the initialisers below hand its address to the controls, and
    // its destruction deletes them all.
    QWidget page;
    NumericBox* amount = bound<NumericBox>(&page, "txtAMOUNT", "K-3");
    QCheckBox* gate = bound<QCheckBox>(&page, "txtGateParticipation", "chk");
    QComboBox* payment = bound<QComboBox>(&page, "txtInPmtType", "cbo");
    QGroupBox* frame = new QGroupBox(&page);
    // Children of the frame, not of the page, so the walk has to go below the page's direct
    // children to reach them.
    QLineEdit* approved = bound<QLineEdit>(frame, "txtDATERAPPROVED", "Z");
    QLineEdit* justification = bound<QLineEdit>(frame, "txtJustification", "Z");
    NumericBox* kept = bound<NumericBox>(frame, "txtKEPT", "I");
    QLineEdit* keptDate = bound<QLineEdit>(frame, "txtKeptDate", "I");
    QLineEdit* dummy = bound<QLineEdit>(&page, "txtDUMMYOnReachEnd", "");
    // Would match the AMOUNT column but for its capital prefix. The "txt" is compared with case,
    // the rest without: txtGateParticipation does find GATEPARTICIPATION.
    QLineEdit* upper = bound<QLineEdit>(&page, "TXTAMOUNT", "");
    Page()
    {
        payment->addItems({"Monthly", "Quarterly"});
        // Under this mask a blank box displays "__/__/____", while text() leaves the blanks out
        // and returns just the slashes.
        approved->setInputMask("99/99/9999;_");
        dummy->setText("trap");
        upper->setText("not bound");
    }
};

// Values go in by position, in the order of the field list below, so a caller passes seven of
// them.
Recordset rowOf(std::vector<QVariant> values)
{
    std::vector<Field> fields;
    for (auto [name, type] : std::initializer_list<std::pair<const char*, JetType>>{
             {"AMOUNT", JetType::Double}, {"GATEPARTICIPATION", JetType::Long}, {"INPMTTYPE", JetType::Text},
             {"DATERAPPROVED", JetType::Text}, {"JUSTIFICATION", JetType::Memo}, {"KEPT", JetType::Double},
             {"KEPTDATE", JetType::DateTime}})
        fields.push_back(Field{name, type, 0, "T", name, false});
    Recordset rs(fields);
    rs.appendFetchedRow(std::move(values));
    rs.finishFetch();
    // The binding works on the current row, so the recordset is handed over standing on its only
    // one.
    rs.MoveFirst();
    return rs;
}

} // namespace

TEST(PageBinding, RowIntoPage)
{
    Page p;
    // The padded texts test trimming: " Quarterly " has to lose its spaces to match the combo
    // entry, and "  why  " arrives as "why".
    Recordset rs = rowOf({1234.5, 1, QString(" Quarterly "), QString("07/01/2003"), QString("  why  "), 9.0,
                          QDateTime(QDate(2003, 7, 1), QTime(0, 0))});
    PageBinding::SetValuesFromRs(rs, &p.page, false);
    EXPECT_DOUBLE_EQ(p.amount->value(), 1234.5);
    EXPECT_TRUE(p.gate->isChecked());
    EXPECT_EQ(p.payment->currentText(), "Quarterly");
    EXPECT_EQ(p.approved->text(), "07/01/2003");
    EXPECT_EQ(p.justification->text(), "why");
    EXPECT_TRUE(p.kept->isEmpty());               // "I": left alone
    EXPECT_EQ(p.keptDate->text(), "7/1/2003");    // but a date column is shown
    EXPECT_EQ(p.dummy->text(), "trap");
    EXPECT_EQ(p.upper->text(), "not bound");
}

TEST(PageBinding, NullAndBlankValuesShown)
{
    // Of the four gate values tried, 1 alone ticks the box; null, 0 and -1 leave it clear.
    struct Case { QVariant gate; QVariant date; bool ticked; const char* dateText; } cases[] = {
        {QVariant(), QVariant(), false, ""},
        {0, QString("  /  /    "), false, ""},
        {-1, QString("12/31/2003"), false, "12/31/2003"},
        {1, QVariant(), true, ""},
    };
    for (const auto& c : cases) {
        Page p;
        // Choosing an entry first makes the later index of -1 the work of the null column.
        p.payment->setCurrentIndex(1);
        Recordset rs = rowOf({QVariant(), c.gate, QVariant(), c.date, QVariant(), QVariant(), QVariant()});
        PageBinding::SetValuesFromRs(rs, &p.page, false);
        EXPECT_EQ(p.amount->value(), 0.0);
        EXPECT_FALSE(p.amount->isEmpty()); // a null column shows 0
        EXPECT_EQ(p.gate->isChecked(), c.ticked);
        EXPECT_EQ(p.payment->currentIndex(), -1);
        // An empty masked box still returns its slashes, so both sides drop them: "//" and ""
        // become equal, and 12/31/2003 is compared as 12312003.
        EXPECT_EQ(p.approved->text().remove('/'), QString(c.dateText).remove('/'));
        // The second case holds a valid string of blanks, so isValid alone would take it for a
        // date; its empty dateText leads to the bare mask as well.
        EXPECT_EQ(p.approved->displayText(), c.date.isValid() && c.dateText[0] ? c.dateText : "__/__/____");
        EXPECT_EQ(p.keptDate->text(), ""); // a date column whose Tag is not "Z" never shows the mask
    }
}

TEST(PageBinding, BlankModeReadsNoRow)
{
    Page p;
    // The boxes are filled first, so that each blank found afterwards shows a change.
    p.amount->setValue(5);
    p.gate->setChecked(true);
    p.payment->setCurrentIndex(0);
    p.approved->setText("07/01/2003");
    p.justification->setText("text");
    p.kept->setValue(3);
    Recordset empty = rowOf({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    // With its only row deleted the recordset has nothing to offer, so the blanks must come from
    // the mode.
    empty.Delete();
    PageBinding::SetValuesFromRs(empty, &p.page, true);
    EXPECT_EQ(p.amount->value(), 0.0);
    EXPECT_FALSE(p.gate->isChecked());
    EXPECT_EQ(p.payment->currentIndex(), -1);
    EXPECT_EQ(p.approved->displayText(), "__/__/____");
    EXPECT_EQ(p.justification->text(), "");
    EXPECT_EQ(p.kept->value(), 0.0); // blanking treats "I" as a numeric box
    EXPECT_EQ(p.dummy->text(), "trap");
}

TEST(PageBinding, PageIntoRow)
{
    // The partial state of a three-state box is stored like an unticked one.
    struct Case { Qt::CheckState state; int stored; } cases[] = {
        {Qt::Checked, 1}, {Qt::Unchecked, 0}, {Qt::PartiallyChecked, 0},
    };
    for (const auto& c : cases) {
        Page p;
        p.gate->setTristate(true);
        p.gate->setCheckState(c.state);
        p.amount->setValue(-12.25);
        p.payment->setCurrentIndex(0);
        p.approved->setText("07/01/2003");
        p.justification->setText("  spaced  ");
        p.kept->setValue(77);
        // The row starts with values unlike those on the page: 5 in the gate column is neither 1
        // nor 0, so any expected result proves a write, and 9.0 against the 77 in the kept box
        // proves that none took place there.
        Recordset rs = rowOf({1.0, 5, QString("x"), QString("y"), QString("z"), 9.0, QVariant()});
        PageBinding::SetValuesInRs(rs, &p.page);
        EXPECT_EQ(rs.value("GATEPARTICIPATION").toInt(), c.stored);
        EXPECT_DOUBLE_EQ(rs.value("AMOUNT").toDouble(), -12.25);
        EXPECT_EQ(rs.value("INPMTTYPE").toString(), "Monthly");
        EXPECT_EQ(rs.value("DATERAPPROVED").toString(), "07/01/2003");
        EXPECT_EQ(rs.value("JUSTIFICATION").toString(), "  spaced  "); // not trimmed
        EXPECT_DOUBLE_EQ(rs.value("KEPT").toDouble(), 9.0);             // "I" keeps the column
    }
}

TEST(PageBinding, EmptyNumericBoxWritesZero)
{
    Page p;
    Recordset rs = rowOf({1.0, 5, QString("x"), QString("y"), QString("z"), 9.0, QVariant()});
    ASSERT_TRUE(p.amount->isEmpty());
    PageBinding::SetValuesInRs(rs, &p.page);
    EXPECT_TRUE(rs.value("AMOUNT").isValid());
    EXPECT_EQ(rs.value("AMOUNT").toDouble(), 0.0);
}

TEST(PageBinding, AControlWithoutAColumnGoesToTheErrorBox)
{
    TestProgram tp(TestProgram::Data::SchemaOnly);
    Page p;
    bound<NumericBox>(&p.page, "txtNO_SUCH_COLUMN", "")->setValue(1);
    Recordset rs = rowOf({1.0, 5, QString("x"), QString("y"), QString("z"), 9.0, QVariant()});
    PageBinding::SetValuesInRs(rs, &p.page); // Ignore goes on with the walk
    // Exactly one message: the dummy box and the one with the capital prefix are passed over
    // without any.
    ASSERT_EQ(tp.prompts().shown().size(), 1u);
    EXPECT_EQ(tp.prompts().shown()[0].title, "Exception");
    EXPECT_TRUE(tp.prompts().shown()[0].text.contains("SetValuesInRs"));
    // No entry was chosen on this page. Adding items to an empty QComboBox selects the first, so
    // "Monthly" replaces the "x".
    EXPECT_EQ(rs.value("INPMTTYPE").toString(), "Monthly");
}
