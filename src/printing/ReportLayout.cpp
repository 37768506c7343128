/*
 * Turns the sections and rows of a report into text, rules and boxes at fixed places on pages. A
 * section is bound to the rows it reads, built as a band whose tops count from its own upper edge,
 * and put at the running position on the newest page, or on a new one when it does not fit. Values
 * are read while a band is built, so the current row of each recordset decides what prints.
 * Placeholders are filled in last, when the page count is known.
 */
#include "printing/ReportLayout.h"

#include "printing/Report.h"
#include "printing/ReportFormat.h"

#include <QFontMetricsF>
#include <algorithm>
#include <map>

namespace {

using Item = ReportDocument::Item;

// The rows a band's bound fields read: the current row, its parent rows for
// grouped data (innermost first), and the rows that footers sum over.
struct Binding {
    // Null where no single row applies, as in group footers; fieldValue() then goes straight to
    // the parents.
    Recordset* row = nullptr;
    std::vector<Recordset*> parents;
    std::vector<Recordset*> aggregateRows;
};

// An item of a band and the keep-together key of the control it prints.
struct BandItem {
    Item item;
    // 0 means the control belongs to no group.
    int keepTogether = 0;
};

struct Band {
    std::vector<BandItem> items; // tops relative to the band
    double height = 0;
    bool placeholders = false;
};

// The first recordset that has the field and stands on a row wins, so a detail field hides a
// parent field of the same name.
QVariant fieldValue(const Binding& b, const QString& field)
{
    bool known = false;
    std::vector<Recordset*> rows{b.row};
    rows.insert(rows.end(), b.parents.begin(), b.parents.end());
    for (Recordset* rs : rows) {
        if (!rs || !rs->hasField(field))
            continue;
        if (!rs->IsEOF() && !rs->IsBOF())
            return rs->value(field);
        // A recordset without a current row still knows its fields: the search goes on to the
        // parents, and if none has a value the control gets an invalid value instead of an error.
        known = true;
    }
    if (known)
        return {};
    throw ReportError(QStringLiteral("The field %1 is not part of the report data.").arg(field));
}

// Invalid values are left out of both results: 5, invalid and 7 give a sum of 12 and a count of 2.
// No rows give 0.
QVariant aggregateValue(const Binding& b, const ReportControl& c)
{
    double sum = 0;
    int count = 0;
    for (Recordset* rs : b.aggregateRows) {
        if (!rs->hasField(c.dataField))
            throw ReportError(QStringLiteral("The field %1 is not part of the report data.").arg(c.dataField));
        // A group header can read fields from the same recordset that it sums, so the current row
        // is put back after the walk. -1 means there was no row to return to.
        const int bookmark = rs->IsEOF() || rs->IsBOF() ? -1 : rs->bookmark();
        rs->forEachRow([&](Recordset& r) {
            const QVariant v = r.value(c.dataField);
            if (v.isValid()) {
                sum += v.toDouble();
                ++count;
            }
        });
        if (bookmark >= 0)
            rs->gotoBookmark(bookmark);
    }
    return c.aggregate == ReportControl::Aggregate::Count ? QVariant(count) : QVariant(sum);
}

// Fills each line with as many words as fit. A word wider than the control stays whole on a line
// of its own, and an empty line in the text stays as an empty entry, so that it keeps its height.
QStringList wrapLines(const QString& text, const QFontMetricsF& fm, double width, bool wrap)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList hard = t.split(QLatin1Char('\n'));
    if (!wrap)
        return hard;
    QStringList out;
    for (const QString& line : hard) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // The first word is taken whatever its width; otherwise an overlong word would put an
            // empty line before itself.
            if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                out << current;
                current = word;
            } else {
                current = candidate;
            }
        }
        out << current;
    }
    return out;
}

