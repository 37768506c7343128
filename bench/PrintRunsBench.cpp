// File > Print > Certification and Blank Reports over every open LEA of the
// largest county (Marrow) at P-2, and its attendance status cross-tab,
// district attendance, small high school ROC/P and basic aid supplement summaries, each
// report laid out and written to a PDF file, on the demo and on the state
// database in one run. Prints milliseconds per run and per printed page
// (aim: state / demo within 1.5x per page).
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/AttendanceStatus.h"
#include "printing/BlankReports.h"
#include "printing/CertificationLetters.h"
#include "printing/PrintState.h"
#include "printing/Report.h"
#include "printing/ReportDocument.h"
#include "printing/ReportLayout.h"
#include "printing/ReportOutput.h"
#include "printing/ReportRenderer.h"
#include "printing/SummaryPrinter.h"
#include "screens/EntryScreens.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// Lays out every printed report and writes it to one PDF file; counts the pages.
class PdfPages : public ReportOutput {
public:
    // The path is fixed for the object's life, so every report of one run is written under the
    // same name.
    explicit PdfPages(QString path) : path_(std::move(path)) {}
    // Previewing goes through print, so a benchmark that only previews, such as
    // AttendanceStatusRun, still pays for layout and PDF output and still counts its pages.
    void preview(Report& report) override { print(report); }
    bool print(Report& report) override
    {
        // Layout and rendering both happen inside the call, so the caller's timed run includes
        // them. The document is needed twice, once for the PDF and once for its page count.
        const ReportDocument doc = ReportLayout::build(report);
        ReportRenderer::toPdf(doc, path_);
        // Added up rather than assigned, because one run may print several reports. Two reports of
        // 3 and 5 pages leave 8 here.
        pages += doc.pageCount();
        return true;
    }
    // Starts at 0 with each object. perPage creates a new object per iteration, so the value is
    // the page count of a single run.
    int pages = 0;

private:
    QString path_;
};

// The same LEAs in two shapes, because the certification letters and the blank reports take
// different structs. Both lists are filled from the same rows in the same order.
struct Selection {
    std::vector<PrintLea> leas;
    std::vector<BlankReports::Lea> blankLeas;
};

// Marrow at P-2 for its county office; every open LEA of the county.
Selection useMarrow(BenchData data)
{
    // Comes before the settings below, so the values written here are the ones the print code
    // finds, whichever data set was chosen.
    benchProgram(data);
    clsGlobalParam& g = gGlobal();
    g.CountyID = 41;
    g.lnglogonCounty = 41;
    g.DistrictID = g.lnglogonDistrict = 10413;
    // Both groups start out equal. RocpSchoolSummary later changes UserGroup alone, so the logon
    // group stays 2 there.
    g.LogonUserGroup = g.UserGroup = 2;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.PeriodText = QStringLiteral("P-2");
    // Year, period and their texts are separate fields that nothing here keeps in step: a change
    // of ReportYear or ReportPeriod needs the matching text changed too.
    g.FiscalYearText = clsGlobalParam::fiscalYearText(2003);
    Selection s;
    // Year 2003 and county 41 are literals in the query and must agree with the global settings
    // above. The ordering keeps the schools of one district next to each other.
    Recordset leas = clsDataAccess::read(
        clsMyAdoUtils::shared()->Conn(),
        "SELECT * FROM TKM_LEAS WHERE FISCAL_YEAR = 2003 AND COUNTY_ID = 41 AND STAT_TYPE = 'OPEN' AND LEA_TYPE IN (2, 3, 4)"
        " ORDER BY SCHOOL_DISTRICT_ID, SCHOOL_ID");
    leas.forEachRow([&](Recordset& r) {
        const int district = r.value("SCHOOL_DISTRICT_ID").toInt();
        const int school = r.value("SCHOOL_ID").toInt();
        const QString districtName = r.value("SCHOOL_DISTRICT_NAME").toString();
        const QString schoolName = r.value("SCHOOL_NAME").toString();
        // Both initializers are positional and differ in order: here the two numbers come before
        // the two names, while in blankLeas each number is followed by its name. Swapped strings
        // would still compile.
        s.leas.push_back({41, district, school, districtName, schoolName, r.value("LEA_TYPE").toString()});
        s.blankLeas.push_back({41, r.value("COUNTY_NAME").toString(), district, districtName, school, schoolName,
                               r.value("DISTRICT_TYPE").toString(), QString(), QVariant()});
    });
    return s;
}

