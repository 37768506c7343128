#pragma once

#include "printing/ReportSection.h"
#include "printing/ShapedRecordset.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

// A designer that lacks a section or control the printing code asks for.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A banded report: its sections top to bottom, its data, the page it prints
// on, and the caption and size of its preview window. Designers derive from
// it and lay out their sections in the constructor.
class Report {
public:
    explicit Report(QString name);
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return name_; }
    // A designer's own preparation after its data is bound; none by default.
    virtual void Init() {}

    // Preview window caption and size (screen pixels).
    QString Caption;
    int Width = 740;
    int Height = 520;

    // Page: orientation per print job; margins in twips; letter paper.
    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation o) { orientation_ = o; }
    int margin() const { return margin_; }
    void setMargin(int twips) { margin_ = twips; }
    int pageWidth() const;  // twips
    int pageHeight() const; // twips

    ReportSection& addSection(ReportSection::Kind kind, const QString& name, int height);
    std::vector<ReportSection>& sections() { return sections_; }
    // Lookups by name, without regard to letter case; throw ReportError when absent.
    ReportSection& section(const QString& name);
    ReportControl& control(const QString& section, const QString& name);
    bool hasControl(const QString& section, const QString& name);

    // The rows printed: flat rows, one detail per row, or grouped rows, one
    // group header and footer per parent row around its child rows' details.
    void setDataSource(Recordset rows);
    void setDataSource(ShapedRecordset rows);
    bool hasData() const { return flat_.has_value() || shaped_.has_value(); }
    Recordset* flatData() { return flat_ ? &*flat_ : nullptr; }
    ShapedRecordset* groupedData() { return shaped_ ? &*shaped_ : nullptr; }
    // Rows of the data source (child rows for grouped data).
    int recordCount();

private:
    QString name_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    int margin_ = 720;
    std::vector<ReportSection> sections_;
    std::optional<Recordset> flat_;
    std::optional<ShapedRecordset> shaped_;
};
