/*
 * Turns a screen description into the controls of a report section. layOut() drives a BodyWriter
 * that keeps one running vertical position: its public writing methods place their controls at the
 * current top, then move the position on by the height used and a gap, so the order of calls is
 * the order on paper. A line printed under a condition hands back the names of its controls; the
 * constructor keeps these with the condition, and Init() finds the controls by name to show or
 * hide them.
 */
#include "printing/DescribedFormReport.h"

#include "framework/ScreenDescription.h"
#include "printing/ReportLayout.h"

#include <cmath>

namespace {

// Room kept at the left of a cell for its sign; the value field starts where this ends.
constexpr int kSignWidth = 200;

// Builds a two-part pattern, positive then negative. With two decimals the result is
// "#,##0.00;-#,##0.00", or "#,##0.00;(#,##0.00)" for a cell that shows negatives in parentheses;
// with none the point is left out as well.
QString formatOf(const ScreenCell& cell, int lineDecimals)
{
    // The cell has the last word on its decimals; the line's count is only passed in for it to
    // work from.
    const int decimals = cell.decimalsIn(lineDecimals);
    const QString number = decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, QLatin1Char('0'))
                                        : QStringLiteral("#,##0");
    return number + (cell.parentheses ? QStringLiteral(";(%1)").arg(number) : QStringLiteral(";-%1").arg(number));
}

// Where the cells of a line of that many cells stand: the print grid's
// columns, or, for more cells than it names, the room right of the line codes
// in equal parts.
std::vector<QRect> columnsOf(const PrintGrid& p, size_t count, int width)
{
    std::vector<QRect> out;
    // A count of zero takes this branch and gives an empty list, which also keeps zero away from
    // the division below.
    if (count <= p.cellLefts.size()) {
        for (size_t c = 0; c < count; ++c)
            out.emplace_back(p.cellLefts[c], 0, p.cellWidths[c], p.cellHeight);
        return out;
    }
    // With a width of 10000, codes ending at 5900 and five cells, left is 6000 and step 800: cells
    // start at 6000, 6800 and so on, each 700 wide with 100 between them. The integer division
    // leaves any remainder unused at the right edge.
    const int left = p.codeLeft + p.codeWidth + 100;
    const int step = (width - left) / int(count);
    for (size_t c = 0; c < count; ++c)
        out.emplace_back(left + int(c) * step, 0, step - 100, p.cellHeight);
    return out;
}

// Places the body top down, keeping each printed block together on one page.
class BodyWriter {
public:
    // Keeps references to the section, the description's two grids and the fonts, so these must
    // outlive the writer. Only the box count and the width are copied.
    BodyWriter(ReportSection& body, const ScreenDescription& d, const DescribedFormReport::Fonts& fonts, int width)
        : body_(body), grid_(d.print), lineGrid_(d.grid), gridColumns_(d.grid.boxLefts.size()), fonts_(fonts),
          width_(width)
    {
    }

    // The row's county and district of residence, numbers and names.
    void residence(const QStringList& names)
    {
        const struct {
            const char* caption;
            const char* number;
            QString name;
        } lines[] = {{"County of Residence", "RES_COUNTY_ID", names.value(0)},
                     {"District of Residence", "RES_SCHOOL_DISTRICT_ID", names.value(1)}};
        // Numbers line up with the first value column. front() needs the screen grid to have at
        // least one box.
        const int numberLeft = columns(gridColumns_).front().left();
        const int nameLeft = numberLeft + 900;
        for (const auto& l : lines) {
            const QString number = QString::fromLatin1(l.number);
            const QString& name = l.name;
            body_.addLabel(QStringLiteral("lbl") + number, {grid_.captionLeft, top(), grid_.captionWidth, grid_.cellHeight},
                           QString::fromLatin1(l.caption), fonts_.bold);
            body_.addField(QStringLiteral("txt") + number, {numberLeft, top(), 800, grid_.cellHeight}, number,
                           fonts_.bold);
            body_.addField(QStringLiteral("txt") + name, {nameLeft, top(), width_ - nameLeft, grid_.cellHeight}, name,
                           fonts_.bold);
            y_ += grid_.cellHeight + grid_.lineGap;
        }
        y_ += grid_.headingGap;
    }