using Clock = std::chrono::steady_clock;

// Runs the print once per iteration into a fresh output; reports pages and milliseconds per page.
template <typename Run> void perPage(benchmark::State& state, Run&& run)
{
    // Declared outside the loop so that the directory outlives every output that writes into it.
    // Its destructor removes the PDF when the benchmark function returns.
    QTemporaryDir dir;
    double ms = 0;
    int pages = 0;
    for (auto _ : state) {
        auto output = std::make_unique<PdfPages>(dir.path() + QStringLiteral("/print.pdf"));
        // Ownership moves away in the next statement, so this plain pointer is kept to read the
        // page count afterwards.
        PdfPages* pdf = output.get();
        // The output that was installed before is held here, to be put back once the run is over.
        std::unique_ptr<ReportOutput> previous = installReportOutput(std::move(output));
        // This clock covers run() alone. Creating and swapping the outputs falls outside
        // ms_per_page, though it is still part of the time the benchmark library measures for the
        // iteration.
        const auto start = Clock::now();
        run();
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Must be read before the previous output goes back, while the PdfPages object is still
        // installed. It is overwritten each time, so the counters below rely on every iteration
        // printing the same number of pages.
        pages = pdf->pages;
        // Puts the earlier output back for whatever runs next. The pointer pdf must not be used
        // after this.
        installReportOutput(std::move(previous));
    }
    state.counters["pages"] = pages;
    // Mean time of an iteration divided by its pages: 600 ms over 3 iterations of 50 pages gives
    // 600 / 3 / 50 = 4 ms. A run that printed nothing reports 0 instead of dividing by zero.
    state.counters["ms_per_page"] = pages > 0 ? ms / double(state.iterations()) / pages : 0;
}

void Certification(benchmark::State& state, BenchData data)
{
    const Selection s = useMarrow(data);
    const std::vector<PrintProgram> programs = {{QStringLiteral("School District ADA"), 21, QStringLiteral("ATT_SD")},
                                                {QStringLiteral("Charter School Block Grant ADA"), 43,
                                                 QStringLiteral("ATT_CS_BG_U")}};
    perPage(state, [&] {
        // Each iteration starts from a fresh copy of the global settings, so nothing a run changes
        // in the copy carries over to the next one.
        clsGlobalParam window = gGlobal();
        benchmark::DoNotOptimize(CertificationLetters::run(clsMyAdoUtils::shared()->Conn(), programs, s.leas, window, {}));
    });
}
BENCHMARK_DEMO_AND_STATE(Certification);

