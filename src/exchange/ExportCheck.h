#pragma once

#include "exchange/ExportRequest.h"

class Database;

// The export check: pairs every selected program with every selected LEA,
// tests each eligible pair against its status row in the export copy, writes
// one report line per tested pair, and removes from the copy the status rows
// of pairs that do not go out.
class ExportCheck {
public:
    ExportCheck(const ExportRequest& request, const ExportContext& context)
        : request_(request), context_(context) {}

    // Runs over the copy; returns the exported pairs in the order found.
    std::vector<ExportedPair> run(Database& copy, const std::vector<ExportProgram>& programs);
    // The report text: "Export Group: " headings and one line per pair, CR LF ended.
    const QString& report() const { return report_; }

    bool eligible(const ExportProgram& program, const SelectedLea& lea) const;
    static QString reportLine(const ExportProgram& program, const SelectedLea& lea, const QString& message);

private:
    void checkPair(Database& copy, const ExportProgram& program, const SelectedLea& lea,
                   std::vector<ExportedPair>& exported);

    const ExportRequest& request_;
    const ExportContext& context_;
    QString report_;
};
