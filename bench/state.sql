-- A working database at the size of a whole state, run after db/schema.sql and
-- db/demo.sql: 58 counties, about 1,000 districts, 1,200 charter schools and
-- 10,000 schools for 2003 (some 12,000 LEA rows), eight forms of status rows
-- per LEA in each of the three periods (about 300,000 rows), 2,000 contacts and
-- a district attendance row per district and period. Every value is a function
-- of a row number, so every run gives the same rows.
--
-- Marrow County (41) grows into the largest county: its county office sees
-- 120 districts, about 140 charter schools and 1,200 schools.

CREATE TEMP TABLE n (i INTEGER PRIMARY KEY);
WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c WHERE i < 9999) INSERT INTO n SELECT i FROM c;

-- The 57 counties beside Marrow, numbered 0 to 56 (Quillon keeps its id 36).
CREATE TEMP TABLE other_county (k INTEGER PRIMARY KEY, id INTEGER);
INSERT INTO other_county SELECT i - 1 - (i > 41), i FROM n WHERE i BETWEEN 1 AND 58 AND i <> 41;

CREATE TEMP TABLE county (id INTEGER PRIMARY KEY, name TEXT);
INSERT INTO county SELECT i, CASE i WHEN 41 THEN 'Marrow County' WHEN 36 THEN 'Quillon County'
    ELSE printf('County %02d', i) END FROM n WHERE i BETWEEN 1 AND 58;

-- Districts 0 to 999: the first 120 in Marrow, the rest dealt over the others.
CREATE TEMP TABLE district (k INTEGER PRIMARY KEY, id INTEGER, county INTEGER, kind TEXT, low INTEGER, high INTEGER);
INSERT INTO district SELECT i, 200000 + i,
    CASE WHEN i < 120 THEN 41 ELSE (SELECT id FROM other_county WHERE k = (i - 120) % 57) END,
    CASE i % 3 WHEN 0 THEN 'ELEMENTARY' WHEN 1 THEN 'HIGH' ELSE 'UNIFIED' END,
    CASE i % 3 WHEN 1 THEN 9 ELSE 0 END, CASE i % 3 WHEN 0 THEN 8 ELSE 12 END
FROM n WHERE i < 1000;

-- County offices of the generated counties.
INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,
    LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, LOWEST_GRADE, HIGHEST_GRADE, SELPA_AU_REGION,
    SELPA_DISTRICTREGION, AU_COUNTY, CHARTER_TYPE)
SELECT 2003, c.id, 10003 + c.id * 10, 0, c.name, c.name || ' Office of Education', 2, 'N', 'OPEN', 'UNIFIED', 0, 12,
    printf('%02d01', c.id), printf('%02d01', c.id), c.id, 0
FROM county c WHERE c.id NOT IN (36, 41);

-- Districts; every 50th is closed.
INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,
    LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, LOWEST_GRADE, HIGHEST_GRADE, SELPA_AU_REGION,
    SELPA_DISTRICTREGION, AU_COUNTY, CHARTER_TYPE)
SELECT 2003, d.county, d.id, 0, c.name, printf('District %04d %s', d.k, d.kind), 3, 'N',
    CASE WHEN d.k % 50 = 49 THEN 'CLOSED' ELSE 'OPEN' END, d.kind, d.low, d.high,
    printf('%02d%02d', d.county, 1 + d.k % 4), printf('%02d%02d', d.county, 1 + d.k % 4), d.county, 0
FROM district d JOIN county c ON c.id = d.county;

-- Ten schools per district; every 40th is closed.
INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,
    SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, SCHL_TYPE, LOWEST_GRADE, HIGHEST_GRADE,
    SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY)
SELECT 2003, d.county, d.id, 3000000 + n.i, c.name, printf('District %04d %s', d.k, d.kind),
    printf('School %05d', n.i), 4, 'N', CASE WHEN n.i % 40 = 39 THEN 'CLOSED' ELSE 'OPEN' END, d.kind,
    CASE n.i % 3 WHEN 0 THEN 'ELEMENTARY' WHEN 1 THEN 'MIDDLE' ELSE 'HIGH SCHOOL' END, d.low, d.high,
    printf('%02d%02d', d.county, 1 + d.k % 4), printf('%02d%02d', d.county, 1 + d.k % 4), d.county
FROM n JOIN district d ON d.k = n.i / 10 JOIN county c ON c.id = d.county;

