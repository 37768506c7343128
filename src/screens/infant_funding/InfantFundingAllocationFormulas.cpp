/*
 * Computes the values that the infant funding form prints but the data does not hold: averages of
 * two periods, rates with their increases, and amounts in whole dollars. The calculation reads its
 * input through a function by column name and returns the results by field name, so it does not
 * depend on a record set. The last method applies it to each row and appends the results as new
 * columns. The list of field names and the calculation must agree, because the results are stored
 * under those names.
 */
#include "screens/infant_funding/InfantFundingAllocationFormulas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The settings of lines: the allocation column stem and the
// name the operated average prints under.
struct Setting {
    // The order of the settings matters, as compute() picks the units for its amounts by position.
    const char* stem;
    // Used for the name of the result only; the input is read as stem plus "Op". The two can
    // differ in case: SDC1NSe is read from SDC1NSeOp and printed as SDC1NseOp.
    const char* operated;
};
const Setting kSettings[] = {
    {"SDC1Se", "SDC1SeOp"},   {"SDC2Se", "SDC2SeOp"},       {"SDC1NSe", "SDC1NseOp"},
    {"SDC2Nse", "SDC2NseOp"}, {"ResSplt", "ResSpltOp"}, {"DIS", "DISOp"},
};

QString averageOf(const char* name)
{
    return QStringLiteral("P1P2Alloc") + QString::fromLatin1(name);
}

// (P-1 + P-2) / 2 of a setting's allocated or operated units.
double average(const InfantFundingAllocationFormulas::Column& column, const QString& suffix)
{
    return (column(QStringLiteral("P1Alloc") + suffix) + column(QStringLiteral("P2Alloc") + suffix)) / 2;
}

} // namespace

const QStringList& InfantFundingAllocationFormulas::fields()
{
    // Built once, in the order in which the columns are appended to a record set.
    static const QStringList names = [] {
        QStringList n{QStringLiteral("Actual_County")};
        for (const Setting& s : kSettings)
            n << averageOf(s.stem) << averageOf(s.operated);
        n << QStringLiteral("P1P2TotalAlloc") << QStringLiteral("P1P2TotalOp") << QStringLiteral("CYSDCrate")
          << QStringLiteral("CYRSPrate") << QStringLiteral("CYDISrate") << QStringLiteral("CY1AideRate")
          << QStringLiteral("CY2AideRate");
        for (int c = 1; c <= 17; ++c)
            n << QStringLiteral("C%1").arg(c);
        return n;
    }();
    return names;
}

