/*
 * Answers two separate questions: a form's number by its name, read from the catalogue, and
 * whether operated and allocated units differ in a row the caller already holds.
 */
#include "framework/FrameworkLookups.h"

#include "app/ErrorBox.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "data/clsMyAdoUtils.h"

int FrameworkLookups::getFormDetails(const QString& formName)
{
    int formNo = 0;
    ErrorBox::guard("modCOE", "getFormDetails", [&] {
        // Should several catalogue rows share the name, the lowest FORM_NO wins.
        const QVariant v = clsMyAdoUtils::shared()->Conn().scalar(
            "select FORM_NO from VKW_DARV_FORMS where upper(FORM_NAME) = upper(?) order by FORM_NO limit 1", {formName});
        // Thrown inside the guard, so the message reaches the error box and formNo keeps its 0.
        if (!v.isValid())
            throw DbError(QStringLiteral("The forms catalogue has no form named \"%1\".").arg(formName));
        formNo = v.toInt();
    });
    return formNo;
}

bool FrameworkLookups::bTab4CheckPassed(const Recordset& rs)
{
    static const std::pair<const char*, const char*> pairs[] = {
        {"InAllocSDC1", "InOpSDC1"}, {"InAllocSDC2", "InOpSDC2"}, {"InAllocRs", "InOpRs"}, {"InAllocDIS", "InOpDIS"}};
    bool differs = false;
    for (const auto& [allocated, operated] : pairs) {
        const QVariant a = rs.value(allocated);
        const QVariant o = rs.value(operated);
        // A pair with an empty side is passed over: 3 against 2.5 differs, 3 against null does
        // not.
        if (a.isValid() && o.isValid() && a.toDouble() != o.toDouble())
            differs = true;
    }
    return differs;
}
