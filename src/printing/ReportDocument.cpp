#include "printing/ReportDocument.h"

#include <algorithm>
#include <map>

QStringList ReportDocument::pageText(int page) const
{
    std::map<int, std::vector<const Item*>> rows;
    for (const Item& item : pages.at(size_t(page)).items)
        if (item.kind == Item::Kind::Text)
            rows[int(item.rect.top())].push_back(&item);
    QStringList lines;
    for (auto& [top, items] : rows) {
        std::sort(items.begin(), items.end(), [](const Item* a, const Item* b) { return a->rect.left() < b->rect.left(); });
        QStringList parts;
        for (const Item* i : items)
            parts << i->text;
        lines << parts.join(QLatin1Char(' '));
    }
    return lines;
}

QFont ReportDocument::qfont(const ReportFont& font)
{
    QFont f(font.family);
    f.setPointSizeF(font.pointSize);
    f.setBold(font.bold);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}
