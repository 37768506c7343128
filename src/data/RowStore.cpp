/*
 * Packs row values into 64-bit cells and unpacks them again. Appends fill the last chunk, and
 * encode chooses between packing a value in its cell and putting it in aside_, with the index in
 * the cell. Each aside_ slot belongs to one cell, so code that overwrites or drops a cell must
 * release it first; released slots are reused through freeAside_.
 */
#include "data/RowStore.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// Cells per chunk (256 KB): large enough that a big read allocates rarely,
// while a small recordset's only chunk grows as it needs.
constexpr size_t kChunkCells = 32768;

} // namespace

// A row never spans two chunks: with 10 fields a chunk holds 3276 rows. The inner maximum avoids
// division by zero, the outer one gives very wide rows a chunk each.
RowStore::RowStore(int width) : width_(width), rowsPerChunk_(std::max<size_t>(1, kChunkCells / size_t(std::max(width, 1))))
{
}

std::vector<RowStore::Cell>& RowStore::chunkForNewRow()
{
    // A new chunk opens when the existing ones are full. If a refused append left an empty chunk
    // behind, this test fails and that chunk is used next time.
    if (chunks_.size() <= rows_ / rowsPerChunk_) {
        chunks_.emplace_back();
        if (chunks_.size() > 1)
            chunks_.back().reserve(rowsPerChunk_ * size_t(width_));
    }
    return chunks_.back();
}

void RowStore::appendRow()
{
    auto& chunk = chunkForNewRow();
    chunk.insert(chunk.end(), size_t(width_), kNull);
    ++rows_;
}

void RowStore::appendRow(std::span<QVariant> values)
{
    Q_ASSERT(values.size() == size_t(width_));
    auto& chunk = chunkForNewRow();
    for (QVariant& v : values)
        chunk.push_back(encode(std::move(v)));
    ++rows_;
}

void RowStore::Appender::number(double v)
{
    if (std::isnan(v))
        value(QVariant(v));
    else
        chunk_.push_back(std::bit_cast<quint64>(v));
}

void RowStore::dropCellsFrom(std::vector<Cell>& chunk, size_t from)
{
    // Values already put aside for the refused row must give up their slots before their cells
    // vanish.
    for (size_t i = from; i < chunk.size(); ++i)
        release(chunk[i]);
    chunk.resize(from);
}

QVariant RowStore::value(size_t row, int field) const
{
    return decode(rowCells(row)[field]);
}

void RowStore::setValue(size_t row, int field, QVariant v)
{
    Cell& c = rowCells(row)[field];
    // Releasing first lets encode reuse the same slot when one text replaces another.
    release(c);
    c = encode(std::move(v));
}

void RowStore::clearRow(size_t row)
{
    Cell* cells = rowCells(row);
    for (int f = 0; f < width_; ++f) {
        release(cells[f]);
        cells[f] = kNull;
    }
}

void RowStore::keepRows(const std::vector<size_t>& kept)
{
    size_t next = 0;
    for (size_t r = 0; r < rows_; ++r) {
        if (next < kept.size() && kept[next] == r) {
            // next never exceeds r, so the copy only overwrites rows already dealt with. The aside
            // indexes move with the cells and are not released: keeping rows 0 and 2 of three
            // releases row 1 and copies row 2 into its place.
            if (next != r)
                std::copy_n(rowCells(r), width_, rowCells(next));
            ++next;
        } else {
            const Cell* cells = rowCells(r);
            for (int f = 0; f < width_; ++f)
                release(cells[f]);
        }
    }
    rows_ = kept.size();
    const size_t chunks = (rows_ + rowsPerChunk_ - 1) / rowsPerChunk_;
    chunks_.resize(chunks);
    // Trimming the last chunk to its used cells matters because appends go to the chunk's end.
    if (chunks > 0)
        chunks_.back().resize((rows_ - (chunks - 1) * rowsPerChunk_) * size_t(width_));
    if (rows_ == 0) {
        aside_.clear();
        freeAside_.clear();
    }
}

RowStore::Cell RowStore::encode(QVariant&& v)
{
    // A variant made null of a type (isNull()) goes aside to stay so.
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return kNull;
    case QMetaType::Int:
        // Going through quint32 keeps a negative int's sign bits out of the tag in the high bits.
        if (!v.isNull())
            return kInt | quint32(*static_cast<const int*>(v.constData()));
        break;
    case QMetaType::Bool:
        if (!v.isNull())
            return kBool | quint64(*static_cast<const bool*>(v.constData()));
        break;
    case QMetaType::Double: {
        const double d = *static_cast<const double*>(v.constData());
        if (!v.isNull() && !std::isnan(d))
            return std::bit_cast<quint64>(d);
        break;
    }
    default:
        break;
    }
    quint32 index;
    if (!freeAside_.empty()) {
        index = freeAside_.back();
        freeAside_.pop_back();
        aside_[index] = std::move(v);
    } else {
        index = quint32(aside_.size());
        aside_.push_back(std::move(v));
    }
    return kAside | index;
}

QVariant RowStore::decode(Cell c) const
{
    switch (c & kKindMask) {
    case kNull: return {};
    case kInt: return QVariant(int(quint32(c)));
    case kBool: return QVariant(bool(c & 1));
    case kAside: return aside_[quint32(c)];
    default: return QVariant(std::bit_cast<double>(c));
    }
}

// The cell itself is left unchanged, so the caller must overwrite or drop it; releasing it twice
// would hand one slot to two cells.
void RowStore::release(Cell c)
{
    if ((c & kKindMask) != kAside)
        return;
    aside_[quint32(c)] = QVariant();
    freeAside_.push_back(quint32(c));
}
