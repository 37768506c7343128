-- Tallyroll working database: the shared tables.
-- Columns use the Jet type names the data layer reads back (LONG, INTEGER, BYTE,
-- SINGLE, DOUBLE, CURRENCY, DATETIME, YESNO, TEXT(n), LONGTEXT). Every text column
-- compares without case; Yes/No columns hold -1 and 0; dates are stored as
-- "YYYY-MM-DD HH:MM:SS". Column order is fixed: certification keys are computed
-- over it. Feature tables are appended in their own blocks at the end.

-- LEA list: one row per local education agency and fiscal year.
CREATE TABLE TKM_LEAS (
    FISCAL_YEAR                 LONG NOT NULL,
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL DEFAULT 0,
    COUNTY_NAME                 TEXT(50) COLLATE NOCASE,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    LEA_TYPE                    INTEGER,
    CHARTER_ID                  TEXT(1) COLLATE NOCASE,
    STAT_TYPE                   TEXT(10) COLLATE NOCASE,
    DISTRICT_TYPE               TEXT(20) COLLATE NOCASE,
    LOWEST_GRADE                INTEGER,
    HIGHEST_GRADE               INTEGER,
    SELPA_AU_REGION             TEXT(10) COLLATE NOCASE,
    SELPA_DISTRICTREGION        TEXT(10) COLLATE NOCASE,
    SELPA_NAME                  TEXT(100) COLLATE NOCASE,
    AU_COUNTY                   LONG,
    SELECTED                    TEXT(3) COLLATE NOCASE DEFAULT 'No',
    PY_LEA_CORRECTED            TEXT(3) COLLATE NOCASE DEFAULT 'No',
    AllCharterDistrict          YESNO DEFAULT 0,
    ROCP                        LONG,
    ROCP_TYPE                   INTEGER,
    ROCP_SMALL                  INTEGER,
    ExceptionAttCoe             YESNO DEFAULT 0,
    SMALL_DISTRICT              YESNO DEFAULT 0,
    IS_BASIC_AID_CHOICE         YESNO DEFAULT 0,
    EXCEPTION_ATT_SUPP          YESNO DEFAULT 0,
    HighRiskYouth               YESNO DEFAULT 0,
    selpaTax                    YESNO DEFAULT 0,
    selpaada                    YESNO DEFAULT 0,
    InfantProgram               YESNO DEFAULT 0,
    CHARTER_TYPE                INTEGER,
    CS_BA_CHARTER_FILL_BY_DIST  YESNO DEFAULT 0,
    CharterFundingType          TEXT(1) COLLATE NOCASE,
    MigrantPopulation           YESNO DEFAULT 0,
    AdultEdCOEParticipation     YESNO DEFAULT 0,
    ApprenticeProgram           YESNO DEFAULT 0,
    SCHL_TYPE                   TEXT(30) COLLATE NOCASE,
    NSSelpa                     YESNO DEFAULT 0,
    DeniedLEA                   LONG,
    IS_BASIC_AID                YESNO DEFAULT 0,
    EXCEPTION_COURTORDER        YESNO DEFAULT 0,
    EXCEPTION_ATT_SUPP_LIST     YESNO DEFAULT 0,
    EXCEPTION_SD_SCH_2501       YESNO DEFAULT 0,
    AllocationProgram           YESNO DEFAULT 0,
    CHARTER_NO                  TEXT(10) COLLATE NOCASE,
    EXCEPTION_SD_2501           YESNO DEFAULT 0,
    PRIMARY KEY (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Forms catalogue: one row per form.
CREATE TABLE VKW_DARV_FORMS (
    FORM_NO                     LONG NOT NULL,
    FORM_NAME                   TEXT(50) COLLATE NOCASE NOT NULL,
    FORM_DISPLAY_NAME           TEXT(100) COLLATE NOCASE,
    FORM_TITLE1                 TEXT(255) COLLATE NOCASE,
    CATEGORY                    TEXT(2) COLLATE NOCASE,
    SCHD                        TEXT(2) COLLATE NOCASE,
    COE                         TEXT(2) COLLATE NOCASE,
    CHARTER                     TEXT(2) COLLATE NOCASE,
    SELPA                       TEXT(2) COLLATE NOCASE,
    REPORTING_PERIOD            TEXT(30) COLLATE NOCASE,
    FY_2002                     TEXT(1) COLLATE NOCASE,
    FY_2003                     TEXT(1) COLLATE NOCASE,
    PROGRAM_TYPE                INTEGER,
    SELECTED                    TEXT(3) COLLATE NOCASE DEFAULT 'No',
    PRIMARY KEY (FORM_NO)
);

-- Form status: one row per fiscal year, period, LEA and form.
CREATE TABLE LEA_FORMS_STATUS (
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   LONG NOT NULL,
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL,
    FORM_NO                     LONG NOT NULL,
    NUM_RECORD                  INTEGER,
    NUM_ERROR                   INTEGER,
    NUM_WARNING                 INTEGER,
    LAST_EDIT_CHECK_DATE        DATETIME,
    LAST_MODIFIED_DATE          DATETIME,
    CERTIFICATE_NUMBER          LONG,
    LAST_EXPORT_DATE            DATETIME,
    LAST_IMPORT_DATE            DATETIME,
    PY_REASON_CODE              INTEGER DEFAULT 0,
    PY_CORRECTION_NOTE          TEXT(1000) COLLATE NOCASE,
    PY_FORMS_CORRECTED          TEXT(3) COLLATE NOCASE DEFAULT 'No',
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO)
);
-- The corrected status rows, which the LEA list's corrected marks are computed from.
CREATE INDEX LEA_FORMS_STATUS_CORRECTED ON LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,
    SCHOOL_ID) WHERE PY_FORMS_CORRECTED = 'Yes';

