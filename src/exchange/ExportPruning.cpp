/*
 * Cuts the work copy down to the exported pairs by successive SQL deletes, with the status rows
 * steering the rest. pruneStatusRows() settles which of them survive, writeExportInfo() turns
 * those into EXPORT_FILE_INFO rows, and pruneEntryTables() keeps the entry rows that match these.
 * selectTables() has to run before the status and contact pruning, because it also collects the
 * foreign districts both consult. The forms catalogue and TKM_LEAS must stay in the copy until
 * writeExportInfo() has joined them, as pruneEntryTables() drops both.
 */
#include "exchange/ExportPruning.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// Numbers of our own reading, written into an IN list.
QString numbers(const QList<int>& values)
{
    // The list's order is kept: 3 and 7 give "3, 7". An empty list gives NOT IN (), which SQLite
    // finds true for every row, so a delete built on it spares nothing.
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(", ");
}

void appendDistinct(QList<int>& list, int value)
{
    if (!list.contains(value))
        list.append(value);
}

QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// Forms exempt from the home-county and home-district deletes in pruneStatusRows(), so their rows
// may belong to LEAs elsewhere.
const QString kSelpaForms = QStringLiteral("100, 101, 102, 400");
} // namespace

ExportPruning::ExportPruning(Database& copy, Database& working, const ExportRequest& request,
                             const ExportContext& context, const std::vector<ExportedPair>& exported)
    : copy_(copy), working_(working), request_(request), context_(context)
{
    // The four lists are independent of each other. Pairs of form 1 with district 10 and form 2
    // with district 20 would also let form 1 of district 20 through, so the lists bound the export
    // but do not identify single pairs.
    for (const ExportedPair& p : exported) {
        appendDistinct(forms_, p.formNo);
        appendDistinct(counties_, p.countyId);
        appendDistinct(districts_, p.districtId);
        appendDistinct(schools_, p.schoolId);
    }
}

const QStringList& ExportPruning::districtWideGroups()
{
    // The names are in capitals and compared exactly, so a caller has to raise the group name to
    // capitals first.
    static const QStringList groups{"BRL_SD_CSP_NEW", "BRL_SD_NSCHS_ADA", "BRL_SD_NSES_ADA", "BRL_SD_NSHS_ADA",
                                    "GATE_ALL",       "ROCPSCHOOL",       "SELPAADAALLOC",   "SPEDTAXALLOC"};
    return groups;
}

QStringList ExportPruning::childTables(const QString& group)
{
    // A group without child tables gives an empty list, which callers can append or loop over
    // without a test.
    const QString g = group.toUpper();
    if (g == "ATTCOE")
        return {"AECOE"};
    if (g == "SCICS")
        return {"SCICSTRACK"};
    if (g == "ATTCSBGCOE")
        return {"ATTCSBGCOEADA"};
    if (g == "INFANTFUNDING")
        return {"INFANTFUNDINGALLOCATION", "INFANTFUNDINGTRANSFER"};
    return {};
}

QString ExportPruning::formatFax(const QString& stored)
{
    // "916-555-0123" becomes "(916)555-0123". Digits after the tenth are dropped, and a text
    // without digits gives an empty result.
    QString digits = stored;
    digits.remove(QRegularExpression(QStringLiteral("\\D")));
    if (digits.isEmpty())
        return {};
    return "(" + digits.mid(0, 3) + ")" + digits.mid(3, 3) + "-" + digits.mid(6, 4);
}

QString ExportPruning::formatPhone(const QString& stored)
{
    // Digits after the tenth become the extension, at most four of them: "916-555-0123 x45" gives
    // "(916)555-0123 * 45". Without any digits the punctuation alone remains, unlike in
    // formatFax().
    QString digits = stored;
    digits.remove(QRegularExpression(QStringLiteral("\\D")));
    return "(" + digits.mid(0, 3) + ")" + digits.mid(3, 3) + "-" + digits.mid(6, 4) + " * " + digits.mid(10, 4);
}

