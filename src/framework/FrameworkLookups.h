#pragma once

#include <QString>

class Recordset;

// Small questions other parts ask of the framework's data.
class FrameworkLookups {
public:
    // FORM_NO of the catalogue form of that name (case ignored on both sides);
    // a name no form has goes to the error box and gives 0.
    static int getFormDetails(const QString& formName);
    // True when the infant-funding row's operated units differ from the
    // allocated units in a category where both are filled in.
    static bool bTab4CheckPassed(const Recordset& rs);
};
