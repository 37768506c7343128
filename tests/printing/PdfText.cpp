/*
 * Renders a report to a PDF file and gets facts back out of it by running pdftotext and pdfinfo as
 * child processes. run() waits for a tool and hands back its standard output, which the reading
 * functions return as it is or search with a regular expression. A tool that gives nothing thus
 * shows up as an empty result, not as an error.
 */
#include "PdfText.h"

#include "printing/ReportLayout.h"
#include "printing/ReportRenderer.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace {
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // False also when the tool could not start, so a missing program gives an empty string just as
    // a timeout does.
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QString PdfText::render(Report& report, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name + QStringLiteral(".pdf"));
    ReportRenderer::toPdf(ReportLayout::build(report), path);
    return path;
}

QString PdfText::read(const QString& pdfPath)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
}

QString PdfText::pageSize(const QString& pdfPath, int page)
{
    const QString number = QString::number(page);
    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdfPath});
    const auto m = QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([0-9.]+ x [0-9.]+)").arg(number)).match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

int PdfText::pageCount(const QString& pdfPath)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdfPath});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+([0-9]+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PdfText::squeezed(const QString& text)
{
    return text.simplified();
}

QStringList PdfText::bodyStarts(const QString& text, const QString& headerEnd)
{
    QStringList starts;
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Entry 0 of the result belongs to the second page.
    for (qsizetype p = 1; p < pages.size(); ++p) {
        const QStringList lines = pages[p].split(QLatin1Char('\n'));
        qsizetype i = 0;
        while (i < lines.size() && !lines[i].contains(headerEnd))
            ++i;
        // Steps past the header line first; when no line matched, i is already at the end and the
        // page adds an empty string, which keeps entries in step with pages.
        for (++i; i < lines.size() && lines[i].trimmed().isEmpty();)
            ++i;
        starts << (i < lines.size() ? lines[i].trimmed() : QString());
    }
    return starts;
}
