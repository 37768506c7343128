/*
 * Lays out the school header and the track band once, in the constructor, and afterwards just
 * switches labels on or off. A track column that has a value box gets a hidden "0.00" label with
 * the same geometry, and showZeroLabels() finds these labels again by their numbered names.
 */
#include "screens/scics/rptSciCsTrack.h"

#include "printing/DescribedFormReport.h"
#include "screens/scics/SciCsPrintedForm.h"

rptSciCsTrack::rptSciCsTrack() : EntryFormReport(QStringLiteral("rptSciCsTrack"))
{
    const DescribedFormReport::Fonts fonts;
    {
        ReportSection& school = addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section4"), 0);
        school.setHeight(DescribedFormReport::layOut(school, SciCsPrintedForm::lines(true), fonts, width()));
    }
    ReportSection& track = body();
    track.setHeight(DescribedFormReport::layOut(track, SciCsPrintedForm::trackBand(), fonts, width()));
    int n = 0;
    for (const QString& column : SciCsPrintedForm::trackColumns()) {
        const ReportControl* value = track.find(QStringLiteral("txt") + column);
        if (!value)
            continue;
        const QRect at = value->geometry;
        // The number rises only when a value box was found, so the names run on without gaps from
        // lblscics1.
        track.addLabel(QStringLiteral("lblscics%1").arg(++n), at, QStringLiteral("0.00"), fonts.text, Qt::AlignRight)
            .setVisible(false);
    }
}

void rptSciCsTrack::showZeroLabels(bool shown)
{
    for (int n = 1; n <= 46; ++n)
        if (ReportControl* label = body().find(QStringLiteral("lblscics%1").arg(n)))
            label->setVisible(shown);
}