bool ExportPruning::hasTable(const QString& name)
{
    return !copy_.catalogueName(name).isEmpty();
}

void ExportPruning::exec(const QString& sql, const QVariantList& params)
{
    copy_.execute(sql, params);
}

void ExportPruning::execIfTable(const QString& table, const QString& sql, const QVariantList& params)
{
    // SQLite reports an error for a statement on a missing table, so statements on tables the copy
    // may lack go through here.
    if (hasTable(table))
        exec(sql, params);
}

QString ExportPruning::outsideExport() const
{
    // The terms are joined by OR without outer parentheses. A caller may append another OR term,
    // but an appended AND would bind to the county term alone.
    return QStringLiteral("FORM_NO NOT IN (%1) OR FISCAL_YEAR <> %2 OR PERIOD_ID <> %3 OR COUNTY_ID NOT IN (%4)")
        .arg(numbers(forms_))
        .arg(context_.global.ReportYear)
        .arg(context_.global.ReportPeriod)
        .arg(numbers(counties_));
}

QSet<QString> ExportPruning::keptTables(const QStringList& formNames)
{
    // ExportCopy::fill() and selectTables() both use this set, so a table added here is both
    // copied and spared from dropping. Names are in capitals, and callers compare in capitals.
    QSet<QString> kept{"DARV_FORM_NOTES",   "COUNTYMODEL", "TKM_LEAS",         "VKW_DARV_FORMS",
                       "IMPORTCONTACTINFO", "DARVLEANOTES", "EXPORT_FILE_INFO", "LEA_FORMS_STATUS"};
    for (const QString& formName : formNames) {
        const QString name = formName.toUpper();
        kept.insert(name);
        for (const QString& child : childTables(name))
            kept.insert(child);
    }
    return kept;
}

void ExportPruning::selectTables()
{
    QStringList formNames;
    Recordset names = clsDataAccess::read(
        copy_, QStringLiteral("SELECT DISTINCT FORM_NAME FROM VKW_DARV_FORMS WHERE FORM_NO IN (%1)").arg(numbers(forms_)));
    names.forEachRow([&](Recordset& r) { formNames << r.value(0).toString(); });
    const QSet<QString> kept = keptTables(formNames);
    Recordset objects = clsDataAccess::read(
        copy_, "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite_%'");
    // Names are gathered first and dropped afterwards, so the catalogue does not change while it
    // is being read. Views go without a look at the kept set.
    QStringList views, tables;
    objects.forEachRow([&](Recordset& r) {
        const QString name = r.value(1).toString();
        if (r.value(0).toString() == "view")
            views << name;
        else if (!kept.contains(name.toUpper()))
            tables << name;
    });
    for (const QString& view : views)
        exec("DROP VIEW " + quoted(view));
    for (const QString& table : tables)
        exec("DROP TABLE " + quoted(table));

    // Districts that lie in another county but have the county in work as their AU_COUNTY. The
    // working database is asked because the copy's TKM_LEAS may be limited to the counties of the
    // selected LEAs and of the user.
    Recordset foreign = clsDataAccess::read(
        working_,
        "SELECT SCHOOL_DISTRICT_ID FROM TKM_LEAS WHERE COUNTY_ID <> ? AND AU_COUNTY = ? AND FISCAL_YEAR = ? "
        "AND LEA_TYPE IN (2, 3, 5) AND STAT_TYPE = 'OPEN'",
        {context_.gp.CountyID, context_.gp.CountyID, context_.global.ReportYear});
    foreign.forEachRow([&](Recordset& r) { foreignDistricts_.append(r.value(0).toInt()); });
}

