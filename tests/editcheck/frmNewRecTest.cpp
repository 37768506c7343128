/*
 * Tests the dialog that picks the keys for a new record, and below it the rules class that decides
 * on variants, refusals and type codes. The variant follows from the open form's number and, for
 * the infant form, from the tab mode; it determines the captions, the visible combos and the
 * checks. Input reaches the dialog through gGlobal() and newRecShared(), both filled before
 * construction, and the chosen keys come back through newRecShared() when the dialog is accepted.
 * A refused choice shows a message and leaves the shared keys as they were, while Cancel sets the
 * county and district keys to zero.
 */
#include "app/DataCombo.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "editcheck/NewRecRules.h"
#include "editcheck/NewRecShared.h"
#include "editcheck/frmNewRec.h"
#include "framework/FrameworkHooks.h"
#include "support/TestProgram.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class NewRecTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clsGlobalParam& g = gGlobal();
        // Global and shared objects live on between tests, so both are replaced with fresh ones
        // before the fields are set.
        g = clsGlobalParam();
        // Form 88 gives the residence variant, which is the starting point here; tests for other
        // variants change the number before they build the dialog.
        g.FormNo = 88;
        g.CountyID = 41;
        g.DistrictID = 68841;
        g.CountyName = "Marrow County";
        g.DistrictName = "Fennick Elementary";
        g.DistrictType = "ELEMENTARY";
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.UserGroup = 3;
        shared() = NewRecShared();
        shared().NewRecTable = "ATT_SD_BS";
        // 99 is no key used in these tests. It tells a value left alone (99) from a cancelled
        // dialog (0) and from a real choice such as 36.
        shared().NewRecCountyId = 99;
        shared().NewRecDistrictId = 99;
        // Stands in for the lookup of a cell of the current LEA. Only SELPA_ID has a value, with a
        // leading blank that the dialog has to cope with; other columns are empty.
        frameworkHooks().leaCell = [](const QString& column) { return column == "SELPA_ID" ? " 4101" : ""; };
    }
    // The hook is global as well, so it is taken out again for whatever runs next.
    void TearDown() override { frameworkHooks().leaCell = nullptr; }

    static NewRecShared& shared() { return newRecShared(); }
    static QStringList items(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    // For comparing the entries where their order is not the point. Duplicates are kept, so two
    // equal names show up twice in the joined text.
    static std::string sortedItems(const QComboBox* box)
    {
        QStringList out = items(box);
        out.sort();
        return out.join('|').toStdString();
    }
    // Selects by the visible text. When the text is absent the ASSERT leaves this helper only: the
    // test is marked as failed but goes on with the old selection. An ASSERT also needs a function
    // that returns void.
    static void choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    static void addRecord(frmNewRec& dlg) { dlg.findChild<QPushButton*>("cmdAddNew")->click(); }

    // Built without SchemaOnly, unlike the other dialog tests: the counties, districts and schools
    // that the combos offer come from the program's demo data.
    TestProgram program;
};

// Reports a missing control by its name, which is easier to trace than the null pointer that
// follows from it.
template <typename T> T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

TEST_F(NewRecTest, ResidenceChoiceIsCheckedAndHandedBack)
{
    frmNewRec dlg(gGlobal());
    EXPECT_EQ(dlg.windowTitle(), "Add New Record");
    auto* county = child<DataCombo>(dlg, "dcoRES_COUNTY_ID");
    auto* district = child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID");
    EXPECT_EQ(child<QLabel>(dlg, "Label2")->text(), "County of Residence ");
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "District of Residence ");
    // The residence variant needs two combos; the type list and the school combo belong to other
    // variants and stay hidden.
    EXPECT_TRUE(child<QComboBox>(dlg, "Combo1")->isHidden());
    EXPECT_TRUE(child<DataCombo>(dlg, "dcoSCHOOL")->isHidden());
    EXPECT_EQ(sortedItems(county), "Marrow County|Quillon County");
    EXPECT_EQ(county->currentIndex(), -1);
    // The district list depends on the county and is empty until one is chosen.
    EXPECT_EQ(district->count(), 0);

    // The checks run in a fixed order, one message at a time: county first, then district, then
    // whether the pair equals the attending district.
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Please select County of Residence");
    EXPECT_EQ(program.prompts().shown().back().title, "Tallyroll");

    choose(county, "Marrow County");
    EXPECT_TRUE(items(district).contains("Brindle Creek Elementary"));
    EXPECT_EQ(district->currentIndex(), -1);
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Please select District of Residence");

    // County 41 with Fennick Elementary is the attending district itself, set up as 41/68841.
    choose(district, "Fennick Elementary");
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(),
              "The residence school district can not be the same as the attendance school district. Please select a "
              "different district of residence");

    // A new county must drop the old district selection and refill the list, or a district of the
    // former county could be combined with it.
    choose(county, "Quillon County");
    EXPECT_TRUE(district->text().isEmpty());
    EXPECT_EQ(sortedItems(district), "Lowfield Elementary|Orrin Lake Elementary|Quillon Unified");
    EXPECT_EQ(shared().NewRecCountyId, 99) << "refusals hand nothing back";
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    choose(district, "Orrin Lake Elementary");
    addRecord(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The keys belong to the chosen entries: Quillon County is 36 and Orrin Lake Elementary is
    // 73742.
    EXPECT_EQ(shared().NewRecCountyId, 36);
    EXPECT_EQ(shared().NewRecDistrictId, 73742);
    EXPECT_TRUE(dlg.isEnabled());
}