-- Form notes: one note per LEA, fiscal year, period and form code.
CREATE TABLE DARV_FORM_NOTES (
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   INTEGER NOT NULL,
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL,
    FORM_NAME                   TEXT(50) COLLATE NOCASE NOT NULL,
    FORM_NOTE                   LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NAME)
);

-- The system's users.
CREATE TABLE CONTACTS (
    id                          INTEGER PRIMARY KEY AUTOINCREMENT,
    CONTACT                     TEXT(100) COLLATE NOCASE,
    USER_GROUP                  INTEGER,
    COUNTY_ID                   LONG,
    SCHOOL_DISTRICT_ID          LONG,
    SCHOOL_ID                   LONG DEFAULT 0,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    FISCAL_YEAR                 INTEGER
);

-- Calculation and validation components per fiscal year and period.
CREATE TABLE ComponentType (
    ComponentTypeID             LONG NOT NULL,
    ComponentTypeName           TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (ComponentTypeID)
);

CREATE TABLE ComponentConfiguration (
    ComponentTypeID             LONG NOT NULL,
    ComponentName               TEXT(50) COLLATE NOCASE,
    Fiscal_Year                 LONG NOT NULL,
    Period_ID                   LONG NOT NULL,
    PRIMARY KEY (ComponentTypeID, Fiscal_Year, Period_ID)
);

-- Errors of the latest edit check; the insert names no columns, so the order counts.
-- No key: the log keeps every row the validation returns.
CREATE TABLE Error_Log (
    FiscalYear                  LONG,
    PeriodID                    LONG,
    CountyID                    LONG,
    SchoolDistrictID            LONG,
    SchoolID                    LONG,
    TableName                   TEXT(30) COLLATE NOCASE,
    FieldName                   TEXT(64) COLLATE NOCASE,
    WhereClause                 TEXT(255) COLLATE NOCASE,
    ErrorCheck                  TEXT(70) COLLATE NOCASE,
    FormNum                     LONG,
    Type                        LONG,
    EntityID                    LONG,
    LineName                    TEXT(10) COLLATE NOCASE,
    ErrorMsg                    LONGTEXT COLLATE NOCASE,
    ErrorType                   TEXT(20) COLLATE NOCASE,
    WhereClauseDescription      TEXT(255) COLLATE NOCASE,
    ResCountyID                 LONG,
    ResSchoolID                 LONG
);

-- Prior-year correction reasons; code 0 means no reason.
CREATE TABLE PY_CORRECTION_REASON (
    PY_REASON_CODE              INTEGER NOT NULL,
    PY_REASON_DESC              TEXT(255) COLLATE NOCASE,
    PRIMARY KEY (PY_REASON_CODE)
);

-- Contact that came with an LEA's imported certified data.
CREATE TABLE ImportContactInfo (
    county_id                   LONG NOT NULL,
    school_district_id          LONG NOT NULL,
    school_id                   LONG NOT NULL,
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    CERTIFIED_DATE              DATETIME,
    CONTACT                     TEXT(100) COLLATE NOCASE,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    PRIMARY KEY (county_id, school_district_id, school_id, FISCAL_YEAR, PERIOD_ID)
);