-- Charter schools, dealt over the districts.
INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,
    SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, SCHL_TYPE, LOWEST_GRADE, HIGHEST_GRADE,
    SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY, CHARTER_TYPE, CS_BA_CHARTER_FILL_BY_DIST,
    CharterFundingType, CHARTER_NO)
SELECT 2003, d.county, d.id, 8000000 + n.i, c.name, printf('District %04d %s', d.k, d.kind),
    printf('Charter %04d', n.i), 4, 'Y', 'OPEN', d.kind, 'ELEMENTARY', d.low, d.high,
    printf('%02d%02d', d.county, 1 + d.k % 4), printf('%02d%02d', d.county, 1 + d.k % 4), d.county,
    1 + n.i % 7, CASE WHEN n.i % 9 = 0 THEN -1 ELSE 0 END, substr('DLXN', 1 + n.i % 4, 1), printf('%04d', 1000 + n.i)
FROM n JOIN district d ON d.k = n.i * 7 % 1000 JOIN county c ON c.id = d.county WHERE n.i < 1200;

UPDATE TKM_LEAS SET SELECTED = 'No', PY_LEA_CORRECTED = 'No' WHERE SELECTED IS NULL OR PY_LEA_CORRECTED IS NULL;

-- Eight forms of each LEA's kind in each period, every 97th corrected.
CREATE TEMP TABLE kind_form (kind TEXT, k INTEGER, form INTEGER, PRIMARY KEY (kind, k));
INSERT INTO kind_form SELECT 'SCHD', ROW_NUMBER() OVER (ORDER BY FORM_NO) - 1, FORM_NO FROM VKW_DARV_FORMS WHERE SCHD = 'Y';
INSERT INTO kind_form SELECT 'COE', ROW_NUMBER() OVER (ORDER BY FORM_NO) - 1, FORM_NO FROM VKW_DARV_FORMS WHERE COE = 'Y';
INSERT INTO kind_form SELECT 'CHARTER', ROW_NUMBER() OVER (ORDER BY FORM_NO) - 1, FORM_NO FROM VKW_DARV_FORMS
    WHERE CHARTER = 'Y';
CREATE TEMP TABLE kind_count (kind TEXT PRIMARY KEY, cnt INTEGER);
INSERT INTO kind_count SELECT kind, COUNT(*) FROM kind_form GROUP BY kind;

INSERT OR IGNORE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, CERTIFICATE_NUMBER, PY_REASON_CODE,
    PY_CORRECTION_NOTE, PY_FORMS_CORRECTED)
SELECT l.FISCAL_YEAR, p.i, l.COUNTY_ID, l.SCHOOL_DISTRICT_ID, l.SCHOOL_ID, f.form, 1 + (l.rowid + f.k) % 5,
    (l.rowid + f.k) % 3, (l.rowid * f.k) % 4, printf('2003-%02d-%02d 10:00:00', 1 + p.i * 3, 1 + l.rowid % 28),
    printf('2003-%02d-%02d 09:30:00', 1 + p.i * 3, 1 + l.rowid % 28), (l.rowid * 2654435761 + f.form) % 4294967296,
    CASE WHEN (l.rowid + f.k + p.i) % 97 = 0 THEN 1 + l.rowid % 5 ELSE 0 END,
    CASE WHEN (l.rowid + f.k + p.i) % 97 = 0 THEN 'Corrected after review' END,
    CASE WHEN (l.rowid + f.k + p.i) % 97 = 0 THEN 'Yes' ELSE 'No' END
FROM TKM_LEAS l
JOIN n p ON p.i BETWEEN 1 AND 3
JOIN n j ON j.i < 8
JOIN kind_count kc ON kc.kind = CASE WHEN l.LEA_TYPE = 2 THEN 'COE' WHEN l.CHARTER_ID = 'Y' THEN 'CHARTER' ELSE 'SCHD' END
JOIN kind_form f ON f.kind = kc.kind AND f.k = (l.rowid + j.i) % kc.cnt
WHERE l.FISCAL_YEAR = 2003 AND l.LEA_TYPE IN (2, 3, 4);

-- Contacts: a district contact per district, a charter contact for most charter
-- schools, a county-office contact per generated county.
INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, FISCAL_YEAR)
SELECT printf('District Contact %04d', d.k), 3, d.county, d.id, 0, printf('(555) %03d-%04d', d.county, d.k), '',
    printf('d%04d@district.example', d.k), 2003
