/*
 * Moves the report period and base path between the settings store and the global parameter
 * object. The stored period text is kept beside the number, because "PY_P2" and "2" both mean
 * period 2 but only the first marks prior-year mode.
 */
#include "app/Settings.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QHash>
#include <optional>

QString& periodSettingText()
{
    static QString text;
    return text;
}

namespace {
// The period a stored "Period" text names, or none when it names no period.
std::optional<int> periodFromSetting(const QString& text)
{
    static const QHash<QString, int> periods{{"", 1}, {"1", 1}, {"2", 2}, {"3", 3}, {"PY_P2", 2}, {"PY_ANNUAL", 3}};
    const auto it = periods.find(text);
    return it == periods.end() ? std::nullopt : std::optional<int>(*it);
}
}

void ReadSettings()
{
    clsGlobalParam& gp = gGlobal();
    periodSettingText() = SettingsStore::get("Period").value_or(QString());
    // The match is exact: "PY_ANNUAL" gives 3, while "4" gives none and leads to the warning.
    if (const auto period = periodFromSetting(periodSettingText())) {
        gp.ReportPeriod = *period;
    } else {
        // Rows are written under the period in use: never under one the program does not know.
        prompter().message(QStringLiteral("The stored period \"%1\" is not a period of this program; "
                                          "period P-1 is used.").arg(periodSettingText()),
                           kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
        // Replaces the unknown text too, so that it and ReportPeriod agree.
        periodSettingText() = QStringLiteral("1");
        gp.ReportPeriod = 1;
    }
    gp.BasePath = SettingsStore::get("BasePath").value_or(QString());
    if (gp.BasePath.isEmpty()) {
        // ReportYear must be set by now: 2003 gives a folder ending in "FY2003". SaveSettings also
        // writes the period, which is settled above.
        gp.BasePath = QDir::homePath() + "/VKW-TKM/FY" + QString::number(gp.ReportYear);
        SaveSettings();
    }
}

void SaveSettings()
{
    const clsGlobalParam& gp = gGlobal();
    SettingsStore::set("BasePath", gp.BasePath);
    const QString& text = periodSettingText();
    // A prior-year text wins over ReportPeriod, so code that picks another period must change
    // periodSettingText() as well.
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