// Serves one run: the constructor sorts the sections by kind, and run() moves the finished
// document out.
class Paginator {
public:
    explicit Paginator(Report& r) : report_(r)
    {
        doc_.orientation = r.orientation();
        doc_.pageWidth = r.pageWidth();
        doc_.pageHeight = r.pageHeight();
        doc_.title = r.Caption;
        // Group headers from the outermost level in; footers close the innermost first.
        for (ReportSection& s : r.sections()) {
            if (s.kind() == ReportSection::Kind::GroupHeader)
                groupHeaders_.push_back(&s);
            if (s.kind() == ReportSection::Kind::GroupFooter)
                groupFooters_.insert(groupFooters_.begin(), &s);
            // Hidden group bands are already in their lists, so that an index there stays equal to
            // the group level; shown() passes over them. Other hidden sections leave their pointer
            // null, and a hidden page footer takes no space from the body.
            if (!s.visible())
                continue;
            switch (s.kind()) {
            case ReportSection::Kind::PageHeader: pageHeader_ = &s; break;
            case ReportSection::Kind::PageFooter: pageFooter_ = &s; break;
            case ReportSection::Kind::ReportHeader: reportHeader_ = &s; break;
            case ReportSection::Kind::ReportFooter: reportFooter_ = &s; break;
            case ReportSection::Kind::GroupHeader:
            case ReportSection::Kind::GroupFooter: break;
            case ReportSection::Kind::Detail: detail_ = &s; break;
            }
        }
    }

    ReportDocument run(const QDateTime& printed)
    {
        // The report footer has rows to sum but no current row, so a field in it must be an
        // aggregate.
        Binding all;
        if (Recordset* flat = report_.flatData())
            all.aggregateRows.push_back(flat);
        if (ShapedRecordset* shaped = report_.groupedData())
            for (int g = 0; g < shaped->groupCount(); ++g)
                all.aggregateRows.push_back(&shaped->children(g));

        // The recordset must stand on its first row before the first page starts, because the page
        // header may print fields of it.
        Binding first = firstRow();
        newPage(first);
        if (reportHeader_)
            place(*reportHeader_, first);

        if (Recordset* flat = report_.flatData()) {
            for (flat->MoveFirst(); !flat->IsEOF(); flat->MoveNext()) {
                Binding b{flat, {}, {}};
                if (detail_)
                    place(*detail_, b);
            }
        } else if (ShapedRecordset* shaped = report_.groupedData()) {
            placeGroups(*shaped, 0, {});
        }
        if (reportFooter_)
            place(*reportFooter_, all);
        closePage();

        // Wrapping was measured with the placeholders still in the text, so filling them in does
        // not move or rewrap a line.
        const int count = doc_.pageCount();
        for (int p = 0; p < count; ++p)
            for (Item& item : doc_.pages[size_t(p)].items)
                if (item.kind == Item::Kind::Text)
                    item.text = ReportFormat::placeholders(item.text, p + 1, count, printed);
        return std::move(doc_);
    }

private:
    // For grouped data this is the outermost parent row, bound as a parent and with no detail row.
    Binding firstRow()
    {
        if (Recordset* flat = report_.flatData()) {
            flat->MoveFirst();
            return {flat, {}, {}};
        }
        if (ShapedRecordset* shaped = report_.groupedData()) {
            shaped->parent().MoveFirst();
            return {nullptr, {&shaped->parent()}, {}};
        }
        return {};
    }

    static ReportSection* shown(const std::vector<ReportSection*>& bands, size_t level)
    {
        return level < bands.size() && bands[level]->visible() ? bands[level] : nullptr;
    }