FROM district d;
INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, FISCAL_YEAR)
SELECT printf('Charter Contact %04d', l.SCHOOL_ID - 8000000), 4, l.COUNTY_ID, l.SCHOOL_DISTRICT_ID, l.SCHOOL_ID,
    '(555) 800-0000', '', '', 2003
FROM TKM_LEAS l WHERE l.SCHOOL_ID BETWEEN 8000000 AND 8000899;
INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, FISCAL_YEAR)
SELECT printf('County Contact %02d', c.id), 2, c.id, 10003 + c.id * 10, 0, '(555) 100-0000', '', '', 2003
FROM county c WHERE c.id NOT IN (36, 41);

-- District attendance rows of every generated district in each period.
INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ELEM_REGSCHL_KINDER,
    ELEM_REGSCHL_GRADE1TO3, ELEM_REGSCHL_GRADE4TO6, ELEM_REGSCHL_GRADE7TO8, ELEM_ADA_TOT)
SELECT 2003, p.i, d.county, d.id, 0, 100 + d.k % 50, 300 + d.k % 70, 280 + d.k % 60, 200 + d.k % 40,
    880 + d.k % 50 + d.k % 70 + d.k % 60 + d.k % 40
FROM district d JOIN n p ON p.i BETWEEN 1 AND 3;

-- Certified exports of Marrow's generated LEAs at P-2: district attendance of
-- its districts and the block grant of its charter schools (every third with
-- edit-check errors), every P-2 status row exported a day after its edit
-- check, with its export information row.
INSERT OR IGNORE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, CERTIFICATE_NUMBER, PY_REASON_CODE,
    PY_FORMS_CORRECTED)
SELECT 2003, 2, l.COUNTY_ID, l.SCHOOL_DISTRICT_ID, l.SCHOOL_ID, CASE WHEN l.CHARTER_ID = 'Y' THEN 43 ELSE 21 END, 1,
    CASE WHEN l.rowid % 3 = 0 THEN 2 ELSE 0 END, 0, '2003-07-10 10:00:00', '2003-07-10 09:30:00',
    (l.rowid * 2654435761) % 4294967296, 0, 'No'
FROM TKM_LEAS l
WHERE l.FISCAL_YEAR = 2003 AND l.COUNTY_ID = 41 AND l.SCHOOL_DISTRICT_ID >= 200000
    AND (l.LEA_TYPE = 3 OR l.CHARTER_ID = 'Y');
UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = datetime(LAST_EDIT_CHECK_DATE, '+1 day')
WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID >= 200000;
INSERT OR IGNORE INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,
    SCHOOL_ID, SCHOOL_NAME, SCHOOL_DISTRICT_NAME, CERTIFICATE, CERTIFIED_DATE, CONTACT, PHONE, FAX, EMAIL, IMPORTED)
SELECT f.FORM_NAME, s.FISCAL_YEAR, s.PERIOD_ID, s.COUNTY_ID, s.SCHOOL_DISTRICT_ID, s.SCHOOL_ID, l.SCHOOL_NAME,
    l.SCHOOL_DISTRICT_NAME, s.CERTIFICATE_NUMBER, s.LAST_EXPORT_DATE, printf('Contact %d', l.rowid),
    '(555) 410-0000', '', '', 'N'
FROM LEA_FORMS_STATUS s
JOIN VKW_DARV_FORMS f ON f.FORM_NO = s.FORM_NO
JOIN TKM_LEAS l ON l.FISCAL_YEAR = s.FISCAL_YEAR AND l.COUNTY_ID = s.COUNTY_ID
    AND l.SCHOOL_DISTRICT_ID = s.SCHOOL_DISTRICT_ID AND l.SCHOOL_ID = s.SCHOOL_ID
WHERE s.FISCAL_YEAR = 2003 AND s.PERIOD_ID = 2 AND s.COUNTY_ID = 41 AND s.SCHOOL_DISTRICT_ID >= 200000;

