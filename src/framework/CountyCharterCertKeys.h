#pragma once

#include <QtGlobal>

class Recordset;
class clsGlobalParam;
struct LeaKey;

// Certificate numbers of the two county charter forms whose rows span a main
// and a child table: the checksum over the two tables' own numbers, main
// table first, a number of 0 adding nothing. Both set the form's record
// count in the parameter object. Failures throw DbError.
class CountyCharterCertKeys {
public:
    // A parameter object naming the LEA, year and period of the key and the form.
    static clsGlobalParam paramOf(const LeaKey& key, int formNo);

    // Block grant (AttCsBgCoe with its ADA allocation AttCsBgCoeAda). With
    // mainRowsPassed the recordset holds the form's AttCsBgCoe rows and the
    // allocation rows are read; otherwise the other way round. The count is
    // the rows of both tables.
    static qint32 getAttCsBgCoeGroupCertKey(clsGlobalParam& param, Recordset& rs, bool mainRowsPassed);
    // Revenue limit (SciCs with its tracks ScicsTrack): the recordset holds
    // the SciCs rows, the tracks are read. The count is the SciCs rows only.
    static qint32 getSciCsGroupCertKey(clsGlobalParam& param, Recordset& rs);
};
