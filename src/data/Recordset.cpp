/*
 * Tracks edits to rows in memory through parallel structures: rows_ holds each row's status and
 * original values, store_ its current values at the same index, and view_ the indexes of the
 * visible rows in display order. Reads and edits go from pos_ through view_ to a row index, so
 * sorting and filtering leave the stored data where it is. Fetched rows become visible once
 * finishFetch builds the view. Edits then gather until acceptChanges makes them the new baseline
 * or a cancel puts the originals back.
 */
#include "data/Recordset.h"

#include "data/Criteria.h"
#include "data/DbError.h"

#include <algorithm>
#include <numeric>

Recordset::Recordset() = default;

// fields_ is declared before store_ in the class, so it is already filled when the store takes its
// width from it; the order of those members matters.
Recordset::Recordset(std::vector<Field> fields)
    : open_(true), fields_(std::move(fields)), store_(int(fields_.size()))
{
}

Recordset::~Recordset() = default;

int Recordset::fieldIndex(const QString& name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int Recordset::requireIndex(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("The recordset has no field %1.").arg(name));
    return i;
}

// Expression columns carry no table and are skipped. Columns from two different tables, as in a
// join, give an empty result.
QString Recordset::sourceTable() const
{
    QString table;
    for (const auto& f : fields_) {
        if (f.table.isEmpty())
            continue;
        if (table.isEmpty())
            table = f.table;
        else if (table.compare(f.table, Qt::CaseInsensitive) != 0)
            return {};
    }
    return table;
}

// pos_ runs from -1 (before the first row) to view_.size() (past the last), and these moves stay
// inside that range. On an empty view MoveLast gives -1.
void Recordset::MoveFirst() { pos_ = 0; }
void Recordset::MoveLast() { pos_ = int(view_.size()) - 1; }
void Recordset::MoveNext() { pos_ = std::min(pos_ + 1, int(view_.size())); }
void Recordset::MovePrevious() { pos_ = std::max(pos_ - 1, -1); }

int Recordset::AbsolutePosition() const
{
    return IsBOF() || IsEOF() ? 0 : pos_ + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    if (position < 1 || position > int(view_.size()))
        throw DbError(QStringLiteral("Record %1 does not exist.").arg(position));
    pos_ = position - 1;
}

Recordset::Bookmark Recordset::bookmark() const
{
    if (IsBOF() || IsEOF())
        throw DbError(QStringLiteral("There is no current record."));
    return view_[size_t(pos_)];
}

// A bookmark is an index into rows_, not a position, so it still finds its row after a new sort or
// filter as long as the row is visible. acceptChanges renumbers the rows when it drops deleted
// ones, so a bookmark does not carry over that.
void Recordset::gotoBookmark(Bookmark b)
{
    const auto it = std::find(view_.begin(), view_.end(), b);
    if (it == view_.end())
        throw DbError(QStringLiteral("The record is no longer available."));
    pos_ = int(it - view_.begin());
}

size_t Recordset::currentIndex() const
{
    if (IsBOF() || IsEOF())
        throw DbError(QStringLiteral("There is no current record."));
    return size_t(view_[size_t(pos_)]);
}

QVariant Recordset::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DbError(QStringLiteral("The recordset has no field number %1.").arg(index));
    return store_.value(currentIndex(), index);
}

QVariant Recordset::value(const QString& name) const
{
    return store_.value(currentIndex(), requireIndex(name));
}

QVariant Recordset::valueAt(int position, const QString& name) const
{
    if (position < 1 || position > int(view_.size()))
        throw DbError(QStringLiteral("Record %1 does not exist.").arg(position));
    return store_.value(size_t(view_[size_t(position - 1)]), requireIndex(name));
}

void Recordset::setValue(int index, const QVariant& v)
{
    if (index < 0 || index >= fieldCount())
        throw DbError(QStringLiteral("The recordset has no field number %1.").arg(index));
    const size_t r = currentIndex();
    Row& row = rows_[r];
    const Field& f = fields_[size_t(index)];
    // Conversion comes before any change, so a value refused here leaves the row's status,
    // originals and stored cell as they were.
    QVariant coerced = coerceToJetType(v, f.type, f.textSize, f.name);
    QVariant slot = store_.value(r, index);
    // An equal value is no edit and leaves the status alone. Validity is compared first so that
    // null and a real value count as different.
    if (slot.isValid() == coerced.isValid() && slot == coerced)
        return;
    // Only a column's first change saves its value: 5 set to 7 and then to 9 keeps 5. A new row
    // saves nothing, since no value was read for it.
    if (row.status != RowStatus::New && !row.changed(index))
        row.originals.emplace_back(index, std::move(slot));
    if (row.status == RowStatus::Unchanged)
        row.status = RowStatus::Modified;
    store_.setValue(r, index, std::move(coerced));
}

