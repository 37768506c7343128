#include "PrintCommandsFixture.h"

#include "printing/PrintState.h"
#include "printing/ReportFormat.h"
#include "printing/SummaryPrinter.h"

// File > Print > Summary of basic aid and supplemental attendance by
// district of residence over a county of two districts with residents of
// two counties, and rows of another period, year and county that no summary
// may count.
namespace {

// One printed line: its code, its total column, how its E and H columns are
// named, and the patterns of its rows and of its report footer sums.
struct Line {
    const char* code;
    const char* total;
    bool suffixed = false;
    bool whole = false;
    const char* footer = nullptr;

    QString elementary() const { return suffixed ? QString(total) + "Elem" : "ELEM_" + QString(total); }
    QString high() const { return suffixed ? QString(total) + "High" : "HIGH_" + QString(total); }
    QString pattern() const { return whole ? "#,##0;(#,##0)" : "#,##0.00;(#,##0.00)"; }
    QString footerPattern() const { return footer ? QString(footer) : pattern(); }
};

using Section = std::vector<Line>;

const std::vector<Section> kBasicAid = {
    {{"A-1", "REGSCHL_KINDER"}, {"A-2", "REGSCHL_GRADE1TO3"}, {"A-3", "REGSCHL_GRADE4TO6"}, {"A-4", "REGSCHL_GRADE7TO8"},
     {"A-5", "REGSCHL_GRADE9TO12"}, {"A-6", "REGSCHL_CONT"}, {"A-7", "REGSCHL_OPP"}, {"A-8", "REGSCHL_HOME"},
     {"A-9", "SP_EDU_SP_DAY_CLASS"}, {"A-10", "SpEdSNF56836", true}},
    {{"A-11", "SP_EDU_NONPUB_56366"}, {"A-12", "SP_EDU_NONPUB_56836"}, {"A-13", "SP_EDU_COMM"},
     {"A-14", "EXT_YEAR_SP_EDU_DAY_CLASS"}, {"A-15", "ExtSpEdSNF56836", true}, {"A-16", "EXT_YEAR_NONPUB_56366"},
     {"A-17", "EXT_YEAR_NONPUB_56836"}, {"B-1", "REG_OCCU_ADA"}, {"B-2", "ADULT_EDU_CONCURR"},
     {"B-3", "ADULT_EDU_NOT_CONCURR"}},
    {{"B-4", "ADULT_STU_18TH_FULL_STUDY"}, {"B-5", "ADULT_EDU_CORRECTIONAL"}, {"B-6", "ADA_TOT"},
     {"B-7", "GRADE1TO12_CUM_ADA", false, true}}};

const std::vector<Section> kSupplemental = {
    {{"A-1", "REGSCHL_KINDER"}, {"A-2", "REGSCHL_GRADE1TO3"}, {"A-3", "REGSCHL_GRADE4TO6"}, {"A-4", "REGSCHL_GRADE7TO8"},
     {"A-5", "REGSCHL_GRADE9TO12"}, {"A-6", "REGSCHL_CONT"}, {"A-7", "REGSCHL_OPP"}, {"A-8", "REGSCHL_HOME"},
     {"A-9", "SP_EDU_SP_DAY_CLASS"}, {"A-10", "SP_EDU_NONPUB_56366"}},
    {{"A-11", "SP_EDU_NONPUB_56836"}, {"A-12", "SP_EDU_COMM", false, false, "#,##0.00"},
     {"A-13", "EXT_YEAR_SP_EDU_DAY_CLASS"}, {"A-14", "EXT_YEAR_NONPUB_56366"}, {"A-15", "EXT_YEAR_NONPUB_56836"},
     {"B-1", "REG_OCCU_ADA"}, {"B-2", "ADULT_EDU_CONCURR"}, {"B-3", "ADULT_EDU_NOT_CONCURR"},
     {"B-4", "ADULT_STU_18TH_FULL_STUDY"}, {"B-5", "ADULT_EDU_CORRECTIONAL"}},
    {{"B-6", "ADA_TOT"}, {"B-7", "GRADE1TO12_CUM_ADA", false, true}}};

struct Program {
    const char* table;
    const char* displayName;
    const std::vector<Section>* sections;
    const char* tabs;
};

const Program kPrograms[] = {{"ATT_SD_BS", "District Basic Aid", &kBasicAid, "\t\t\t"},
                             {"ATT_SD_SUPP", "District Supplement", &kSupplemental, "\t\t\t\t"}};

// A row's figures: E is the base plus the line's place, H twice the base plus
// the place, empty on every third line.
QVariant elementaryOf(double base, int place) { return base + place; }
QVariant highOf(double base, int place) { return place % 3 == 0 ? QVariant() : QVariant(base * 2 + place); }

class ResidenceSummariesTest : public PrintCommandsFixture {
protected:
    ResidenceSummariesTest()
    {
        Database& db = program.db();
        // Residents of Quillon (stored names), of Alder and Birch (names from the LEA list) and of
        // a closed district (the row's own names); rows of another period, year and county.
        for (const Program& p : kPrograms)
            for (const auto& [county, district, period, year, resCounty, resDistrict, resName, base] :
                 std::vector<std::tuple<int, int, int, int, int, int, const char*, double>>{
                     {41, 100, 1, 2003, 41, 100, nullptr, 1.25},
                     {41, 100, 1, 2003, 36, 900, "Quillon Unified", -6},
                     {41, 200, 1, 2003, 41, 200, nullptr, 3.5},
                     {41, 200, 1, 2003, 41, 300, "Cedar Closed", 0.5},
                     {41, 100, 2, 2003, 41, 200, nullptr, 900},
                     {41, 100, 1, 2002, 41, 200, nullptr, 900},
                     {36, 900, 1, 2003, 41, 100, nullptr, 900}}) {
                QString columns = "COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, res_county_id,"
                                  " res_school_district_id, Res_County_Name, Res_School_District_Name";
                QVariantList values{county, district, year, period, 0, resCounty, resDistrict,
                                    resName ? QVariant(resCounty == 41 ? "Marrow" : "Quillon") : QVariant(),
                                    resName ? QVariant(resName) : QVariant()};
                int place = 0;
                for (const Section& s : *p.sections)
                    for (const Line& l : s) {
                        columns += ", " + l.elementary() + ", " + l.high();
                        values << elementaryOf(base, place) << highOf(base, place);
                        ++place;
                    }
                db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(p.table, columns, QStringList(values.size(), "?").join(", ")),
                           values);
            }
    }

