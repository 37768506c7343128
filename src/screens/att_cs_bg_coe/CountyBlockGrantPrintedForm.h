#pragma once

#include "framework/ScreenDescription.h"

// The printed county charter block-grant form (rptAttCsBgCoe), as lines for
// the described form layout: the cease question (before Annual) and the start
// date, the ADA lines, the hours B-1 to B-7, and the days of
// operation with every track side by side.
namespace CountyBlockGrantPrintedForm {

const ScreenDescription& description();

} // namespace CountyBlockGrantPrintedForm
