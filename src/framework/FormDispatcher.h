#pragma once

#include <QString>

class Recordset;

// What a click on a row of the main window's forms grid does: the row
// selector opens the form's entry screen for the LEA in work, after the
// applicability rules; column 0 toggles the form's selection. The main
// window passes its forms recordset on the clicked row and reaches its own
// grids through the framework hooks.
class FormDispatcher {
public:
    // False (after "Please re-select the LEA.") when a charter-school user has
    // no school chosen; every click asks this first.
    static bool clickAllowed();
    // The dispatch of the row selector.
    static void dispatch(const Recordset& rsForm);
    // Column 0: 'Yes' and 'No' swap in the catalogue row; any other value stays.
    static void toggleSelection(Recordset& rsForm);
    // Column 2 in prior-year correction mode: the correction-reason window for
    // the form (a form with rows only), then the LEA's corrected flag and the
    // grids of the view in work are refreshed.
    static void correctionClick(const Recordset& rsForm);

    // Whether the route table gives the form (code in any case) an entry
    // screen, and whether that screen is built in this version.
    static bool hasScreen(const QString& formName);
    static bool screenBuilt(const QString& formName);

    // The pause after an entry window closes, in milliseconds.
    static int& closingPauseMs();
};