    // The row's ids and their names, one line each.
    void identity(const IdNamePlace& place)
    {
        const int idLeft = columns(gridColumns_).front().left();
        const int nameLeft = idLeft + 1000;
        for (const IdNameLine& l : place.lines) {
            body_.addLabel(QStringLiteral("lbl") + l.key, {grid_.captionLeft, top(), grid_.captionWidth, grid_.cellHeight},
                           l.heading, fonts_.bold);
            // The id field is named after its key unless the description gives it a printed name
            // of its own; the data column stays the key either way.
            ReportControl& id = body_.addField(l.printedIdName.isEmpty() ? QStringLiteral("txt") + l.key : l.printedIdName,
                                               {idLeft, top(), 900, grid_.cellHeight}, l.key, fonts_.bold, Qt::AlignRight);
            // Pads with zeros to a fixed length: with digits 5 the format is "00000", so 123
            // prints as 00123. Zero digits leaves the format untouched.
            if (l.digits > 0)
                id.format = QString(l.digits, QLatin1Char('0'));
            if (!l.nameColumn.isEmpty())
                body_.addField(QStringLiteral("txt") + l.nameColumn, {nameLeft, top(), width_ - nameLeft, grid_.cellHeight},
                               l.nameColumn, fonts_.bold);
            y_ += grid_.cellHeight + grid_.lineGap;
        }
        y_ += grid_.headingGap;
    }

    // The form's own title, centred above everything else.
    void title(const QString& text)
    {
        // The height is measured with the same font and width the label gets, so that what follows
        // starts below the last wrapped line.
        const int height = heightOf(ReportLayout::wrappedLines(text, fonts_.bold, width_).size(), fonts_.bold);
        body_.addLabel(QStringLiteral("lblTitle"), {0, top(), width_, height}, text, fonts_.bold, Qt::AlignHCenter)
            .wordWrap = true;
        y_ += height + grid_.headingGap;
    }

    // The columns are chosen by the screen grid's box count, so the titles stand over the cells of
    // lines with that many boxes. Titles beyond that count are not printed.
    void titles(const QStringList& titles)
    {
        y_ += titleRow(titles, columns(gridColumns_)) + grid_.headingGap;
    }

    // Draws a bar from the caption column to the right edge and numbers it, Shape1, Shape2 and so
    // on, to keep control names apart.
    void rule()
    {
        ++rules_;
        body_.addLine(QStringLiteral("Shape%1").arg(rules_), {grid_.captionLeft, top(), width_ - grid_.captionLeft, 45});
        y_ += 45 + grid_.headingGap;
    }

    // Places a caption and its optional column titles side by side from the same top, then moves
    // down once by the taller of the two.
    void heading(const ScreenHeading& h)
    {
        const QString& text = h.captionOnPrint();
        const std::vector<QRect> titled = columns(size_t(h.columnTitles.size()));
        // The caption stops 100 short of the first titled column; without titles it may run to the
        // right edge.
        const int width = (titled.empty() ? width_ : titled.front().left() - 100) - grid_.captionLeft;
        const int captionHeight =
            heightOf(ReportLayout::wrappedLines(text, fonts_.bold, width).size(), fonts_.bold);
        const int height = std::max(captionHeight, titlesHeight(h.columnTitles, titled));
        // Index of the block's first control, taken before anything is added, since keepTogether()
        // is told where the block begins.
        const size_t before = body_.controls().size();
        body_.addLabel(QStringLiteral("lblHeading%1").arg(++headings_), {grid_.captionLeft, top(), width, captionHeight},
                       text, fonts_.bold)
            .wordWrap = true;
        titleRow(h.columnTitles, titled);
        body_.keepTogether(before);
        y_ += height + grid_.headingGap;
    }

