/*
 * Reads laid-out pages back as text and looks for text that does not fit. layoutFaults measures
 * each non-blank text item through metrics, which applies the font settings of qfont, and compares
 * the result with the item's box, the paper and the other items of the page. Everything is
 * compared in twips, so any new measurement has to go through metrics as well.
 */
#include "printing/ReportDocument.h"

#include <QImage>
#include <algorithm>
#include <map>

QStringList ReportDocument::pageText(int page) const
{
    // Rows are keyed by the top edge cut to a whole twip, and the map's ascending keys give the
    // top to bottom order. Tops of 100.2 and 100.9 share row 100, while 101.0 starts a new one.
    // The page index is zero-based, and at() throws when it is out of range.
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

QFontMetricsF ReportDocument::metrics(const ReportFont& font)
{
    // Built once and shared. An inch is 0.0254 m, so 1440 dots per inch is 56693 dots per meter;
    // one pixel of this device is then one twip, and a 9 point font has an em of 180.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dpm = qRound(1440 / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    return QFontMetricsF(qfont(font), &device);
}

namespace {
using Item = ReportDocument::Item;

// The area a text line's glyphs cover: its measured width placed by its
// alignment, from the top of the ascent to the bottom of the descent.
QRectF inkOf(const Item& item)
{
    // With a box from 1000 to 3000 and text 500 wide, right alignment starts the ink at 2500,
    // centering at 1750 and left alignment at 1000. Text wider than a right-aligned box therefore
    // sticks out on the left.
    const QFontMetricsF fm = ReportDocument::metrics(item.font);
    const double width = fm.horizontalAdvance(item.text);
    double left = item.rect.left();
    if (item.alignment & Qt::AlignRight)
        left = item.rect.right() - width;
    else if (item.alignment & Qt::AlignHCenter)
        left = item.rect.center().x() - width / 2;
    return QRectF(left, item.rect.top(), width, fm.ascent() + fm.descent());
}

// Touching edges and rounding do not count as overprinting.
bool overprints(const QRectF& a, const QRectF& b)
{
    constexpr double kSlack = 4; // twips
    // Only the first rectangle shrinks, which is enough to require more than 4 twips of overlap:
    // if it ends at 200, a neighbor starting at 196 passes and one starting at 195 counts.
    return a.adjusted(kSlack, kSlack, -kSlack, -kSlack).intersects(b);
}

QString where(int page, const Item& item)
{
    return QStringLiteral("page %1, \"%2\"").arg(page + 1).arg(item.text);
}
} // namespace

QStringList ReportDocument::layoutFaults() const
{
    constexpr double kSlack = 4; // twips
    const QRectF paper(0, 0, pageWidth, pageHeight);
    QStringList faults;
    for (int p = 0; p < pageCount(); ++p) {
        std::vector<std::pair<const Item*, QRectF>> texts;
        std::vector<const Item*> rules;
        for (const Item& item : pages[size_t(p)].items) {
            if (item.kind == Item::Kind::Rule)
                rules.push_back(&item);
            if (item.kind != Item::Kind::Text || item.text.trimmed().isEmpty())
                continue;
            const QRectF ink = inkOf(item);
            texts.emplace_back(&item, ink);
            if (ink.width() > item.rect.width() + kSlack)
                faults << where(p, item) + QStringLiteral(" is wider than its box");
            if (!paper.contains(ink))
                faults << where(p, item) + QStringLiteral(" runs off the paper");
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            // Starting after i reports a pair once, under the item that comes first on the page.
            for (size_t j = i + 1; j < texts.size(); ++j)
                if (overprints(texts[i].second, texts[j].second))
                    faults << where(p, *texts[i].first) + QStringLiteral(" overprints \"") + texts[j].first->text +
                                  QStringLiteral("\"");
            for (const Item* rule : rules)
                if (overprints(texts[i].second, rule->rect))
                    faults << where(p, *texts[i].first) + QStringLiteral(" is struck by a rule");
        }
    }
    return faults;
}