void BlankReportsRun(benchmark::State& state, BenchData data)
{
    const Selection s = useMarrow(data);
    const std::vector<BlankReports::Program> programs = {
        {QStringLiteral("District Attendance"), 21, QStringLiteral("ATT_SD"), QStringLiteral("School District ADA")}};
    perPage(state, [&] {
        benchmark::DoNotOptimize(
            BlankReports::run(clsMyAdoUtils::shared()->Conn(), s.blankLeas, programs, false, gGlobal(), {}));
    });
}
// The registered name drops the Run suffix, which the function carries because BlankReports
// already names the printing code. The table in main uses the name without the suffix.
BENCHMARK_CAPTURE(BlankReportsRun, demo, BenchData::Demo)->Name("BlankReports/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BlankReportsRun, state, BenchData::State)->Name("BlankReports/state")->Unit(benchmark::kMillisecond);

void AttendanceStatusRun(benchmark::State& state, BenchData data)
{
    useMarrow(data);
    perPage(state, [] {
        std::unique_ptr<Report> report = AttendanceStatus::build(clsMyAdoUtils::shared()->Conn(), gGlobal(), {});
        // This call takes the built report to the PdfPages object that perPage installed. Without
        // it no page would be counted and ms_per_page would be 0.
        reportOutput().preview(*report);
    });
}
BENCHMARK_CAPTURE(AttendanceStatusRun, demo, BenchData::Demo)->Name("AttendanceStatus/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AttendanceStatusRun, state, BenchData::State)->Name("AttendanceStatus/state")->Unit(benchmark::kMillisecond);

void DistrictAttendanceSummary(benchmark::State& state, BenchData data)
{
    useMarrow(data);
    const SummaryPrinter::Program program{QStringLiteral("ATT_SD"), QStringLiteral("School District ADA"),
                                          QStringLiteral("School District ADA")};
    perPage(state, [&] {
        SummaryPrinter::print(clsMyAdoUtils::shared()->Conn(), program, gGlobal());
        // The status text lives in shared print state, so it is emptied after each print and the
        // next iteration does not start with text left from this one.
        printState().PrintStatusText.clear();
    });
}
BENCHMARK_CAPTURE(DistrictAttendanceSummary, demo, BenchData::Demo)->Name("AttendanceSummary/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DistrictAttendanceSummary, state, BenchData::State)->Name("AttendanceSummary/state")->Unit(benchmark::kMillisecond);

// The small high school ROC/P summary of every school of the county, for the county office working as a district.
void RocpSchoolSummary(benchmark::State& state, BenchData data)
{
    useMarrow(data);
    // Has to follow useMarrow, which sets the group to 2. The next benchmark's call of useMarrow
    // sets it back.
    gGlobal().UserGroup = 3;
    const SummaryPrinter::Program program{QStringLiteral("ROCPSCHOOL"), QStringLiteral("Small High School ROC/P ADA"),
                                          QStringLiteral("Small High School ROC/P ADA")};
    perPage(state, [&] {
        SummaryPrinter::print(clsMyAdoUtils::shared()->Conn(), program, gGlobal());
        printState().PrintStatusText.clear();
    });
}
BENCHMARK_CAPTURE(RocpSchoolSummary, demo, BenchData::Demo)->Name("RocpSummary/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RocpSchoolSummary, state, BenchData::State)->Name("RocpSummary/state")->Unit(benchmark::kMillisecond);

// The basic aid supplement's summary of the county office, by district and district of residence.
void BasicAidSummary(benchmark::State& state, BenchData data)
{
    useMarrow(data);
    const SummaryPrinter::Program program{QStringLiteral("CS_BA"), QStringLiteral("Charter Basic Aid Supplement"),
                                          QStringLiteral("Charter Basic Aid Supplement")};
    perPage(state, [&] {
        SummaryPrinter::print(clsMyAdoUtils::shared()->Conn(), program, gGlobal());
        printState().PrintStatusText.clear();
    });
}
BENCHMARK_CAPTURE(BasicAidSummary, demo, BenchData::Demo)->Name("BasicAidSummary/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BasicAidSummary, state, BenchData::State)->Name("BasicAidSummary/state")->Unit(benchmark::kMillisecond);

// Compares the counter instead of the total time, because the two databases may print different
// numbers of pages. With 100 pages in 400 ms against 1,000 pages in 5,000 ms, the ratio is 5 / 4 =
// 1.25, although the totals differ 12.5 times. The counter name must be the one perPage sets.
RatioPair perPageOf(const std::string& label, const std::string& benchmark)
{
    RatioPair pair = stateOverDemo(label, benchmark, 1.5);
    pair.counter = "ms_per_page";
    return pair;
}

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    // The second string of each entry is a benchmark's registered name up to the slash, so
    // renaming a benchmark means changing it here as well.
    return runWindowBenchmarks(argc, argv,
                               {perPageOf("Certification per page, every Marrow LEA", "Certification"),
                                perPageOf("Blank Reports per page, every Marrow LEA", "BlankReports"),
                                perPageOf("Attendance status cross-tab per page, Marrow", "AttendanceStatus"),
                                perPageOf("District attendance summary per page, Marrow", "AttendanceSummary"),
                                perPageOf("Small high school ROC/P summary per page, Marrow", "RocpSummary"),
                                perPageOf("Basic aid supplement summary per page, Marrow", "BasicAidSummary")});
}