void ExportPruning::pruneStatusRows()
{
    const clsGlobalParam& gp = context_.gp;
    const clsGlobalParam& global = context_.global;
    // The deletes run one after another, so a status row survives only if it passes all those of
    // its user group.
    const QString status = QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE ");
    const QString outsideDistricts = status + "SCHOOL_DISTRICT_ID NOT IN (" + numbers(districts_) + ")";
    const QString outsideSchools = status + "SCHOOL_ID NOT IN (" + numbers(schools_) + ")";
    const QString emptyCountyModel = QStringLiteral("DELETE FROM COUNTYMODEL");
    exec(status + "CERTIFICATE_NUMBER IS NULL OR NUM_RECORD IS NULL");
    switch (global.LogonUserGroup) {
    case 2:
    case 7: {
        // Rows of other counties pass this step just for the SELPA forms; outsideExport() then
        // still limits them to the exported counties, forms and period.
        exec(status + "COUNTY_ID <> ? AND FORM_NO NOT IN (" + kSelpaForms + ")", {gp.CountyID});
        if (global.LogonUserGroup == 2)
            execIfTable("COUNTYMODEL",
                        "DELETE FROM COUNTYMODEL WHERE FISCAL_YEAR <> ? OR PERIOD_ID <> ? OR COUNTY_ID <> ?",
                        {global.ReportYear, global.ReportPeriod, global.CountyID});
        exec(status + outsideExport());
        if (request_.pyMode)
            exec(status + "PY_FORMS_CORRECTED = 'No'");
        // The test for an empty list matters: NOT IN () would be true for every row and remove the
        // other counties' SELPA rows spared above.
        if (!foreignDistricts_.isEmpty())
            exec(status + "COUNTY_ID <> ? AND SCHOOL_DISTRICT_ID NOT IN (" + numbers(foreignDistricts_) + ")",
                 {gp.CountyID});
        // Charter schools whose basic aid supplement their district fills go out with the district.
        Recordset charters = clsDataAccess::read(
            working_,
            "SELECT DISTINCT SCHOOL_DISTRICT_ID, SCHOOL_ID FROM TKM_LEAS WHERE COUNTY_ID = ? AND "
            "SCHOOL_DISTRICT_ID <> ? AND LEA_TYPE = 4 AND CS_BA_CHARTER_FILL_BY_DIST = -1",
            {gp.CountyID, gp.DistrictID});
        charters.forEachRow([&](Recordset& r) {
            exec(status + "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?", {r.value(0), r.value(1)});
        });
        if (request_.notAll) {
            exec(outsideDistricts);
            exec(outsideSchools);
        }
        break;
    }
    case 3:
        exec(status + outsideExport());
        // For a SELPA, other districts' rows pass the first delete only with SELPA forms, and must
        // then still belong to an exported district.
        if (global.bSelpaAu) {
            exec(status + "SCHOOL_DISTRICT_ID <> ? AND FORM_NO NOT IN (" + kSelpaForms + ")", {gp.DistrictID});
            execIfTable("COUNTYMODEL", emptyCountyModel);
            exec(outsideDistricts);
            if (request_.notAll)
                exec(outsideSchools);
        } else {
            exec(outsideDistricts);
            if (request_.notAll)
                exec(outsideSchools);
            execIfTable("COUNTYMODEL", emptyCountyModel);
        }
        break;
    case 5:
        exec(status + outsideExport());
        exec(outsideDistricts);
        execIfTable("COUNTYMODEL", emptyCountyModel);
        // Within the logged-on district just the school in work stays; rows of other exported
        // districts are left to the school list below.
        exec(status + "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID <> ?", {global.LogonDistrictID, gp.SchoolId});
        exec(outsideSchools);
        break;
    case 4:
        execIfTable("COUNTYMODEL", emptyCountyModel);
        // The two added terms extend the OR chain, so a row must match the district and the school
        // as well as the export's forms, period and counties.
        exec(status + outsideExport() + " OR SCHOOL_DISTRICT_ID <> ? OR SCHOOL_ID <> ?", {gp.DistrictID, global.SchoolId});
        break;
    default:
        break;
    }
}

