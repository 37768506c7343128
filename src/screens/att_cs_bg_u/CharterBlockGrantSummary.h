#pragma once

#include "printing/SummaryLayout.h"

// The charter block-grant summary's nine sections over two row sources: the
// columns of each and the row per school that the entry table's rows make.
class CharterBlockGrantSummary {
public:
    // Sections 1 to 5 (source 0) or 6 to 9 (source 1).
    static const std::vector<SummarySection>& sections(int source);
    // A subquery with one row per school, year and period, its five LEA keys and
    // the elementary and high school fields of the source's sections.
    static QString rowSource(int source);
};
