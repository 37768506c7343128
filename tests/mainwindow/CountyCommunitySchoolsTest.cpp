#include "FormsGridFixture.h"

#include "framework/CertKeys.h"
#include "screens/coe_cc_se/AttCoeCcSeScreen.h"
#include "support/ResidenceDialog.h"

#include <QLabel>
#include <QLineEdit>

// The county community schools screen (form 88) of the Marrow County Office,
// opened by its county-office contact, and the county-operated charter screen
// (form 47) of Marrow County Charter, opened by the charter's contact; both
// from the forms grid, on the demo's rows by district of residence.
namespace {

constexpr int kOffice = 10413;
constexpr int kCharter = 6110068;
const char* const kOfficeContact = "Dana Whitcomb";
const char* const kCharterContact = "Wren Castillo";

// Form 88's elementary and high-school boxes of the lines the grade span closes.
const char* const kSpanElementary[] = {"CountyCommunitySchoolsElemantary", "SpecialDayClassElementary",
                                       "SpecialDayClassExtendedYearElementary",
                                       "NonPublicSchoolsLicensedChildrenInstitutionElementary",
                                       "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended"};
const char* const kSpanHigh[] = {"CountyCommunitySchoolsHigh", "SpecialDayClassHigh", "SpecialDayClassExtendedYearHigh",
                                 "NonPublicSchoolsLicensedChildrenInstitutionHigh",
                                 "NonPublicSchoolsLicensedChildrenInstitutionHighExtended"};
const char* const kAlwaysOpen[] = {"SpEdNpNs56366Elem", "SpEdNpNs56366High", "SpEdExtYr56366Elem",
                                   "SpEdExtYr56366High"};

class CountyCommunitySchools : public FormsGridFixture {
protected:
    void office(const std::function<void(EntryHostWindow&)>& scenario)
    {
        logonAs(kOfficeContact, "2");
        program.prompts().clear();
        openFromGrid(kOffice, 88, scenario);
    }
    void charter(const std::function<void(EntryHostWindow&)>& scenario)
    {
        logonAs(kCharterContact, "2");
        program.prompts().clear();
        openFromGrid(kOffice, 47, scenario);
    }
    int rows(const char* table, int school)
    {
        return program.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PERIOD_ID = 2 AND SCHOOL_ID = ?").arg(QLatin1String(table)),
                    {school})
            .toInt();
    }
    QVariant stored(const char* table, const char* column, int residence, int school)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE PERIOD_ID = 2 AND SCHOOL_ID = ? AND "
                                                  "RES_SCHOOL_DISTRICT_ID = ?")
                                       .arg(QLatin1String(column), QLatin1String(table)),
                                   {school, residence});
    }
    // The certificate number over the LEA's rows in key order.
    qint32 certificateOver(const char* table, int school)
    {
        Recordset all = clsDataAccess::read(program.db(),
                                            QStringLiteral("SELECT * FROM %1 WHERE PERIOD_ID = 2 AND SCHOOL_ID = ?")
                                                .arg(QLatin1String(table)),
                                            {school});
        return CertKeys::GetGroupCertKey(all, CertKeys::GetSortOrder({}, QString::fromLatin1(table)));
    }
    static QString residence(EntryHostWindow& w)
    {
        QStringList texts;
        for (const char* label : {"LBLRESCOUNTYID", "LBLRESCOUNTYNAME", "LBLRESSCHOOLDISTID", "LBLRESSCHOOLDISTNAME"})
            texts << w.page(0)->findChild<QLabel*>(QString::fromLatin1(label))->text();
        return texts.join(' ').trimmed();
    }
    static QStringList closedBoxes(EntryHostWindow& w)
    {
        QStringList closed;
        for (NumericBox* b : w.page(0)->boxes())
            if (!b->isEnabled())
                closed << b->objectName().mid(3);
        return closed;
    }
};

QStringList listOf(std::initializer_list<const char*> a, std::initializer_list<const char*> b = {})
{
    QStringList l;
    for (const char* s : a)
        l << QString::fromLatin1(s);
    for (const char* s : b)
        l << QString::fromLatin1(s);
    return l;
}

QStringList spanColumn(const char* const (&columns)[5])
{
    QStringList l;
    for (const char* c : columns)
        l << QString::fromLatin1(c);
    return l;
}

} // namespace

