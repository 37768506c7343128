/*
 * Checks that RowStore, built with a fixed number of columns, hands back from value() what
 * appendRow, setValue or an appender put in, type included. edgeValues supplies the awkward cells
 * for the first test and sameValue compares them, because plain variant equality is too loose for
 * types, NaN and signed zero. numberedRows builds the tables for the tests on dropping rows and on
 * copying, where the expected content of a cell follows from its row number.
 */
#include "data/RowStore.h"

#include <QDateTime>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Whether two variants are the same value of the same type, NaN and the sign
// of zero included.
bool sameValue(const QVariant& a, const QVariant& b)
{
    // The type is compared first because QVariant's == converts between numeric types, so an int 1
    // that came back as a double 1.0 would pass. A typed null int and a plain 0 both give 0 from
    // toInt(); isNull tells them apart.
    if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
        return false;
    if (a.typeId() == QMetaType::Double) {
        const double x = a.toDouble(), y = b.toDouble();
        // NaN is unequal even to itself, so two NaNs are accepted as a pair, whatever their signs.
        // Zero needs the sign bit, since 0.0 == -0.0 holds.
        return (std::isnan(x) && std::isnan(y)) || (x == y && std::signbit(x) == std::signbit(y));
    }
    return a == b;
}

// Values near the edges of what a cell holds in place, and values kept aside.
std::vector<QVariant> edgeValues()
{
    const double inf = std::numeric_limits<double>::infinity();
    // Neighbours that are easily confused stand together on purpose of the check: an untyped null,
    // typed nulls of int and double, an int zero and both double zeros must all stay distinct. The
    // value 1 << 40 does not fit in an int, and 1.5f must come back as a float and not as a
    // double.
    return {QVariant(), QVariant(0), QVariant(-1), QVariant(std::numeric_limits<int>::min()),
            QVariant(std::numeric_limits<int>::max()), QVariant(true), QVariant(false), QVariant(0.0), QVariant(-0.0),
            QVariant(12.5), QVariant(-1e300), QVariant(std::numeric_limits<double>::denorm_min()), QVariant(inf),
            QVariant(-inf), QVariant(std::numeric_limits<double>::quiet_NaN()),
            QVariant(-std::numeric_limits<double>::quiet_NaN()), QVariant(qlonglong(1) << 40),
            QVariant(QMetaType::fromType<int>()), QVariant(QMetaType::fromType<double>()), QVariant(QString()),
            QVariant(QStringLiteral("alder")), QVariant(1.5f), QVariant(QDate(2003, 7, 1)),
            QVariant(QDateTime(QDate(2004, 2, 29), QTime(23, 59, 59)))};
}

TEST(RowStoreTest, EveryValueComesBackWithItsType)
{
    const std::vector<QVariant> values = edgeValues();
    RowStore store(int(values.size()));
    // appendRow gets a copy, so values remains the yardstick whatever the call does to its
    // argument.
    std::vector<QVariant> row = values;
    store.appendRow(row);
    store.appendRow();
    for (int f = 0; f < int(values.size()); ++f) {
        EXPECT_TRUE(sameValue(store.value(0, f), values[size_t(f)])) << f;
        EXPECT_FALSE(store.value(1, f).isValid()) << f;
        // Each value set over a null, then over every other kind of value.
        store.setValue(1, f, values[size_t(f)]);
        EXPECT_TRUE(sameValue(store.value(1, f), values[size_t(f)])) << f;
        // The cell runs through the whole list in order, so each write has to replace whatever the
        // previous one left there; for example 12.5 takes over from -0.0, and a text from an empty
        // QString.
        for (const QVariant& other : values) {
            store.setValue(1, f, other);
            EXPECT_TRUE(sameValue(store.value(1, f), other)) << f;
        }
    }
}

// Enough rows of three columns to fill several chunks; row r holds r, its
// text and a double.
RowStore numberedRows(size_t count)
{
    RowStore store(3);
    for (size_t r = 0; r < count; ++r) {
        // Row 3, for instance, holds 3, "row 3" and 1.5, so a misplaced cell shows up in any
        // column.
        std::vector<QVariant> row{int(r), QStringLiteral("row %1").arg(r), r * 0.5};
        store.appendRow(row);
    }
    return store;
}

