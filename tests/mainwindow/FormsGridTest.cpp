/*
 * Checks which forms the main window's model lists after a logon, how their values and column
 * widths come out, and what a refresh does to the LEA marks and keys. Most tests change the
 * database or the global parameters first, then log on and call Form_Load, because the list is
 * read at that point. The form recordset is a cursor: a value belongs to the current row, and
 * positions count from 1.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MenuRules.h"

namespace {
TEST_F(MainWindowFixture, FormsGridListsTheOfferedFormsOfThePeriodWithStatus)
{
    logon(3, 100);
    model.Form_Load();
    EXPECT_EQ(model.controls.leaListCaption, "District(s)");
    EXPECT_EQ(formNames(), (QStringList{"ATT_PY", "ATT_SD"}));
    Recordset& rs = *model.forms.rsForm;
    ASSERT_EQ(rs.fieldCount(), 18);
    EXPECT_EQ(rs.field(7).name, "CERTIFICATE_NUMBER");
    EXPECT_EQ(rs.field(17).name, "program_type");
    rs.setAbsolutePosition(2);
    // Certificates show as eight hexadecimal digits, padded with zeros: 255 gives 000000FF.
    EXPECT_EQ(rs.value("CERTIFICATE_NUMBER").toString(), "000000FF");
    EXPECT_EQ(rs.value("NUM_RECORD").toInt(), 10);
    EXPECT_EQ(rs.value("REASON_CODE").toString(), "None");
    rs.setAbsolutePosition(1);
    // A form without a certificate keeps an invalid value and does not turn into eight zeros.
    EXPECT_FALSE(rs.value("CERTIFICATE_NUMBER").isValid());
    // Width 0 hides the column here; the corrected P-2 period widens it to 1100.
    EXPECT_EQ(model.controls.formWidths.value("CORRECTED"), 0);
    EXPECT_EQ(model.controls.formWidths.value("FORM_DISPLAY_NAME"), 5000);
}

TEST_F(MainWindowFixture, StatusRowsWithoutAReasonAreNotListed)
{
    // Code 9 stands for a reason that does not exist, so form 27 drops out of the list and only
    // ATT_SD stays.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET PY_REASON_CODE = 9 WHERE FORM_NO = 27");
    logon(3, 100);
    model.Form_Load();
    EXPECT_EQ(formNames(), QStringList{"ATT_SD"});
}

TEST_F(MainWindowFixture, NegativeCertificateShowsItsTwosComplement)
{
    program.db().execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -2 WHERE FORM_NO = 1");
    logon(3, 100);
    model.Form_Load();
    model.forms.rsForm->setAbsolutePosition(2);
    // As an unsigned 32-bit number, -2 is 4294967294, which is FFFFFFFE.
    EXPECT_EQ(model.forms.rsForm->value("CERTIFICATE_NUMBER").toString(), "FFFFFFFE");
}

TEST_F(MainWindowFixture, LastOpenedFormIsCurrentAndSingleFormListsKeepTheColumns)
{
    logon(3, 100);
    // Has to be set before Form_Load, which makes that form the current row instead of the first
    // one.
    gGlobal().formname = "ATT_SD";
    model.Form_Load();
    EXPECT_EQ(model.forms.rsForm->value("FORM_NAME").toString(), "ATT_SD");
    model.forms.refreshForms({27}, "R");
    EXPECT_EQ(formNames(), QStringList{"ATT_PY"});
    EXPECT_EQ(model.forms.rsForm->fieldCount(), 18);
}

TEST_F(MainWindowFixture, MissingStatusRowsAreAskedForBeforeTheListIsRead)
{
    int asked = 0;
    mainWindowServices().initializeFormsStatus = [&] { ++asked; };
    logon(3, 100);
    model.Form_Load();
    EXPECT_GT(asked, 0);
}

TEST_F(MainWindowFixture, CorrectedP2LeavesOutForms27And28AndWidensTheCorrectionColumns)
{
    logon(3, 100);
    model.Form_Load();
    model.views.choosePeriod(PeriodKind::CorrectedP2);
    // Form 27 is ATT_PY, which the plain period lists; the corrected annual period below brings it
    // back.
    EXPECT_EQ(formNames(), QStringList{"ATT_SD"});
    EXPECT_EQ(model.controls.formWidths.value("CORRECTED"), 1100);
    EXPECT_EQ(model.controls.formWidths.value("REASON_CODE"), 2000);
    EXPECT_EQ(model.controls.leaWidths.value("CORRECTED"), 1100);
    model.views.choosePeriod(PeriodKind::CorrectedAnnual);
    EXPECT_EQ(formNames(), (QStringList{"ATT_ANN", "ATT_PY", "ATT_SD"}));
}

TEST_F(MainWindowFixture, CorrectedMarksAreRecomputedWithinTheScope)
{
    // These marks are set directly in the LEA table, while district 100 only gets a corrected form
    // below. Its own mark has to be derived from that form by the refresh.
    program.db().execute("UPDATE TKM_LEAS SET PY_LEA_CORRECTED = 'Yes' WHERE SCHOOL_DISTRICT_ID IN (200, 900)");
    program.db().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes'"
                         " WHERE SCHOOL_DISTRICT_ID = 100 AND FORM_NO = 1 AND PERIOD_ID = 1");
    logon(3, 100);
    model.Form_Load();
    model.leas.RefreshTopandBottomGrid(true);
    EXPECT_EQ(dbText("SELECT PY_LEA_CORRECTED FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = 100 AND SCHOOL_ID = 0"
                     " AND FISCAL_YEAR = 2003"),
              "Yes");
    EXPECT_EQ(dbText("SELECT PY_LEA_CORRECTED FROM TKM_LEAS WHERE SCHOOL_ID = 5001"), "No");
    // Other districts keep their marks.
    EXPECT_EQ(dbText("SELECT PY_LEA_CORRECTED FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = 200"), "Yes");
    EXPECT_EQ(dbText("SELECT PY_LEA_CORRECTED FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = 900"), "Yes");
}

TEST_F(MainWindowFixture, RefreshRestoresTheWholeKeySetOfTheLogonLea)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    model.Form_Load();
    model.leas.moveLEA(1);
    // A wrong county is put in on purpose, after the selection has already moved. The refresh must
    // not read with it: it restores 41 and lists both districts again, each as district/school.
    gGlobal().CountyID = 36;
    model.leas.RefreshTopandBottomGrid(true);
    EXPECT_EQ(gGlobal().CountyID, 41);
    EXPECT_EQ(leaKeys(), (QStringList{"100/0", "200/0"}));
}
}