int ExportPruning::writeExportInfo()
{
    const clsGlobalParam& global = context_.global;
    // The joins are inner: a status row whose form is not in the catalogue, or whose LEA has no
    // TKM_LEAS row for that year, gives no information row, and pruneEntryTables() then finds
    // nothing to keep its entries by.
    exec("DELETE FROM EXPORT_FILE_INFO");
    // Two forms of one form group (one table) give one row per LEA.
    exec("INSERT OR REPLACE INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
         "SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, SCHOOL_DISTRICT_NAME, CERTIFICATE, CERTIFIED_DATE, CONTACT, "
         "PHONE, FAX, EMAIL, IMPORTED) "
         "SELECT f.FORM_NAME, a.FISCAL_YEAR, a.PERIOD_ID, a.COUNTY_ID, a.SCHOOL_DISTRICT_ID, a.SCHOOL_ID, "
         "t.SCHOOL_NAME, t.SCHOOL_DISTRICT_NAME, COALESCE(a.CERTIFICATE_NUMBER, 0), ?, ?, ?, ?, ?, '' "
         "FROM LEA_FORMS_STATUS a JOIN VKW_DARV_FORMS f ON a.FORM_NO = f.FORM_NO "
         "JOIN TKM_LEAS t ON a.FISCAL_YEAR = t.FISCAL_YEAR AND a.COUNTY_ID = t.COUNTY_ID "
         "AND a.SCHOOL_DISTRICT_ID = t.SCHOOL_DISTRICT_ID AND a.SCHOOL_ID = t.SCHOOL_ID",
         {context_.runTime.toString("yyyy-MM-dd HH:mm:ss"), global.Username, formatPhone(global.UserPhone),
          formatFax(global.UserFax), global.UserEMail.trimmed().isEmpty() ? QString("") : global.UserEMail});
    // Counted in the table because replaced rows merge: two forms of one group for the same LEA
    // count once.
    return copy_.scalar("SELECT COUNT(*) FROM EXPORT_FILE_INFO").toInt();
}

void ExportPruning::pruneEntryTables()
{
    // Within this class, writeExportInfo() was the last reader of these two tables in the copy;
    // later phases ask the working database.
    exec("DROP TABLE IF EXISTS VKW_DARV_FORMS");
    exec("DROP TABLE IF EXISTS TKM_LEAS");
    // Alias e is the information row and t the table being pruned; the deletes below must name
    // their table t.
    const QString sameLea = QStringLiteral(
        "e.FISCAL_YEAR = t.FISCAL_YEAR AND e.PERIOD_ID = t.PERIOD_ID AND e.COUNTY_ID = t.COUNTY_ID "
        "AND e.SCHOOL_DISTRICT_ID = t.SCHOOL_DISTRICT_ID");
    Recordset groups = clsDataAccess::read(copy_, "SELECT DISTINCT FORM_GROUP_NAME FROM EXPORT_FILE_INFO ORDER BY 1");
    groups.forEachRow([&](Recordset& r) {
        const QString group = r.value(0).toString();
        // For a district-wide group the school is not compared, so an information row for school 0
        // also keeps the district's entry rows for school 5.
        const bool districtWide = districtWideGroups().contains(group.toUpper());
        QString kept = "EXISTS (SELECT 1 FROM EXPORT_FILE_INFO e WHERE e.FORM_GROUP_NAME = ? AND " + sameLea +
                       (districtWide ? QString() : QStringLiteral(" AND e.SCHOOL_ID = t.SCHOOL_ID")) + ")";
        // Values bind by position: the group name comes first, and the three GATE values are
        // appended in the order of their placeholders.
        QVariantList params{group};
        const clsGlobalParam& global = context_.global;
        if (group.toUpper() == "GATE" && global.LogonUserGroup == 2 && (!request_.notAll || global.UserGroup == 2)) {
            // The county's school-level GATE rows of the period stay as well.
            kept += " OR (t.FISCAL_YEAR = ? AND t.PERIOD_ID = ? AND t.COUNTY_ID = ? AND t.SCHOOL_ID <> 0)";
            params << global.ReportYear << global.ReportPeriod << context_.gp.CountyID;
        }
        // Child tables are pruned by the parent group's name and the same condition, so they need
        // the same key columns. A table the copy lacks is skipped.
        for (const QString& table : QStringList{group} + childTables(group)) {
            const QString name = copy_.catalogueName(table);
            if (!name.isEmpty())
                exec("DELETE FROM " + quoted(name) + " AS t WHERE NOT (" + kept + ")", params);
        }
    });
    // Form notes and the county model go no further than the exported LEAs and forms.
    exec("DELETE FROM DARV_FORM_NOTES AS t WHERE NOT EXISTS (SELECT 1 FROM EXPORT_FILE_INFO e WHERE "
         "e.FORM_GROUP_NAME = t.FORM_NAME AND " + sameLea + " AND e.SCHOOL_ID = t.SCHOOL_ID)");
    // The form group is not compared here: any exported group of an LEA keeps its county model
    // row.
    execIfTable("COUNTYMODEL", "DELETE FROM COUNTYMODEL AS t WHERE NOT EXISTS (SELECT 1 FROM EXPORT_FILE_INFO e "
                               "WHERE " + sameLea + " AND e.SCHOOL_ID = t.SCHOOL_ID)");
}

