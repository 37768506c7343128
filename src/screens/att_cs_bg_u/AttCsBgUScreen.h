#pragma once

#include "framework/ScreenDescription.h"

// The charter school block-grant screen (forms 45 and 43, table ATT_CS_BG_U):
// one row per record type on four pages, "Elementary and High School",
// "NPS/LCI ADA", "Supplemental Instructional Hours" and "Days of Operation".
namespace AttCsBgUScreen {

const ScreenDescription& description();

// The form of a charter school: 45 in a unified district, 43 otherwise.
int formOf(const QString& districtType);
// The record-type caption above the pages; empty where the caption stays as it was.
QString recordTypeCaption(int recordType, const QString& districtType);

} // namespace AttCsBgUScreen
