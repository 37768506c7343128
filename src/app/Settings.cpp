#include "app/Settings.h"

#include "app/ErrorBox.h"
#include "app/clsGlobalParam.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <stdexcept>

QString& periodSettingText()
{
    static QString text;
    return text;
}

namespace {
int periodFromSetting(const QString& text)
{
    if (text.isEmpty())
        return 1;
    if (text == "PY_P2")
        return 2;
    if (text == "PY_ANNUAL")
        return 3;
    bool ok = false;
    const int period = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(QStringLiteral("The stored period \"%1\" is not a period.").arg(text).toStdString());
    return period;
}
}

void ReadSettings()
{
    clsGlobalParam& gp = gGlobal();
    periodSettingText() = SettingsStore::get("Period").value_or(QString());
    ErrorBox::guard("modMain", "ReadSettings", [&] { gp.ReportPeriod = periodFromSetting(periodSettingText()); });
    gp.BasePath = SettingsStore::get("BasePath").value_or(QString());
    if (gp.BasePath.isEmpty()) {
        gp.BasePath = QDir::homePath() + "/VKW-TKM/FY" + QString::number(gp.ReportYear);
        SaveSettings();
    }
}

void SaveSettings()
{
    const clsGlobalParam& gp = gGlobal();
    SettingsStore::set("BasePath", gp.BasePath);
    const QString& text = periodSettingText();
    SettingsStore::set("Period", text == "PY_P2" || text == "PY_ANNUAL" ? text : QString::number(gp.ReportPeriod));
}

QString periodText(int period)
{
    switch (period) {
    case 1: return QStringLiteral("P-1");
    case 2: return QStringLiteral("P-2");
    case 3: return QStringLiteral("Annual");
    default: return {};
    }
}

QString getPeriodText()
{
    gGlobal().PeriodText = periodText(gGlobal().ReportPeriod);
    return gGlobal().PeriodText;
}