TEST_F(NewRecTest, OnlyARowOfTheSameLeaYearAndPeriodCountsAsExisting)
{
    struct Case {
        int year, period, school;
        bool exists;
    };
    // The first row matches in full. The others each differ in one key, being the period, the year
    // or the school, and must not block the new record.
    const Case cases[] = {{2003, 2, 0, true}, {2003, 1, 0, false}, {2002, 2, 0, false}, {2003, 2, 6001001, false}};
    for (const Case& c : cases) {
        program.db().execute("DELETE FROM ATT_SD_BS");
        // The residence pair 36/73742 is the one chosen below, so only year, period and school
        // decide the outcome.
        program.db().execute("INSERT INTO ATT_SD_BS (county_id, school_district_id, fiscal_year, period_id, SCHOOL_ID, "
                             "res_county_id, res_school_district_id) VALUES (41, 68841, ?, ?, ?, 36, 73742)",
                             {c.year, c.period, c.school});
        program.prompts().clear();
        frmNewRec dlg(gGlobal());
        choose(child<DataCombo>(dlg, "dcoRES_COUNTY_ID"), "Quillon County");
        choose(child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID"), "Orrin Lake Elementary");
        addRecord(dlg);
        SCOPED_TRACE(testing::Message() << c.year << "/" << c.period << "/" << c.school);
        if (c.exists) {
            EXPECT_EQ(program.prompts().messages(), QStringList{"Record already exists for this selection"});
            EXPECT_NE(dlg.result(), QDialog::Accepted);
            // After a refusal the dialog has to be usable again, so that another district can be
            // picked.
            EXPECT_TRUE(dlg.isEnabled());
        } else {
            EXPECT_TRUE(program.prompts().shown().empty());
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
        }
    }
}

TEST_F(NewRecTest, CancelAfterARefusalHandsBackZeros)
{
    // The type is set to a value other than zero to show that Cancel clears the residence keys but
    // leaves the charter type alone.
    shared().CharterRecordType = 1;
    frmNewRec dlg(gGlobal());
    addRecord(dlg);
    child<QPushButton>(dlg, "cmdCancel")->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(shared().NewRecCountyId, 0);
    EXPECT_EQ(shared().NewRecDistrictId, 0);
    EXPECT_EQ(shared().CharterRecordType, 1);
}

TEST_F(NewRecTest, ATableNameOutsideTheSchemaIsAnErrorNotAQuery)
{
    // The name starts with a real table, so this shows that the whole text must match a table of
    // the schema. The error is shown, the dialog stays unaccepted and the keys keep their 99.
    shared().NewRecTable = "ATT_SD_BS; DROP TABLE CONTACTS";
    frmNewRec dlg(gGlobal());
    choose(child<DataCombo>(dlg, "dcoRES_COUNTY_ID"), "Quillon County");
    choose(child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID"), "Orrin Lake Elementary");
    addRecord(dlg);
    EXPECT_EQ(program.prompts().shown().back().title, "Exception");
    EXPECT_TRUE(program.prompts().lastMessage().contains("is not a table of the database"));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(shared().NewRecCountyId, 99);
    EXPECT_TRUE(dlg.isEnabled());
    // The catalogue still knows CONTACTS, so the second half of the name was not executed.
    EXPECT_TRUE(program.db().catalogueName("CONTACTS") == "CONTACTS");
}

TEST_F(NewRecTest, CharterOffersTheTypesOfTheDistrictKind)
{
    struct Case {
        QString districtType;
        QStringList types;
        bool option1, option2;
    };
    // A unified district gets separate resident and non-resident types and Option2. Elementary and
    // high school districts get one combined type and Option1. Any other kind, here COUNTY, gets
    // an empty list and neither option.
    const Case cases[] = {
        {"UNIFIED",
         {"Elementary and High School - NPS/LCI ADA - Resident",
          "Elementary and High School - NPS/LCI ADA - Non Resident",
          "Supplemental Instructional Hours and Days of Operation"},
         false, true},
        {"ELEMENTARY",
         {"Elementary and High School - NPS/LCI ADA", "Supplemental Instructional Hours and Days of Operation"},
         true, false},
        {"HIGH",
         {"Elementary and High School - NPS/LCI ADA", "Supplemental Instructional Hours and Days of Operation"},
         true, false},
        {"COUNTY", {}, false, false},
    };
    gGlobal().FormNo = 45;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.districtType.toStdString());
        gGlobal().DistrictType = c.districtType;
        // The list is filled from the district type during construction, so each case needs a
        // dialog of its own.
        frmNewRec dlg(gGlobal());
        EXPECT_EQ(items(child<QComboBox>(dlg, "Combo1")), c.types);
        EXPECT_EQ(child<QComboBox>(dlg, "Combo1")->currentIndex(), -1);
        EXPECT_EQ(child<QRadioButton>(dlg, "Option1")->isChecked(), c.option1);
        EXPECT_EQ(child<QRadioButton>(dlg, "Option2")->isChecked(), c.option2);
        EXPECT_TRUE(child<DataCombo>(dlg, "dcoRES_COUNTY_ID")->isHidden());
        EXPECT_TRUE(child<QLabel>(dlg, "Label1")->isHidden());
        // The hidden combos are set to the LEA itself: a charter record has its own county and
        // district as residence.
        EXPECT_EQ(child<DataCombo>(dlg, "dcoRES_COUNTY_ID")->text(), "Marrow County");
        EXPECT_EQ(child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID")->text(), "Fennick Elementary");
    }
    program.prompts().clear();
    // The loop ended with COUNTY, whose list is empty, so no type can be selected and the add is
    // refused.
    frmNewRec dlg(gGlobal());
    addRecord(dlg);
    EXPECT_EQ(program.prompts().messages(), QStringList{"Please select a Type"});
}

TEST_F(NewRecTest, CharterRowsDifferByTypeAndFormNumber)
{
    gGlobal().FormNo = 45;
    gGlobal().DistrictType = "UNIFIED";
    gGlobal().DistrictID = 69005;
    gGlobal().DistrictName = "Tamsin Valley Unified";
    shared().NewRecTable = "ATT_CS_BG_U";
    shared().CharterRecordType = 1;
    // Two rows with the same keys but different type and form number: type 1 of form 45, and type
    // 11 of form 43. Only the first can clash with a record for the open form 45.
    program.db().execute("INSERT INTO ATT_CS_BG_U (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID, "
                         "RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO) VALUES (41, 69005, 2003, 2, 0, 41, 69005, 1, 45)");
    program.db().execute("INSERT INTO ATT_CS_BG_U (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID, "
                         "RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO) VALUES (41, 69005, 2003, 2, 0, 41, 69005, 11, 43)");
    {
        frmNewRec dlg(gGlobal());
        choose(child<QComboBox>(dlg, "Combo1"), "Elementary and High School - NPS/LCI ADA - Resident");
        addRecord(dlg);
        EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
        child<QPushButton>(dlg, "cmdCancel")->click();
        EXPECT_EQ(shared().CharterRecordType, 1);
    }
    // The non-resident text means type 11. A row of that type exists, but under form 43, so it
    // does not count and the dialog accepts.
    frmNewRec dlg(gGlobal());
    choose(child<QComboBox>(dlg, "Combo1"), "Elementary and High School - NPS/LCI ADA - Non Resident");
    addRecord(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(shared().CharterRecordType, 11);
    EXPECT_EQ(shared().NewRecCountyId, 41);
    EXPECT_EQ(shared().NewRecDistrictId, 69005);
}

TEST_F(NewRecTest, RocpOfASchoolDistrictUserLeavesOnlyTheSchoolToChoose)
{
    // Form 95 gives the ROC/P variant. The ROC/P comes from RocpId and the district from
    // DistrictID, so both combos are filled and disabled and only the school is left open.
    gGlobal().FormNo = 95;
    gGlobal().DistrictID = 68858;
    gGlobal().RocpId = 41772;
    shared().NewRecTable = "RocpSchool";
    frmNewRec dlg(gGlobal());
    EXPECT_EQ(child<QLabel>(dlg, "Label2")->text(), "ROC/P");
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "School District");
    auto* rocp = child<DataCombo>(dlg, "dcoRES_COUNTY_ID");
    auto* district = child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID");
    auto* school = child<DataCombo>(dlg, "dcoSCHOOL");
    EXPECT_FALSE(school->isHidden());
    EXPECT_EQ(rocp->text(), "Harlow Basin ROP");
    EXPECT_FALSE(rocp->isEnabled());
    EXPECT_EQ(district->text(), "Harlow Union High");
    EXPECT_FALSE(district->isEnabled());
    EXPECT_TRUE(items(school).contains("Harlow High"));
    // Filling the fixed combos during construction must not raise a message.
    EXPECT_TRUE(program.prompts().shown().empty());

    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Please select a small high school");
    // The demo keeps a row of Harlow High.
    choose(school, "Harlow High");
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
    choose(school, "Harlow Junior High");
    addRecord(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // In this variant the county key carries the ROC/P id 41772, not a county, and the school is
    // handed back in a field of its own.
    EXPECT_EQ(shared().NewRecCountyId, 41772);
    EXPECT_EQ(shared().NewRecDistrictId, 68858);
    EXPECT_EQ(shared().NewRecSchoolId, 4130025);
}

TEST_F(NewRecTest, RocpDistrictListsTheRocpAndItsDistrictsAndRefusesAPairThatHasARow)
{
    gGlobal().FormNo = 94;
    gGlobal().DistrictID = 68858;
    gGlobal().RocpId = 41772;
    shared().NewRecTable = "RocpDistrict";
    frmNewRec dlg(gGlobal());
    EXPECT_EQ(child<QLabel>(dlg, "Label2")->text(), "ROC/P");
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "School District");
    EXPECT_TRUE(child<DataCombo>(dlg, "dcoSCHOOL")->isHidden());
    auto* rocp = child<DataCombo>(dlg, "dcoRES_COUNTY_ID");
    auto* district = child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID");
    EXPECT_EQ(rocp->text(), "Harlow Basin ROP");
    // Unlike the school form above, the district can be chosen here, from the districts listed for
    // the ROC/P. The exact order of the list is part of the check.
    EXPECT_TRUE(district->isEnabled());
    EXPECT_EQ(items(district), QStringList({"Harlow Union High", "Sedgeport Joint High"}));

    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Please select a school district");
    // The row pairs ROC/P 41772 with district 68932, which is Sedgeport Joint High, so choosing
    // that district is refused.
    program.db().execute("INSERT INTO RocpDistrict (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, "
                         "ROP, ROP_DISTRICT) VALUES (41, 68858, 2003, 2, 0, 41772, 68932)");
    choose(district, "Sedgeport Joint High");
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
    // Harlow Union High is the current LEA itself (68858). That is allowed here, while the
    // residence variant refuses its own district.
    choose(district, "Harlow Union High");
    addRecord(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(shared().NewRecCountyId, 41772);
    EXPECT_EQ(shared().NewRecDistrictId, 68858);
}

TEST_F(NewRecTest, InfantAllocationChoosesASelpaDistrictOfTheRegion)
{
    gGlobal().FormNo = 102;
    // Form 102 needs the tab mode as well: 1 is the allocation, which uses only the district
    // combo, and 2 the transfer.
    shared().InfantTabMode = 1;
    frmNewRec dlg(gGlobal());
    EXPECT_TRUE(child<DataCombo>(dlg, "dcoRES_COUNTY_ID")->isHidden());
    EXPECT_TRUE(child<QLabel>(dlg, "Label2")->isHidden());
    EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(), "Select SELPA district");
    auto* district = child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID");
    // No fiscal-year filter: the district's row of the year before is offered as well.
    EXPECT_EQ(sortedItems(district), "Fennick Elementary|Fennick Elementary|Tamsin Valley Unified");
    addRecord(dlg);
    EXPECT_EQ(program.prompts().messages(), QStringList{"Please select a SELPA district"});

    program.db().execute("INSERT INTO InfantFundingAllocation (county_id, school_district_id, fiscal_year, period_id, "
                         "SCHOOL_ID, SelpaAUDist, SelpaAUDistSchoolId) VALUES (41, 68841, 2003, 2, 0, 68841, 0)");
    // Two entries carry this name and findText returns the first match. The seeded row holds
    // 68841, so the choice counts as existing.
    choose(district, "Fennick Elementary");
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
    choose(district, "Tamsin Valley Unified");
    addRecord(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The infant variants return district and school in their own fields; the combo value holds
    // both parts, here 69005 and 0.
    EXPECT_EQ(shared().InfantDistrictId, 69005);
    EXPECT_EQ(shared().InfantDistrictSchoolId, 0);
    EXPECT_EQ(shared().NewRecCountyId, 99) << "the infant variants leave the residence keys alone";
}

TEST_F(NewRecTest, InfantTransferCaptionsFollowTheTypeAndTheAuIsCheckedFirst)
{
    gGlobal().FormNo = 102;
    shared().InfantTabMode = 2;
    // Type 1 asks for the sending AU and the district transferring in, type 2 for the receiving AU
    // and the district transferring out. The loop leaves the type at 2, which the dialog built
    // after it uses.
    for (int type : {1, 2}) {
        shared().InfantTransferType = type;
        frmNewRec dlg(gGlobal());
        EXPECT_EQ(child<QLabel>(dlg, "Label2")->text(),
                  type == 1 ? "Select sending SELPA AU" : "Select receiving SELPA AU");
        EXPECT_EQ(child<QLabel>(dlg, "Label1")->text(),
                  type == 1 ? "Select Transferring in SELPA district" : "Select Transferring out SELPA district");
    }
    frmNewRec dlg(gGlobal());
    auto* au = child<DataCombo>(dlg, "dcoRES_COUNTY_ID");
    auto* district = child<DataCombo>(dlg, "dcoRES_SCHOOL_DISTRICT_ID");
    EXPECT_FALSE(items(au).contains("Tamsin Valley Unified")) << "the SELPA's own region is not offered";
    // Nothing is selected in either combo, yet only the AU is named: it is checked before the
    // district.
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Please select a SELPA AU");
    choose(au, "Quillon Unified");
    addRecord(dlg);
    EXPECT_EQ(program.prompts().lastMessage(), "Please select a SELPA district");
    choose(district, "Harlow Union High");
    addRecord(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The AU is also stored as a pair, and here the school part is not zero: Quillon Unified gives
    // 73759 and 3602.
    EXPECT_EQ(shared().InfantAuId, 73759);
    EXPECT_EQ(shared().InfantAuSchoolId, 3602);
    EXPECT_EQ(shared().InfantDistrictId, 68858);
}

TEST_F(NewRecTest, EveryLabelShowsItsWholeTextInEachMode)
{
    struct Mode {
        const char* name;
        int formNo, infantTab, transferType;
    };
    // One entry for each set of captions. The transfer type matters only on tab 2, and the tab
    // only for form 102, so unused values are 0.
    const Mode modes[] = {{"residence", 88, 0, 0},          {"charter", 45, 0, 0},
                          {"ROC/P", 95, 0, 0},              {"infant allocation", 102, 1, 0},
                          {"infant transfer in", 102, 2, 1}, {"infant transfer out", 102, 2, 2}};
    for (const Mode& m : modes) {
        gGlobal().FormNo = m.formNo;
        shared().InfantTabMode = m.infantTab;
        shared().InfantTransferType = m.transferType;
        frmNewRec dlg(gGlobal());
        for (const QLabel* label : dlg.findChildren<QLabel*>()) {
            // The dialog is not shown in this test, so isVisible() would be false for all its
            // labels. isHidden() tells which ones the variant has explicitly hidden.
            if (label->isHidden())
                continue;
            SCOPED_TRACE(testing::Message() << m.name << ": " << label->text().toStdString());
            const QRect shown = label->contentsRect();
            // The text is measured with the label's own alignment and wrapping. Without the wrap
            // flag a wrapping label would be measured as one long line and fail though it is shown
            // whole.
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            // boundingRect may return a rectangle larger than the one passed in, so a text that
            // does not fit sticks out and the contains() check catches it.
            const QRect text = QFontMetrics(label->font()).boundingRect(shown, flags, label->text());
            EXPECT_TRUE(shown.contains(text)) << "text " << text.width() << "x" << text.height() << " in "
                                              << shown.width() << "x" << shown.height();
            EXPECT_TRUE(dlg.rect().contains(label->geometry())) << "within the dialog";
            // Only direct children are compared, because geometry() is relative to the parent and
            // the rectangles of deeper widgets would be in other coordinates.
            for (const QWidget* other : dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != label && !other->isHidden()) {
                    EXPECT_FALSE(label->geometry().intersects(other->geometry())) << other->objectName().toStdString();
                }
            }
        }
    }
}

TEST(NewRecRules, VariantFollowsTheOpenFormAndTheInfantTab)
{
    using V = NewRecRules::Variant;
    // The tab counts only for form 102: form 22 with tab 1 remains a residence form, and form 102
    // with tab 0 falls back to residence too.
    const std::tuple<int, int, V> cases[] = {{45, 0, V::Charter},          {95, 0, V::Rocp},
                                             {102, 1, V::InfantAllocation}, {102, 2, V::InfantTransfer},
                                             {102, 0, V::Residence},        {22, 1, V::Residence},
                                             {49, 0, V::Residence}};
    for (const auto& [form, tab, variant] : cases)
        EXPECT_EQ(NewRecRules::variantFor(form, tab), variant) << form << "/" << tab;
}

TEST(NewRecRules, HashedValueSplitsIntoDistrictAndSchool)
{
    // The part before the colon is the district, the part after it the school. Blanks around the
    // numbers are accepted, as in " 1234567: 0".
    EXPECT_EQ(NewRecRules::splitHashedValue(" 1234567: 0"), std::make_pair(1234567, 0));
    EXPECT_EQ(NewRecRules::splitHashedValue("68858:4130017"), std::make_pair(68858, 4130017));
    // A null value, a missing colon and a part on either side that is not a number all throw, so a
    // malformed value cannot pass as district 0.
    for (const QVariant& bad : {QVariant(), QVariant("68858"), QVariant("x: 0"), QVariant(" 1: y")})
        EXPECT_THROW(NewRecRules::splitHashedValue(bad), DbError) << bad.toString().toStdString();
}

TEST(NewRecRules, ResidenceTestComparesIdsNotNames)
{
    clsGlobalParam global;
    global.CountyID = 41;
    global.DistrictID = 68841;
    global.DistrictName = "Fennick Elementary";
    NewRecShared shared;
    const NewRecRules rules(NewRecRules::Variant::Residence, global, global, shared);
    const QString sameDistrict = "The residence school district can not be the same as the attendance school "
                                 "district. Please select a different district of residence";
    struct Case {
        QVariant county, district;
        QString name;
        QString refusal;
    };
    // Only the first and last cases are refused, having both county 41 and district 68841. An
    // equal name with another id passes, a different name with the same ids does not, and the id
    // may arrive as the text "68841".
    const Case cases[] = {
        {41, 68841, "Renamed district", sameDistrict},
        {41, 99999, "Fennick Elementary", {}},
        {36, 68841, "Fennick Elementary", {}},
        {41, "68841", "Fennick Elementary", sameDistrict},
    };
    for (const Case& c : cases) {
        NewRecRules::Choice choice;
        // In the residence variant the first entry of a choice is the county and the second the
        // district, each a pair of shown text and key.
        choice.first = {"Some County", c.county};
        choice.second = {c.name, c.district};
        EXPECT_EQ(rules.refusal(choice), c.refusal) << c.county.toInt() << "/" << c.district.toInt();
    }
}

TEST(NewRecRules, CharterTypeTextsMapToRecordTypes)
{
    EXPECT_EQ(NewRecRules::charterRecordType("Elementary and High School - NPS/LCI ADA - Resident"), 1);
    EXPECT_EQ(NewRecRules::charterRecordType("Elementary and High School - NPS/LCI ADA"), 1);
    EXPECT_EQ(NewRecRules::charterRecordType("Elementary and High School - NPS/LCI ADA - Non Resident"), 11);
    EXPECT_EQ(NewRecRules::charterRecordType("Supplemental Instructional Hours and Days of Operation"), 2);
    // The text is compared exactly: the same words in lower case are not recognised and give 0, so
    // a changed caption in the list needs the same change in this mapping.
    EXPECT_EQ(NewRecRules::charterRecordType("supplemental instructional hours and days of operation"), 0);
}

} // namespace
