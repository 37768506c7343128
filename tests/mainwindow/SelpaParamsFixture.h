/*
 * Supplies the tests of the SELPA parameter window with a small database, logon copies and
 * shorthand for the window's controls. Construction fills LeaSelpaParams, freezes the originals
 * and turns forecasting mode on; a test then takes a parameter copy from copyOf(), opens the
 * window on it and compares the boxes with stored() or tableText().
 */
#pragma once

#include "MainWindowFixture.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/ctlTabCombo.h"
#include "mainwindow/ForecastingFile.h"
#include "platform/NumericBox.h"
#include "screens/common/EntryPage.h"
#include "screens/selpaparams/frmLeaSelpaParams.h"
#include "support/TypedKeys.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// A forecasting database of SELPA parameters for the small county: four
// districts of AU county 41 in 2003 (three of the region "N'01", one of the
// empty region), a district of AU county 36 and a 2002 row. The originals are
// the frozen copies; afterwards district 200's SDC1 units differ (11 new, 1 original).
class SelpaParamsFixture : public MainWindowFixture {
protected:
    SelpaParamsFixture()
    {
        program.db().executeScript(R"(
INSERT INTO LeaSelpaParams (fiscal_year, AU_county, county_id, school_district_id, school_id, SchoolDistrictName,
    SELPA_DistrictRegion, SELPA_AURegion, InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS, InAllocTotal, SSR,
    SDCrate, Str, LowIncidence, AllFundsEntitlement) VALUES
(2003, 41, 41, 100, 0, 'Alder Elementary', '4101-02', 'N''01', 2, 2, 3, 4, 11, 0.5, 1234.5, 0.123456789, 7, 500),
(2003, 41, 41, 200, 0, 'Birch Unified', '4101-01', 'N''01', 1, 2, 3, 4, 10, 0.25, 2000, 0.5, 3, 600),
(2003, 41, 36, 900, 0, 'Quillon Unified', '4101-03', 'N''01', 3, 0, 0, 0, 3, NULL, 100, 1, 1, 700),
(2003, 41, 41, 300, 0, 'Closed District', '4101-04', '', 4, 0, 0, 0, 4, 1, 100, 1, 1, 800),
(2003, 36, 36, 901, 0, 'Quillon Other', '3601-01', 'N''01', 5, 0, 0, 0, 5, 1, 100, 1, 1, 900),
(2002, 41, 41, 100, 0, 'Alder Elementary', '4101-02', 'N''01', 6, 0, 0, 0, 6, 1, 100, 1, 1, 1000);
)");
        // The copies must be made before the update below. That order leaves district 200 with 1
        // in the originals and 11 in the live table, so a test can tell the two sides apart.
        ForecastingFile::makeFrozenCopies(program.databaseFile());
        program.db().execute("UPDATE LeaSelpaParams SET InAllocSDC1 = 11 WHERE school_district_id = 200");
        gGlobal().ForecastingMode = true;
    }
    // The globals outlive the fixture, so the mode is switched off again for the tests that
    // follow.
    ~SelpaParamsFixture() override { gGlobal().ForecastingMode = false; }

    // The parameter copy of a logon: the group's LEA in work.
    clsGlobalParam copyOf(int group, int district = 100, const QString& region = {}, int county = 41,
                          int year = 2003)
    {
        // The logon runs first, then the scope fields are written over what it set. The globals
        // keep these values too, while the caller gets a copy by value that later changes to the
        // globals do not reach.
        logon(group, district);
        clsGlobalParam& g = gGlobal();
        g.CountyID = county;
        g.AURegion = region;
        g.ReportYear = year;
        g.CountyName = county == 41 ? "Marrow" : "Quillon";
        return g;
    }
    // A NULL value and a missing row both read as 0, so an expected 0 does not prove that the row
    // exists.
    double stored(const char* column, int district, const char* table = "LeaSelpaParams", int year = 2003)
    {
        return program.db()
            .scalar(QStringLiteral("SELECT %1 FROM %2 WHERE school_district_id = ? AND fiscal_year = ?")
                        .arg(QLatin1String(column), QLatin1String(table)),
                    {district, year})
            .toDouble();
    }
    // Every stored row of a table as text, in key order.
    QString tableText(const char* table = "LeaSelpaParams")
    {
        // Meant for comparing a table before and after an action; the fixed order keeps rows that
        // were removed and inserted again from showing up as a difference.
        QStringList out;
        Recordset rows = clsDataAccess::read(
            program.db(), QStringLiteral("SELECT * FROM %1 ORDER BY fiscal_year, county_id, school_district_id")
                              .arg(QLatin1String(table)));
        rows.forEachRow([&](Recordset& r) {
            QStringList values;
            for (int i = 0; i < r.fieldCount(); ++i)
                values << r.value(i).toString();
            out << values.join(',');
        });
        return out.join('\n');
    }

    static void key(QWidget* target, int k, Qt::KeyboardModifiers modifiers = {})
    {
        TypedKeys::key(target, k, modifiers);
    }
    static NumericBox* box(frmLeaSelpaParams& w, const QString& column) { return w.page()->box(column); }
    static void type(frmLeaSelpaParams& w, const QString& column, const char* text)
    {
        TypedKeys::typeOver(&w, box(w, column), text);
    }
    static void click(frmLeaSelpaParams& w, const char* name)
    {
        QPushButton* b = w.button(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        // Qt ignores click() on a disabled button, so without this check a test would carry on as
        // if the button had worked. The ASSERT leaves this helper only, not the calling test.
        ASSERT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    static QString position(frmLeaSelpaParams& w) { return w.findChild<QLineEdit*>("Text2")->text(); }
    static QString label(frmLeaSelpaParams& w, const char* name) { return w.findChild<QLabel*>(name)->text(); }
    // The states of First, Previous, Next and Last as "1100".
    static QString moves(frmLeaSelpaParams& w)
    {
        // One digit per button, 1 for enabled: "0011" is the first of several rows, "1100" the
        // last, and "0000" a single row, no row or an unsaved edit.
        QString out;
        for (const char* name : {"cmdMoveFirst", "cmdMovePrevious", "cmdMoveNext", "cmdMoveLast"})
            out += w.button(QString::fromLatin1(name))->isEnabled() ? '1' : '0';
        return out;
    }
    static QString text(frmLeaSelpaParams& w, const QString& column) { return box(w, column)->text(); }
    // scripts/screenshots.sh asks for pictures of the window.
    static void snapshot(frmLeaSelpaParams& w, const char* name)
    {
        // Does nothing unless the variable names a folder. Pending events run first, so that the
        // picture shows the finished layout.
        if (const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS"); !folder.isEmpty()) {
            QApplication::processEvents();
            EXPECT_TRUE(w.grab().save(folder + "/" + name + ".png"));
        }
    }
};
