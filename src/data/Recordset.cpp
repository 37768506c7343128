#include "data/Recordset.h"

#include "data/Criteria.h"
#include "data/DbError.h"

#include <algorithm>
#include <numeric>

Recordset::Recordset() = default;

Recordset::Recordset(std::vector<Field> fields) : open_(true), fields_(std::move(fields)) {}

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

void Recordset::gotoBookmark(Bookmark b)
{
    const auto it = std::find(view_.begin(), view_.end(), b);
    if (it == view_.end())
        throw DbError(QStringLiteral("The record is no longer available."));
    pos_ = int(it - view_.begin());
}

Recordset::Row& Recordset::currentRow()
{
    if (IsBOF() || IsEOF())
        throw DbError(QStringLiteral("There is no current record."));
    return rows_[size_t(view_[size_t(pos_)])];
}

const Recordset::Row& Recordset::currentRow() const
{
    if (IsBOF() || IsEOF())
        throw DbError(QStringLiteral("There is no current record."));
    return rows_[size_t(view_[size_t(pos_)])];
}

QVariant Recordset::value(int index) const
{
    if (index < 0 || index >= fieldCount())
        throw DbError(QStringLiteral("The recordset has no field number %1.").arg(index));
    return currentRow().values[size_t(index)];
}

QVariant Recordset::value(const QString& name) const
{
    return currentRow().values[size_t(requireIndex(name))];
}

void Recordset::setValue(int index, const QVariant& v)
{
    if (index < 0 || index >= fieldCount())
        throw DbError(QStringLiteral("The recordset has no field number %1.").arg(index));
    Row& row = currentRow();
    const Field& f = fields_[size_t(index)];
    QVariant coerced = coerceToJetType(v, f.type, f.textSize, f.name);
    const QVariant& slot = row.values[size_t(index)];
    if (slot.isValid() == coerced.isValid() && slot == coerced)
        return;
    if (row.status != RowStatus::New && !row.changed(index))
        row.originals.emplace_back(index, slot);
    if (row.status == RowStatus::Unchanged)
        row.status = RowStatus::Modified;
    row.values[size_t(index)] = std::move(coerced);
}

void Recordset::setValue(const QString& name, const QVariant& v)
{
    setValue(requireIndex(name), v);
}

QVariant Recordset::originalValue(const QString& name) const
{
    const Row& row = currentRow();
    if (row.status == RowStatus::New)
        return {};
    return row.original(requireIndex(name));
}

const QVariant& Recordset::Row::original(int field) const
{
    for (const auto& [index, value] : originals)
        if (index == field)
            return value;
    return values[size_t(field)];
}

bool Recordset::Row::changed(int field) const
{
    return std::any_of(originals.begin(), originals.end(), [field](const auto& o) { return o.first == field; });
}

namespace {
void restoreOriginals(Recordset::Row& row)
{
    for (auto& [index, value] : row.originals)
        row.values[size_t(index)] = std::move(value);
    row.originals.clear();
}
}

Recordset::RowStatus Recordset::status() const
{
    return currentRow().status;
}

void Recordset::AddNew()
{
    if (!open_)
        throw DbError(QStringLiteral("The recordset is not open."));
    Row row;
    row.values.resize(fields_.size());
    row.status = RowStatus::New;
    rows_.push_back(std::move(row));
    view_.push_back(int(rows_.size()) - 1);
    pos_ = int(view_.size()) - 1;
}

void Recordset::Delete()
{
    Row& row = currentRow();
    const int rowIndex = view_[size_t(pos_)];
    if (row.status == RowStatus::New)
        row.values.clear();
    row.status = RowStatus::Deleted;
    view_.erase(std::find(view_.begin(), view_.end(), rowIndex));
    if (pos_ >= int(view_.size()))
        pos_ = int(view_.size());
}

void Recordset::CancelUpdate()
{
    Row& row = currentRow();
    if (row.status == RowStatus::New) {
        row.status = RowStatus::Deleted;
        row.values.clear();
        view_.erase(view_.begin() + pos_);
        pos_ = view_.empty() ? -1 : std::min(pos_, int(view_.size()) - 1);
        return;
    }
    if (row.status == RowStatus::Modified) {
        restoreOriginals(row);
        row.status = RowStatus::Unchanged;
    }
}

void Recordset::CancelBatch()
{
    for (auto& row : rows_) {
        if (row.status == RowStatus::New) {
            row.values.clear();
            row.status = RowStatus::Deleted;
        } else if (row.status != RowStatus::Unchanged) {
            restoreOriginals(row);
            row.status = RowStatus::Unchanged;
        }
    }
    acceptChanges();
}

bool Recordset::hasPendingChanges() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) {
        return r.status == RowStatus::Modified || r.status == RowStatus::New ||
               (r.status == RowStatus::Deleted && !r.values.empty());
    });
}

void Recordset::appendFetchedRow(std::vector<QVariant>&& values)
{
    Row row;
    row.values = std::move(values);
    rows_.push_back(std::move(row));
}

void Recordset::finishFetch()
{
    open_ = true;
    rebuildView();
}

void Recordset::acceptChanges()
{
    const bool atEnd = IsEOF() && !view_.empty();
    int currentRowIndex = (IsBOF() || IsEOF()) ? -1 : view_[size_t(pos_)];
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    int newCurrent = -1;
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& r = rows_[i];
        if (r.status == RowStatus::Deleted)
            continue;
        if (int(i) == currentRowIndex)
            newCurrent = int(kept.size());
        r.originals.clear();
        r.status = RowStatus::Unchanged;
        kept.push_back(std::move(r));
    }
    rows_ = std::move(kept);
    rebuildView();
    if (newCurrent >= 0) {
        const auto it = std::find(view_.begin(), view_.end(), newCurrent);
        pos_ = it == view_.end() ? 0 : int(it - view_.begin());
    } else if (atEnd) {
        pos_ = int(view_.size());
    }
}

void Recordset::setFilter(const QString& criteria)
{
    filter_ = criteria.trimmed().isEmpty() ? nullptr : RowPredicate::parse(criteria, fields_);
    filterText_ = criteria;
    rebuildView();
}

void Recordset::setSort(const QString& order)
{
    sortText_ = order;
    rebuildView();
}

void Recordset::rebuildView()
{
    view_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        const Row& r = rows_[i];
        if (r.status == RowStatus::Deleted)
            continue;
        if (filter_ && !filter_->matches(r.values))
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
        std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
            for (const auto& [field, desc] : keys) {
                const int c = compareValues(rows_[size_t(a)].values[size_t(field)], rows_[size_t(b)].values[size_t(field)]);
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
    int i = pos_ < 0 ? 0 : pos_;
    if (pos_ >= int(view_.size()))
        i = int(view_.size()) - 1;
    i += forward ? skip : -skip;
    for (; i >= 0 && i < int(view_.size()); i += forward ? 1 : -1) {
        if (predicate->matches(rows_[size_t(view_[size_t(i)])].values)) {
            pos_ = i;
            return true;
        }
    }
    pos_ = forward ? int(view_.size()) : -1;
    return false;
}
