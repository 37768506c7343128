/*
 * Holds a report's sections, page measure and rows, and finds sections and controls by name for
 * the code that fills and prints it. Lookups take the first section whose name matches.
 */
#include "printing/Report.h"

namespace {
// A twip is 1/1440 inch, so 8.5 × 1440 = 12240.
constexpr int kLetterShort = 12240; // 8.5 inches in twips
constexpr int kLetterLong = 15840;  // 11 inches
}

Report::Report(QString name) : name_(std::move(name)) {}

Report::~Report() = default;

int Report::pageWidth() const
{
    return orientation_ == QPageLayout::Landscape ? kLetterLong : kLetterShort;
}

int Report::pageHeight() const
{
    return orientation_ == QPageLayout::Landscape ? kLetterShort : kLetterLong;
}

// The reference is good only until the next section is added, since the vector may then move its
// elements.
ReportSection& Report::addSection(ReportSection::Kind kind, const QString& name, int height)
{
    sections_.emplace_back(kind, name, height);
    return sections_.back();
}

ReportSection& Report::section(const QString& name)
{
    for (ReportSection& s : sections_)
        if (s.name().compare(name, Qt::CaseInsensitive) == 0)
            return s;
    throw ReportError(QStringLiteral("The report %1 has no section %2.").arg(name_, name));
}

// A missing section throws from section() before the control is looked for.
ReportControl& Report::control(const QString& sectionName, const QString& name)
{
    if (ReportControl* c = section(sectionName).find(name))
        return *c;
    throw ReportError(QStringLiteral("The report %1 has no control %2 in section %3.").arg(name_, name, sectionName));
}

// Answers false for a missing section instead of throwing, so it can test for optional controls.
bool Report::hasControl(const QString& sectionName, const QString& name)
{
    for (ReportSection& s : sections_)
        if (s.name().compare(sectionName, Qt::CaseInsensitive) == 0)
            return s.find(name) != nullptr;
    return false;
}

// Each overload clears the other source, so at most one is ever set.
void Report::setDataSource(Recordset rows)
{
    shaped_.reset();
    flat_ = std::move(rows);
}

void Report::setDataSource(ShapedRecordset rows)
{
    flat_.reset();
    shaped_ = std::move(rows);
}

// Groups of 2, 0 and 3 child rows count as 5; without data the result is 0.
int Report::recordCount()
{
    if (flat_)
        return flat_->RecordCount();
    int n = 0;
    if (shaped_)
        for (int g = 0; g < shaped_->groupCount(); ++g)
            n += shaped_->children(g).RecordCount();
    return n;
}