// The table of cases of the grade span: which boxes a residence district's
// span closes, its empty grade columns and a district the year does not hold.
TEST(CountyCommunitySchoolsSpan, TheResidenceSpanClosesTheProgramLinesItDoesNotTeach)
{
    const QStringList elementary = spanColumn(kSpanElementary);
    const QStringList high = spanColumn(kSpanHigh);
    struct Case {
        const char* district;
        int low, high;
        QStringList closed;
    };
    const Case cases[] = {
        {"grades 9 to 12", 9, 12, elementary},
        {"up to grade 8", 0, 8, high},
        {"grades 8 and 9", 8, 9, {}},
        {"empty grade columns (0 to 12)", 0, 12, {}},
        {"no open district of the year (0 to 0)", 0, 0, high},
        {"grades 10 to 5", 10, 5, elementary + high},
    };
    for (const Case& c : cases) {
        QStringList closed = AttCoeCcSeScreen::closedByGradeSpan(c.low, c.high);
        QStringList expected = c.closed;
        closed.sort();
        expected.sort();
        EXPECT_EQ(closed.join(' ').toStdString(), expected.join(' ').toStdString()) << c.district;
    }
}

TEST_F(CountyCommunitySchools, FormEightyEightShowsItsRowsClosedByTheResidenceSpanAndMoves)
{
    office([&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmAttCoeCcSe");
        EXPECT_TRUE(w.windowTitle().endsWith("Marrow County \\ Marrow County Office of Education"))
            << w.windowTitle().toStdString();
        EXPECT_FALSE(w.findChild<QPushButton*>("cmdEditCheck")->isEnabled());
        EXPECT_FALSE(menuItem(w, "mnuFile_SaveAndCheck")->isEnabled());
        EXPECT_EQ(w.positionBox()->text(), "1 of 3");
        EXPECT_EQ(residence(w), "41 Marrow County 68841 Fennick Elementary");
        EXPECT_EQ(box(w, "CountyCommunitySchoolsElemantary")->text(), "12.50");
        EXPECT_EQ(box(w, "TotalADAElementary")->text(), "20.50");
        // Fennick teaches up to grade 8: the high-school program lines close, A-4, A-5 and the totals as always.
        EXPECT_EQ(closedBoxes(w), listOf({"TotalADAElementary"}) + spanColumn(kSpanHigh) + listOf({"TotalADAHigh"}));
        for (const char* open : kAlwaysOpen)
            EXPECT_TRUE(box(w, open)->isEnabled()) << open;
        EXPECT_EQ(tabFrom(w, "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended"), "SpEdNpNs56366High");
        EXPECT_EQ(tabFrom(w, "SpecialDayClassExtendedYearElementary"), "SpEdNpNs56366Elem");
        snapshot(w, "att_coe_cc_se");

        click(w, "cmdMoveNext");
        EXPECT_EQ(w.positionBox()->text(), "2 of 3");
        EXPECT_EQ(residence(w), "41 Marrow County 68932 Sedgeport Joint High");
        EXPECT_EQ(closedBoxes(w), spanColumn(kSpanElementary) + listOf({"TotalADAElementary", "TotalADAHigh"}));
        EXPECT_EQ(box(w, "TotalADAHigh")->text(), "26.00");
        click(w, "cmdMoveLast");
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        EXPECT_EQ(closedBoxes(w), listOf({"TotalADAElementary", "TotalADAHigh"}));
        EXPECT_FALSE(w.findChild<QPushButton*>("cmdMoveNext")->isEnabled());
        click(w, "cmdMoveFirst");
        EXPECT_EQ(w.positionBox()->text(), "1 of 3");

        // An edit locks the moves, Add New and Delete; Cancel shows the row as loaded.
        type(w, "SpEdNpNs56366High", "3");
        EXPECT_TRUE(w.host().dirty());
        for (const char* locked : {"cmdMoveNext", "cmdMoveLast", "cmdAddNew", "cmdDelete"})
            EXPECT_FALSE(w.findChild<QPushButton*>(locked)->isEnabled()) << locked;
        click(w, "cmdCancel");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(box(w, "SpEdNpNs56366High")->text(), "0.00");
        EXPECT_TRUE(w.findChild<QPushButton*>("cmdMoveNext")->isEnabled());
    });
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
}

