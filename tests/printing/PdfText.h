#pragma once

#include <QString>
#include <QStringList>

class Report;

// Renders reports to PDF files in a temporary folder and reads them back.
namespace PdfText {
// Renders the report to <folder>/<name>.pdf and returns the path.
QString render(Report& report, const QString& folder, const QString& name);
// The text of a PDF file as `pdftotext -layout` reads it; pages split by form feeds.
QString read(const QString& pdfPath);
// "612 x 792" style page size of a page (the first unless told), from pdfinfo.
QString pageSize(const QString& pdfPath, int page = 1);
// The number of pages, from pdfinfo; 0 when the file cannot be read.
int pageCount(const QString& pdfPath);
// Whitespace runs squeezed to one blank, for comparing lines.
QString squeezed(const QString& text);
// Of each page but the first, the first line below the page header's last
// line (the one that contains headerEnd), trimmed; empty when there is none.
QStringList bodyStarts(const QString& text, const QString& headerEnd);
}
