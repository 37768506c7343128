/*
 * Collects the controls of one report band. The public add methods fill in a control after a
 * private add has appended it to controls_, and return a reference to the stored one. That
 * reference, like the pointer from find, holds only until the next control is added, since the
 * vector may then move its elements.
 */
#include "printing/ReportSection.h"

ReportSection::ReportSection(Kind kind, QString name, int height)
    : kind_(kind), name_(std::move(name)), height_(height)
{
}

void ReportSection::keepTogether(size_t from)
{
    // Group numbers start at 1 and rise with each call. With five controls, a first
    // keepTogether(3) marks the fourth and fifth with 1; a later call overwrites the number of
    // controls it covers again.
    ++groups_;
    for (size_t i = from; i < controls_.size(); ++i)
        controls_[i].keepTogether = groups_;
}

ReportControl& ReportSection::add(ReportControl c)
{
    controls_.push_back(std::move(c));
    return controls_.back();
}

ReportControl& ReportSection::add(ReportControl::Kind kind, const QString& name, const QRect& geometry)
{
    ReportControl c;
    c.kind = kind;
    c.name = name;
    c.geometry = geometry;
    return add(std::move(c));
}

ReportControl& ReportSection::addLabel(const QString& name, const QRect& geometry, const QString& caption,
                                       const ReportFont& font, Qt::Alignment align)
{
    ReportControl& c = add(ReportControl::Kind::Label, name, geometry);
    c.caption = caption;
    c.font = font;
    c.alignment = align;
    return c;
}

ReportControl& ReportSection::addField(const QString& name, const QRect& geometry, const QString& dataField,
                                       const ReportFont& font, Qt::Alignment align)
{
    ReportControl& c = add(ReportControl::Kind::Field, name, geometry);
    c.dataField = dataField;
    c.font = font;
    c.alignment = align;
    return c;
}

ReportControl& ReportSection::addLine(const QString& name, const QRect& geometry)
{
    return add(ReportControl::Kind::Line, name, geometry);
}

ReportControl& ReportSection::addBox(const QString& name, const QRect& geometry)
{
    return add(ReportControl::Kind::Box, name, geometry);
}

ReportControl* ReportSection::find(const QString& name)
{
    // If names repeat, the control added first is found.
    for (ReportControl& c : controls_)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}
