#pragma once

#include "platform/NumericBox.h"
#include "printing/ReportDocument.h"
#include "printing/ReportLayout.h"
#include "printing/ReportOutput.h"
#include "printing/ReportRenderer.h"
#include "screens/common/EntryPage.h"

#include <QProcess>
#include <QStringList>

// Renders every previewed or printed report to a PDF and keeps its text and
// the layout faults of its document.
class PdfTextOutput : public ReportOutput {
public:
    explicit PdfTextOutput(QString folder) : folder_(std::move(folder)) {}
    void preview(Report& report) override { print(report); }
    void print(Report& report) override
    {
        const QString path = folder_ + QStringLiteral("/form.pdf");
        const ReportDocument doc = ReportLayout::build(report);
        faults = doc.layoutFaults();
        ReportRenderer::toPdf(doc, path);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        p.waitForFinished();
        text = QString::fromUtf8(p.readAllStandardOutput());
    }
    QString text;
    QStringList faults;

private:
    QString folder_;
};

// What a print to PDF showed: its text and its document's layout faults.
struct Printed {
    QString text;
    QStringList faults;
};

// Runs print with a PdfTextOutput as the program's report output, put back afterwards.
template <typename Print> Printed printedBy(const QString& folder, Print&& print)
{
    auto output = std::make_unique<PdfTextOutput>(folder);
    PdfTextOutput* pdf = output.get();
    auto previous = installReportOutput(std::move(output));
    print();
    Printed out{pdf->text, pdf->faults};
    installReportOutput(std::move(previous));
    return out;
}

// The columns of the page's enabled boxes.
inline QStringList enabledBoxes(const EntryPage& page)
{
    QStringList names;
    for (NumericBox* b : page.boxes())
        if (b->isEnabled())
            names << b->objectName().mid(3);
    return names;
}
