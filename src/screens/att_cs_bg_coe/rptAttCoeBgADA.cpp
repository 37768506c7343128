/*
 * Builds the allocation report from its screen description, then puts a fixed title where the form
 * name stood.
 */
#include "screens/att_cs_bg_coe/rptAttCoeBgADA.h"

#include "screens/att_cs_bg_coe/AttCsBgCoeScreen.h"

rptAttCoeBgADA::rptAttCoeBgADA() : DescribedFormReport(designerName(), AttCsBgCoeScreen::allocation())
{
    ReportSection& title = section(QStringLiteral("Section1"));
    ReportControl& formName = *title.find(QStringLiteral("lblFormName"));
    formName.setVisible(false);
    // Place and font are copied first, so the new label does not depend on the formName reference
    // while the section grows.
    const QRect place = formName.geometry;
    const ReportFont font = formName.font;
    title.addLabel(QStringLiteral("lblTitle"), place,
                   QStringLiteral("Attendance Charter School Block Grant COE - ADA Allocation"), font, Qt::AlignHCenter)
        .wordWrap = true;
}