TEST_F(CountyCommunitySchools, FormEightyEightSaveCalculatesKeysEveryRowRecordsCheckedAndResetsTheDistrict)
{
    program.db().execute("UPDATE AttCoeCcSe SET CERT_KEY = NULL WHERE RES_SCHOOL_DISTRICT_ID <> 68841");
    // Form 88's status at another school of the district, with and without rows; another form stays.
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                         "SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) VALUES "
                         "(2003, 2, 41, 10413, 6110068, 88, 2, 4, 1, '2003-02-01 00:00:00'), "
                         "(2003, 2, 41, 10413, 6110076, 88, NULL, 4, 1, '2003-02-01 00:00:00'), "
                         "(2003, 2, 41, 10413, 6110076, 89, 2, 4, 1, '2003-02-01 00:00:00')");
    office([&](EntryHostWindow& w) {
        type(w, "CountyCommunitySchoolsElemantary", "14");
        type(w, "SpEdExtYr56366High", "1.5");
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(w.positionBox()->text(), "1 of 3");
        EXPECT_EQ(box(w, "TotalADAElementary")->text(), "22.00");
        EXPECT_EQ(box(w, "TotalADAHigh")->text(), "1.50");
    });
    EXPECT_DOUBLE_EQ(stored("AttCoeCcSe", "TotalADAElementary", 68841, 0).toDouble(), 22);
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM AttCoeCcSe WHERE CERT_KEY IS NULL").toInt(), 0);
    EXPECT_EQ(status("NUM_RECORD", 88, kOffice, 2).toInt(), 3);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 88, kOffice, 2).toInt(), certificateOver("AttCoeCcSe", 0));
    EXPECT_EQ(status("NUM_ERROR", 88, kOffice, 2).toInt(), 0);
    EXPECT_EQ(status("NUM_WARNING", 88, kOffice, 2).toInt(), 0);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 88, kOffice, 2), status("LAST_MODIFIED_DATE", 88, kOffice, 2));
    EXPECT_EQ(status("NUM_ERROR", 88, kOffice, 2, 6110068).toInt(), 0);
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 88, kOffice, 2, 6110068).isValid());
    EXPECT_FALSE(status("NUM_ERROR", 88, kOffice, 2, 6110076).isValid());
    EXPECT_EQ(status("NUM_ERROR", 89, kOffice, 2, 6110076).toInt(), 4);
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
}

TEST_F(CountyCommunitySchools, FormEightyEightAddNewRefusesAndAppendsADistrictOfResidence)
{
    office([&](EntryHostWindow& w) {
        click(w, "cmdMoveNext");
        // A district that has a row is refused; a cancelled dialog changes nothing.
        chooseInAddDialog("Marrow County", "Fennick Elementary");
        click(w, "cmdAddNew");
        EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
        EXPECT_EQ(w.positionBox()->text(), "2 of 3");
        chooseInAddDialog("", "");
        click(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "2 of 3");
        EXPECT_FALSE(w.host().dirty());

        // Cancel after Add New returns to the row on view.
        chooseInAddDialog("Marrow County", "Kestrel Point Elementary");
        click(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "4 of 4");
        EXPECT_EQ(residence(w), "41 Marrow County 68965 Kestrel Point Elementary");
        click(w, "cmdCancel");
        EXPECT_EQ(w.positionBox()->text(), "2 of 3");
        EXPECT_EQ(residence(w), "41 Marrow County 68932 Sedgeport Joint High");

        chooseInAddDialog("Quillon County", "Quillon Unified");
        click(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "4 of 4");
        EXPECT_TRUE(w.host().dirty());
        EXPECT_EQ(box(w, "CountyCommunitySchoolsHigh")->text(), "0.00");
        EXPECT_EQ(closedBoxes(w), listOf({"TotalADAElementary", "TotalADAHigh"}));
        for (const char* locked : {"cmdMoveFirst", "cmdAddNew", "cmdDelete"})
            EXPECT_FALSE(w.findChild<QPushButton*>(locked)->isEnabled()) << locked;
        type(w, "CountyCommunitySchoolsHigh", "2.25");
        click(w, "cmdRecalculate");
        EXPECT_EQ(w.positionBox()->text(), "4 of 4");
    });
    EXPECT_EQ(rows("AttCoeCcSe", 0), 4);
    EXPECT_EQ(stored("AttCoeCcSe", "ResSchoolDistName", 73759, 0).toString(), "Quillon Unified");
    EXPECT_EQ(stored("AttCoeCcSe", "ResCountyName", 73759, 0).toString(), "Quillon County");
    EXPECT_DOUBLE_EQ(stored("AttCoeCcSe", "TotalADAHigh", 73759, 0).toDouble(), 2.25);
    EXPECT_EQ(status("NUM_RECORD", 88, kOffice, 2).toInt(), 4);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 88, kOffice, 2).toInt(), certificateOver("AttCoeCcSe", 0));
}

