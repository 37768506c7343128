#pragma once

class Recordset;

// Whether a form's status row shows certified data: rows, no errors, an edit
// check since the last change, a certified export since that check and no
// import after the export. Ties pass; warnings never count.
class CertificationRule {
public:
    static bool certified(const Recordset& statusRow);
};
