#pragma once

#include "PdfText.h"
#include "RecordingOutput.h"

// A recording output that also keeps the text of every report and the
// layout faults of its document, without failing on them.
class PdfTextOutput : public RecordingOutput {
public:
    explicit PdfTextOutput(QString folder) : RecordingOutput(std::move(folder), Options{.requireClearLayout = false}) {}
    QString text;       // the last report's
    QStringList texts;  // every report's, in the order printed
    QStringList faults; // overlapping text or text outside the margins, of every report

protected:
    void recorded(const Job& job) override
    {
        text = job.text;
        texts << job.text;
        faults << job.faults;
    }
};