    // Each parent row of the level: its group header, the next level or the
    // details of its rows, and its group footer summing its rows.
    void placeGroups(ShapedRecordset& shaped, size_t level, const std::vector<Recordset*>& outer)
    {
        Recordset& parent = shaped.parent();
        // Innermost first, as fieldValue() searches: at level 1 the list holds the level 1 parent,
        // then the level 0 parent.
        std::vector<Recordset*> parents{&parent};
        parents.insert(parents.end(), outer.begin(), outer.end());
        int g = 0;
        // g counts along with the parent's rows because children(g) and subgroup(g) are taken by
        // position; skipping a row without counting it would pair groups with the wrong parent.
        for (parent.MoveFirst(); !parent.IsEOF(); parent.MoveNext(), ++g) {
            Recordset& children = shaped.children(g);
            // The group header takes its detail fields from the first row of the group.
            children.MoveFirst();
            if (ReportSection* header = shown(groupHeaders_, level))
                place(*header, Binding{&children, parents, {&children}});
            // Details print at the innermost level alone; outer levels hand over to the next one.
            if (shaped.nested()) {
                placeGroups(shaped.subgroup(g), level + 1, parents);
            } else if (detail_) {
                for (children.MoveFirst(); !children.IsEOF(); children.MoveNext())
                    place(*detail_, Binding{&children, parents, {}});
            }
            // After the detail loop the children stand past their last row, so the footer gets
            // them for sums and not as a current row.
            if (ReportSection* footer = shown(groupFooters_, level))
                place(*footer, Binding{nullptr, parents, {&children}});
        }
    }

    // A control's text, or empty for a control that prints nothing.
    QString controlText(const ReportControl& c, const Binding& b)
    {
        if (c.kind == ReportControl::Kind::Label)
            return c.caption;
        if (c.aggregate != ReportControl::Aggregate::None)
            return ReportFormat::number(aggregateValue(b, c), c.format);
        return ReportFormat::number(fieldValue(b, c.dataField), c.format);
    }

    // The band's items. A control whose wrapped text is taller than its box
    // grows, and every control that starts below the box moves down by as
    // much, so that nothing under a long caption is overprinted.
    Band band(ReportSection& s, const Binding& b)
    {
        // growth is how far the text runs past its own box, shift how far the control is pushed
        // down by those above it.
        struct Placed {
            const ReportControl* control;
            QStringList lines;
            double lineHeight = 0;
            double growth = 0;
            double shift = 0;
        };
        std::vector<Placed> placed;
        for (const ReportControl& c : s.controls()) {
            if (!c.visible)
                continue;
            Placed p{&c, {}, 0, 0, 0};
            if (c.kind == ReportControl::Kind::Label || c.kind == ReportControl::Kind::Field) {
                const QString text = controlText(c, b);
                // A control without text is dropped here, so it neither grows the band nor pushes
                // others down.
                if (text.isEmpty())
                    continue;
                const QFontMetricsF fm = ReportDocument::metrics(c.font);
                p.lineHeight = std::max<double>(fm.lineSpacing(), 1);
                p.lines = wrapLines(text, fm, c.geometry.width(), c.wordWrap);
                // Three lines of 240 in a box 480 high grow it by 240; text that fits gives 0.
                p.growth = std::max(0.0, p.lines.size() * p.lineHeight - c.geometry.height());
            }
            placed.push_back(p);
        }
        // Going from top to bottom means the shifts of the controls above are final when a lower
        // one adds to them.
        std::stable_sort(placed.begin(), placed.end(),
                         [](const Placed& x, const Placed& y) { return x.control->geometry.top() < y.control->geometry.top(); });
        for (size_t i = 0; i < placed.size(); ++i) {
            const QRect& g = placed[i].control->geometry;
            for (size_t j = 0; j < i; ++j) {
                const Placed& above = placed[j];
                // Only a box that ends at or above this top pushes, so neighbours side by side do
                // not move each other. The largest push counts, not the sum: growths of 240 and
                // 480 next to each other move the control below by 480. A control that was shifted
                // but did not grow can be passed over, since whatever shifted it lies above this
                // one too.
                if (above.growth > 0 && above.control->geometry.top() + above.control->geometry.height() <= g.top())
                    placed[i].shift = std::max(placed[i].shift, above.shift + above.growth);
            }
        }

        Band out;
        out.height = s.height();
        double grown = 0;
        for (const Placed& p : placed) {
            const ReportControl& c = *p.control;
            const QRectF g = QRectF(c.geometry).translated(0, p.shift);
            grown = std::max(grown, p.shift + p.growth);
            if (c.kind == ReportControl::Kind::Line || c.kind == ReportControl::Kind::Box) {
                Item item;
                item.kind = c.kind == ReportControl::Kind::Line ? Item::Kind::Rule : Item::Kind::Box;
                item.rect = g;
                item.filled = c.filled;
                // A line drawn with no height would otherwise be an empty rectangle.
                if (item.rect.height() < 15)
                    item.rect.setHeight(15);
                out.items.push_back({item, c.keepTogether});
                out.height = std::max(out.height, item.rect.bottom());
                continue;
            }
            // Each line becomes an item of its own, which lets place() split a tall band between
            // lines. Empty lines print nothing, but the index still counts them, so the lines
            // after them keep their distance.
            for (int i = 0; i < p.lines.size(); ++i) {
                if (p.lines[i].isEmpty())
                    continue;
                Item item;
                item.text = p.lines[i];
                item.font = c.font;
                item.alignment = c.alignment;
                item.rect = QRectF(g.left(), g.top() + i * p.lineHeight, g.width(), p.lineHeight);
                out.items.push_back({item, c.keepTogether});
                out.height = std::max(out.height, item.rect.bottom());
            }
        }
        // The space designed below the last control is kept: a section 1000 high that grew by 240
        // becomes 1240.
        out.height = std::max(out.height, s.height() + grown);
        return out;
    }