-- Export information: one row per exported form group and LEA.
CREATE TABLE EXPORT_FILE_INFO (
    FORM_GROUP_NAME             TEXT(50) COLLATE NOCASE NOT NULL,
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   LONG NOT NULL,
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    CERTIFICATE                 LONG,
    CERTIFIED_DATE              DATETIME,
    CONTACT                     TEXT(100) COLLATE NOCASE,
    PHONE                       TEXT(30) COLLATE NOCASE,
    FAX                         TEXT(30) COLLATE NOCASE,
    EMAIL                       TEXT(100) COLLATE NOCASE,
    IMPORTED                    TEXT(1) COLLATE NOCASE,
    PRIMARY KEY (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- County-office tax lookups: a county paired with a related county.
CREATE TABLE taxcoe (
    county_id                   LONG NOT NULL,
    loc_county_id               LONG NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

CREATE TABLE taxcoe1 (
    county_id                   LONG NOT NULL,
    loc_county_id               LONG NOT NULL,
    county_name                 TEXT(50) COLLATE NOCASE,
    PRIMARY KEY (county_id, loc_county_id)
);

-- District attendance (form 21): one row per school district, fiscal year and period;
-- the value columns of pages A to D, each page's elementary column then its high-school column.
CREATE TABLE ATT_SD (
    FISCAL_YEAR                     LONG NOT NULL,
    PERIOD_ID                       LONG NOT NULL,
    COUNTY_ID                       LONG NOT NULL,
    SCHOOL_DISTRICT_ID              LONG NOT NULL,
    SCHOOL_ID                       LONG NOT NULL,
    ELEM_REGSCHL_KINDER             DOUBLE,
    ELEM_REGSCHL_GRADE1TO3          DOUBLE,
    ELEM_REGSCHL_GRADE4TO6          DOUBLE,
    ELEM_REGSCHL_GRADE7TO8          DOUBLE,
    ELEM_REGSCHL_GRADE9TO12         DOUBLE,
    ELEM_REGSCHL_CONT               DOUBLE,
    ELEM_REGSCHL_OPP                DOUBLE,
    ELEM_REGSCHL_HOME               DOUBLE,
    ELEM_SP_EDU_SP_DAY_CLASS        DOUBLE,
    SpEdSNF56836Elem                DOUBLE,
    ELEM_SP_EDU_NONPUB_56366        DOUBLE,
    ELEM_SP_EDU_NONPUB_56836        DOUBLE,
    ELEM_COMM_DAYSCHL               DOUBLE,
    ELEM_EXT_YEAR_SP_EDU_DAY_CLASS  DOUBLE,
    ExtSpEdSNF56836Elem             DOUBLE,
    ELEM_EXT_YEAR_NONPUB_56366      DOUBLE,
    ELEM_EXT_YEAR_NONPUB_56836      DOUBLE,
    HIGH_REGSCHL_KINDER             DOUBLE,
    HIGH_REGSCHL_GRADE1TO3          DOUBLE,
    HIGH_REGSCHL_GRADE4TO6          DOUBLE,
    HIGH_REGSCHL_GRADE7TO8          DOUBLE,
    HIGH_REGSCHL_GRADE9TO12         DOUBLE,
    HIGH_REGSCHL_CONT               DOUBLE,
    HIGH_REGSCHL_OPP                DOUBLE,
    HIGH_REGSCHL_HOME               DOUBLE,
    HIGH_SP_EDU_SP_DAY_CLASS        DOUBLE,
    SpEdSNF56836High                DOUBLE,
    HIGH_SP_EDU_NONPUB_56366        DOUBLE,
    HIGH_SP_EDU_NONPUB_56836        DOUBLE,
    HIGH_COMM_DAYSCHL               DOUBLE,
    HIGH_EXT_YEAR_SP_EDU_DAY_CLASS  DOUBLE,
    ExtSpEdSNF56836High             DOUBLE,
    HIGH_EXT_YEAR_NONPUB_56366      DOUBLE,
    HIGH_EXT_YEAR_NONPUB_56836      DOUBLE,
    ELEM_REG_OCCU_ADA               DOUBLE,
    ELEM_ADULT_EDU_CONCURR          DOUBLE,
    ELEM_ADULT_EDU_NOT_CONCURR      DOUBLE,
    ELEM_ADULT_STU_18TH_FULL_STUDY  DOUBLE,
    ELEM_ADULT_EDU_CORRECTIONAL     DOUBLE,
    ELEM_ADA_TOT                    DOUBLE,
    HIGH_REG_OCCU_ADA               DOUBLE,
    HIGH_ADULT_EDU_CONCURR          DOUBLE,
    HIGH_ADULT_EDU_NOT_CONCURR      DOUBLE,
    HIGH_ADULT_STU_18TH_FULL_STUDY  DOUBLE,
    HIGH_ADULT_EDU_CORRECTIONAL     DOUBLE,
    HIGH_ADA_TOT                    DOUBLE,
    ELEM_SUMMERSCHL_GRADEK12_CORE   DOUBLE,
    ELEM_SUMMERSCHL_GRADE7TO12      DOUBLE,
    ELEM_SUMMERSCHL_RISK_7TO9       DOUBLE,
    ELEM_SUMMERSCHL_RISK_2TO6       DOUBLE,
    ELEM_SUMMERSCHL_STAR_2TO6       DOUBLE,
    ELEM_SUMMERSCHL_INT_K4          DOUBLE,
    ELEM_SUMMERSCHL_GRADE7TO8_INT   DOUBLE,
    ELEM_SUMMERSCHL_HR_TOT          DOUBLE,
    HIGH_SUMMERSCHL_GRADEK12_CORE   DOUBLE,
    HIGH_SUMMERSCHL_GRADE7TO12      DOUBLE,
    HIGH_SUMMERSCHL_RISK_7TO9       DOUBLE,
    HIGH_SUMMERSCHL_RISK_2TO6       DOUBLE,
    HIGH_SUMMERSCHL_STAR_2TO6       DOUBLE,
    HIGH_SUMMERSCHL_INT_K4          DOUBLE,
    HIGH_SUMMERSCHL_GRADE7TO8_INT   DOUBLE,
    HIGH_SUMMERSCHL_HR_TOT          DOUBLE,
    ELEM_ADA_IND_STUDY              DOUBLE,
    ELEM_ADA_JOBWELL1               DOUBLE,
    ELEM_ADA_JOBWELL2               DOUBLE,
    ELEM_APPRENTICE_HR              DOUBLE,
    ELEM_CUM_ADA_TOT                DOUBLE,
    ELEM_COMM_MAND_5TH_HR_ADA       DOUBLE,
    ELEM_COMM_MAND_6TH_HR_ADA       DOUBLE,
    ELEM_COMM_ALL_OTHR_5TH_HR_ADA   DOUBLE,
    ELEM_COMM_ALL_OTHR_6TH_HR_ADA   DOUBLE,
    ELEM_COMM_AFTER_7TH_HR          DOUBLE,
    ELEM_COMM_AFTER_8TH_HR          DOUBLE,
    HIGH_ADA_IND_STUDY              DOUBLE,
    HIGH_ADA_JOBWELL1               DOUBLE,
    HIGH_ADA_JOBWELL2               DOUBLE,
    HIGH_APPRENTICE_HR              DOUBLE,
    HIGH_CUM_ADA_TOT                DOUBLE,
    HIGH_COMM_MAND_5TH_HR_ADA       DOUBLE,
    HIGH_COMM_MAND_6TH_HR_ADA       DOUBLE,
    HIGH_COMM_ALL_OTHR_5TH_HR_ADA   DOUBLE,
    HIGH_COMM_ALL_OTHR_6TH_HR_ADA   DOUBLE,
    HIGH_COMM_AFTER_7TH_HR          DOUBLE,
    HIGH_COMM_AFTER_8TH_HR          DOUBLE,
    CERT_KEY                        LONG,
    PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- Certification questionnaire: the answers of one role for one LEA, fiscal year and period.
CREATE TABLE DarvLeaNotes (
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL,
    TYPE                        TEXT(10) COLLATE NOCASE NOT NULL,
    SCHOOL_DISTRICT_NAME        TEXT(100) COLLATE NOCASE,
    SCHOOL_NAME                 TEXT(100) COLLATE NOCASE,
    Qn1                         INTEGER,
    Qn2                         INTEGER,
    Qn3                         INTEGER,
    Qn4                         INTEGER,
    Qn1Comments                 LONGTEXT COLLATE NOCASE,
    Qn2Comments                 LONGTEXT COLLATE NOCASE,
    Qn3Comments                 LONGTEXT COLLATE NOCASE,
    Qn4Comments                 LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, PERIOD_ID, TYPE)
);

-- Class size penalties: kindergarten ('K') and grades 1-3 ('O') class sizes by period
-- length, the grades 4-8 totals row ('F') and the excluded necessary small schools ('S').
CREATE TABLE BRL_SD_CSP_NEW (
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL,
    GRADE                       TEXT(1) COLLATE NOCASE NOT NULL,
    FULL_PERIOD                 INTEGER NOT NULL,
    AVG_CLASS_ENROLL_SIZE       LONG NOT NULL,
    NO_CLASSES_SIZE             LONG NOT NULL,
    FRACTION_IN_SESSION         DOUBLE NOT NULL,
    CERT_KEY                    LONG,
    PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, FULL_PERIOD,
                 AVG_CLASS_ENROLL_SIZE, FRACTION_IN_SESSION)
);

-- Handicapped-persons ROC/P (form 27): one row per county office or district, fiscal
-- year and period (SCHOOL_ID 0); ADA of lines A-1 to A-3 with their total A-4, then
-- the expenditures of the same lines (Annual only) with theirs.
CREATE TABLE SE_RURUV_ROCPH (
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL,
    ADA_HADICAPPED_PERSONS      DOUBLE,
    ADA_DEAF_PERSONS            DOUBLE,
    ADA_ORTHO_HANDICAP          DOUBLE,
    ADA_TOT                     DOUBLE,
    EXP_HADICAPPED_PERSONS      DOUBLE,
    EXP_DEAF_PERSONS            DOUBLE,
    EXP_ORTHO_HANDICAP          DOUBLE,
    EXP_TOT                     DOUBLE,
    CERT_KEY                    LONG,
    PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID)
);

-- Charter school economic data (form 48): one row per charter school, fiscal year and
-- period; pupils eligible for free and reduced-price meals and English learners.
CREATE TABLE EDS_CS (
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    FISCAL_YEAR                 LONG NOT NULL,
    PERIOD_ID                   LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL,
    PUPIL_FREE_MEAL             LONG,
    ENGLISH_LEARNERS            LONG,
    CERT_KEY                    LONG,
    PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID)
);

