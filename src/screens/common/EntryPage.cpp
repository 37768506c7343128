/*
 * Builds one page of an entry screen from its description and keeps the cells, their open or
 * closed state and the scrolled surface in step. build() creates the controls once. SetLEAType()
 * then decides which cells are open, fits the layout to the texts and recomputes the scroll bars.
 * Values come in through showValues() and setValue(), which raise settingByCode_ so that
 * boxChanged() stays silent, while a user's change goes out as PropChanged and edited. Two covered
 * line edits at the ends of the tab chain turn focus arriving there into OnEnter and OnReachEnd,
 * and the event filter on the cells scrolls the focused one into view.
 */
#include "screens/common/EntryPage.h"

#include "app/ControlRoutines.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CaptionTokens.h"
#include "platform/NumericBox.h"
#include "platform/Twips.h"
#include "screens/common/DateText.h"
#include "screens/common/GradeSpan.h"
#include "screens/common/IdNameHeader.h"
#include "screens/common/MaskedDateBox.h"
#include "screens/common/PageScroll.h"
#include "screens/common/ResidenceHeader.h"
#include "screens/common/ResidenceKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

// base_ keeps the measurements as described and is what every fit starts from; spec_ begins as the
// same thing and is replaced by the fitted result.
EntryPage::EntryPage(const ScreenPage& page, const LineGrid& grid, QWidget* parent)
    : QWidget(parent), base_(PageSpec::of(page, grid)), spec_(base_), rules_(page.rules)
{
    build();
}

EntryPage::~EntryPage() = default;

