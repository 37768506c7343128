#pragma once

#include "printing/ReportControl.h"

#include <QString>
#include <vector>

// A band of a report: report, page and group headers and footers, and the
// detail printed once per row.
class ReportSection {
public:
    enum class Kind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

    ReportSection(Kind kind, QString name, int height);

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int height() const { return height_; }
    void setHeight(int twips) { height_ = twips; }
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    // Whatever prints after this band starts on a new page.
    bool pageBreakAfter() const { return pageBreakAfter_; }
    void setPageBreakAfter(bool on) { pageBreakAfter_ = on; }
    // The band starts a new page unless it is the first on its page.
    bool pageBreakBefore() const { return pageBreakBefore_; }
    void setPageBreakBefore(bool on) { pageBreakBefore_ = on; }

    // Adding controls; each returns the control for further settings.
    ReportControl& addLabel(const QString& name, const QRect& geometry, const QString& caption,
                            const ReportFont& font = {}, Qt::Alignment align = Qt::AlignLeft);
    ReportControl& addField(const QString& name, const QRect& geometry, const QString& dataField,
                            const ReportFont& font = {}, Qt::Alignment align = Qt::AlignLeft);
    ReportControl& addLine(const QString& name, const QRect& geometry);
    ReportControl& addBox(const QString& name, const QRect& geometry);

    // Keeps the controls added since the first `from` controls together on
    // one page when the band is split across pages.
    void keepTogether(size_t from);

    // By name, without regard to letter case; null when absent.
    ReportControl* find(const QString& name);
    const std::vector<ReportControl>& controls() const { return controls_; }

private:
    ReportControl& add(ReportControl c);
    ReportControl& add(ReportControl::Kind kind, const QString& name, const QRect& geometry);

    Kind kind_;
    QString name_;
    int height_;
    bool visible_ = true;
    bool pageBreakAfter_ = false;
    bool pageBreakBefore_ = false;
    int groups_ = 0;
    std::vector<ReportControl> controls_;
};
