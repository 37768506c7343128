// Laying out and rendering a 200-page form report to PDF through the report
// engine, beside a plain QPainter loop that draws the same lines on the same
// pages. Prints milliseconds per page.
#include "BenchRatio.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "printing/EntryFormReport.h"
#include "printing/ReportDocument.h"
#include "printing/ReportLayout.h"
#include "printing/ReportRenderer.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>

namespace {

// Sets both sides of the comparison: the fixture creates rows for this many full pages, and the
// plain loop draws exactly this many.
constexpr int kPages = 200;
// With 1440 twips to the inch this is 15 points. The section height, the rows per page and the
// line step of the plain loop all use it, so the two PDFs keep the same row spacing.
constexpr int kRowHeight = 300; // twips

// A district form: one detail line per row with its line number, caption and two amounts.
class FormReport : public EntryFormReport {
public:
    FormReport() : EntryFormReport(QStringLiteral("rptBench"))
    {
        body().setHeight(kRowHeight);
        // The boxes are left, top, width and height in twips, with left counted from the margin.
        // BM_PlainPdf repeats them with the 720 margin added: 0, 900, 6200 and 8400 become 720,
        // 1620, 6920 and 9120.
        body().addField(QStringLiteral("txtLineNo"), {0, 0, 800, 250}, QStringLiteral("LINE_NO"));
        body().addField(QStringLiteral("txtCaption"), {900, 0, 5200, 250}, QStringLiteral("CAPTION"));
        body().addField(QStringLiteral("txtElem"), {6200, 0, 2100, 250}, QStringLiteral("ELEM"), {}, Qt::AlignRight).format =
            QStringLiteral("#,##0.00");
        body().addField(QStringLiteral("txtHigh"), {8400, 0, 2100, 250}, QStringLiteral("HIGH"), {}, Qt::AlignRight).format =
            QStringLiteral("#,##0.00");
    }
};

struct Fixture {
    // Declared first and so destroyed last: the recordset and the database are gone before the
    // directory holding the database file is removed.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    Recordset rows;
    int rowsPerPage = 0;

