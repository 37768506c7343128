#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

class Database;
class clsGlobalParam;
struct NewRecShared;

// What the add-record dialog decides without its window: the variant of the
// open form, the checks of a choice in their order, whether the screen's table
// already holds a row for it, and the keys handed back when it is accepted.
class NewRecRules {
public:
    // Rocp: the small high schools of a ROC/P (form 95); RocpDistrict: the districts a ROC/P serves (form 94).
    enum class Variant { Residence, Charter, Rocp, RocpDistrict, InfantAllocation, InfantTransfer };

    // A pick list's shown text and the bound value of its chosen row (null when none).
    struct Pick {
        QString text;
        QVariant key;
    };
    struct Choice {
        Pick first;  // county of residence, ROC/P or SELPA AU
        Pick second; // district of residence, school district or SELPA district
        Pick third;  // small high school
        QString type; // charter record type text
    };

    static Variant variantFor(int formNo, int infantTabMode);
    // The record types a charter of the district type may add, in list order.
    static QStringList charterTypes(const QString& districtType);
    // 1, 11 or 2 for a type text; 0 for any other text.
    static int charterRecordType(const QString& typeText);
    // "<district>:<school>" as the SELPA lists build it, each part trimmed;
    // throws DbError unless both parts are whole numbers.
    static std::pair<int, int> splitHashedValue(const QVariant& key);

    // global: the program's parameter object; screen: the calling screen's copy,
    // whose LEA keys the existence query uses.
    NewRecRules(Variant variant, const clsGlobalParam& global, const clsGlobalParam& screen, NewRecShared& shared)
        : variant_(variant), global_(global), screen_(screen), shared_(shared) {}

    Variant variant() const { return variant_; }
    // The message that refuses the choice, or empty when it may be added.
    QString refusal(const Choice& c) const;
    // Whether the table of the variant holds a row for the LEA in work and the
    // choice. The screen's table must be a table of the schema.
    bool exists(Database& db, const Choice& c) const;
    // Hands the chosen keys to the screen.
    void accept(const Choice& c) const;
    void cancel() const;

private:
    Variant variant_;
    const clsGlobalParam& global_;
    const clsGlobalParam& screen_;
    NewRecShared& shared_;
};
