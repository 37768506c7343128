/*
 * Drives the certification question dialog through its named child widgets and checks what it
 * shows and what it leaves in DarvLeaNotes. The usual path is to set gGlobal().LogonUserGroup,
 * build the dialog, hand it an Lea, show it, click options and then press cmdOK or cmdCancel.
 * Outcomes are read from the dialog result, the global bQuestionsCancelled, the prompts
 * TestProgram records and the stored row. The role is taken from global state, so it has to be set
 * before a dialog is built. The last test checks the role table without a dialog.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/CertQuestions.h"
#include "editcheck/frmQuestions.h"
#include "support/TestProgram.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The test framework builds a new fixture for each test, so program and its database start afresh
// with no DarvLeaNotes rows. The logon group and the cancel flag live outside the fixture and have
// to be reset by SetUp().
class QuestionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Group 2 is the county role, so a test that builds frmQuestions itself instead of calling
        // open() gets the county questions.
        gGlobal().LogonUserGroup = 2;
        bQuestionsCancelled = false;
    }

    // The five numbers are the key that stored() and storeCountyRow() repeat in their SQL.
    // Changing one here without changing it there makes the lookups miss the row the dialog wrote.
    static CertQuestions::Lea lea()
    {
        return {41, 68841, 2003, 2, 0, "Fennick Elementary", ""};
    }
    // The group is set before construction and the Lea before show(), so both are in place
    // whenever the dialog reads them. The caller owns the dialog; inside a loop it is destroyed at
    // the end of each round.
    std::unique_ptr<frmQuestions> open(int group)
    {
        gGlobal().LogonUserGroup = group;
        auto dlg = std::make_unique<frmQuestions>();
        dlg->setLea(lea());
        dlg->show();
        return dlg;
    }
    // findChild() searches the whole widget tree, so the role frame around a control does not
    // matter. The expectation reports a missing or renamed control by name before the caller uses
    // the pointer.
    template <typename T> static T* child(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    // QAbstractButton covers both push buttons and radio buttons. Qt ignores click() on a disabled
    // button, so clicking cmdOK has an effect only after the role's certifying option has enabled
    // it.
    static void click(QWidget& w, const QString& name) { child<QAbstractButton>(w, name)->click(); }
    // A column name cannot be bound as an SQL parameter, so it is joined into the text, while the
    // type is bound. A NULL column comes back as an invalid QVariant, and toInt() turns that into
    // 0; a test that must tell NULL from No asks isValid() instead.
    QVariant stored(const QString& column, const QString& type = "COUNTY")
    {
        return program.db().scalar("SELECT " + column + " FROM DarvLeaNotes WHERE COUNTY_ID = 41 AND "
                                   "SCHOOL_DISTRICT_ID = 68841 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND "
                                   "SCHOOL_ID = 0 AND TYPE = ?",
                                   {type});
    }
    int rows() { return program.db().scalar("SELECT COUNT(*) FROM DarvLeaNotes").toInt(); }
    // Has to run before the dialog is opened, so that there is a row to load. The stored name
    // differs from the one in lea(), which lets a test see whether an update overwrote it. Qn3 is
    // fixed at 0 and Qn4 at NULL, so a stored No and a missing answer are both present.
    void storeCountyRow(const QVariant& qn1, const QString& comment1, const QVariant& qn2 = 0)
    {
        program.db().execute("INSERT INTO DarvLeaNotes (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, "
                             "SCHOOL_ID, TYPE, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, Qn1, Qn2, Qn3, Qn4, Qn1Comments) "
                             "VALUES (41, 68841, 2003, 2, 0, 'COUNTY', 'First Name', '', ?, ?, 0, NULL, ?)",
                             {qn1, qn2, comment1});
    }

    TestProgram program{TestProgram::Data::SchemaOnly};
};

TEST_F(QuestionsTest, OnlyTheFrameOfTheLoggedOnRoleIsShown)
{
    const std::pair<int, const char*> cases[] = {
        {2, "fraCounty"}, {3, "fraDistrict"}, {4, "fraCharter"}, {5, "fraSELPA"}, {7, "fraTax"}};
    // isVisible() is true only when the parent window is shown too, which open() takes care of.
    // The inner loop expects one visible frame out of five in each round.
    for (const auto& [group, frame] : cases) {
        auto dlg = open(group);
        EXPECT_EQ(dlg->windowTitle(), "Data modification");
        for (const auto& [other, otherFrame] : cases)
            EXPECT_EQ(child<QGroupBox>(*dlg, otherFrame)->isVisible(), other == group) << group << otherFrame;
        EXPECT_FALSE(child<QPushButton>(*dlg, "cmdOK")->isEnabled());
    }
    // Group 1 has no role, so no frame appears, yet Cancel still works and raises the flag.
    auto dlg = open(1);
    for (const auto& [group, frame] : cases)
        EXPECT_FALSE(child<QGroupBox>(*dlg, frame)->isVisible());
    click(*dlg, "cmdCancel");
    EXPECT_TRUE(bQuestionsCancelled);
}

// Every statement and question shows whole, and what stands below a wrapped
// text moves down with it, inside its frame.
TEST_F(QuestionsTest, EveryTextOfEveryRoleShowsWholeAndApart)
{
    // Neither setLea() nor show() is called, so the positions checked are those the constructor
    // leaves, for the frames of every role at once.
    frmQuestions dlg;
    for (QGroupBox* frame : dlg.findChildren<QGroupBox*>()) {
        SCOPED_TRACE(frame->objectName().toStdString());
        // geometry() is relative to the parent, so rectangles can be compared only between direct
        // children of the same frame.
        const QList<QWidget*> parts = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* part : parts) {
            EXPECT_LE(part->geometry().bottom(), frame->contentsRect().bottom()) << part->objectName().toStdString();
            auto* label = qobject_cast<QLabel*>(part);
            if (!label)
                continue;
            SCOPED_TRACE(label->text().toStdString());
            // heightForWidth() gives the height the wrapped text needs at the label's present
            // width; a larger value than the real height would mean cut-off text.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            for (QWidget* other : parts) {
                // Radio buttons are exempt: their rectangles may overlap a label without failing
                // the test.
                if (other != label && !qobject_cast<QRadioButton*>(other)) {
                    EXPECT_FALSE(other->geometry().intersects(label->geometry())) << other->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(QuestionsTest, FirstOkCreatesTheRowWithTheNamesHandedIn)
{
    // With no stored row, the four county questions start at No with empty, disabled comment
    // boxes.
    auto dlg = open(2);
    for (int q = 1; q <= 4; ++q) {
        EXPECT_TRUE(child<QRadioButton>(*dlg, QString("optNo%1County").arg(q))->isChecked());
        auto* box = child<QPlainTextEdit>(*dlg, QString("txtQn%1CommentsCounty").arg(q));
        EXPECT_TRUE(box->toPlainText().isEmpty());
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_EQ(child<QPlainTextEdit>(*dlg, "txtQn3CommentsCounty")->toolTip(),
              "3. Has any school district modified the data received from any charter school?");
    // Option1 and Option2 are the county's certifying pair: the first enables cmdOK and the second
    // disables it again, whatever the questions say.
    click(*dlg, "Option1");
    EXPECT_TRUE(child<QPushButton>(*dlg, "cmdOK")->isEnabled());
    click(*dlg, "Option2");
    EXPECT_FALSE(child<QPushButton>(*dlg, "cmdOK")->isEnabled());
    click(*dlg, "Option1");
    click(*dlg, "optYes2County");
    // The outer blanks are expected back unchanged from the database, so a comment is saved as
    // typed, not trimmed.
    child<QPlainTextEdit>(*dlg, "txtQn2CommentsCounty")->setPlainText("  late attendance files  ");
    // Raised by hand so that the later check proves OK clears the flag; the false from SetUp()
    // would pass without any work by the dialog.
    bQuestionsCancelled = true;
    click(*dlg, "cmdOK");
    EXPECT_TRUE(program.prompts().shown().empty());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(bQuestionsCancelled);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("SCHOOL_DISTRICT_NAME").toString(), "Fennick Elementary");
    EXPECT_EQ(stored("Qn1").toInt(), 0);
    EXPECT_EQ(stored("Qn2").toInt(), 1);
    EXPECT_EQ(stored("Qn2Comments").toString(), "  late attendance files  ");
    EXPECT_EQ(stored("Qn4").toInt(), 0);
}

TEST_F(QuestionsTest, SecondOkUpdatesAnswersAndKeepsNames)
{
    storeCountyRow(1, "modified");
    // Built without open() because it needs another district name. After OK the row still says
    // "First Name": an update writes answers and comments but leaves the names from the first
    // save.
    auto dlg = std::make_unique<frmQuestions>();
    CertQuestions::Lea other = lea();
    other.SchDistName = "Another Name";
    dlg->setLea(other);
    dlg->show();
    EXPECT_TRUE(child<QRadioButton>(*dlg, "optYes1County")->isChecked());
    EXPECT_EQ(child<QPlainTextEdit>(*dlg, "txtQn1CommentsCounty")->toPlainText(), "modified");
    click(*dlg, "Option1");
    click(*dlg, "optNo1County");
    click(*dlg, "cmdOK");
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("Qn1").toInt(), 0);
    EXPECT_EQ(stored("Qn1Comments").toString(), "");
    EXPECT_EQ(stored("SCHOOL_DISTRICT_NAME").toString(), "First Name");
    EXPECT_EQ(stored("TYPE").toString(), "COUNTY");
}

TEST_F(QuestionsTest, YesRestoresTheLoadedCommentNotTheTypedOne)
{
    // A No with a comment cannot come from clicking, since choosing No empties the box, but a
    // loaded row may hold one. The box is then enabled and shows the text.
    storeCountyRow(0, "note kept with No");
    auto dlg = open(2);
    auto* box = child<QPlainTextEdit>(*dlg, "txtQn1CommentsCounty");
    EXPECT_TRUE(child<QRadioButton>(*dlg, "optNo1County")->isChecked());
    EXPECT_TRUE(box->isEnabled()) << "a stored comment is shown in an enabled box";
    EXPECT_EQ(box->toPlainText(), "note kept with No");

    // No discards "typed over" and disables the box; going back to Yes brings back the text loaded
    // from the database, not the last one typed.
    click(*dlg, "optYes1County");
    box->setPlainText("typed over");
    click(*dlg, "optNo1County");
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_FALSE(box->isEnabled());
    click(*dlg, "optYes1County");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->toPlainText(), "note kept with No");

    // A second round trip shows that the loaded text outlasts repeated switching and is what OK
    // saves.
    click(*dlg, "optNo1County");
    click(*dlg, "optYes1County");
    click(*dlg, "Option1");
    click(*dlg, "cmdOK");
    EXPECT_EQ(stored("Qn1Comments").toString(), "note kept with No");
}

TEST_F(QuestionsTest, NullAnswersLoadAsNoAndAStoredNoCommentIsSavedAgain)
{
    // An invalid QVariant is bound as NULL, so Qn1, Qn2 and Qn4 are NULL here. No answer is
    // clicked, and therefore the comment beside the No is kept: switching to No clears it, loading
    // does not.
    storeCountyRow(QVariant(), "kept", QVariant());
    auto dlg = open(2);
    EXPECT_TRUE(child<QRadioButton>(*dlg, "optNo1County")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*dlg, "optNo4County")->isChecked());
    EXPECT_TRUE(child<QPlainTextEdit>(*dlg, "txtQn4CommentsCounty")->toPlainText().isEmpty());
    click(*dlg, "Option1");
    click(*dlg, "cmdOK");
    EXPECT_EQ(stored("Qn1").toInt(), 0);
    EXPECT_EQ(stored("Qn1Comments").toString(), "kept");
}

TEST_F(QuestionsTest, YesWithoutACommentIsRefusedWithTheQuestionsMessage)
{
    // certYes is the option that enables cmdOK for the role; yes is the answer that requires text
    // in box.
    struct Case {
        int group;
        const char* yes;
        const char* box;
        const char* certYes;
        QString message;
    };
    const QString exceptions =
        "Please provide details of any exceptions to the data you are certifying and submitting";
    const Case cases[] = {
        {2, "optYes1County", "txtQn1CommentsCounty", "Option1",
         "Please provide details of any modification of data received from a school district or SELPA or County "
         "Auditor"},
        {2, "optYes2County", "txtQn2CommentsCounty", "Option1", exceptions},
        {2, "optYes3County", "txtQn3CommentsCounty", "Option1",
         "Please provide details of school district modified the data received from any charter school"},
        {2, "optYes4County", "txtQn4CommentsCounty", "Option1",
         "Please provide details of any data modified by you received from any chartering entity or any charter "
         "school"},
        {3, "optYes1District", "txtQn1CommentsDistrict", "Option4", exceptions},
        {3, "optYes2District", "txtQn2CommentsDistrict", "Option4",
         "Please provide details of any data modified by you received from any charter school"},
        {4, "optYes1Charter", "txtQn1CommentsCharter", "Option5", exceptions},
        {5, "optYes1SELPA", "txtQn1CommentsSELPA", "Option9", exceptions},
        {7, "optYes1Tax", "txtQn1CommentsTax", "Option8", exceptions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes);
        // The rounds share one program, so earlier prompts are dropped to let the count of 1 stand
        // for this case alone.
        program.prompts().clear();
        auto dlg = open(c.group);
        click(*dlg, c.certYes);
        click(*dlg, c.yes);
        // Blanks alone count as no comment.
        child<QPlainTextEdit>(*dlg, c.box)->setPlainText("   ");
        click(*dlg, "cmdOK");
        // An assertion, because the lines below read the last prompt and need one to exist.
        ASSERT_EQ(program.prompts().shown().size(), 1u);
        EXPECT_EQ(program.prompts().lastMessage(), c.message);
        EXPECT_EQ(program.prompts().shown().back().title, "Tallyroll");
        EXPECT_EQ(program.prompts().shown().back().icon, Prompter::Icon::Information);
        EXPECT_TRUE(child<QPlainTextEdit>(*dlg, c.box)->isEnabled());
        EXPECT_NE(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(rows(), 0);
    }
}

TEST_F(QuestionsTest, StoredYesWithBlankCommentGetsAUsableBoxOnOk)
{
    // A stored Yes with an empty comment loads with its box disabled. The refused OK has to enable
    // the box, so that the text it asks for can be typed.
    storeCountyRow(1, "");
    auto dlg = open(2);
    auto* box = child<QPlainTextEdit>(*dlg, "txtQn1CommentsCounty");
    EXPECT_FALSE(box->isEnabled());
    click(*dlg, "Option1");
    click(*dlg, "cmdOK");
    EXPECT_EQ(program.prompts().messages().size(), 1);
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(QuestionsTest, ARoleRowHoldsOnlyItsOwnAnswers)
{
    // The charter role has one question, so the columns of the other questions must stay NULL
    // rather than become 0.
    auto dlg = open(4);
    click(*dlg, "Option5");
    click(*dlg, "optYes1Charter");
    child<QPlainTextEdit>(*dlg, "txtQn1CommentsCharter")->setPlainText("late");
    click(*dlg, "cmdOK");
    EXPECT_EQ(stored("Qn1", "CHARTER").toInt(), 1);
    EXPECT_EQ(stored("Qn1Comments", "CHARTER").toString(), "late");
    for (const char* column : {"Qn2", "Qn3", "Qn4", "Qn2Comments"})
        EXPECT_FALSE(stored(column, "CHARTER").isValid()) << column;
}

TEST_F(QuestionsTest, CancelAndAnyOtherCloseWriteNothingAndStopTheExport)
{
    storeCountyRow(0, "");
    for (int way = 0; way < 2; ++way) {
        // Reset in each round so that close() has to raise the flag by itself and does not pass on
        // what cmdCancel left.
        bQuestionsCancelled = false;
        auto dlg = open(2);
        click(*dlg, "Option1");
        click(*dlg, "optYes1County");
        child<QPlainTextEdit>(*dlg, "txtQn1CommentsCounty")->setPlainText("changed");
        if (way == 0)
            click(*dlg, "cmdCancel");
        else
            dlg->close();
        EXPECT_TRUE(bQuestionsCancelled) << way;
        EXPECT_EQ(stored("Qn1").toInt(), 0);
        EXPECT_EQ(stored("Qn1Comments").toString(), "");
    }
}

TEST(CertQuestionsRoles, GroupsMapToRolesWithTheirQuestionCounts)
{
    const std::tuple<int, const char*, size_t> cases[] = {
        {2, "COUNTY", 4}, {3, "DISTRICT", 2}, {4, "CHARTER", 1}, {5, "SELPA", 1}, {7, "TAX", 1}};
    for (const auto& [group, type, count] : cases) {
        const CertQuestions::Role* role = CertQuestions::roleOf(group);
        ASSERT_NE(role, nullptr) << group;
        EXPECT_EQ(role->type, type);
        EXPECT_EQ(role->questions.size(), count);
    }
    // Groups without a role give a null pointer, which callers have to check; 6 is a gap between
    // the valid groups 5 and 7.
    for (int group : {0, 1, 6, 8})
        EXPECT_EQ(CertQuestions::roleOf(group), nullptr) << group;
}

} // namespace