void ExportPruning::dropWorkTablesAndRemapCharters()
{
    for (const char* table : {"Program", "Program1", "TKM_BACKUP", "cboRocp", "cboDistrictLst", "cboCharterList", "tkm",
                              "tkm1", "ATT_CS_BG_EHS_SUMMARY", "ATT_CS_BG_U_SUMMARY", "ATT_CS_RL_SUMMARY"}) {
        exec(QStringLiteral("DROP VIEW IF EXISTS %1").arg(quoted(table)));
        exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(quoted(table)));
    }
    const clsGlobalParam& gp = context_.gp;
    // Re-keying applies to a district user who does not act for a SELPA; for others the district
    // numbers stay as they are.
    if (context_.global.LogonUserGroup != 3 || context_.global.bSelpaAu)
        return;
    // Read from the working database, since pruneEntryTables() has dropped TKM_LEAS from the copy.
    Recordset charters = clsDataAccess::read(
        working_,
        "SELECT DISTINCT SCHOOL_ID FROM TKM_LEAS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 4 "
        "AND CS_BA_CHARTER_FILL_BY_DIST = -1",
        {gp.CountyID, gp.DistrictID});
    // The first row counts, so the latest fiscal year decides the number.
    const QVariant countyOffice = working_.scalar(
        "SELECT SCHOOL_DISTRICT_ID FROM TKM_LEAS WHERE COUNTY_ID = ? AND LEA_TYPE = 2 ORDER BY FISCAL_YEAR DESC",
        {gp.CountyID});
    if (charters.RecordCount() == 0 || !countyOffice.isValid())
        return;
    // The basic aid supplement of every charter school the district fills
    // travels under the county office's district number.
    Transaction remap(copy_);
    // This has to come after writeExportInfo(), whose join finds the charter school in TKM_LEAS
    // under its original district number. One transaction keeps the three tables on the same key.
    charters.forEachRow([&](Recordset& r) {
        // The first value is the new district number, the other three find the row: with county
        // office 100, school 5 of district 200 moves from 200/5 to 100/5.
        const QVariantList keys{countyOffice, gp.CountyID, gp.DistrictID, r.value(0)};
        const QString where = QStringLiteral(" SET SCHOOL_DISTRICT_ID = ? WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                             "AND SCHOOL_ID = ?");
        // No status row changed means this charter school's form 50 is not in the export, so its
        // other rows are left alone and the loop goes on to the next school.
        if (copy_.execute("UPDATE LEA_FORMS_STATUS" + where + " AND FORM_NO = 50", keys) == 0)
            return;
        execIfTable("CS_BA", "UPDATE CS_BA" + where, keys);
        exec("UPDATE EXPORT_FILE_INFO" + where + " AND FORM_GROUP_NAME = 'CS_BA'", keys);
    });
    remap.commit();
}