TEST_F(CountyCommunitySchools, FormEightyEightDeleteKeepsTheModificationDateUntilTheLastRow)
{
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 10413, 0, 'AttCoeCcSe', 'note')");
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                         "SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING) VALUES "
                         "(2003, 2, 41, 10413, 6110068, 88, 2, 4, 1)");
    const QVariant modified = status("LAST_MODIFIED_DATE", 88, kOffice, 2);
    office([&](EntryHostWindow& w) {
        program.prompts().answer(Prompter::Answer::No);
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Do you really want to delete?");
        EXPECT_EQ(rows("AttCoeCcSe", 0), 3);

        click(w, "cmdMoveNext");
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(rows("AttCoeCcSe", 0), 2);
        EXPECT_FALSE(stored("AttCoeCcSe", "COUNTY_ID", 68932, 0).isValid());
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(residence(w), "41 Marrow County 68841 Fennick Elementary");
        EXPECT_EQ(status("NUM_RECORD", 88, kOffice, 2).toInt(), 2);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 88, kOffice, 2).toInt(), certificateOver("AttCoeCcSe", 0));
        EXPECT_EQ(status("LAST_MODIFIED_DATE", 88, kOffice, 2), modified);
        EXPECT_EQ(status("NUM_ERROR", 88, kOffice, 2, 6110068).toInt(), 0);

        for (int left = 2; left > 0; --left) {
            program.prompts().answer(Prompter::Answer::Yes);
            click(w, "cmdDelete");
        }
        EXPECT_EQ(rows("AttCoeCcSe", 0), 0);
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        EXPECT_EQ(residence(w), "");
        EXPECT_FALSE(w.page(0)->isEnabled());
        EXPECT_TRUE(w.findChild<QPushButton*>("cmdAddNew")->isEnabled());
        EXPECT_FALSE(w.findChild<QPushButton*>("cmdRecalculate")->isEnabled());
        click(w, "cmdDelete");
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    });
    EXPECT_FALSE(status("LAST_MODIFIED_DATE", 88, kOffice, 2).isValid());
    EXPECT_FALSE(status("CERTIFICATE_NUMBER", 88, kOffice, 2).isValid());
    EXPECT_EQ(status("PY_FORMS_CORRECTED", 88, kOffice, 2).toString(), "No");
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 0);

    // Opening empty: the hint, and Add New through the dialog.
    office([&](EntryHostWindow& w) {
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        EXPECT_TRUE(w.host().activated());
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        chooseInAddDialog("", "");
        click(w, "cmdAddNew");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        chooseInAddDialog("Marrow County", "Harlow Union High");
        click(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        EXPECT_TRUE(w.page(0)->isEnabled());
        // Harlow Union High teaches grades 7 to 12: nothing closes.
        EXPECT_EQ(closedBoxes(w), listOf({"TotalADAElementary", "TotalADAHigh"}));
        type(w, "SpecialDayClassElementary", "1");
        click(w, "cmdRecalculate");
    });
    EXPECT_EQ(status("NUM_RECORD", 88, kOffice, 2).toInt(), 1);
}

TEST_F(CountyCommunitySchools, FormEightyEightClosingAsksOnlyAfterEditsAndItsYesRecordsTheFormChecked)
{
    const QVariant modified = status("LAST_MODIFIED_DATE", 88, kOffice, 2);
    office([](EntryHostWindow&) {});
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
    EXPECT_EQ(status("LAST_MODIFIED_DATE", 88, kOffice, 2), modified);

    program.prompts().answer(Prompter::Answer::No);
    office([](EntryHostWindow& w) { type(w, "SpEdNpNs56366Elem", "9"); });
    EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
    EXPECT_DOUBLE_EQ(stored("AttCoeCcSe", "SpEdNpNs56366Elem", 68841, 0).toDouble(), 1);

    program.prompts().answer(Prompter::Answer::Yes);
    office([](EntryHostWindow& w) { type(w, "SpEdNpNs56366Elem", "9"); });
    EXPECT_DOUBLE_EQ(stored("AttCoeCcSe", "SpEdNpNs56366Elem", 68841, 0).toDouble(), 9);
    EXPECT_DOUBLE_EQ(stored("AttCoeCcSe", "TotalADAElementary", 68841, 0).toDouble(), 28.5);
    EXPECT_NE(status("LAST_MODIFIED_DATE", 88, kOffice, 2), modified);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 88, kOffice, 2), status("LAST_MODIFIED_DATE", 88, kOffice, 2));
    EXPECT_EQ(status("NUM_ERROR", 88, kOffice, 2).toInt(), 0);
}