std::map<QString, double> InfantFundingAllocationFormulas::compute(const Column& column)
{
    std::map<QString, double> v;
    v[QStringLiteral("Actual_County")] = column(QStringLiteral("county_id"));

    // the averages; A-18 prints no operated value, A-19 stands in for it.
    double allocated = 0;
    double operated = 0;
    // Holds the smaller of allocated and operated units for the first five settings. Averages of
    // 10.5 allocated and 9.5 operated units give 9.5, so units beyond the allocation earn nothing.
    std::vector<double> lesser;
    for (const Setting& s : kSettings) {
        const QString stem = QString::fromLatin1(s.stem);
        const double a = average(column, stem);
        const double o = average(column, stem + QStringLiteral("Op"));
        v[averageOf(s.stem)] = a;
        allocated += a;
        // DIS is left out here because its operated units depend on the rates worked out below;
        // they are added to the total there.
        if (stem != QLatin1String("DIS")) {
            v[averageOf(s.operated)] = o;
            operated += o;
            lesser.push_back(std::min(a, o));
        }
    }

    // B-6 to B-13: the prior-year rates with the COLA increases.
    const double sdc = column(QStringLiteral("COLASDC")) + column(QStringLiteral("SDCrate"));
    const double rsp = column(QStringLiteral("COLARSP")) + column(QStringLiteral("RSPrate"));
    const double dis = column(QStringLiteral("COLADIS")) + column(QStringLiteral("DISrate"));
    const double aide1 = column(QStringLiteral("COLAAides")) + column(QStringLiteral("Aiderate"));
    const double aide2 = aide1 * 2;
    v[QStringLiteral("CYSDCrate")] = sdc;
    v[QStringLiteral("CYRSPrate")] = rsp;
    v[QStringLiteral("CYDISrate")] = dis;
    v[QStringLiteral("CY1AideRate")] = aide1;
    v[QStringLiteral("CY2AideRate")] = aide2;

    // certificated plus classified staff converted at the aide rate to the
    // DIS rate; without a DIS rate the classified staff convert to nothing.
    const double classified = dis == 0 ? 0 : column(QStringLiteral("InDTSClass")) * aide1 / dis;
    const double disOperated = column(QStringLiteral("InDTSCert")) + classified;
    v[averageOf("DISOp")] = disOperated;
    operated += disOperated;
    v[QStringLiteral("P1P2TotalAlloc")] = allocated;
    v[QStringLiteral("P1P2TotalOp")] = operated;

    // C-1 to C-17 in whole dollars, so that each sum is the sum of the lines it prints.
    const double nsssr = column(QStringLiteral("NSSSR"));
    // Rounding comes before adding: 100.50 and 200.50 become 101 and 201 and add up to 302,
    // whereas rounding their sum would print 301.
    const double c1 = std::round(lesser[0] * (sdc + aide1));
    const double c2 = std::round(lesser[1] * (sdc + aide2));
    const double c3 = c1 + c2;
    // This line uses the rate SSSR; the later lines C-9, C-12 and C-15 use NSSSR.
    const double c4 = std::round(c3 * column(QStringLiteral("SSSR")));
    const double c6 = std::round(lesser[2] * (sdc + aide1));
    const double c7 = std::round(lesser[3] * (sdc + aide2));
    const double c8 = c6 + c7;
    const double c9 = std::round(c8 * nsssr);
    const double c11 = std::round(lesser[4] * (rsp + aide1));
    const double c12 = std::round(c11 * nsssr);
    // The allocated DIS average is taken from the results, so the loop over the settings must have
    // run before.
    const double c14 = std::round(std::min(v[averageOf("DIS")], disOperated) * dis);
    const double c15 = std::round(c14 * nsssr);
    // Entry n holds line C-(n + 1). The lines C-5, C-10, C-13 and C-16 are formed here as an
    // amount plus its share.
    const double amounts[] = {c1, c2, c3, c4, c3 + c4, c6, c7, c8, c9, c8 + c9, c11, c12, c11 + c12, c14, c15, c14 + c15};
    for (int c = 0; c < 16; ++c)
        v[QStringLiteral("C%1").arg(c + 1)] = amounts[c];
    // C-17: the totals C-5, C-10, C-13 and C-16.
    v[QStringLiteral("C17")] = amounts[4] + amounts[9] + amounts[12] + amounts[15];
    return v;
}

// Returns a new record set with the source columns first, in their old order, and the computed
// ones after them. Without source rows the result has the columns but no rows.
Recordset InfantFundingAllocationFormulas::withComputedFields(Recordset& rows)
{
    std::vector<Field> columns;
    for (int i = 0; i < rows.fieldCount(); ++i)
        columns.push_back(rows.field(i));
    for (const QString& name : fields()) {
        Field f;
        f.name = name;
        f.type = JetType::Double;
        columns.push_back(f);
    }
    Recordset out(std::move(columns));
    // The source columns keep their positions, so they can be copied by index; the computed values
    // are set by name, since the map is sorted differently from fields().
    const int own = rows.fieldCount();
    rows.forEachRow([&](Recordset& row) {
        out.AddNew();
        for (int i = 0; i < own; ++i)
            out.setValue(i, row.value(i));
        const auto values = compute([&row](const QString& name) {
            const QVariant v = row.value(name);
            // A missing or non-numeric value counts as 0, so an incomplete row still gets its
            // computed fields.
            return v.isValid() ? v.toDouble() : 0.0;
        });
        for (const auto& [name, value] : values)
            out.setValue(name, value);
    });
    return out;
}
