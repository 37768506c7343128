#pragma once

#include <QVariant>
#include <QtGlobal>
#include <span>
#include <vector>

// The values of a recordset's rows, one row per slot, each row as many 8-byte
// cells as there are fields, held in large chunks rather than one allocation
// per row. A double is kept as itself; a null, an int or a bool is packed into
// the payload of a NaN no double value uses; any other value (a text, a date,
// a NaN) is kept aside whole and its cell holds where. A value comes back as
// the same QVariant, type included, that was stored.
class RowStore {
public:
    explicit RowStore(int width = 0);

    int width() const { return width_; }
    size_t rowCount() const { return rows_; }

    // Appends a row of nulls.
    void appendRow();
    // Appends a row, moving its values out of `values` (one per field).
    void appendRow(std::span<QVariant> values);

    QVariant value(size_t row, int field) const;
    void setValue(size_t row, int field, QVariant v);
    // Sets every value of a row to null.
    void clearRow(size_t row);
    // Keeps only the given rows (ascending), which become rows 0, 1, ...
    void keepRows(const std::vector<size_t>& kept);

private:
    using Cell = quint64;

    Cell* rowCells(size_t row) { return chunks_[row / rowsPerChunk_].data() + (row % rowsPerChunk_) * size_t(width_); }
    const Cell* rowCells(size_t row) const
    {
        return chunks_[row / rowsPerChunk_].data() + (row % rowsPerChunk_) * size_t(width_);
    }
    std::vector<Cell>& chunkForNewRow();
    Cell encode(QVariant&& v);
    QVariant decode(Cell c) const;
    void release(Cell c);

    int width_;
    size_t rowsPerChunk_;
    size_t rows_ = 0;
    std::vector<std::vector<Cell>> chunks_;
    std::vector<QVariant> aside_;
    std::vector<quint32> freeAside_;
};

// One row of a store, for conditions over a row's values.
class RowView {
public:
    RowView(const RowStore& store, size_t row) : store_(store), row_(row) {}
    QVariant operator[](int field) const { return store_.value(row_, field); }

private:
    const RowStore& store_;
    size_t row_;
};
