#pragma once

#include "framework/ScreenDescription.h"

#include <QString>

class QLabel;
class QWidget;

// The residence of the row on view at the top of a residence page: the
// captions "County of Residence" and "District of Residence", each with the
// number and the name from the open LEA list of the fiscal year in work. A
// whole number is kept in the program-wide residence keys; any other text,
// the empty text included, empties its line and keeps the key it had.
class ResidenceHeader {
public:
    ResidenceHeader(QWidget* surface, const ResidencePlace& place);

    void setYear(int year) { year_ = year; }
    // The county first; the district is looked up within it.
    void RES_COUNTY_ID(const QString& text);
    void RES_SCHOOL_DISTRICT_ID(const QString& text);

    QLabel* countyNumber() const { return countyId_; }
    QLabel* countyName() const { return countyName_; }
    QLabel* districtNumber() const { return districtId_; }
    QLabel* districtName() const { return districtName_; }

private:
    int year_ = 0;
    QLabel* countyId_ = nullptr;
    QLabel* countyName_ = nullptr;
    QLabel* districtId_ = nullptr;
    QLabel* districtName_ = nullptr;
};