// Each entry of base_.boxes adds exactly one widget to cells_, whatever its kind, and each label
// adds one to labels_. Later code pairs cells_[i] with spec_.boxes[i] by index, so a new kind must
// also push exactly once and in order.
void EntryPage::build()
{
    entryStop_ = new QLineEdit(this);
    entryStop_->setObjectName(QStringLiteral("txtDUMMYOnReachEndFocus"));
    endStop_ = new QLineEdit(this);
    endStop_->setObjectName(QStringLiteral("txtDUMMYOnReachEnd"));
    for (QLineEdit* stop : {entryStop_, endStop_}) {
        stop->setGeometry(twipsToPixels(240), twipsToPixels(3000), twipsToPixels(375), twipsToPixels(285));
        // Read-only keeps typing out but still lets the box take the focus, which a disabled or
        // hidden one could not.
        stop->setReadOnly(true);
        stop->installEventFilter(this);
    }

    picParent_ = new QWidget(this);
    picParent_->setObjectName(QStringLiteral("picParent"));
    picParent_->setAutoFillBackground(true);
    picChild_ = new QWidget(picParent_);
    picChild_->setObjectName(QStringLiteral("picChild"));
    hScroll_ = new QScrollBar(Qt::Horizontal, picParent_);
    hScroll_->setObjectName(QStringLiteral("HScroll1"));
    vScroll_ = new QScrollBar(Qt::Vertical, picParent_);
    vScroll_->setObjectName(QStringLiteral("VScroll1"));
    picDummy_ = new QWidget(picParent_);
    picDummy_->setObjectName(QStringLiteral("picDummy"));
    picDummy_->setAutoFillBackground(true);
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        // Without this a click on a bar could take the focus out of the cell being edited.
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setMinimum(0);
    }
    // A bar's value is the distance scrolled, so the surface moves to its negative: value 120 puts
    // picChild_ at x = -120. ResizeIt() and scrollIntoView() block this signal and move the
    // surface themselves.
    connect(hScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        picChild_->move(-v, picChild_->y());
        pinBars();
    });
    connect(vScroll_, &QScrollBar::valueChanged, this, [this](int v) {
        picChild_->move(picChild_->x(), -v);
        pinBars();
    });

    for (const PageLabel& l : base_.labels) {
        auto* label = new QLabel(l.caption, picChild_);
        label->setObjectName(l.name);
        label->setToolTip(l.toolTip);
        label->setWordWrap(true);
        label->setAlignment((l.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        if (l.bold) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        labels_.push_back(label);
    }

    if (spec_.residence)
        residence_ = std::make_unique<ResidenceHeader>(picChild_, *spec_.residence);
    if (spec_.identity)
        identity_ = std::make_unique<IdNameHeader>(picChild_, *spec_.identity);

    // The tab chain grows from the entry stop, each cell hooked behind the one before it. Shown
    // texts and placeholders are left out, so previous does not advance for them.
    QWidget* previous = entryStop_;
    for (const PageBox& b : base_.boxes) {
        // A shown text only displays: it gets no tag, no event filter and no place in the tab
        // order.
        if (b.kind == CellKind::Shown) {
            cells_.push_back(shownText(b));
            continue;
        }
        if (b.kind == CellKind::Date || b.kind == CellKind::OneLine) {
            QLineEdit* text = textBox(b);
            setTabOrder(previous, text);
            previous = text;
            continue;
        }
        // listBox() and noteBox() only create and register the control, so storing it in cells_
        // and binding it happens here. textBox() does both itself; doing it again for a text would
        // break the index pairing.
        if (b.kind == CellKind::List || b.kind == CellKind::Text) {
            QWidget* cell = b.kind == CellKind::List ? static_cast<QWidget*>(listBox(b)) : noteBox(b);
            cells_.push_back(cell);
            bindCell(cell, b);
            setTabOrder(previous, cell);
            previous = cell;
            continue;
        }
        if (b.kind == CellKind::Check) {
            auto* check = new QCheckBox(picChild_);
            check->setObjectName(QStringLiteral("txt") + b.column);
            check->setToolTip(b.toolTip);
            cells_.push_back(check);
            bindCell(check, b);
            const QString column = b.column;
            // A tick is reported as the number 1 or 0, not as a bool.
            connect(check, &QCheckBox::toggled, this,
                    [this, column](bool on) { boxChanged(column, on ? 1 : 0); });
            setTabOrder(previous, check);
            previous = check;
            checks_.insert(b.column.toUpper(), check);
            continue;
        }
        auto* box = new NumericBox(picChild_);
        box->setDecimals(b.decimals);
        if (b.digits > 0)
            box->setDigitLimit(b.digits);
        box->setNegativeInParentheses(b.parentheses, b.blankBeforeParenthesis);
        box->setToolTip(b.toolTip);
        cells_.push_back(box);
        boxes_.push_back(box);
        // A placeholder box stays at zero and closed. It is never bound or filed under a column,
        // so box() does not find it, showValues() passes it by, and SetLEAType() has no tag by
        // which to open it.
        if (!b.placeholder.isEmpty()) {
            box->setObjectName(b.placeholder);
            box->setValue(0.0);
            DisableControl(box);
            continue;
        }
        box->setObjectName(QStringLiteral("txt") + b.column);
        bindCell(box, b);
        const QString column = b.column;
        connect(box, &NumericBox::changed, this, [this, box, column] { boxChanged(column, box->value()); });
        setTabOrder(previous, box);
        previous = box;
        byColumn_.insert(b.column.toUpper(), box);
    }
    // The described visiting order, where the page has one.
    if (!spec_.tabOrder.isEmpty()) {
        // Chains the cells again from the entry stop in the listed order; a column without a bound
        // cell is skipped. Each call moves its second widget directly behind the first, so a cell
        // missing from the list ends up behind endStop_ and focusFirstOpenCell() does not reach
        // it.
        previous = entryStop_;
        for (const QString& column : spec_.tabOrder)
            if (QWidget* cell = boundCell(column)) {
                setTabOrder(previous, cell);
                previous = cell;
            }
    }
    setTabOrder(previous, endStop_);
    // The filled panel has to lie over the two stops, which must remain visible to Qt to be able
    // to take the focus.
    picParent_->raise();
    // Comes last because the fit measures the finished labels and numeric boxes.
    fitToTexts();
}

QComboBox* EntryPage::listBox(const PageBox& b)
{
    auto* list = new QComboBox(picChild_);
    list->setObjectName(QStringLiteral("txt") + b.column);
    list->setToolTip(b.toolTip);
    list->addItems(b.items);
    // Adding items to an empty combo box selects the first one, so the choice is cleared again.
    // This happens before the connection below, so building the list reports no edit.
    list->setCurrentIndex(-1);
    const QString column = b.column;
    connect(list, &QComboBox::currentIndexChanged, this, [this, list, column] { boxChanged(column, list->currentText()); });
    lists_.insert(b.column.toUpper(), list);
    return list;
}

QPlainTextEdit* EntryPage::noteBox(const PageBox& b)
{
    auto* note = new QPlainTextEdit(picChild_);
    note->setObjectName(QStringLiteral("txt") + b.column);
    note->setToolTip(b.toolTip);
    // Tab would otherwise be typed into the note, and the focus could not leave it by that key.
    note->setTabChangesFocus(true);
    note->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    note->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QString column = b.column;
    const int limit = b.maxLength;
    connect(note, &QPlainTextEdit::textChanged, this, [this, note, column, limit] {
        // Typing past the limit takes no further character.
        if (limit > 0 && note->toPlainText().size() > limit) {
            // Replacing the text would raise textChanged again from inside its own handler. It
            // also resets the cursor, hence the position saved first: with a limit of 5, a sixth
            // character typed at the end leaves the cursor at 6, and it goes back to min(6, 5) =
            // 5.
            const QSignalBlocker quiet(note);
            QTextCursor cursor = note->textCursor();
            const int at = cursor.position();
            note->setPlainText(note->toPlainText().left(limit));
            cursor.setPosition(std::min(at, limit));
            note->setTextCursor(cursor);
        }
        boxChanged(column, note->toPlainText());
    });
    notes_.insert(b.column.toUpper(), note);
    return note;
}

// Follows the focus chain from the entry stop, not the order of cells_, so a described tab order
// counts. The chain also holds inner widgets of the controls, which the search in cells_ filters
// out. With no open cell the focus stays where it is.
void EntryPage::focusFirstOpenCell()
{
    for (QWidget* w = entryStop_->nextInFocusChain(); w && w != endStop_; w = w->nextInFocusChain())
        if (w->isEnabled() && cells_.end() != std::find(cells_.begin(), cells_.end(), w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

QLabel* EntryPage::shownText(const PageBox& b)
{
    auto* label = new QLabel(picChild_);
    label->setObjectName(b.control.isEmpty() ? QStringLiteral("txt") + b.column : b.control);
    label->setToolTip(b.toolTip);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    shown_.insert(b.column.toUpper(), label);
    return label;
}

// Unlike the other creating methods this one also stores and binds the cell, because the mask
// decides the class while the rest is common to dates and plain lines. A maxLength given for a
// date is ignored.
QLineEdit* EntryPage::textBox(const PageBox& b)
{
    QLineEdit* text = b.kind == CellKind::Date ? new MaskedDateBox(picChild_) : new QLineEdit(picChild_);
    text->setObjectName(QStringLiteral("txt") + b.column);
    text->setToolTip(b.toolTip);
    if (b.maxLength > 0 && b.kind == CellKind::OneLine)
        text->setMaxLength(b.maxLength);
    cells_.push_back(text);
    bindCell(text, b);
    const QString column = b.column;
    // Null for a plain line; the handler uses it to choose between the date's masked text and the
    // plain text.
    auto* date = qobject_cast<MaskedDateBox*>(text);
    connect(text, &QLineEdit::textChanged, this, [this, text, date, column] {
        boxChanged(column, date ? date->maskedText() : text->text());
    });
    texts_.insert(b.column.toUpper(), text);
    return text;
}

// Starts from base_ each time, not from the last result, so repeated calls do not add up. The
// measuring functions work in pixels and return twips, the unit of the description. A cell that is
// no NumericBox reports its described width.
void EntryPage::fitToTexts()
{
    spec_ = base_.fitted(
        [this](size_t i, int width) { return labels_[i]->heightForWidth(twipsToPixels(width)) * kTwipsPerPixel; },
        [this](size_t i) {
            const auto* box = qobject_cast<const NumericBox*>(cells_[i]);
            return box ? box->widestValueWidth() * kTwipsPerPixel : base_.boxes[i].width;
        },
        [this](size_t i) {
            const QFontMetrics metrics(labels_[i]->font());
            int widest = 0;
            for (const QString& word : labels_[i]->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
                widest = std::max(widest, metrics.horizontalAdvance(word));
            // Word wrap cannot break inside a word, so the longest one sets the least width at
            // which the label wraps cleanly.
            return widest * kTwipsPerPixel;
        });
    // The surface's size feeds the scroll ranges, so a fit on a page already laid out has to be
    // followed by ResizeIt(), as SetLEAType() does.
    picChild_->setFixedSize(twipsToPixels(spec_.surfaceWidth), twipsToPixels(spec_.surfaceHeight));
    for (size_t i = 0; i < labels_.size(); ++i) {
        const PageLabel& l = spec_.labels[i];
        labels_[i]->setGeometry(twipsRect(l.left, l.top, l.width, l.height));
    }
    for (size_t i = 0; i < cells_.size(); ++i) {
        const PageBox& b = spec_.boxes[i];
        cells_[i]->setGeometry(twipsRect(b.left, b.top, b.width, b.height));
    }
}

// Gives a cell what the later steps rely on: the tag SetLEAType() decides by, the scroll-to-top
// mark, its starting state and the event filter. A cell that is not bound neither scrolls into
// view nor moves on with Enter.
void EntryPage::bindCell(QWidget* cell, const PageBox& b)
{
    tags_.insert(cell, b.tag);
    if (b.focusToTop)
        toTop_.insert(cell);
    if (b.startsEnabled)
        EnableControl(cell);
    else
        DisableControl(cell);
    cell->installEventFilter(this);
}

// All editable cells report through here. While code is filling the page nothing is emitted;
// otherwise PropChanged goes out before edited, so listeners learn of the change before its value
// arrives.
void EntryPage::boxChanged(const QString& column, const QVariant& value)
{
    if (settingByCode_)
        return;
    emit PropChanged();
    emit edited(column, value);
}

// isEnabled() is also false while the page or a parent is disabled, so a disabled page has no open
// box whatever its cells' own states.
bool EntryPage::hasOpenBox() const
{
    for (size_t i = 0; i < cells_.size(); ++i)
        if (spec_.boxes[i].kind != CellKind::Shown && cells_[i]->isEnabled())
            return true;
    return false;
}

NumericBox* EntryPage::box(const QString& column) const
{
    return byColumn_.value(column.toUpper(), nullptr);
}

QCheckBox* EntryPage::check(const QString& column) const
{
    return checks_.value(column.toUpper(), nullptr);
}

// Finds the editable control of a column whatever its kind, ignoring case. It returns null for an
// unknown column and for one that is only shown, so callers must test the result.
QWidget* EntryPage::boundCell(const QString& column) const
{
    if (NumericBox* b = box(column))
        return b;
    if (QLineEdit* t = text(column))
        return t;
    if (QComboBox* l = lists_.value(column.toUpper(), nullptr))
        return l;
    if (QPlainTextEdit* n = notes_.value(column.toUpper(), nullptr))
        return n;
    return check(column);
}

QLineEdit* EntryPage::text(const QString& column) const
{
    return texts_.value(column.toUpper(), nullptr);
}

QLabel* EntryPage::shown(const QString& column) const
{
    return shown_.value(column.toUpper(), nullptr);
}

// An unknown column gives 0.0 and cannot be told from a box holding zero.
double EntryPage::value(const QString& column) const
{
    const NumericBox* b = box(column);
    return b ? b->value() : 0.0;
}

void EntryPage::setValue(const QString& column, double v)
{
    NumericBox* b = box(column);
    if (!b)
        return;
    // The rollback puts the former flag back on every way out, so a call nested inside
    // showValues() does not switch reporting on too early.
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    b->setValue(v);
}

// Fills the page without reporting edits. Except for numeric boxes, the control of a column is
// used without a null check, relying on build() having registered one for each box.
void EntryPage::showValues(const std::function<QVariant(const QString& column)>& valueOf)
{
    const QScopedValueRollback<bool> byCode(settingByCode_, true);
    for (const PageBox& b : spec_.boxes) {
        if (!b.placeholder.isEmpty())
            continue;
        const QVariant v = valueOf(b.column);
        switch (b.kind) {
        case CellKind::Check:
            check(b.column)->setChecked(ScreenCell::ticks(v));
            break;
        case CellKind::Shown:
            shown(b.column)->setText(v.isNull() ? QString() : v.toString());
            break;
        case CellKind::Date:
            static_cast<MaskedDateBox*>(text(b.column))
                ->setMaskedText(v.typeId() == QMetaType::QString ? v.toString() : DateText::textOfStored(v));
            break;
        case CellKind::OneLine:
            text(b.column)->setText(v.isNull() ? QString() : v.toString());
            break;
        case CellKind::List: {
            QComboBox* list = lists_.value(b.column.toUpper());
            // Trimming lets a value padded with blanks match its item. A value that is not in the
            // list gives -1 from findText(), which leaves the list with no choice.
            list->setCurrentIndex(v.isNull() ? -1 : list->findText(v.toString().trimmed()));
            break;
        }
        case CellKind::Text:
            notes_.value(b.column.toUpper())->setPlainText(v.isNull() ? QString() : v.toString().trimmed());
            break;
        default:
            if (NumericBox* n = box(b.column))
                n->setValue(v.isValid() ? v.toDouble() : 0.0);
        }
    }
}

QString EntryPage::RES_COUNTY_ID() const
{
    return QString::number(residenceKeys().county);
}

QString EntryPage::RES_SCHOOL_DISTRICT_ID() const
{
    return QString::number(residenceKeys().district);
}

void EntryPage::showResidence(const QString& county, const QString& district, int year)
{
    if (!residence_)
        return;
    residence_->setYear(year);
    residence_->RES_COUNTY_ID(county);
    residence_->RES_SCHOOL_DISTRICT_ID(district);
}

void EntryPage::showIdentity(const std::function<QVariant(const QString& key)>& keyOf, int year)
{
    if (identity_)
        identity_->show(keyOf, year);
}

// The order matters: tags open and close the cells, then the rules only close, so a rule wins over
// a tag. The captions change after that, and since new texts may need other heights the fit
// follows them, with the scroll bars last because the surface may have changed size.
void EntryPage::SetLEAType(clsGlobalParam& param)
{
    if (spec_.gradeTags) {
        const QString codes = GradeSpan::codes(param.GradeEditLow, param.GradeEditHigh);
        for (QWidget* b : cells_) {
            if (!tags_.contains(b))
                continue;
            // An empty tag leaves the cell as it is, neither opened nor closed by the grades.
            const QString tag = tags_.value(b);
            if (tag.isEmpty())
                continue;
            if (GradeSpan::opens(tag, codes))
                EnableControl(b);
            else
                DisableControl(b);
        }
    } else {
        // The page's own tags: every box opens again but one tagged "disabled".
        for (size_t i = 0; i < cells_.size(); ++i) {
            QWidget* b = cells_[i];
            if (spec_.boxes[i].kind == CellKind::Shown)
                continue;
            // A placeholder has no entry in tags_ and so is closed here. The word is looked for
            // anywhere in the tag and in lower case only. A cell that started closed opens unless
            // its tag holds that word.
            if (!tags_.contains(b) || tags_.value(b).contains(QLatin1String("disabled")))
                DisableControl(b);
            else
                EnableControl(b);
        }
    }
    for (const BoxRule& rule : rules_)
        for (const QString& column : rule(param, clsMyAdoUtils::shared()->Conn()))
            if (QWidget* b = boundCell(column))
                DisableControl(b);
    try {
        CaptionTokens::replaceInCaptions(picChild_, param.ReportYear);
    } catch (const std::exception&) {
        // A year the tokens cannot take leaves them as they stand.
    }
    fitToTexts();
    ResizeIt();
}

void EntryPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeIt();
}

// Adds up the same margins and bar width that ResizeIt() takes away; a change to one needs the
// same change in the other.
int EntryPage::widthShowingAll() const
{
    return picChild_->width() + 2 * twipsToPixels(50) + vScroll_->sizeHint().width();
}

// Sizes the viewport and then the bars, and moves the surface once at the end. A page smaller than
// its margins gives a viewport of 0, not a negative size.
void EntryPage::ResizeIt()
{
    const int margin = twipsToPixels(50);
    const int viewportWidth = std::max(0, width() - 2 * margin);
    const int viewportHeight = std::max(0, height() - twipsToPixels(100));
    picParent_->setGeometry(margin, 0, viewportWidth, viewportHeight);
    const int thickness = vScroll_->sizeHint().width();
    const PageScroll::Bars b =
        PageScroll::bars(viewportWidth, viewportHeight, picChild_->width(), picChild_->height(), thickness);
    vScroll_->setVisible(b.verticalVisible);
    hScroll_->setVisible(b.horizontalVisible);
    // setMaximum() pulls a value beyond the new range back and would signal it, moving the surface
    // halfway through the work.
    const QSignalBlocker blockV(vScroll_);
    const QSignalBlocker blockH(hScroll_);
    vScroll_->setMaximum(b.verticalVisible ? b.verticalMaximum : 0);
    vScroll_->setPageStep(b.verticalLargeStep);
    vScroll_->setSingleStep(b.verticalSmallStep);
    hScroll_->setMaximum(b.horizontalVisible ? b.horizontalMaximum : 0);
    hScroll_->setPageStep(b.horizontalLargeStep);
    hScroll_->setSingleStep(b.horizontalSmallStep);
    // A resize returns to the left edge but keeps the vertical place as far as the range allows:
    // at 300 with a new maximum of 200 the bar drops to 200, and the surface goes to y = -200.
    hScroll_->setValue(0);
    picChild_->move(0, -vScroll_->value());
    pinBars();
}

// The bars are siblings of the surface, so they must be placed and raised over it. With w = 500, h
// = 300, thickness 17 and both bars visible, the horizontal one is 483 wide at y = 283, the
// vertical one 283 high at x = 483, and picDummy_ fills the 17 by 17 corner between them.
void EntryPage::pinBars()
{
    const int thickness = vScroll_->sizeHint().width();
    const int w = picParent_->width();
    const int h = picParent_->height();
    const int vWidth = vScroll_->isVisible() ? thickness : 0;
    const int hHeight = hScroll_->isVisible() ? thickness : 0;
    hScroll_->setGeometry(0, h - thickness, std::max(0, w - vWidth), thickness);
    vScroll_->setGeometry(w - thickness, 0, thickness, std::max(0, h - hHeight));
    picDummy_->setGeometry(w - thickness, h - thickness, thickness, thickness);
    picDummy_->setVisible(vWidth > 0 && hHeight > 0);
    hScroll_->raise();
    vScroll_->raise();
    picDummy_->raise();
}

// Focus given to the page itself is passed to the entry stop, whose event filter emits OnEnter;
// the page does not choose a cell here.
void EntryPage::focusInEvent(QFocusEvent* event)
{
    entryStop_->setFocus(event->reason());
}

// The wheel turns the vertical bar, or the horizontal one when only that is visible. The event is
// accepted even with no bar, so it does not travel on to the parent.
void EntryPage::wheelEvent(QWheelEvent* event)
{
    QScrollBar* bar = vScroll_->isVisible() ? vScroll_ : hScroll_;
    if (bar->isVisible())
        QCoreApplication::sendEvent(bar, event);
    event->accept();
}

// The positions work because the cells are direct children of picChild_, so box->x() and box->y()
// are surface coordinates. The results are positions of the surface, so the bars take them
// negated: top -120 sets the bar to 120.
void EntryPage::scrollIntoView(const QWidget* box)
{
    const int top =
        PageScroll::vertical(picChild_->y(), picParent_->height(), picChild_->height(), box->y(), spec_.edgeScroll);
    const int left =
        PageScroll::horizontal(picChild_->x(), picParent_->width(), picChild_->width(), box->x(), spec_.edgeScroll);
    picChild_->move(left, top);
    // The surface has already been moved; without the blockers each bar would move it again.
    const QSignalBlocker blockV(vScroll_);
    const QSignalBlocker blockH(hScroll_);
    vScroll_->setValue(-top);
    hScroll_->setValue(-left);
}

// Focus events are only observed and still reach the control. Selecting the text waits for the
// next turn of the event loop, because a mouse click places the cursor after the focus has arrived
// and would undo the selection. Notes are left out of the Enter handling and keep the key for a
// new line.
bool EntryPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == entryStop_) {
            emit OnEnter();
        } else if (watched == endStop_) {
            // The page either sends the focus round to its first open cell or leaves the next step
            // to whoever listens to OnReachEnd.
            if (spec_.endStopCycles)
                focusFirstOpenCell();
            else
                emit OnReachEnd();
        } else if (auto* cell = qobject_cast<QWidget*>(watched)) {
            scrollIntoView(cell);
            // Runs after scrollIntoView() has released its blockers, so the bar's own signal moves
            // the surface to the top.
            if (toTop_.contains(cell))
                vScroll_->setValue(0);
            // A text is selected whole, to be typed over; a list or a check box has none.
            if (auto* t = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, t, [t] { t->selectAll(); });
            else if (auto* note = qobject_cast<QPlainTextEdit*>(watched))
                QTimer::singleShot(0, note, [note] { note->selectAll(); });
        }
    } else if (event->type() == QEvent::KeyPress &&
               (qobject_cast<QCheckBox*>(watched) || qobject_cast<QComboBox*>(watched) ||
                (watched != entryStop_ && watched != endStop_ && qobject_cast<QLineEdit*>(watched) &&
                 !qobject_cast<MaskedDateBox*>(watched)))) {
        // Enter moves on, as in a numeric box.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is swallowed after the move; passed on, it could reach the dialog around the
            // page and press its default button.
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
