#pragma once

#include <QList>
#include <QString>
#include <vector>

// What an entry screen of one row per LEA, year and period is: its table and
// form number, the forms whose edit-check results a save or delete voids, and
// its pages with their selector captions and help contexts.
struct EntryForm {
    struct Page {
        QString control; // the page's control name on the host window
        QString caption;
        int helpContext = 0;
        // Entering the page tabs on only for an LEA with grades beyond 0 to 8.
        bool entersOnlyBeyondGrade8 = false;
    };

    QString table;
    int formNo = 0;
    QString windowName; // the host window's name, for the error box
    QList<int> dependentForms;
    std::vector<Page> pages;
};
