#pragma once

#include "data/JetType.h"
#include "data/RowStore.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

class RowPredicate;

// One column of a recordset: its name, its declared type, and where it comes
// from (a base table's column, or an expression when table is empty).
struct Field {
    QString name;
    JetType type = JetType::Unknown;
    int textSize = 0;
    QString table;
    QString column;
    bool key = false;
};

// A disconnected recordset: rows held in memory with their typed values, the
// values their changed columns were read with, and the edits pending for a
// batch write-back.
// Values are QVariants; an invalid QVariant is null. Row i's values are row i
// of the store.
class Recordset {
public:
    enum class RowStatus { Unchanged, Modified, New, Deleted };
    using Bookmark = int;

    Recordset();                              // closed, no fields
    explicit Recordset(std::vector<Field> fields); // open and empty
    Recordset(const Recordset&) = default;
    Recordset(Recordset&&) noexcept = default;
    Recordset& operator=(const Recordset&) = default;
    Recordset& operator=(Recordset&&) noexcept = default;
    ~Recordset();

    bool isOpen() const { return open_; }

    // Fields
    int fieldCount() const { return int(fields_.size()); }
    const Field& field(int index) const { return fields_.at(size_t(index)); }
    int fieldIndex(const QString& name) const; // -1 when absent; case ignored
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // The one base table all base columns come from, or empty.
    QString sourceTable() const;

    // Position over the visible rows (filter applied, deleted rows hidden)
    int RecordCount() const { return int(view_.size()); }
    bool IsBOF() const { return view_.empty() || pos_ < 0; }
    bool IsEOF() const { return view_.empty() || pos_ >= int(view_.size()); }
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int AbsolutePosition() const; // 1-based; 0 at BOF or EOF
    void setAbsolutePosition(int position);
    Bookmark bookmark() const;
    void gotoBookmark(Bookmark b);

    // Values of the current row. Throws DbError at BOF/EOF, for an unknown
    // field, or for a value that does not fit the field's type.
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    QVariant operator[](const QString& name) const { return value(name); }
    // A column's value in the visible row at the 1-based position.
    QVariant valueAt(int position, const QString& name) const;
    bool isNull(const QString& name) const { return !value(name).isValid(); }
    void setValue(int index, const QVariant& v);
    void setValue(const QString& name, const QVariant& v);
    QVariant originalValue(const QString& name) const;
    RowStatus status() const;

    // Row changes, kept until written back or cancelled
    void AddNew();
    void Delete();
    // Undoes the current row's pending change; a row added with AddNew goes away.
    void CancelUpdate();
    void CancelBatch();
    bool hasPendingChanges() const;

    // "COL = 'x' AND NUM > 3"; text compares without case; empty text clears.
    void setFilter(const QString& criteria);
    const QString& filter() const { return filterText_; }
    // "COL1, COL2 DESC"; empty text restores the read order.
    void setSort(const QString& order);
    const QString& sort() const { return sortText_; }
    // Moves to the first row from the current one (skip rows on) that meets
    // one criterion; leaves the position at EOF (or BOF backward) when none does.
    bool Find(const QString& criterion, int skip = 0, bool forward = true);

    // Every visible row's values, for readers that walk a recordset.
    template <typename F> void forEachRow(F&& f)
    {
        for (pos_ = 0; pos_ < int(view_.size()); ++pos_)
            f(*this);
    }

    // For the write-back and the reading layer
    struct Row {
        // The value read of each column changed since (field index, value),
        // so that a change copies one value, not the row.
        std::vector<std::pair<int, QVariant>> originals;
        RowStatus status = RowStatus::Unchanged;
        // Added and removed again before a write-back: nothing to write.
        bool discarded = false;
        bool changed(int field) const;
    };
    void appendFetchedRow(std::vector<QVariant>&& values);
    // Appends a row whose values `fill` gives, in field order, to a
    // RowStore::Appender. Throws DbError when it gives too few or too many.
    template <typename Fill> void appendFetchedCells(Fill&& fill)
    {
        if (!store_.appendRowWith(fill))
            throwRowDoesNotFit();
        rows_.emplace_back();
    }
    // A value the database assigned on write-back (an AutoNumber).
    void setStoredValue(size_t row, int field, const QVariant& v) { store_.setValue(row, field, v); }
    const std::vector<Row>& allRows() const { return rows_; }
    QVariant rowValue(size_t row, int field) const { return store_.value(row, field); }
    // Calls f with a value as it is held (see RowStore::visit).
    template <typename F> decltype(auto) visitRowValue(size_t row, int field, F&& f) const
    {
        return store_.visit(row, field, f);
    }
    // A column's value as read: its kept original, or its unchanged value.
    QVariant rowOriginal(size_t row, int field) const;
    // After a successful write-back: edits become the read values, deletions go.
    void acceptChanges();
    void finishFetch();

private:
    int requireIndex(const QString& name) const;
    size_t currentIndex() const;
    void restoreOriginals(size_t row);
    void discard(size_t row);
    [[noreturn]] void throwRowDoesNotFit() const;
    void rebuildView();

    bool open_ = false;
    std::vector<Field> fields_;
    std::vector<Row> rows_;
    RowStore store_;
    std::vector<int> view_;
    int pos_ = -1;
    QString filterText_;
    QString sortText_;
    std::shared_ptr<RowPredicate> filter_;
};
