#include "printing/ReportSection.h"

ReportSection::ReportSection(Kind kind, QString name, int height)
    : kind_(kind), name_(std::move(name)), height_(height)
{
}

ReportControl& ReportSection::add(ReportControl c)
{
    controls_.push_back(std::move(c));
    return controls_.back();
}

ReportControl& ReportSection::addLabel(const QString& name, const QRect& geometry, const QString& caption,
                                       const ReportFont& font, Qt::Alignment align)
{
    ReportControl c;
    c.kind = ReportControl::Kind::Label;
    c.name = name;
    c.geometry = geometry;
    c.caption = caption;
    c.font = font;
    c.alignment = align;
    return add(std::move(c));
}

ReportControl& ReportSection::addField(const QString& name, const QRect& geometry, const QString& dataField,
                                       const ReportFont& font, Qt::Alignment align)
{
    ReportControl c;
    c.kind = ReportControl::Kind::Field;
    c.name = name;
    c.geometry = geometry;
    c.dataField = dataField;
    c.font = font;
    c.alignment = align;
    return add(std::move(c));
}

ReportControl& ReportSection::addLine(const QString& name, const QRect& geometry)
{
    ReportControl c;
    c.kind = ReportControl::Kind::Line;
    c.name = name;
    c.geometry = geometry;
    return add(std::move(c));
}

ReportControl& ReportSection::addBox(const QString& name, const QRect& geometry)
{
    ReportControl c;
    c.kind = ReportControl::Kind::Box;
    c.name = name;
    c.geometry = geometry;
    return add(std::move(c));
}

ReportControl* ReportSection::find(const QString& name)
{
    for (ReportControl& c : controls_)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}