void Recordset::setValue(const QString& name, const QVariant& v)
{
    setValue(requireIndex(name), v);
}

QVariant Recordset::originalValue(const QString& name) const
{
    const size_t r = currentIndex();
    if (rows_[r].status == RowStatus::New)
        return {};
    return rowOriginal(r, requireIndex(name));
}

QVariant Recordset::rowOriginal(size_t row, int field) const
{
    for (const auto& [index, value] : rows_[row].originals)
        if (index == field)
            return value;
    return store_.value(row, field);
}

bool Recordset::Row::changed(int field) const
{
    return std::any_of(originals.begin(), originals.end(), [field](const auto& o) { return o.first == field; });
}

void Recordset::restoreOriginals(size_t row)
{
    // The values are moved out, so the list must be cleared afterwards; that also lets a later
    // edit record its original afresh.
    for (auto& [index, value] : rows_[row].originals)
        store_.setValue(row, index, std::move(value));
    rows_[row].originals.clear();
}

Recordset::RowStatus Recordset::status() const
{
    return rows_[currentIndex()].status;
}

void Recordset::AddNew()
{
    if (!open_)
        throw DbError(QStringLiteral("The recordset is not open."));
    // rows_ and store_ grow together so that an index means the same row in both. The new index
    // goes straight to the end of view_, so the row is visible and current whatever the filter or
    // sort, until the next rebuildView.
    rows_.push_back(Row{{}, RowStatus::New, false});
    store_.appendRow();
    view_.push_back(int(rows_.size()) - 1);
    pos_ = int(view_.size()) - 1;
}

void Recordset::Delete()
{
    const size_t rowIndex = currentIndex();
    Row& row = rows_[rowIndex];
    if (row.status == RowStatus::New)
        discard(rowIndex);
    row.status = RowStatus::Deleted;
    // Only the view loses the row; its entry in rows_ stays for the write-back. pos_ does not
    // move, so the next row becomes current: deleting the second of three leaves the former third
    // at position 2, and deleting the last leaves EOF.
    view_.erase(std::find(view_.begin(), view_.end(), int(rowIndex)));
    if (pos_ >= int(view_.size()))
        pos_ = int(view_.size());
}

void Recordset::CancelUpdate()
{
    const size_t rowIndex = currentIndex();
    Row& row = rows_[rowIndex];
    if (row.status == RowStatus::New) {
        row.status = RowStatus::Deleted;
        discard(rowIndex);
        view_.erase(view_.begin() + pos_);
        // Unlike Delete, this steps back to the last remaining row rather than to EOF when the
        // cancelled row was at the end, where AddNew puts it.
        pos_ = view_.empty() ? -1 : std::min(pos_, int(view_.size()) - 1);
        return;
    }
    if (row.status == RowStatus::Modified) {
        restoreOriginals(rowIndex);
        row.status = RowStatus::Unchanged;
    }
}

void Recordset::CancelBatch()
{
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        if (row.status == RowStatus::New) {
            discard(i);
            row.status = RowStatus::Deleted;
        } else if (row.status != RowStatus::Unchanged) {
            restoreOriginals(i);
            row.status = RowStatus::Unchanged;
        }
    }
    acceptChanges();
}

bool Recordset::hasPendingChanges() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) {
        return r.status == RowStatus::Modified || r.status == RowStatus::New ||
               (r.status == RowStatus::Deleted && !r.discarded);
    });
}

void Recordset::appendFetchedRow(std::vector<QVariant>&& values)
{
    if (values.size() != fields_.size())
        throwRowDoesNotFit();
    store_.appendRow(values);
    // The default Row is Unchanged with no originals. It is not in view_ yet, so the row stays
    // hidden until finishFetch.
    rows_.emplace_back();
}