-- Column catalogue: where each entry column stands on its printed form (form
-- number, line and figure column "A" or "B"). Text exports label their columns
-- from it. A screen that adds an entry table adds its rows here.
CREATE TABLE TABLE_INFO (
    table_name                  TEXT(64) COLLATE NOCASE NOT NULL,
    FIELD_NAME                  TEXT(64) COLLATE NOCASE NOT NULL,
    PAGE_NO                     LONG NOT NULL,
    Line_No                     LONG,
    LINE_ORDER                  LONG,
    LINE_NAME                   TEXT(20) COLLATE NOCASE,
    COLUMN_NO                   TEXT(1) COLLATE NOCASE,
    CT_Fields                   LONGTEXT COLLATE NOCASE,
    PRIMARY KEY (table_name, FIELD_NAME, PAGE_NO)
);

-- District attendance (form 21): the elementary column is "A", the high-school column "B".
INSERT INTO TABLE_INFO (table_name, FIELD_NAME, PAGE_NO, Line_No, LINE_ORDER, LINE_NAME, COLUMN_NO, CT_Fields) VALUES
('ATT_SD', 'ELEM_REGSCHL_KINDER', 21, 1, 1, 'A-1', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_KINDER', 21, 1, 1, 'A-1', 'B', NULL),
('ATT_SD', 'ELEM_REGSCHL_GRADE1TO3', 21, 2, 2, 'A-2', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_GRADE1TO3', 21, 2, 2, 'A-2', 'B', NULL),
('ATT_SD', 'ELEM_REGSCHL_GRADE4TO6', 21, 3, 3, 'A-3', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_GRADE4TO6', 21, 3, 3, 'A-3', 'B', NULL),
('ATT_SD', 'ELEM_REGSCHL_GRADE7TO8', 21, 4, 4, 'A-4', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_GRADE7TO8', 21, 4, 4, 'A-4', 'B', NULL),
('ATT_SD', 'ELEM_REGSCHL_GRADE9TO12', 21, 5, 5, 'A-5', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_GRADE9TO12', 21, 5, 5, 'A-5', 'B', NULL),
('ATT_SD', 'ELEM_REGSCHL_CONT', 21, 6, 6, 'A-6', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_CONT', 21, 6, 6, 'A-6', 'B', NULL),
('ATT_SD', 'ELEM_REGSCHL_OPP', 21, 7, 7, 'A-7', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_OPP', 21, 7, 7, 'A-7', 'B', NULL),
('ATT_SD', 'ELEM_REGSCHL_HOME', 21, 8, 8, 'A-8', 'A', NULL),
('ATT_SD', 'HIGH_REGSCHL_HOME', 21, 8, 8, 'A-8', 'B', NULL),
('ATT_SD', 'ELEM_SP_EDU_SP_DAY_CLASS', 21, 9, 9, 'A-9', 'A', NULL),
('ATT_SD', 'HIGH_SP_EDU_SP_DAY_CLASS', 21, 9, 9, 'A-9', 'B', NULL),
('ATT_SD', 'SpEdSNF56836Elem', 21, 10, 10, 'A-10', 'A', NULL),
('ATT_SD', 'SpEdSNF56836High', 21, 10, 10, 'A-10', 'B', NULL),
('ATT_SD', 'ELEM_SP_EDU_NONPUB_56366', 21, 11, 11, 'A-11', 'A', NULL),
('ATT_SD', 'HIGH_SP_EDU_NONPUB_56366', 21, 11, 11, 'A-11', 'B', NULL),
('ATT_SD', 'ELEM_SP_EDU_NONPUB_56836', 21, 12, 12, 'A-12', 'A', NULL),
('ATT_SD', 'HIGH_SP_EDU_NONPUB_56836', 21, 12, 12, 'A-12', 'B', NULL),
('ATT_SD', 'ELEM_COMM_DAYSCHL', 21, 13, 13, 'A-13', 'A', NULL),
('ATT_SD', 'HIGH_COMM_DAYSCHL', 21, 13, 13, 'A-13', 'B', NULL),
('ATT_SD', 'ELEM_EXT_YEAR_SP_EDU_DAY_CLASS', 21, 14, 14, 'A-14', 'A', NULL),
('ATT_SD', 'HIGH_EXT_YEAR_SP_EDU_DAY_CLASS', 21, 14, 14, 'A-14', 'B', NULL),
('ATT_SD', 'ExtSpEdSNF56836Elem', 21, 15, 15, 'A-15', 'A', NULL),
('ATT_SD', 'ExtSpEdSNF56836High', 21, 15, 15, 'A-15', 'B', NULL),
('ATT_SD', 'ELEM_EXT_YEAR_NONPUB_56366', 21, 16, 16, 'A-16', 'A', NULL),
('ATT_SD', 'HIGH_EXT_YEAR_NONPUB_56366', 21, 16, 16, 'A-16', 'B', NULL),
('ATT_SD', 'ELEM_EXT_YEAR_NONPUB_56836', 21, 17, 17, 'A-17', 'A', NULL),
('ATT_SD', 'HIGH_EXT_YEAR_NONPUB_56836', 21, 17, 17, 'A-17', 'B', NULL),
('ATT_SD', 'ELEM_REG_OCCU_ADA', 21, 1, 18, 'B-1', 'A', NULL),
('ATT_SD', 'HIGH_REG_OCCU_ADA', 21, 1, 18, 'B-1', 'B', NULL),
('ATT_SD', 'ELEM_ADULT_EDU_CONCURR', 21, 2, 19, 'B-2', 'A', NULL),
('ATT_SD', 'HIGH_ADULT_EDU_CONCURR', 21, 2, 19, 'B-2', 'B', NULL),
('ATT_SD', 'ELEM_ADULT_EDU_NOT_CONCURR', 21, 3, 20, 'B-3', 'A', NULL),
('ATT_SD', 'HIGH_ADULT_EDU_NOT_CONCURR', 21, 3, 20, 'B-3', 'B', NULL),
('ATT_SD', 'ELEM_ADULT_STU_18TH_FULL_STUDY', 21, 4, 21, 'B-4', 'A', NULL),
('ATT_SD', 'HIGH_ADULT_STU_18TH_FULL_STUDY', 21, 4, 21, 'B-4', 'B', NULL),
('ATT_SD', 'ELEM_ADULT_EDU_CORRECTIONAL', 21, 5, 22, 'B-5', 'A', NULL),
('ATT_SD', 'HIGH_ADULT_EDU_CORRECTIONAL', 21, 5, 22, 'B-5', 'B', NULL),
('ATT_SD', 'ELEM_ADA_TOT', 21, 6, 23, 'B-6', 'A', NULL),
('ATT_SD', 'HIGH_ADA_TOT', 21, 6, 23, 'B-6', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_GRADEK12_CORE', 21, 1, 24, 'C-1', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_GRADEK12_CORE', 21, 1, 24, 'C-1', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_GRADE7TO12', 21, 2, 25, 'C-2', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_GRADE7TO12', 21, 2, 25, 'C-2', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_RISK_7TO9', 21, 3, 26, 'C-3', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_RISK_7TO9', 21, 3, 26, 'C-3', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_RISK_2TO6', 21, 4, 27, 'C-4', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_RISK_2TO6', 21, 4, 27, 'C-4', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_STAR_2TO6', 21, 5, 28, 'C-5', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_STAR_2TO6', 21, 5, 28, 'C-5', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_INT_K4', 21, 6, 29, 'C-6', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_INT_K4', 21, 6, 29, 'C-6', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_GRADE7TO8_INT', 21, 7, 30, 'C-7', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_GRADE7TO8_INT', 21, 7, 30, 'C-7', 'B', NULL),
('ATT_SD', 'ELEM_SUMMERSCHL_HR_TOT', 21, 8, 31, 'C-8', 'A', NULL),
('ATT_SD', 'HIGH_SUMMERSCHL_HR_TOT', 21, 8, 31, 'C-8', 'B', NULL),
('ATT_SD', 'ELEM_ADA_IND_STUDY', 21, 1, 32, 'D-1', 'A', NULL),
('ATT_SD', 'HIGH_ADA_IND_STUDY', 21, 1, 32, 'D-1', 'B', NULL),
('ATT_SD', 'ELEM_ADA_JOBWELL1', 21, 2, 33, 'D-2', 'A', NULL),
('ATT_SD', 'HIGH_ADA_JOBWELL1', 21, 2, 33, 'D-2', 'B', NULL),
('ATT_SD', 'ELEM_ADA_JOBWELL2', 21, 3, 34, 'D-3', 'A', NULL),
('ATT_SD', 'HIGH_ADA_JOBWELL2', 21, 3, 34, 'D-3', 'B', NULL),
('ATT_SD', 'ELEM_APPRENTICE_HR', 21, 4, 35, 'D-4', 'A', NULL),
('ATT_SD', 'HIGH_APPRENTICE_HR', 21, 4, 35, 'D-4', 'B', NULL),
('ATT_SD', 'ELEM_CUM_ADA_TOT', 21, 5, 36, 'D-5', 'A', NULL),
('ATT_SD', 'HIGH_CUM_ADA_TOT', 21, 5, 36, 'D-5', 'B', NULL),
('ATT_SD', 'ELEM_COMM_MAND_5TH_HR_ADA', 21, 6, 37, 'D-6', 'A', NULL),
('ATT_SD', 'HIGH_COMM_MAND_5TH_HR_ADA', 21, 6, 37, 'D-6', 'B', NULL),
('ATT_SD', 'ELEM_COMM_MAND_6TH_HR_ADA', 21, 7, 38, 'D-7', 'A', NULL),
('ATT_SD', 'HIGH_COMM_MAND_6TH_HR_ADA', 21, 7, 38, 'D-7', 'B', NULL),
('ATT_SD', 'ELEM_COMM_ALL_OTHR_5TH_HR_ADA', 21, 8, 39, 'D-8', 'A', NULL),
('ATT_SD', 'HIGH_COMM_ALL_OTHR_5TH_HR_ADA', 21, 8, 39, 'D-8', 'B', NULL),
('ATT_SD', 'ELEM_COMM_ALL_OTHR_6TH_HR_ADA', 21, 9, 40, 'D-9', 'A', NULL),
('ATT_SD', 'HIGH_COMM_ALL_OTHR_6TH_HR_ADA', 21, 9, 40, 'D-9', 'B', NULL),
('ATT_SD', 'ELEM_COMM_AFTER_7TH_HR', 21, 10, 41, 'D-10', 'A', NULL),
('ATT_SD', 'HIGH_COMM_AFTER_7TH_HR', 21, 10, 41, 'D-10', 'B', NULL),
('ATT_SD', 'ELEM_COMM_AFTER_8TH_HR', 21, 11, 42, 'D-11', 'A', NULL),
('ATT_SD', 'HIGH_COMM_AFTER_8TH_HR', 21, 11, 42, 'D-11', 'B', NULL);

-- Handicapped-persons ROC/P (form 27): ADA in column "A", expenditures in column "B".
INSERT INTO TABLE_INFO (table_name, FIELD_NAME, PAGE_NO, Line_No, LINE_ORDER, LINE_NAME, COLUMN_NO, CT_Fields) VALUES
('SE_RURUV_ROCPH', 'ADA_HADICAPPED_PERSONS', 27, 1, 1, 'A-1', 'A', NULL),
('SE_RURUV_ROCPH', 'EXP_HADICAPPED_PERSONS', 27, 1, 1, 'A-1', 'B', NULL),
('SE_RURUV_ROCPH', 'ADA_DEAF_PERSONS', 27, 2, 2, 'A-2', 'A', NULL),
('SE_RURUV_ROCPH', 'EXP_DEAF_PERSONS', 27, 2, 2, 'A-2', 'B', NULL),
('SE_RURUV_ROCPH', 'ADA_ORTHO_HANDICAP', 27, 3, 3, 'A-3', 'A', NULL),
('SE_RURUV_ROCPH', 'EXP_ORTHO_HANDICAP', 27, 3, 3, 'A-3', 'B', NULL),
('SE_RURUV_ROCPH', 'ADA_TOT', 27, 4, 4, 'A-4', 'A', 'ADA_HADICAPPED_PERSONS + ADA_DEAF_PERSONS + ADA_ORTHO_HANDICAP'),
('SE_RURUV_ROCPH', 'EXP_TOT', 27, 4, 4, 'A-4', 'B', 'EXP_HADICAPPED_PERSONS + EXP_DEAF_PERSONS + EXP_ORTHO_HANDICAP');

-- Charter school economic data (form 48): one figure column.
INSERT INTO TABLE_INFO (table_name, FIELD_NAME, PAGE_NO, Line_No, LINE_ORDER, LINE_NAME, COLUMN_NO, CT_Fields) VALUES
('EDS_CS', 'PUPIL_FREE_MEAL', 48, 1, 1, 'A-1', 'A', NULL),
('EDS_CS', 'ENGLISH_LEARNERS', 48, 2, 2, 'A-2', 'A', NULL);

-- State parameters, one row per fiscal year; no screen writes them.
CREATE TABLE Param (
    FISCAL_YEAR                 LONG NOT NULL,
    ThreSELPa                   DOUBLE,
    OtherSELPAS                 DOUBLE,
    ThreSmallSELPA              DOUBLE,
    ThreSmallOtherSELPA         DOUBLE,
    Thre                        DOUBLE,
    COLASDC                     DOUBLE,
    COLARSP                     DOUBLE,
    COLADIS                     DOUBLE,
    COLAAides                   DOUBLE,
    PRIMARY KEY (FISCAL_YEAR)
);

-- Preloaded values per LEA and year; no screen writes them.
CREATE TABLE Preload (
    FISCAL_YEAR                 LONG NOT NULL,
    COUNTY_ID                   LONG NOT NULL,
    SCHOOL_DISTRICT_ID          LONG NOT NULL,
    SCHOOL_ID                   LONG NOT NULL DEFAULT 0,
    spedratio                   DOUBLE,
    PRIMARY KEY (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)
);

-- SELPA parameters per district of a SELPA and fiscal year. The forecasting
-- copy LeaSelpaParamsActual takes the same columns in the same order.
CREATE TABLE LeaSelpaParams (
    fiscal_year                 LONG NOT NULL,
    AU_county                   LONG,
    county_id                   LONG NOT NULL,
    school_district_id          LONG NOT NULL,
    school_id                   LONG NOT NULL DEFAULT 0,
    SchoolDistrictName          TEXT(100) COLLATE NOCASE,
    SELPA_DistrictRegion        TEXT(10) COLLATE NOCASE,
    SELPA_AURegion              TEXT(10) COLLATE NOCASE,
    InAllocSDC1                 DOUBLE,
    InAllocSDC2                 DOUBLE,
    InAllocRs                   DOUBLE,
    InAllocDIS                  DOUBLE,
    InAllocTotal                DOUBLE,
    SSR                         DOUBLE,
    NSSSR                       DOUBLE,
    SSSR                        DOUBLE,
    SDCrate                     DOUBLE,
    RSPrate                     DOUBLE,
    DISrate                     DOUBLE,
    Aiderate                    DOUBLE,
    TotalK12ADA                 DOUBLE,
    TotalADA                    DOUBLE,
    Str                         DOUBLE,
    IncidenceMultiplier         DOUBLE,
    AllFundsEntitlement         DOUBLE,
    SuppBase                    DOUBLE,
    COLAperK12ADA               DOUBLE,
    DecGrowth                   DOUBLE,
    BaseRate                    DOUBLE,
    PSRSRate                    DOUBLE,
    LowIncidence                DOUBLE,
    Apportionment               DOUBLE,
    NPSLCIEntitlement           DOUBLE,
    NPSECPEntitlement           DOUBLE,
    SuppEq200102                DOUBLE,
    SupplementtoBaseRate        DOUBLE,
    PRIMARY KEY (county_id, school_district_id, school_id, fiscal_year)
);