TEST_F(CountyCommunitySchools, FormFortySevenOpensForItsCharterOnlyAndKeepsEveryColumnOpen)
{
    // A county office's charter of a type the form does not apply to.
    program.db().execute("UPDATE TKM_LEAS SET CHARTER_TYPE = 7 WHERE SCHOOL_ID = 6110076");
    logonAs("Tobias Wendt", "2");
    clickRefusedForm(kOffice, 47);
    EXPECT_EQ(program.prompts().lastMessage(), "This entry screen is not applicable for Marrow Countywide Charter");

    charter([&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmAttCoeCHCcSe");
        EXPECT_TRUE(w.windowTitle().endsWith(" \\ Marrow County Charter")) << w.windowTitle().toStdString();
        EXPECT_EQ(w.host().GParam.SchoolId, kCharter);
        EXPECT_TRUE(w.findChild<QPushButton*>("cmdEditCheck")->isEnabled());
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(residence(w), "41 Marrow County 68841 Fennick Elementary");
        // Fennick teaches up to grade 8, yet no column closes: only the totals.
        EXPECT_EQ(closedBoxes(w), listOf({"TotalADAElementary", "ClassTotalADAElementary", "TotalADAHigh",
                                          "ClassTotalADAHigh"}));
        EXPECT_EQ(box(w, "ClassTotalADAElementary")->text(), "7.25");
        EXPECT_EQ(tabFrom(w, "ClassNPSLCIElementaryExtended"), "CountyCommunitySchoolsHigh");
        EXPECT_EQ(tabFrom(w, "SpEdNpNs56366High"), "ClassSpEdNpNs56366High");
        EXPECT_EQ(box(w, "ClassNonPublicSchoolsLicensedChildrenInstitutionHigh")->toolTip(),
                  "Classroom-based ADA included in line A-7");
        snapshot(w, "att_coe_ch_cc_se");
        click(w, "cmdMoveNext");
        EXPECT_EQ(w.positionBox()->text(), "2 of 2");
        EXPECT_EQ(box(w, "TotalADAHigh")->text(), "7.25");
    });
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
}

TEST_F(CountyCommunitySchools, FormFortySevenSaveAndCheckSaveWithAndWithoutFindings)
{
    program.db().execute("UPDATE AttCoeCHCcSe SET CERT_KEY = NULL WHERE RES_SCHOOL_DISTRICT_ID = 68973");
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 2, NUM_WARNING = 1 WHERE FORM_NO = 47");
    charter([&](EntryHostWindow& w) {
        // A plain save keeps the counts and the check date, keys every row and totals.
        const QVariant checked = status("LAST_EDIT_CHECK_DATE", 47, kOffice, 2, kCharter);
        type(w, "SpEdExtYr56366Elem", "2");
        type(w, "ClassSpEdExtYr56366Elem", "1.5");
        click(w, "cmdRecalculate");
        EXPECT_EQ(box(w, "TotalADAElementary")->text(), "10.25");
        EXPECT_EQ(box(w, "ClassTotalADAElementary")->text(), "8.75");
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM AttCoeCHCcSe WHERE CERT_KEY IS NULL").toInt(), 0);
        EXPECT_EQ(status("NUM_ERROR", 47, kOffice, 2, kCharter).toInt(), 2);
        EXPECT_EQ(status("NUM_WARNING", 47, kOffice, 2, kCharter).toInt(), 1);
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 47, kOffice, 2, kCharter), checked);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 47, kOffice, 2, kCharter).toInt(),
                  certificateOver("AttCoeCHCcSe", kCharter));

        click(w, "cmdEditCheck");
        EXPECT_EQ(program.prompts().lastMessage(), "The data has passed the edit check process");
        EXPECT_EQ(status("NUM_ERROR", 47, kOffice, 2, kCharter).toInt(), 0);
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 47, kOffice, 2, kCharter),
                  status("LAST_MODIFIED_DATE", 47, kOffice, 2, kCharter));

        // A classroom-based part above its line and a negative value are errors; the
        // negative line also stands below its own classroom-based part.
        type(w, "ClassSpEdNpNs56366Elem", "0.75");
        type(w, "SpecialDayClassExtendedYearElementary", "-1");
        menuItem(w, "mnuFile_SaveAndCheck")->trigger();
        EXPECT_EQ(reportedErrors, 3);
        EXPECT_EQ(status("NUM_ERROR", 47, kOffice, 2, kCharter).toInt(), 3);
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
    });
    // No other form's status changes.
    EXPECT_EQ(status("NUM_ERROR", 88, kOffice, 2).toInt(), 0);
    EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 88, kOffice, 2).isValid());
}