    Fixture()
    {
        FormReport probe;
        // What remains for detail rows once both margins and the two named sections are taken off
        // the page height.
        const int body = probe.pageHeight() - 2 * probe.margin() - probe.section(QStringLiteral("Section1")).height()
                         - probe.section(QStringLiteral("Sec45")).height();
        // Whole rows only, since the division drops the remainder. If 13,000 twips were left,
        // 13000 / 300 would give 43 rows per page and 8,600 rows for 200 pages.
        rowsPerPage = body / kRowHeight;
        db = std::make_unique<Database>(Database::create(dir.path() + "/bench.mdb"));
        db->executeScript("CREATE TABLE F (LINE_NO LONG PRIMARY KEY, CAPTION TEXT(80) COLLATE NOCASE, ELEM DOUBLE, HIGH DOUBLE)");
        // One transaction around all the inserts avoids a separate commit for each of several
        // thousand rows.
        Transaction tx(*db);
        Statement ins(*db, "INSERT INTO F VALUES (?, ?, ?, ?)");
        for (int r = 0; r < kPages * rowsPerPage; ++r) {
            ins.bind(QVariantList{r + 1, QStringLiteral("Regular school attendance, line %1").arg(r + 1), r * 12.5, r * 7.25});
            ins.step();
            // The statement is prepared once and used for every row, and it has to be reset before
            // it can take the next values.
            ins.reset();
        }
        tx.commit();
        // Read once and shared by the benchmarks, so no pass issues a query of its own.
        rows = clsDataAccess::read(*db, "SELECT * FROM F ORDER BY LINE_NO");
    }
    QString pdf() const { return dir.path() + "/bench.pdf"; }
};

Fixture& fixture()
{
    // Built on the first call and kept until the program ends. main makes that first call, which
    // keeps the setup out of the timings.
    static Fixture f;
    return f;
}

using Clock = std::chrono::steady_clock;

// Runs one pass per iteration and reports the wall-clock milliseconds per page.
template <typename Pass> void perPage(benchmark::State& state, Pass&& pass)
{
    double ms = 0;
    int pages = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        pages = pass();
        ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    state.counters["pages"] = pages;
    // The pass must return a page count above zero, as it is the divisor. For example, 1,200 ms
    // over 3 iterations of 200 pages gives 2 ms per page.
    state.counters["ms_per_page"] = ms / double(state.iterations()) / pages;
}

void BM_ReportToPdf(benchmark::State& state)
{
    perPage(state, [] {
        // The report is constructed again in each pass, so its construction is timed along with
        // layout and PDF output.
        FormReport report;
        report.Caption = QStringLiteral("Bench");
        report.setDataSource(fixture().rows);
        const ReportDocument doc = ReportLayout::build(report);
        ReportRenderer::toPdf(doc, fixture().pdf());
        return doc.pageCount();
    });
}

// The same work as BM_ReportToPdf without the PDF, so the difference between the two shows roughly
// what rendering costs.
void BM_LayoutOnly(benchmark::State& state)
{
    perPage(state, [] {
        FormReport report;
        report.setDataSource(fixture().rows);
        return ReportLayout::build(report).pageCount();
    });
}

// The same texts and rules drawn straight with QPainter: the title block,
// the body rows and the page footer of each page, with no layout model.
void BM_PlainPdf(benchmark::State& state)
{
    Fixture& f = fixture();
    // The fonts are made before timing starts, so the loop below measures drawing and not font
    // setup.
    const QFont plain = ReportDocument::qfont(ReportFont{});
    const QFont bold = ReportDocument::qfont(ReportFont{QStringLiteral("Arial"), 9, true});
    const QFont title = ReportDocument::qfont(ReportFont{QStringLiteral("Arial"), 11, true});
    perPage(state, [&] {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f.pdf());
        // Puts the origin at the corner of the paper. With the zero margins set next, the 720 in
        // the coordinates below is itself the half-inch margin.
        printer.setFullPage(true);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&printer);
        // Converts twips to device dots: at 1200 dots per inch k is 0.8333, so 720 twips become
        // 600 dots.
        const double k = printer.resolution() / 1440.0;
        auto text = [&](const QFont& font, double left, double top, double width, const QString& s, Qt::Alignment align) {
            painter.setFont(font);
            // Each box is 250 twips high, and TextDontClip lets text that exceeds its box be drawn
            // whole.
            painter.drawText(QRectF(left * k, top * k, width * k, 250 * k), int(align | Qt::AlignTop | Qt::TextDontClip), s);
        };
        // The width is that of a Letter page between the margins: 12240 - 2 * 720 = 10800 twips.
        auto rule = [&](double top) { painter.fillRect(QRectF(720 * k, top * k, 10800 * k, 30 * k), Qt::black); };
        Recordset& rows = f.rows;
        // The recordset is shared between passes and was left behind the last row drawn. Without
        // the rewind, a later pass would find no rows and draw only headings and footers.
        rows.MoveFirst();
        for (int page = 0; page < kPages; ++page) {
            // The painter already starts on a first page, so asking for a new one before page 0
            // would leave a blank sheet in front.
            if (page > 0)
                printer.newPage();
            text(title, 720, 720, 10800, QStringLiteral("Attendance School District"), Qt::AlignHCenter);
            text(bold, 7920, 1380, 3600, QStringLiteral("Fiscal Year:  2003-04"), Qt::AlignRight);
            text(bold, 7920, 1640, 3600, QStringLiteral("P-2"), Qt::AlignRight);
            text(bold, 720, 1380, 7000, QStringLiteral("County: Marrow"), Qt::AlignLeft);
            text(bold, 720, 1640, 7000, QStringLiteral("District: Alder Unified"), Qt::AlignLeft);
            text(bold, 720, 1900, 1200, QStringLiteral("CDS CODE"), Qt::AlignLeft);
            text(bold, 2020, 1900, 500, QStringLiteral("07"), Qt::AlignLeft);
            text(bold, 2570, 1900, 900, QStringLiteral("61234"), Qt::AlignLeft);
            text(bold, 6520, 1900, 5000, QStringLiteral("Certificate Number: 0A1B2C3D"), Qt::AlignRight);
            rule(2190);
            double y = 2280;
            // Row r of a page is drawn at 2280 + 300 * r, so row 10 sits at 5280. The recordset is
            // not rewound between pages: each page goes on where the one before stopped.
            for (int r = 0; r < f.rowsPerPage && !rows.IsEOF(); ++r, rows.MoveNext(), y += kRowHeight) {
                text(plain, 720, y, 800, rows.value(0).toString(), Qt::AlignLeft);
                text(plain, 1620, y, 5200, rows.value(1).toString(), Qt::AlignLeft);
                text(plain, 6920, y, 2100, QString::number(rows.value(2).toDouble(), 'f', 2), Qt::AlignRight);
                text(plain, 9120, y, 2100, QString::number(rows.value(3).toDouble(), 'f', 2), Qt::AlignRight);
            }
            rule(14160);
            text(bold, 720, 14260, 5200, QStringLiteral("Veldrane"), Qt::AlignLeft);
            text(bold, 720, 14520, 7000, QStringLiteral("Tallyroll"), Qt::AlignLeft);
            text(plain, 720, 14780, 2000, QStringLiteral("2003-3.18"), Qt::AlignLeft);
            text(plain, 720, 14780, 10800, QStringLiteral("Page %1 of %2").arg(page + 1).arg(kPages), Qt::AlignHCenter);
            text(plain, 8320, 14780, 3200, QStringLiteral("12/16/2026  10:00:00 PM"), Qt::AlignRight);
        }
        // Ends the drawing while the printer still exists, inside the timed pass, so completing
        // the file counts too.
        painter.end();
        return kPages;
    });
}

} // namespace

// The fixed iteration count becomes part of the benchmark's name as "/iterations:3". main looks up
// that full name, so both must change together.
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // Has to run before QApplication is constructed, which is when Qt picks its platform plugin. A
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fixture();
    return runWithRatios(argc, argv,
                         {{"200-page form report to PDF", "BM_ReportToPdf/iterations:3", "BM_PlainPdf/iterations:3",
                           "the plain QPainter loop", 2.0}});
}
