#pragma once

// The interface between the program and a calculation and validation
// component. A component is a shared library lib<Name>.so in the program's
// components folder that exports the two C factories below. Each object lives
// for one call: the program creates it, sets the connection string, calls
// CalculateTable or CheckTable once and deletes it.

#include "data/Recordset.h"

#include <QString>
#include <QVariantMap>
#include <vector>

// Named parameters: values keyed by name; a null pointer stands for no collection.
using NamedParameters = QVariantMap;

class clsCalculate {
public:
    virtual ~clsCalculate() = default;
    // The working database's connection string.
    virtual void setConnectString(const QString& connectString) = 0;
    // Calculates the table's rows (one LEA, period and form). The component may
    // replace the recordset; the caller goes on with what rows holds on return.
    virtual bool CalculateTable(const QString& tableName, Recordset& rows, const NamedParameters* parameters) = 0;
};

class clsValidate {
public:
    virtual ~clsValidate() = default;
    virtual void setConnectString(const QString& connectString) = 0;
    // Runs the edit checks; returns one error row per finding (errorRowFields),
    // an open recordset even when there are none.
    virtual Recordset CheckTable(const QString& tableName, Recordset& rows, const NamedParameters* parameters) = 0;
};

extern "C" {
using CreateCalculateFunction = clsCalculate* (*)();
using CreateValidateFunction = clsValidate* (*)();
}

// The exported factory names.
inline constexpr const char* kCreateCalculateSymbol = "create_clsCalculate";
inline constexpr const char* kCreateValidateSymbol = "create_clsValidate";

// The fields of an error row, in this order.
inline std::vector<Field> errorRowFields()
{
    auto number = [](const char* name) { return Field{QString::fromLatin1(name), JetType::Long, 0, {}, {}, false}; };
    auto text = [](const char* name, int size) {
        return Field{QString::fromLatin1(name), size > 0 ? JetType::Text : JetType::Memo, size, {}, {}, false};
    };
    return {number("FiscalYear"),
            number("PeriodID"),
            number("CountyID"),
            number("SchoolDistrictID"),
            number("School_ID"),
            text("Table_Name", 64),
            text("FieldName", 64),
            text("Where_Clause", 255),
            text("Error_Check", 70),
            number("Form_No"),
            text("Line_Name", 10),
            text("Line_Name2", 10),
            number("Column_No"),
            text("CAPTION", 255),
            text("Error_Msg", 0),
            text("Error_Type", 20),
            text("Where_Clause_Description", 255),
            number("Res_County_ID"),
            number("Res_School_District_ID")};
}