TEST_F(CountyCommunitySchools, FormFortySevenAddsDeletesAndCancels)
{
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 10413, 6110068, 'AttCoeCHCcSe', 'note')");
    charter([&](EntryHostWindow& w) {
        chooseInAddDialog("Marrow County", "Fennick Elementary");
        click(w, "cmdAddNew");
        EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
        chooseInAddDialog("Marrow County", "Sedgeport Joint High");
        click(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        type(w, "CountyCommunitySchoolsHigh", "4");
        type(w, "ClassCountyCommunitySchoolsHigh", "3");
        click(w, "cmdRecalculate");
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        EXPECT_EQ(rows("AttCoeCHCcSe", kCharter), 3);
        EXPECT_EQ(stored("AttCoeCHCcSe", "ResSchoolDistName", 68932, kCharter).toString(), "Sedgeport Joint High");
        EXPECT_DOUBLE_EQ(stored("AttCoeCHCcSe", "ClassTotalADAHigh", 68932, kCharter).toDouble(), 3);

        type(w, "CountyCommunitySchoolsHigh", "40");
        click(w, "cmdCancel");
        EXPECT_EQ(box(w, "CountyCommunitySchoolsHigh")->text(), "4.00");

        program.db().execute("UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = '2003-01-01 00:00:00' WHERE FORM_NO = 47");
        click(w, "cmdMoveFirst");
        click(w, "cmdMoveNext");
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(rows("AttCoeCHCcSe", kCharter), 2);
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(status("NUM_RECORD", 47, kOffice, 2, kCharter).toInt(), 2);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 47, kOffice, 2, kCharter).toInt(),
                  certificateOver("AttCoeCHCcSe", kCharter));
        // Form 47's delete writes the time of the delete.
        EXPECT_GT(status("LAST_MODIFIED_DATE", 47, kOffice, 2, kCharter).toString(), "2003-01-01 00:00:00");
        for (int left = 2; left > 0; --left) {
            program.prompts().answer(Prompter::Answer::Yes);
            click(w, "cmdDelete");
        }
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
    });
    EXPECT_FALSE(status("NUM_RECORD", 47, kOffice, 2, kCharter).isValid());
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 0);
}

// Print of both forms: one block per residence row and the certificate number.
TEST_F(CountyCommunitySchools, PrintsOneBlockPerResidenceRowWithTheCertificateNumber)
{
    office([&](EntryHostWindow& w) {
        type(w, "SpEdNpNs56366Elem", "2");
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        click(w, "cmdRecalculate");
        menuItem(w, "mnuFile_Print")->trigger();
    });
    charter([&](EntryHostWindow& w) { menuItem(w, "mnuFile_Print")->trigger(); });
    ASSERT_EQ(pdf->texts.size(), 2);
    struct Printed {
        int form;
        int school;
        int blocks;
        const char* lines;
    } printed[] = {{88, 0, 3, "A-8 21.50 0.00"}, {47, kCharter, 2, "A-16 7.25 0.00"}};
    for (int i = 0; i < 2; ++i) {
        const QString text = PdfText::squeezed(pdf->texts[i]);
        SCOPED_TRACE(text.toStdString());
        const quint32 certificate = status("CERTIFICATE_NUMBER", printed[i].form, kOffice, 2, printed[i].school)
                                        .toLongLong();
        EXPECT_TRUE(text.contains("Certificate Number: " +
                                  QStringLiteral("%1").arg(certificate, 8, 16, QChar('0')).toUpper()));
        EXPECT_EQ(text.count("District of Residence"), printed[i].blocks);
        EXPECT_TRUE(text.contains("Fennick Elementary"));
        EXPECT_TRUE(text.contains(QString::fromLatin1(printed[i].lines)));
    }
    EXPECT_TRUE(PdfText::squeezed(pdf->texts[0]).contains("Sedgeport Joint High"));
    EXPECT_EQ(pdf->faults, QStringList());
}