TEST(RowStoreTest, RowsAcrossChunksKeepTheirValuesWhenOthersGo)
{
    constexpr size_t kRows = 40000;
    RowStore store = numberedRows(kRows);
    ASSERT_EQ(store.rowCount(), kRows);
    for (size_t r : {size_t(0), size_t(10921), size_t(10922), size_t(32767), kRows - 1}) {
        EXPECT_EQ(store.value(r, 0).toInt(), int(r));
        EXPECT_EQ(store.value(r, 1).toString(), QStringLiteral("row %1").arg(r));
    }

    // Keep every third row; the texts of the rows that went are reused by
    // values set afterwards without touching the rows kept.
    std::vector<size_t> kept;
    // The indices ascend from 0 to 39999, which makes 13334 rows kept.
    for (size_t r = 0; r < kRows; r += 3)
        kept.push_back(r);
    // The kept rows close up and are renumbered: position i now holds the old row kept[i], so new
    // row 5 is old row 15.
    store.keepRows(kept);
    ASSERT_EQ(store.rowCount(), kept.size());
    // Column 2 held doubles until now; each kept row gets a text of its own there, which must not
    // disturb the texts in column 1.
    for (size_t i = 0; i < kept.size(); ++i)
        store.setValue(i, 2, QStringLiteral("note %1").arg(i));
    store.appendRow();
    // The appended row sits at index kept.size(), just past the rows kept. Only its column 1 is
    // set, so column 0 must still read as null.
    store.setValue(kept.size(), 1, QStringLiteral("added"));
    for (size_t i = 0; i < kept.size(); ++i) {
        ASSERT_EQ(store.value(i, 0).toInt(), int(kept[i])) << i;
        ASSERT_EQ(store.value(i, 1).toString(), QStringLiteral("row %1").arg(kept[i])) << i;
        ASSERT_EQ(store.value(i, 2).toString(), QStringLiteral("note %1").arg(i)) << i;
    }
    EXPECT_EQ(store.value(kept.size(), 1).toString(), "added");
    EXPECT_FALSE(store.value(kept.size(), 0).isValid());

    // An empty list drops every row, but the store keeps its width: the row appended next is null
    // and shows nothing of the old texts.
    store.keepRows({});
    EXPECT_EQ(store.rowCount(), 0u);
    store.appendRow();
    EXPECT_FALSE(store.value(0, 1).isValid());
}

TEST(RowStoreTest, AppenderStoresTypedValuesAndRefusesARowOfTheWrongWidth)
{
    RowStore store(4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto fill = [&](int count) {
        // Capturing by value matters, since count is a parameter of fill and is gone by the time
        // the store runs the returned function. For a store of four columns, fill(3) writes one
        // cell too few and fill(5) one too many.
        return [=](RowStore::Appender& out) {
            const std::vector<std::function<void()>> steps{[&] { out.number(7); }, [&] { out.number(nan); },
                                                           [&] { out.value(QStringLiteral("text")); },
                                                           [&] { out.boolean(true); }, [&] { out.null(); }};
            for (int i = 0; i < count; ++i)
                steps[size_t(i)]();
        };
    };
    EXPECT_FALSE(store.appendRowWith(fill(3)));
    EXPECT_FALSE(store.appendRowWith(fill(5)));
    // A refused row leaves no trace, although its cells had already been handed to the appender.
    EXPECT_EQ(store.rowCount(), 0u);
    ASSERT_TRUE(store.appendRowWith(fill(4)));
    ASSERT_EQ(store.rowCount(), 1u);
    EXPECT_TRUE(sameValue(store.value(0, 0), QVariant(7)));
    EXPECT_TRUE(sameValue(store.value(0, 1), QVariant(nan)));
    EXPECT_TRUE(sameValue(store.value(0, 2), QVariant(QStringLiteral("text"))));
    EXPECT_TRUE(sameValue(store.value(0, 3), QVariant(true)));
}

TEST(RowStoreTest, ClearedRowAndCopiesAreIndependent)
{
    RowStore store = numberedRows(3);
    RowStore copy = store;
    // Clearing nulls the cells but leaves the row in place, which is why row 2 is still read at
    // index 2 below.
    store.clearRow(1);
    store.setValue(0, 1, QStringLiteral("changed"));
    EXPECT_FALSE(store.value(1, 1).isValid());
    EXPECT_EQ(copy.value(1, 1).toString(), "row 1");
    EXPECT_EQ(copy.value(0, 1).toString(), "row 0");
    EXPECT_EQ(store.value(2, 1).toString(), "row 2");
}

} // namespace
