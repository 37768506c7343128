#pragma once

class Recordset;

// Whether a form's status row shows certified data: rows, no errors, an edit
// check since the last change, a certified export since that check and no
// import after the export. Ties pass; warnings never count.
class CertificationRule {
public:
    enum class Verdict {
        Certified,
        NotChecked, // no error and never an edit check
        Failed,
    };
    static Verdict verdict(const Recordset& statusRow);
    static bool certified(const Recordset& statusRow) { return verdict(statusRow) == Verdict::Certified; }
};