-- GATE rows of every generated district at Annual, and a charter row for every
-- third charter school of the state.
INSERT INTO Gate (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GateParticipation)
SELECT d.county, d.id, 2003, 3, 0, d.k % 2 FROM district d;
INSERT INTO Gate (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GateParticipation)
SELECT l.COUNTY_ID, l.SCHOOL_DISTRICT_ID, 2003, 3, l.SCHOOL_ID, 0
FROM TKM_LEAS l WHERE l.FISCAL_YEAR = 2003 AND l.CHARTER_ID = 'Y' AND l.SCHOOL_ID BETWEEN 8000000 AND 8009999
    AND l.SCHOOL_ID % 3 = 0;

-- High-risk youth rows of every generated district in each period.
INSERT INTO HighRiskYouth (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, NumberOfSchDaysFT,
    SuppAcademicHoursFT, NonAcademicHoursInsDaysFT, NonAcademicHoursNonInsDaysFT, DaysOfEnrollmentFT,
    NumberOfSchDaysTY, SuppAcademicHoursTY, NonAcademicHoursInsDaysTY, NonAcademicHoursNonInsDaysTY, DaysOfEnrollmentTY)
SELECT d.county, d.id, 2003, p.i, 0, 170 + d.k % 10, 900 + d.k, 600 + d.k % 90, 200 + d.k % 40, 4000 + d.k,
    165 + d.k % 10, 800 + d.k, 500 + d.k % 90, 150 + d.k % 40, 3000 + d.k
FROM district d JOIN n p ON p.i BETWEEN 1 AND 3;

-- Small high school ROC/P rows of every generated high school district at P-2:
-- three schools each, served by the Harlow Basin ROP.
INSERT INTO RocpSchool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROP, ROP_DISTRICT, ROCPTYPE,
    ROPNAME, ROPDISTNAME, HIGHSCHOOL, PriorYearConcurrentlyEnrolledAnnualROCP, TotalGrades9to12ADASmallHighSchool,
    ConcurrentlyEnrolledAnnualROCPADASmallHighSchool, NumberROCPCertifiedEmployeesSmallHighSchool)
SELECT d.county, d.id, 2003, 2, 9000000 + d.k * 3 + s.i, 41772, d.id, 1, 'Harlow Basin ROP',
    printf('District %04d', d.k), printf('Small High %04d-%d', d.k, s.i), 0, 150 + d.k % 90, 8 + s.i, 1
FROM district d JOIN n s ON s.i < 3 WHERE d.kind = 'HIGH';

-- The same districts' ROC/P local revenue rows at P-2: the district's ROC/P and the
-- three small high schools it serves.
INSERT INTO Rocplocal (ROP, SCHOOL_DISTRICT_ID, ROPNAME, COUNTY_ID, ROP_DISTRICT, ROPDISTNAME, FISCAL_YEAR,
    PERIOD_ID, SCHOOL_ID)
SELECT 41772, d.id, 'Harlow Basin ROP', d.county, 41772, 'Harlow Basin ROP', 2003, 2, 0
FROM district d WHERE d.kind = 'HIGH';
INSERT INTO RocpSchoolRevLocal (SCHOOL_DISTRICT_ID, SCHOOL_ID, ROP, ROP_DISTRICT, ROPNAME, ROPDISTNAME, HIGHSCHOOL,
    COUNTY_ID, FISCAL_YEAR, PERIOD_ID)
SELECT d.id, 9000000 + d.k * 3 + s.i, 41772, d.id, 'Harlow Basin ROP', printf('District %04d', d.k),
    printf('Small High %04d-%d', d.k, s.i), d.county, 2003, 2
FROM district d JOIN n s ON s.i < 3 WHERE d.kind = 'HIGH';

-- County office attendance of every generated county office at P-2.
INSERT INTO AttCoe (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROCPElementary, ROCPHigh)
SELECT c.id, 10003 + c.id * 10, 2003, 2, 0, c.id % 7 * 1.25, 20 + c.id % 11 * 2.5
FROM county c WHERE c.id NOT IN (36, 41);

-- SELPA parameters of every generated district for 2003, by the district's county and region.
INSERT INTO LeaSelpaParams (fiscal_year, AU_county, county_id, school_district_id, school_id, SchoolDistrictName,
    SELPA_DistrictRegion, SELPA_AURegion, InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS, InAllocTotal, SSR,
    SDCrate, TotalK12ADA, Str, LowIncidence, Apportionment)
