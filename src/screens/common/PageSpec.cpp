#include "screens/common/PageSpec.h"

const PageBox* PageSpec::box(const QString& column) const
{
    for (const PageBox& b : boxes)
        if (b.column.compare(column, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

PageSpecBuilder::PageSpecBuilder(QString className, int surfaceHeight)
{
    spec_.className = std::move(className);
    spec_.surfaceHeight = surfaceHeight;
}

PageSpecBuilder& PageSpecBuilder::columnHeadings()
{
    spec_.labels.push_back({QStringLiteral("lblFieldsHE"), QStringLiteral("Elementary"), {}, 6820, 300, 1500, 300, true, true});
    spec_.labels.push_back({QStringLiteral("lblFieldsHH"), QStringLiteral("High School"), {}, 8440, 300, 1500, 300, true, true});
    return *this;
}

PageSpecBuilder& PageSpecBuilder::heading(const QString& caption, int top, int left, int width, const QString& toolTip,
                                          int height)
{
    spec_.labels.push_back({QStringLiteral("lblFieldsH"), caption, toolTip, left, top, width, height, true, false});
    return *this;
}

PageSpecBuilder& PageSpecBuilder::line(const Line& l)
{
    spec_.labels.push_back({QStringLiteral("lblFields"), l.caption, l.captionTip, 180, l.top, 5800, l.captionHeight});
    spec_.labels.push_back({QStringLiteral("lblFields1"), l.code, {}, 6100 + l.shift, l.top, 600, 300, true, true});
    if (!l.elementary.column.isEmpty())
        spec_.boxes.push_back({l.elementary.column, l.elementary.tag, l.elementary.toolTip, 6820 + l.shift, l.top, l.decimals});
    if (!l.high.column.isEmpty())
        high_.push_back({l.high.column, l.high.tag, l.high.toolTip, 8440 + l.shift, l.top, l.decimals});
    return *this;
}

PageSpec PageSpecBuilder::build() const
{
    PageSpec spec = spec_;
    spec.boxes.insert(spec.boxes.end(), high_.begin(), high_.end());
    return spec;
}
