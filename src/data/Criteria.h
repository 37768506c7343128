#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QVariant>
#include <vector>

// A condition over one recordset row, parsed from filter text such as
// "ComponentTypeName='Validate' AND (FORM_NO = 21 OR FORM_NO >= 110)".
// Text compares without case; LIKE takes * or % and ? or _ as wildcards.
class RowPredicate {
public:
    virtual ~RowPredicate() = default;
    virtual bool matches(const RowView& row) const = 0;

    // Throws DbError for text it cannot read or a field the recordset lacks.
    static std::shared_ptr<RowPredicate> parse(const QString& text, const std::vector<Field>& fields);
};

// Orders two values as the recordset's sort does: null first, numbers by
// value, dates by time, text without case.
int compareValues(const QVariant& a, const QVariant& b);
