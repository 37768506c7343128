#pragma once

#include <QString>

// One row of a file's export information: a form group of one LEA.
struct ExportInfoRow {
    QString group; // FORM_GROUP_NAME as the file spells it
    int year = 0, period = 0, county = 0, district = 0, school = 0;
};
