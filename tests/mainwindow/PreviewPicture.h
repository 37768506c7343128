#pragma once

#include "printing/ReportLayout.h"
#include "printing/ReportOutput.h"
#include "printing/ReportPreview.h"

#include <QApplication>
#include <functional>

// Shows each preview as the user sees it and saves its picture.
class PreviewPicture : public ReportOutput {
public:
    explicit PreviewPicture(QString file) : file_(std::move(file)) {}
    void preview(Report& report) override
    {
        ReportPreview window(ReportLayout::build(report));
        window.resize(1100, 850);
        window.show();
        QApplication::processEvents();
        saved = window.grab().save(file_);
    }
    bool print(Report&) override { return false; }
    bool saved = false;

    // Runs the command with the previews going to the file; whether one was saved.
    static bool taken(const QString& file, const std::function<void()>& command)
    {
        auto output = std::make_unique<PreviewPicture>(file);
        PreviewPicture* picture = output.get();
        std::unique_ptr<ReportOutput> previous = installReportOutput(std::move(output));
        command();
        installReportOutput(std::move(previous));
        return picture->saved;
    }

private:
    QString file_;
};