void Recordset::throwRowDoesNotFit() const
{
    throw DbError(QStringLiteral("A row does not fit a recordset of %1 fields.").arg(fields_.size()));
}

void Recordset::discard(size_t row)
{
    store_.clearRow(row);
    rows_[row].discarded = true;
}

void Recordset::finishFetch()
{
    open_ = true;
    rebuildView();
}

void Recordset::acceptChanges()
{
    // The position is noted as a row index before anything moves, because both the row numbers and
    // view_ are rebuilt below.
    const bool atEnd = IsEOF() && !view_.empty();
    int currentRowIndex = (IsBOF() || IsEOF()) ? -1 : view_[size_t(pos_)];
    std::vector<size_t> kept;
    kept.reserve(rows_.size());
    int newCurrent = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].status == RowStatus::Deleted)
            continue;
        // The count of rows kept so far is this row's new index: with rows 0 to 3, row 1 deleted
        // and row 2 current, newCurrent becomes 1.
        if (int(i) == currentRowIndex)
            newCurrent = int(kept.size());
        kept.push_back(i);
    }
    if (kept.size() != rows_.size())
        store_.keepRows(kept);
    // Fresh entries drop the originals and statuses, which is what turns the current values into
    // the read values.
    rows_.assign(kept.size(), Row{});
    rebuildView();
    if (newCurrent >= 0) {
        const auto it = std::find(view_.begin(), view_.end(), newCurrent);
        // An edit can make the current row fail the filter; the first visible row is then taken
        // instead.
        pos_ = it == view_.end() ? 0 : int(it - view_.begin());
    } else if (atEnd) {
        pos_ = int(view_.size());
    }
}

void Recordset::setFilter(const QString& criteria)
{
    // Parsing comes first, so criteria that fail to parse leave the previous filter and its text
    // in force.
    filter_ = criteria.trimmed().isEmpty() ? nullptr : RowPredicate::parse(criteria, fields_);
    filterText_ = criteria;
    rebuildView();
}

void Recordset::setSort(const QString& order)
{
    sortText_ = order;
    rebuildView();
}

// Rows are collected in index order, which is the read order, then sorted if asked. The position
// ends on the first visible row, so callers that want to keep their place must restore it, as
// acceptChanges does.
void Recordset::rebuildView()
{
    view_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        if (r.status == RowStatus::Deleted)
            continue;
        if (filter_ && !filter_->matches(RowView(store_, i)))
            continue;
        view_.push_back(int(i));
    }
    if (!sortText_.trimmed().isEmpty()) {
        std::vector<std::pair<int, bool>> keys;
        for (const QString& part : sortText_.split(',', Qt::SkipEmptyParts)) {
            QStringList words = part.simplified().split(' ');
            bool desc = false;
            if (words.size() > 1) {
                desc = words.last().compare("DESC", Qt::CaseInsensitive) == 0;
                words.removeLast();
            }
            keys.emplace_back(requireIndex(words.join(' ').remove('[').remove(']')), desc);
        }
        // The first key that differs decides. Rows equal on all keys compare as false in both
        // directions, and the stable sort then keeps them in read order.
        std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
            for (const auto& [field, desc] : keys) {
                const int c = compareValues(store_.value(size_t(a), field), store_.value(size_t(b), field));
                if (c != 0)
                    return desc ? c > 0 : c < 0;
            }
            return false;
        });
    }
    pos_ = view_.empty() ? -1 : 0;
}

bool Recordset::Find(const QString& criterion, int skip, bool forward)
{
    const auto predicate = RowPredicate::parse(criterion, fields_);
    // From BOF the search starts at the first row and from EOF at the last, before skip is
    // applied. With pos_ at 2, a skip of 1 starts at 3 going forward and at 1 going backward.
    int i = pos_ < 0 ? 0 : pos_;
    if (pos_ >= int(view_.size()))
        i = int(view_.size()) - 1;
    i += forward ? skip : -skip;
    for (; i >= 0 && i < int(view_.size()); i += forward ? 1 : -1) {
        if (predicate->matches(RowView(store_, size_t(view_[size_t(i)])))) {
            pos_ = i;
            return true;
        }
    }
    pos_ = forward ? int(view_.size()) : -1;
    return false;
}
