#pragma once

#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

// The rows one merge step wrote into its form's table, by row id. When the
// table held none of the LEA's rows before the step, the rows written are all
// it holds of the LEA, and the step knows them without reading them back.
class ImportWrittenRows {
public:
    // known: the table held none of the LEA's rows before the step.
    void start(bool known);
    void inserted(qint64 rowId, size_t sourceRow);
    // A row written over: one this step wrote, or one it cannot account for.
    void overwritten(qint64 rowId, size_t sourceRow);
    // The file rows the table now holds of the LEA, one per stored row; none
    // when the step cannot tell.
    std::optional<std::vector<size_t>> held() const;

private:
    bool known_ = false;
    std::vector<std::pair<qint64, size_t>> rows_; // row id, file row
};
