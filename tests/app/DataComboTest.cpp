/*
 * Feeds DataCombo a small two-column Recordset and checks what it lists, which row is chosen and
 * which bound value comes back. rows() builds the input and shown() reads the list back as
 * strings. The list field is named before the rows are handed over, since setRowSource reads that
 * field at once and throws if the rows lack it.
 */
#include "app/DataCombo.h"
#include "data/DbError.h"
#include "data/JetType.h"

#include <gtest/gtest.h>

namespace {
// Rows of (NAME, CODE) in the given order; a null name where the text is null.
Recordset rows(std::initializer_list<std::pair<QString, int>> values)
{
    std::vector<Field> fields(2);
    fields[0].name = "NAME";
    fields[0].type = JetType::Text;
    fields[1].name = "CODE";
    fields[1].type = JetType::Long;
    Recordset rs(fields);
    for (const auto& [name, code] : values) {
        rs.AddNew();
        rs.setValue("NAME", name.isNull() ? QVariant() : QVariant(name));
        rs.setValue("CODE", code);
    }
    return rs;
}

QStringList shown(const DataCombo& box)
{
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out << box.itemText(i);
    return out;
}
}

TEST(DataCombo, ListsTheShownColumnAndBindsTheChosenRow)
{
    DataCombo box;
    box.setListField("NAME");
    box.setBoundColumn("CODE");
    box.setRowSource(rows({{"Alder", 12}, {QString(), 50}, {"Marrow", 41}}));
    EXPECT_EQ(shown(box), (QStringList{"Alder", "", "Marrow"}));
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_FALSE(box.boundValue().isValid());

    // The match ignores case and the box takes the spelling of the list. Marrow is the third row,
    // so the bound value is 41 and the position, counted from 1, is 3.
    box.setText("MARROW");
    EXPECT_EQ(box.text(), "Marrow");
    EXPECT_EQ(box.boundValue().toInt(), 41);
    Recordset positioned = box.rowSource();
    ASSERT_TRUE(box.moveToSelected(positioned));
    EXPECT_EQ(positioned.AbsolutePosition(), 3);

    // Text that matches no row drops the earlier choice of Marrow instead of keeping it.
    box.setText("Nowhere");
    EXPECT_EQ(box.text(), "");
    EXPECT_FALSE(box.boundValue().isValid());
    EXPECT_FALSE(box.moveToSelected(positioned));
}

TEST(DataCombo, NewRowsReplaceTheListAndChooseNothing)
{
    DataCombo box;
    box.setListField("NAME");
    box.setBoundColumn("CODE");
    box.setRowSource(rows({{"Alder", 12}, {"Marrow", 41}}));
    box.setCurrentIndex(1);
    // Index 1 was chosen, but the new list ends at index 0; the choice goes back to -1.
    box.setRowSource(rows({{"Quillon", 36}}));
    EXPECT_EQ(shown(box), QStringList{"Quillon"});
    EXPECT_EQ(box.currentIndex(), -1);
    box.setRowSource(Recordset());
    EXPECT_EQ(box.count(), 0);
}

TEST(DataCombo, RowsWithoutTheShownFieldAreRefused)
{
    DataCombo box;
    box.setListField("MISSING");
    EXPECT_THROW(box.setRowSource(rows({{"Alder", 12}})), DbError);
}