    // Lays out the line; gives the names of the controls it added.
    QStringList line(const ScreenLine& l)
    {
        const size_t before = body_.controls().size();
        // "A-1" becomes "A1", giving names such as lblCaptionA1 and cellA1_2 for its second cell.
        // A line without a code borrows its first cell's column. Init() finds controls by name, so
        // ids need to differ between lines.
        const QString id = l.code.isEmpty() && !l.cells.empty() ? l.cells.front().column
                                                                : QString(l.code).remove(QLatin1Char('-'));
        const QString& caption = l.captionOnPrint();
        const int captionHeight =
            heightOf(ReportLayout::wrappedLines(caption, fonts_.text, grid_.captionWidth).size(), fonts_.text);
        // A rule of no height prints 15 twips high.
        const int height = std::max(captionHeight, grid_.cellHeight + 15);
        const int y = top();
        body_.addLabel(QStringLiteral("lblCaption") + id, {grid_.captionLeft, y, grid_.captionWidth, captionHeight},
                       caption, fonts_.text)
            .wordWrap = true;
        body_.addLabel(QStringLiteral("lblLine") + id, {grid_.codeLeft, y, grid_.codeWidth, grid_.cellHeight}, l.code,
                       fonts_.text, Qt::AlignHCenter);
        // A line without cells still takes the grid's columns; having no cell to read, each of
        // them ends up as a dark box.
        const std::vector<QRect> cells = columns(l.cells.empty() ? gridColumns_ : l.cells.size());
        for (size_t c = 0; c < cells.size(); ++c) {
            // columnsOf() gives rectangles at height 0, so they are moved down to this line.
            const QRect cell = cells[c].translated(0, y);
            const QString name = QStringLiteral("cell%1_%2").arg(id).arg(c + 1);
            // Stays null when there is no cell at this position or the cell names no column; both
            // cases fall through to the filled box, as does a cell that is not printed.
            const ScreenCell* sc = c < l.cells.size() && !l.cells[c].column.isEmpty() ? &l.cells[c] : nullptr;
            if (sc && sc->printed && sc->printedAsText) {
                body_.addField(QStringLiteral("txt") + sc->column, cell, sc->column, fonts_.text);
            } else if (sc && sc->printed) {
                QRect value = cell;
                for (const LineGrid::Sign& sign : lineGrid_.signsOn(l))
                    if (sign.column == c) {
                        body_.addLabel(name + QStringLiteral("Sign"), {cell.left(), y, kSignWidth, grid_.cellHeight},
                                       sign.text, fonts_.text);
                        // setLeft() moves the left edge and leaves the right one, so the field
                        // gets narrower by the sign's width and the figures still align at the
                        // right.
                        value.setLeft(cell.left() + kSignWidth);
                    }
                body_.addField(QStringLiteral("txt") + sc->column, value, sc->column, fonts_.text, Qt::AlignRight)
                    .format = formatOf(*sc, l.decimals);
            } else {
                body_.addBox(name, cell).filled = true;
            }
            // QRect's bottom() is top plus height minus 1, so one more is the cell's true lower
            // edge.
            body_.addLine(name + QStringLiteral("Line"), {cell.left(), cell.bottom() + 1, cell.width(), 0});
        }
        body_.keepTogether(before);
        y_ += height + grid_.lineGap;
        // Collects whatever was added since the start of the line, signs, boxes and underlines
        // included, so a condition hides the line as a whole.
        QStringList added;
        for (size_t i = before; i < body_.controls().size(); ++i)
            added << body_.controls()[i].name;
        return added;
    }

    // Includes the gap after the last block, as each block adds its gap below itself.
    int height() const { return top(); }

private:
    // Rounds up only when read. The position itself keeps its fraction, so rounding does not add
    // up from line to line.
    int top() const { return int(std::ceil(y_)); }

    std::vector<QRect> columns(size_t count) const { return columnsOf(grid_, count, width_); }

    // Measures what titleRow() will need without adding controls, because heading() works out its
    // height before it places anything. The two must measure alike.
    int titlesHeight(const QStringList& titles, const std::vector<QRect>& at) const
    {
        int tallest = 0;
        for (size_t c = 0; c < at.size() && c < size_t(titles.size()); ++c)
            tallest = std::max(tallest, heightOf(ReportLayout::wrappedLines(titles[qsizetype(c)], fonts_.bold,
                                                                            at[c].width()).size(),
                                                 fonts_.bold));
        return tallest;
    }

