#pragma once

#include "framework/ScreenDescription.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class Database;
class clsGlobalParam;
class Recordset;
struct LeaKey;

// The rules of the infant funding form that its three tables cannot hold.
namespace InfantFundingRules {

// The allocated units of page 1, their total last.
QStringList allocatedColumns();
// The operated units of page 1 as the component sums them.
QStringList operatedColumns();

// The certificate number over the three tables (form, allocation, transfer,
// each table's own number over its stored rows in key order, every transfer
// direction) and the record count: allocation and transfer rows plus 1.
FormCertificate certificate(Database& db, const LeaKey& key);

// A save at P-1 voids the saved edit checks of P-2 and Annual, a save at P-2
// that of Annual: counts 0 and no edit-check date.
void voidLaterPeriods(Database& db, const LeaKey& key);

// Any allocated unit differs from its operated one: the justification is
// required. The values by column as shown.
bool justificationRequired(const std::function<QVariant(const QString& column)>& valueOf);

// Why a save of the form row is refused: no payment recipient chosen.
QString refusal(const QVariant& paymentRecipient);

// The prefill of page 1 for a SELPA without a form row: the sums of the
// allocated units of every SELPA parameter row of the year whose region
// starts with the two characters of the region given, when the SELPA has
// its own parameter row; their total last. Empty without its own row.
QVariantMap prefill(Database& db, const LeaKey& key, const QString& selpaRegion);

// "Infant Funding data must be saved before data entry into other tabs are
// allowed" while the LEA in work has no form row; empty otherwise.
QString reminder(const clsGlobalParam& global);

// Deletes the form's allocation and transfer rows: the first step of the whole-form
// delete, whose transaction also takes the form row, the status row and the notes.
void deleteChildren(Database& db, const LeaKey& key);

// A new transfer row's AU and district names, from the open LEA rows of the year.
void transferNames(Database& db, int year, Recordset& row);

} // namespace InfantFundingRules
