#pragma once

#include "printing/Report.h"

// The certification exception reports: per LEA of the answers, on a page of
// its own, the LEA's codes and names and the questions of its kind of LEA
// with the answer and the comment. County offices answer four questions,
// districts two, charter schools one.
class rptDarvLeaNotes : public Report {
public:
    enum class Kind { County, District, Charter };
    explicit rptDarvLeaNotes(Kind kind = Kind::County);
    static QString designerName(Kind kind);
};