    // Column titles at the current top, wrapping and centred where they take
    // more than one line; gives the tallest one's height.
    int titleRow(const QStringList& titles, const std::vector<QRect>& at)
    {
        // The position is left alone here; the callers add the returned height themselves, which
        // lets heading() set its caption beside the titles.
        int tallest = 0;
        for (size_t c = 0; c < at.size() && c < size_t(titles.size()); ++c) {
            const QString& title = titles[qsizetype(c)];
            const QRect& column = at[c];
            const QStringList lines = ReportLayout::wrappedLines(title, fonts_.bold, column.width());
            const int height = heightOf(lines.size(), fonts_.bold);
            // The label's name is the title without its blanks. A one-line title aligns right, as
            // the figures below it do.
            ReportControl& label = body_.addLabel(QStringLiteral("lbl") + QString(title).remove(QLatin1Char(' ')),
                                                  {column.left(), top(), column.width(), height}, title, fonts_.bold,
                                                  lines.size() > 1 ? Qt::AlignHCenter : Qt::AlignRight);
            label.wordWrap = true;
            tallest = std::max(tallest, height);
        }
        return tallest;
    }

    // Counts at least one line, so an empty text still takes up a line's height. Three lines of
    // 205.5 make 616.5, rounded up to 617.
    static int heightOf(qsizetype lines, const ReportFont& font)
    {
        return int(std::ceil(double(std::max<qsizetype>(1, lines)) * ReportLayout::lineHeight(font)));
    }

    ReportSection& body_;
    const PrintGrid& grid_;
    const LineGrid& lineGrid_;
    // Number of boxes on the screen's grid, used for the head titles, for the left edge of ids and
    // for lines without cells.
    size_t gridColumns_;
    const DescribedFormReport::Fonts& fonts_;
    int width_;
    // Next free position, measured from the section's top; the first block starts 96 down.
    double y_ = 96;
    int rules_ = 0;
    int headings_ = 0;
};

} // namespace

// Lays out the body once, sets its height to the room used, then applies the conditions. The
// Init() called here is this class's own, even for an object of a derived class, as construction
// has not got further yet.
DescribedFormReport::DescribedFormReport(const QString& name, const ScreenDescription& description,
                                         const Fonts& fonts)
    : EntryFormReport(name)
{
    body().setHeight(layOut(body(), description, fonts, width(), &conditional_));
    Init();
}

// The caller has to set the section's height from the result; nothing here does so.
int DescribedFormReport::layOut(ReportSection& section, const ScreenDescription& description, const Fonts& fonts,
                                int width, Conditional* conditional)
{
    BodyWriter writer(section, description, fonts, width);
    const LineGrid& grid = description.grid;
    if (!description.print.title.isEmpty())
        writer.title(description.print.title);
    // Residence and identity lines are taken from the first page alone and stand above the column
    // titles.
    if (!description.pages.empty() && description.pages.front().residence)
        writer.residence(description.residenceNames);
    if (!description.pages.empty() && description.pages.front().identity)
        writer.identity(*description.pages.front().identity);
    // Titles meant for print win; the screen's own are used when there are none.
    writer.titles(grid.printedTitles.isEmpty() ? grid.titles : grid.printedTitles);
    bool first = true;
    for (const ScreenPage& page : description.pages) {
        if (!first)
            writer.rule();
        first = false;
        for (const ScreenItem& item : page.items) {
            if (const auto* h = std::get_if<ScreenHeading>(&item)) {
                if (h->printed)
                    writer.heading(*h);
            } else {
                const auto& line = std::get<ScreenLine>(item);
                const QStringList controls = writer.line(line);
                // Without a list to record it in, a conditional line is laid out like any other
                // and stays visible.
                if (line.printedWhen && conditional)
                    conditional->push_back({line.printedWhen, controls});
            }
        }
    }
    return writer.height();
}

// Evaluates each condition once per call and applies it to all controls of that line. Only
// visibility changes: positions and the body's height stay as laid out. The names were recorded
// while the body was filled and find() is used without a null check, so those controls must not be
// renamed or removed afterwards.
void DescribedFormReport::Init()
{
    for (const auto& [when, controls] : conditional_) {
        const bool shown = when();
        for (const QString& name : controls)
            body().find(name)->setVisible(shown);
    }
}
