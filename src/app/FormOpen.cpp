#include "app/FormOpen.h"

#include "app/ErrorBox.h"
#include "app/MainWindowAccess.h"
#include "app/ProgramTexts.h"
#include "app/clsGlobalParam.h"
#include "app/frmNewUser.h"
#include "data/JetType.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"

#include <QComboBox>

namespace {
// The time "12:00:00 AM": the zero of the date values.
QDateTime zeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QDateTime dateOrZero(const Recordset& rs, const QString& field)
{
    const QVariant v = rs.value(field);
    if (!v.isValid())
        return zeroDate();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : dateFromStorage(v.toString());
}

void loadStatus(clsGlobalParam& gp)
{
    gp.NumRecord = gp.NumError = gp.NumWarning = 0;
    gp.LastModifiedDate = gp.EditCheckDate = zeroDate();
    Recordset rs = clsDataAccess::read(
        clsMyAdoUtils::shared()->Conn(),
        QStringLiteral("SELECT NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE "
                       "FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
        {gp.ReportYear, gp.ReportPeriod, gp.CountyID, gp.DistrictID, gp.SchoolId, gp.FormNo});
    if (rs.IsEOF())
        return;
    gp.NumRecord = rs.value("NUM_RECORD").toInt();
    gp.NumError = rs.value("NUM_ERROR").toInt();
    gp.NumWarning = rs.value("NUM_WARNING").toInt();
    gp.LastModifiedDate = dateOrZero(rs, "LAST_MODIFIED_DATE");
    gp.EditCheckDate = dateOrZero(rs, "LAST_EDIT_CHECK_DATE");
}
}

void OnFormOpen(clsGlobalParam& gp)
{
    ErrorBox::guard("modMain", "OnFormOpen", [&] {
        loadStatus(gp);
        const QString caption = programTexts().CurrentFormCaption;
        if (caption == QLatin1String("New User") || caption == QLatin1String("Update User")) {
            if (frmNewUser* w = frmNewUser::current())
                if (auto* groups = w->findChild<QComboBox*>(QStringLiteral("cboUserGroup"))) {
                    groups->addItem(QStringLiteral("School District"));
                    groups->addItem(QStringLiteral("Charter School"));
                }
        }
        if (caption != QLatin1String("New User") && caption != QLatin1String("frmMain"))
            MainWindowAccess::setEnabled(false);
    });
}
