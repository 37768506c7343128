#pragma once

#include <QRect>
#include <QString>
#include <Qt>

// The font of a report control; every report font prints without shaping so
// that the text of a PDF reads back exactly as drawn.
struct ReportFont {
    QString family = QStringLiteral("Arial");
    double pointSize = 9.0;
    bool bold = false;
};

// One control of a report section. Geometry is in twips from the section's
// top left corner.
struct ReportControl {
    enum class Kind { Label, Field, Line, Box };
    enum class Aggregate { None, Sum, Count };

    Kind kind = Kind::Label;
    QString name;
    QRect geometry;
    QString caption;    // labels; may hold "%p", "%P", "%d", "%T"
    QString dataField;  // fields: the bound column
    QString format;     // fields: a number pattern of ReportFormat
    Aggregate aggregate = Aggregate::None; // fields of group and report footers
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false; // long text wraps at the width and the section grows
    bool visible = true;
    bool filled = false;   // boxes: a dark cell, filled grey
    // Controls of one nonzero key print on one page when their band, taller
    // than a page, is split across pages (a line's caption, code and cells).
    int keepTogether = 0;

    // The Caption / DataField / Visible properties as the designers name them.
    void setCaption(const QString& text) { caption = text; }
    void setDataField(const QString& field) { dataField = field; }
    void setVisible(bool on) { visible = on; }
};