    QString printDirectly(const Program& p, const char* formName = nullptr)
    {
        printState().PrintStatusText.clear();
        SummaryPrinter::print(program.db(), {formName ? formName : p.table, "Title", p.displayName}, gGlobal());
        const QString log = printState().PrintStatusText;
        printState().PrintStatusText.clear();
        return log;
    }
    QString page(int index) { return PdfText::squeezed(pdf->texts.value(index)); }
    QString sum(const Program& p, const QString& expression, const QString& scope, const QString& pattern)
    {
        return ReportFormat::number(
            program.db().scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2 WHERE COUNTY_ID = 41 AND FISCAL_YEAR = 2003"
                                               " AND PERIOD_ID = 1 AND %3")
                                    .arg(expression, QLatin1String(p.table), scope)),
            pattern);
    }
    // The report footer's rows "E", "H" and "T" of a section over the rows in scope.
    QStringList totalLines(const Program& p, const Section& section, const QString& scope)
    {
        QStringList e{"Grand Total E"}, h{"H"}, t{"T"};
        for (const Line& l : section) {
            e << sum(p, l.elementary(), scope, l.footerPattern());
            h << sum(p, l.high(), scope, l.footerPattern());
            t << sum(p, QStringLiteral("COALESCE(%1, 0) + COALESCE(%2, 0)").arg(l.elementary(), l.high()), scope,
                     l.footerPattern());
        }
        return {e.join(' ') + " " + h.join(' ') + " " + t.join(' ')};
    }
    // The E row of a section for a row of the base, the lines numbered over all sections.
    static QString elementaryRow(const Program& p, size_t sectionIndex, double base)
    {
        QStringList row{"E"};
        int place = 0;
        for (size_t s = 0; s < p.sections->size(); ++s)
            for (const Line& l : p.sections->at(s)) {
                if (s == sectionIndex)
                    row << ReportFormat::number(elementaryOf(base, place), l.pattern());
                ++place;
            }
        return row.join(' ');
    }
    static QString codes(const Section& section)
    {
        QStringList c;
        for (const Line& l : section)
            c << l.code;
        return c.join(' ');
    }
    void expectContains(const QString& text, const QStringList& parts)
    {
        for (const QString& part : parts)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
};

} // namespace