void ExportPruning::pruneNotesAndContacts()
{
    const clsGlobalParam& gp = context_.gp;
    const clsGlobalParam& global = context_.global;
    const int group = global.LogonUserGroup;
    const QString districts = numbers(districts_);
    for (const char* name : {"DarvLeaNotes", "ImportContactInfo"}) {
        const QString table = QString::fromLatin1(name);
        const QString del = "DELETE FROM " + table + " WHERE ";
        // The period cut applies to all user groups, also to those the switch does not name.
        exec(del + "NOT (FISCAL_YEAR = ? AND PERIOD_ID = ?)", {global.ReportYear, global.ReportPeriod});
        switch (group) {
        case 2:
            if (foreignDistricts_.isEmpty())
                exec(del + "COUNTY_ID <> ?", {gp.CountyID});
            else
                exec(del + "COUNTY_ID <> ? AND SCHOOL_DISTRICT_ID NOT IN (" + numbers(foreignDistricts_) + ")",
                     {gp.CountyID});
            break;
        case 3:
            // Notes stay for the user's own district even if it is not exported; contacts need an
            // exported district, and the user's own contact row is put back below.
            if (table == "DarvLeaNotes")
                exec(del + "SCHOOL_DISTRICT_ID <> ? AND SCHOOL_DISTRICT_ID NOT IN (" + districts + ")", {gp.DistrictID});
            else
                exec(del + "SCHOOL_DISTRICT_ID NOT IN (" + districts + ")");
            break;
        case 4:
            exec(del + "SCHOOL_ID <> ?", {gp.SchoolId});
            break;
        case 7:
            // Of the notes just the TAX rows of the district in work stay. The contact table is
            // emptied, and the return after the loop leaves it so.
            if (table == "DarvLeaNotes")
                exec(del + "NOT (COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND TYPE = 'TAX')", {gp.CountyID, gp.DistrictID});
            else
                exec("DELETE FROM " + table);
            break;
        case 5:
            exec(del + "COUNTY_ID NOT IN (" + numbers(counties_) + ")");
            exec(del + "SCHOOL_DISTRICT_ID NOT IN (" + districts + ")");
            exec(del + "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID <> ?", {global.LogonDistrictID, gp.SchoolId});
            break;
        default:
            break;
        }
    }
    if (group == 7)
        return;
    // The exporting user's own contact row, with this run's contact data.
    const int school = group == 4 || group == 5 ? gp.SchoolId : 0;
    // The order serves both statements below: it matches the first five columns of the INSERT and
    // the key tests of the UPDATE.
    const QVariantList key{gp.CountyID, gp.DistrictID, school, global.ReportYear, global.ReportPeriod};
    // A row already present under this key is left in place with its names; the UPDATE then
    // refreshes the contact fields in either case.
    exec("INSERT OR IGNORE INTO ImportContactInfo (COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, PERIOD_ID, "
         "SCHOOL_DISTRICT_NAME, SCHOOL_NAME) VALUES (?, ?, ?, ?, ?, ?, ?)",
         key + QVariantList{gp.DistrictName, gp.SchoolName});
    // writeExportInfo() gave all its rows the same five contact values, so one row is enough.
    // Without the EXISTS test an export with no information rows would set the five fields to
    // NULL.
    exec("UPDATE ImportContactInfo SET (CERTIFIED_DATE, CONTACT, PHONE, FAX, EMAIL) = "
         "(SELECT CERTIFIED_DATE, CONTACT, PHONE, FAX, EMAIL FROM EXPORT_FILE_INFO WHERE CONTACT = ? LIMIT 1) "
         "WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ? "
         "AND EXISTS (SELECT 1 FROM EXPORT_FILE_INFO WHERE CONTACT = ?)",
         QVariantList{global.Username} + key + QVariantList{global.Username});
}