SELECT 2003, d.county, d.county, d.id, 0, printf('District %04d %s', d.k, d.kind),
    printf('%02d%02d-%03d', d.county, 1 + d.k % 4, d.k), printf('%02d%02d', d.county, 1 + d.k % 4),
    d.k % 13, d.k % 5, d.k % 7, d.k % 3, d.k % 13 + d.k % 5 + d.k % 7 + d.k % 3, 0.0125, 62450.75, 1000 + d.k,
    0.012345678, d.k % 20, 100000 + d.k * 10
FROM district d;

-- The infant funding rates of those parameters.
UPDATE LeaSelpaParams SET NSSSR = 0.2, SSSR = 0.35, RSPrate = 24980, DISrate = 21400, Aiderate = 12600
WHERE fiscal_year = 2003;

-- Special-education cost pool claims of every generated district at Annual (20
-- each) and its NPS/LCI estimates at P-1 and P-2: two schools and an agency.
INSERT INTO SeCostPool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, Name, Address, City, State,
    Zip, LicenseNumber, UserAdded, SelpaLocation, TOVRAKStudentID, StudentBirthDate, StudentPlacementDate,
    ThreSmallSELPA, TotalNonPubSinglePlace)
SELECT d.county, d.id, 2003, 3, 0, printf('School %d', c.i % 4), printf('%d Main Street', c.i), 'Marrow', 'CA',
    '95520', printf('NPS-%04d', c.i % 4), 0, d.county, printf('S%04d-%03d', d.k, c.i),
    printf('199%d-0%d-1%d 00:00:00', c.i % 10, 1 + c.i % 9, c.i % 10), '2002-09-03 00:00:00', 0, 20000 + d.k + c.i
FROM district d JOIN n c ON c.i < 20;

INSERT INTO SeNpsLci (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, NpsNpaTypeID, UserAddedNpsNpa,
    Name, code, LCIName, LCIAddress, LCICity, LCIState, LCIZip, LCILicenseNumber, UserAddedLci, SelpaLocation, ADA,
    TuitionCosts, RelatedCosts, PupilCount)
SELECT d.county, d.id, 2003, p.i, 0, CASE WHEN e.i < 2 THEN 0 ELSE 1 END, 0, printf('Provider %d', e.i),
    printf('NP-%04d', e.i), 'Marrow Children''s Home', '220 Willow Street', 'Marrow', 'CA', '95520', 'LCI-7781', 0,
    d.county, CASE WHEN e.i < 2 THEN 1.5 + e.i ELSE 0 END, CASE WHEN e.i < 2 THEN 40000 + d.k ELSE 0 END,
    5000 + d.k, 2 + e.i
FROM district d JOIN n p ON p.i BETWEEN 1 AND 2 JOIN n e ON e.i < 3;

-- Basic aid supplement rows of Marrow's generated charter schools at P-2: three
-- districts of residence each (the own district, another of Marrow's, Quillon
-- Unified).
INSERT INTO CS_BA (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID,
    RES_SCHOOL_DISTRICT_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_NAME, ADA_TOT, ClassADA, SpEdRegADA, ClassADASpEd,
    ExtyrADA, ClassADAExtYr)
SELECT l.COUNTY_ID, l.SCHOOL_DISTRICT_ID, 2003, 2, l.SCHOOL_ID, r.COUNTY_ID, r.SCHOOL_DISTRICT_ID, r.COUNTY_NAME,
    r.SCHOOL_DISTRICT_NAME, 10 + l.SCHOOL_ID % 30 + k.i, 8 + l.SCHOOL_ID % 20, 1 + k.i, k.i, 0.5 * k.i, 0.25 * k.i
FROM TKM_LEAS l JOIN n k ON k.i < 3
JOIN TKM_LEAS r ON r.FISCAL_YEAR = 2003 AND r.SCHOOL_ID = 0 AND r.SCHOOL_DISTRICT_ID =
    CASE k.i WHEN 0 THEN l.SCHOOL_DISTRICT_ID WHEN 1 THEN 200000 + (l.SCHOOL_ID + 1) % 120 ELSE 73759 END
WHERE l.FISCAL_YEAR = 2003 AND l.COUNTY_ID = 41 AND l.CHARTER_ID = 'Y' AND l.SCHOOL_ID >= 8000000
    AND l.SCHOOL_DISTRICT_ID <> 200000 + (l.SCHOOL_ID + 1) % 120;

DROP TABLE n;
DROP TABLE other_county;
DROP TABLE county;
DROP TABLE district;
DROP TABLE kind_form;
DROP TABLE kind_count;
