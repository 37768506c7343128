#pragma once

#include <QVariant>
#include <QtGlobal>
#include <bit>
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

    // The values of a row being appended, given in field order: a reader
    // stores numbers without making a QVariant of each.
    class Appender {
    public:
        void null() { chunk_.push_back(kNull); }
        void number(int v) { chunk_.push_back(kInt | quint32(v)); }
        void number(double v);
        void boolean(bool v) { chunk_.push_back(kBool | quint64(v)); }
        void value(QVariant v) { chunk_.push_back(store_.encode(std::move(v))); }

    private:
        friend class RowStore;
        Appender(RowStore& store, std::vector<quint64>& chunk) : store_(store), chunk_(chunk) {}
        RowStore& store_;
        std::vector<quint64>& chunk_;
    };
    // Appends a row whose values `fill` gives to an Appender; false, and no
    // row appended, when it gave more or fewer values than there are fields.
    template <typename Fill> bool appendRowWith(Fill&& fill)
    {
        auto& chunk = chunkForNewRow();
        const size_t before = chunk.size();
        Appender appender(*this, chunk);
        fill(appender);
        if (chunk.size() - before != size_t(width_)) {
            dropCellsFrom(chunk, before);
            return false;
        }
        ++rows_;
        return true;
    }

    QVariant value(size_t row, int field) const;
    // Calls f with a value as it is held, without making a QVariant of it:
    // nullptr for a null, an int, a double or a bool held in the cell, else
    // the QVariant kept aside.
    template <typename F> decltype(auto) visit(size_t row, int field, F&& f) const
    {
        const Cell c = rowCells(row)[field];
        switch (c & kKindMask) {
        case kNull: return f(nullptr);
        case kInt: return f(int(quint32(c)));
        case kBool: return f(bool(c & 1));
        case kAside: return f(static_cast<const QVariant&>(aside_[quint32(c)]));
        default: return f(std::bit_cast<double>(c));
        }
    }
    void setValue(size_t row, int field, QVariant v);
    // Sets every value of a row to null.
    void clearRow(size_t row);
    // Keeps only the given rows (ascending), which become rows 0, 1, ...
    void keepRows(const std::vector<size_t>& kept);

private:
    using Cell = quint64;
    // The high 16 bits of a cell that is not a double: each is a quiet NaN,
    // and a NaN double is never kept in a cell, so no double has them.
    static constexpr quint64 kKindMask = 0xFFFFULL << 48;
    static constexpr quint64 kNull = 0x7FF9ULL << 48;
    static constexpr quint64 kInt = 0x7FFAULL << 48;
    static constexpr quint64 kBool = 0x7FFBULL << 48;
    static constexpr quint64 kAside = 0x7FFCULL << 48;

    Cell* rowCells(size_t row) { return chunks_[row / rowsPerChunk_].data() + (row % rowsPerChunk_) * size_t(width_); }
    const Cell* rowCells(size_t row) const
    {
        return chunks_[row / rowsPerChunk_].data() + (row % rowsPerChunk_) * size_t(width_);
    }
    std::vector<Cell>& chunkForNewRow();
    Cell encode(QVariant&& v);
    QVariant decode(Cell c) const;
    void release(Cell c);
    void dropCellsFrom(std::vector<Cell>& chunk, size_t from);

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
