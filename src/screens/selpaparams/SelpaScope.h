#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

class clsGlobalParam;

// The SELPA parameter rows a logon group sees: the AU county and fiscal year
// in work, narrowed to the district in work (district users) or to the AU
// region (SELPA users); county offices see the whole AU county. The same
// condition serves LeaSelpaParams and its forecasting copy.
struct SelpaScope {
    QString condition; // "AU_county = ? AND fiscal_year = ?", without "WHERE"
    QVariantList params;

    // The logon group's scope over the LEA in work of the copy; none for a
    // group that sees no SELPA parameters.
    static std::optional<SelpaScope> of(int logonGroup, const clsGlobalParam& copy);

    // Every column of the table's rows in the scope, in region order.
    QString select(const QString& table) const;
};