// A county office prints three sections of every district, a group header
// per district and county of residence, a key line per district of
// residence (names from the LEA list, else the row's) and grand totals equal
// to the rows' sums.
TEST_F(ResidenceSummariesTest, CountyOfficePrintsEachDistrictByCountyOfResidence)
{
    int printed = 0;
    for (const Program& p : kPrograms) {
        logon(2, 10413);
        EXPECT_EQ(printDirectly(p),
                  QString("\t") + p.displayName + p.tabs + " - Report Printed\r\n\r\n");
        ASSERT_EQ(pdf->texts.size(), printed + 3) << p.table;
        for (size_t s = 0; s < 3; ++s) {
            const QString text = page(printed + int(s));
            const Section& section = p.sections->at(s);
            expectContains(text, {"Title", "County: Marrow", "CDS CODE 41", codes(section),
                                  codes(section) + " 100 Alder Elementary 36 Quillon 900 Quillon Unified "
                                      + elementaryRow(p, s, -6),
                                  "Alder Elementary 41 Marrow 100 Alder Elementary " + elementaryRow(p, s, 1.25),
                                  "200 Birch Unified 41 Marrow 200 Birch Unified " + elementaryRow(p, s, 3.5),
                                  "300 Cedar Closed " + elementaryRow(p, s, 0.5),
                                  QStringLiteral("Section %1 Page 1 of 1").arg(s + 1),
                                  "E - Elementary H - High T - Total"});
            expectContains(text, totalLines(p, section, "SCHOOL_ID = 0"));
            EXPECT_FALSE(text.contains("District:")) << text.toStdString();
            EXPECT_FALSE(text.contains("900.00")) << text.toStdString();
        }
        printed += 3;
    }
    EXPECT_EQ(pdf->faults, QStringList());
}

// A district sees its own rows: its number and name in the page header, not
// in the group headers, which show only the county of residence.
TEST_F(ResidenceSummariesTest, ADistrictSeesOnlyItsCountiesOfResidence)
{
    int printed = 0;
    for (const Program& p : kPrograms) {
        logon(3, 100);
        gGlobal().DistrictID = 200;
        EXPECT_EQ(printDirectly(p), QString("\t") + p.displayName + p.tabs + " - Report Printed\r\n\r\n");
        ASSERT_EQ(pdf->texts.size(), printed + 3) << p.table;
        for (size_t s = 0; s < 3; ++s) {
            const QString text = page(printed + int(s));
            const Section& section = p.sections->at(s);
            expectContains(text, {"District: Alder Elementary", "CDS CODE 41 100",
                                  codes(section) + " 36 Quillon 900 Quillon Unified " + elementaryRow(p, s, -6),
                                  " 41 Marrow 100 Alder Elementary " + elementaryRow(p, s, 1.25),
                                  QStringLiteral("Section %1 Page 1 of 1").arg(s + 1)});
            expectContains(text, totalLines(p, section, "SCHOOL_DISTRICT_ID = 100 AND SCHOOL_ID = 0"));
            EXPECT_EQ(text.count("Alder Elementary"), 2) << text.toStdString();
            EXPECT_FALSE(text.contains("Birch")) << text.toStdString();
        }
        printed += 3;
    }
    EXPECT_EQ(pdf->faults, QStringList());
}

// Without rows of the period nothing prints; other user groups get no
// summary; the form name is matched with its blanks trimmed but its case kept.
TEST_F(ResidenceSummariesTest, EmptyPeriodsUnservedGroupsAndOtherNamesPrintNothing)
{
    for (const Program& p : kPrograms) {
        const QString line = QString("\t") + p.displayName + p.tabs;
        logon(2, 10413);
        gGlobal().ReportPeriod = 3;
        EXPECT_EQ(printDirectly(p), line + " - No Records to Print\r\n\r\n");
        logon(3, 300);
        EXPECT_EQ(printDirectly(p), line + " - No Records to Print\r\n\r\n");
        logon(4, 100, 5001);
        EXPECT_EQ(printDirectly(p), line + " - Not available for this user group\r\n\r\n");
        logon(2, 10413);
        EXPECT_EQ(printDirectly(p, QString(p.table).toLower().toLatin1().constData()), "");
    }
    EXPECT_TRUE(pdf->texts.isEmpty());
    logon(3, 100);
    EXPECT_TRUE(printDirectly(kPrograms[0], "  ATT_SD_BS ").endsWith(" - Report Printed\r\n\r\n"));
    EXPECT_EQ(pdf->texts.size(), 3);
}