    // Both the limit for bands and the top of the page footer, so the two cannot drift apart. It
    // uses the designed height of the footer.
    double bodyBottom() const
    {
        const double footer = pageFooter_ ? pageFooter_->height() : 0;
        return report_.pageHeight() - report_.margin() - footer;
    }

    // put() writes to the last page, so the footer of the page before must be written by
    // closePage() before this is called.
    void newPage(const Binding& b)
    {
        doc_.pages.emplace_back();
        y_ = report_.margin();
        if (pageHeader_) {
            const Band header = band(*pageHeader_, b);
            put(header, y_);
            y_ += header.height;
        }
        // Taken after the page header was built, since its height can grow with its text. While y_
        // equals this, the body is still empty.
        bodyTop_ = y_;
        // Holds pointers to the recordsets, not values: the page footer reads the rows that are
        // current when the page closes.
        pageBinding_ = b;
    }

    void closePage()
    {
        if (pageFooter_)
            put(band(*pageFooter_, pageBinding_), bodyBottom());
    }

    // Works on copies of the items, moving them right by the margin and down by the given top.
    void put(const Band& b, double top)
    {
        for (const BandItem& i : b.items) {
            Item item = i.item;
            item.rect.translate(report_.margin(), top);
            doc_.pages.back().items.push_back(item);
        }
    }

    // Handles the breaks a section asks for, then leaves the fit on the page to the overload
    // below.
    void place(ReportSection& s, const Binding& binding)
    {
        const Band b = band(s, binding);
        // At the top of a body the break is already met, and starting another page would leave a
        // blank one.
        breakPending_ = breakPending_ || (s.pageBreakBefore() && y_ > bodyTop_);
        // A band with nothing to print does not start the page that a break asked for.
        if (breakPending_ && (b.height > 0 || !b.items.empty())) {
            closePage();
            newPage(binding);
            breakPending_ = false;
        }
        place(b, binding);
        // Only noted here, so a break after the last band adds no empty page.
        breakPending_ = breakPending_ || s.pageBreakAfter();
    }

