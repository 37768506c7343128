#pragma once

#include "../printing/PdfTextOutput.h"

#include "platform/NumericBox.h"
#include "printing/ReportDocument.h"
#include "printing/ReportLayout.h"
#include "screens/common/EntryPage.h"

#include <QStringList>

// What a print to PDF showed: its text and its document's layout faults.
struct Printed {
    QString text;
    QStringList faults;
};

// Runs print with a PdfTextOutput as the program's report output, put back afterwards.
template <typename Print> Printed printedBy(const QString& folder, Print&& print)
{
    auto output = std::make_unique<PdfTextOutput>(folder);
    PdfTextOutput* pdf = output.get();
    auto previous = installReportOutput(std::move(output));
    print();
    Printed out{pdf->text, pdf->faults};
    installReportOutput(std::move(previous));
    return out;
}

// The columns of the page's enabled boxes.
inline QStringList enabledBoxes(const EntryPage& page)
{
    QStringList names;
    for (NumericBox* b : page.boxes())
        if (b->isEnabled())
            names << b->objectName().mid(3);
    return names;
}