    void place(const Band& b, const Binding& binding)
    {
        if (y_ + b.height <= bodyBottom()) {
            put(b, y_);
            y_ += b.height;
            return;
        }
        // The band fits on a fresh page, or has nothing to split. At the top of a body it is put
        // where it is, as a new page would offer no more room.
        if (b.height <= bodyBottom() - bodyTop_ || b.items.empty()) {
            if (y_ > bodyTop_) {
                closePage();
                newPage(binding);
            }
            put(b, y_);
            y_ += b.height;
            return;
        }
        // Taller than a page: split between rows of items, but not inside a
        // group of controls kept together that fits on a page.
        struct Extent {
            double first, last, bottom;
        };
        // For each key the first and last tops and the lowest bottom of its items, which tell
        // whether the group fits on a page.
        std::map<int, Extent> groups;
        for (const BandItem& i : b.items) {
            if (!i.keepTogether)
                continue;
            const QRectF& r = i.item.rect;
            Extent& e = groups.try_emplace(i.keepTogether, Extent{r.top(), r.top(), r.bottom()}).first->second;
            e = {std::min(e.first, r.top()), std::max(e.last, r.top()), std::max(e.bottom, r.bottom())};
        }
        struct Row {
            std::vector<Item> items;
            double keptTo = 0; // the last row top that must print on this row's page
        };
        // Sorted by top, so items that start at the same height are placed together.
        std::map<double, Row> rows;
        for (const BandItem& i : b.items) {
            const double top = i.item.rect.top();
            Row& row = rows.try_emplace(top, Row{{}, top}).first->second;
            row.items.push_back(i.item);
            const auto g = groups.find(i.keepTogether);
            // A group taller than the body does not raise keptTo, and its rows may part. Key 0 was
            // not entered above, so it finds nothing.
            if (g != groups.end() && g->second.bottom - g->second.first <= bodyBottom() - bodyTop_)
                row.keptTo = std::max(row.keptTo, g->second.last);
        }
        // Added to a top within the band, this gives its place on the page. The first rows thus
        // use up the space left on the current page.
        double shift = y_;
        for (auto row = rows.begin(); row != rows.end();) {
            const double top = row->first;
            double keptTo = row->second.keptTo;
            double bottom = top;
            auto end = row;
            // Collects the rows that must stay together. Groups that overlap join up: with one
            // group over tops 0 and 240 and another over 240 and 480, all three rows form one run.
            // The first row meets the condition by itself, so the outer loop moves on each time.
            for (; end != rows.end() && end->first <= keptTo; ++end) {
                keptTo = std::max(keptTo, end->second.keptTo);
                for (const Item& i : end->second.items)
                    bottom = std::max(bottom, i.rect.bottom());
            }
            // A run that already starts at the top of the body prints there even if it is too
            // tall; a further page would not help.
            if (bottom + shift > bodyBottom() && top + shift > bodyTop_) {
                closePage();
                newPage(binding);
                // The run starts at the body top and later rows keep their distance: with the body
                // at 1000 and a row at 3000 the shift is -2000.
                shift = bodyTop_ - top;
            }
            for (; row != end; ++row)
                for (Item item : row->second.items) {
                    item.rect.translate(report_.margin(), shift);
                    doc_.pages.back().items.push_back(item);
                }
        }
        // Blank height at the end of the band is cut at the body's end instead of running on to
        // another page.
        y_ = std::min(bodyBottom(), b.height + shift);
    }

    Report& report_;
    ReportDocument doc_;
    ReportSection* pageHeader_ = nullptr;
    ReportSection* pageFooter_ = nullptr;
    ReportSection* reportHeader_ = nullptr;
    ReportSection* reportFooter_ = nullptr;
    std::vector<ReportSection*> groupHeaders_;
    std::vector<ReportSection*> groupFooters_;
    ReportSection* detail_ = nullptr;
    Binding pageBinding_;
    // Where the next band goes, measured from the top edge of the page.
    double y_ = 0;
    double bodyTop_ = 0;
    // Stays set until a band with something to print comes along.
    bool breakPending_ = false;
};

} // namespace

// Walks the report's own recordsets, so their current rows are moved afterwards.
ReportDocument ReportLayout::build(Report& report, const QDateTime& printed)
{
    return Paginator(report).run(printed);
}

QStringList ReportLayout::wrappedLines(const QString& text, const ReportFont& font, double width)
{
    return wrapLines(text, ReportDocument::metrics(font), width, true);
}

double ReportLayout::lineHeight(const ReportFont& font)
{
    return std::max<double>(ReportDocument::metrics(font).lineSpacing(), 1);
}
