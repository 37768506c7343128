-- Demo data: two fictional counties for fiscal year 2003 (a few rows of 2002 too).
-- Marrow County (41) holds a county office, elementary, high and unified districts,
-- their schools, charter schools of every kind, two SELPAs and three ROC/Ps.
-- Quillon County (36) is the neighbour for the cross-county lists.
-- District codes that begin with 10 belong to county offices.

-- LEA list ---------------------------------------------------------------------

INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,
    SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, SCHL_TYPE,
    LOWEST_GRADE, HIGHEST_GRADE, SELPA_AU_REGION, SELPA_DISTRICTREGION, AU_COUNTY, ROCP) VALUES
-- county offices
(2003, 41, 10413, 0, 'Marrow County', 'Marrow County Office of Education', NULL, 2, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '4102', '4102', 41, 41771),
(2003, 36, 10363, 0, 'Quillon County', 'Quillon County Office of Education', NULL, 2, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '3601', '3601', 36, NULL),
-- districts of Marrow County
(2003, 41, 68841, 0, 'Marrow County', 'Fennick Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', NULL, 0, 8, '4101', '4101', 41, 41771),
(2003, 41, 68858, 0, 'Marrow County', 'Harlow Union High', NULL, 3, 'N', 'OPEN', 'HIGH', NULL, 7, 12, '4101', '4101', 41, 41772),
(2003, 41, 68916, 0, 'Marrow County', 'Brindle Creek Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', NULL, 0, 6, '4102', '4102', 41, 41771),
(2003, 41, 68932, 0, 'Marrow County', 'Sedgeport Joint High', NULL, 3, 'N', 'OPEN', 'HIGH', NULL, 9, 12, '4102', '4102', 41, 41772),
(2003, 41, 68965, 0, 'Marrow County', 'Kestrel Point Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', NULL, 0, 8, '4102', '4102', 41, 41771),
(2003, 41, 68973, 0, 'Marrow County', 'Pellham Unified', NULL, 3, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '4102', '4102', 41, 41771),
(2003, 41, 68940, 0, 'Marrow County', 'Old Mill Elementary', NULL, 3, 'N', 'CLOSED', 'ELEMENTARY', NULL, 0, 8, '4101', '4101', 41, 41771),
(2003, 41, 69005, 0, 'Marrow County', 'Tamsin Valley Unified', NULL, 3, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '4101', '4101', 41, 41771),
-- districts of Quillon County
(2003, 36, 73742, 0, 'Quillon County', 'Orrin Lake Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', NULL, 0, 8, '3601', '3601', 36, NULL),
(2003, 36, 73759, 0, 'Quillon County', 'Quillon Unified', NULL, 3, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '3602', '3602', 36, NULL),
(2003, 36, 73767, 0, 'Quillon County', 'Lowfield Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', NULL, 0, 8, '3601', '3601', 36, NULL),
-- schools of Fennick Elementary
(2003, 41, 68841, 6001001, 'Marrow County', 'Fennick Elementary', 'Fennick Primary', 4, 'N', 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 5, '4101', '4101', 41, 41771),
(2003, 41, 68841, 6001019, 'Marrow County', 'Fennick Elementary', 'Fennick Middle', 4, 'N', 'OPEN', 'ELEMENTARY', 'MIDDLE', 6, 8, '4101', '4101', 41, 41771),
(2003, 41, 68841, 6001027, 'Marrow County', 'Fennick Elementary', 'Cobble Hill Elementary', 4, 'N', 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 5, '4101', '4101', 41, 41771),
-- schools of Harlow Union High
(2003, 41, 68858, 4130017, 'Marrow County', 'Harlow Union High', 'Harlow High', 4, 'N', 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, '4101', '4101', 41, 41772),
(2003, 41, 68858, 4130025, 'Marrow County', 'Harlow Union High', 'Harlow Junior High', 4, 'N', 'OPEN', 'HIGH', 'JUNIOR HIGH', 7, 8, '4101', '4101', 41, 41772),
(2003, 41, 68858, 4130033, 'Marrow County', 'Harlow Union High', 'Bramble Continuation High', 4, 'N', 'OPEN', 'HIGH', 'CONTINUATION', 10, 12, '4101', '4101', 41, 41772),
(2003, 41, 68858, 4130041, 'Marrow County', 'Harlow Union High', 'Harlow Juvenile Hall', 4, 'N', 'OPEN', 'HIGH', 'JUVENILE HALL', 7, 12, '4101', '4101', 41, 41772),
(2003, 41, 68858, 2730133, 'Marrow County', 'Harlow Union High', 'Harlow Community Day', 4, 'N', 'OPEN', 'HIGH', 'COMMUNITY DAY', 9, 12, '4101', '4101', 41, 41772),
-- schools of Sedgeport Joint High
(2003, 41, 68932, 4150011, 'Marrow County', 'Sedgeport Joint High', 'Sedgeport High', 4, 'N', 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, '4102', '4102', 41, 41772),
-- schools of Tamsin Valley Unified
(2003, 41, 69005, 6099001, 'Marrow County', 'Tamsin Valley Unified', 'Tamsin Elementary', 4, 'N', 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 5, '4101', '4101', 41, 41771),
(2003, 41, 69005, 6099019, 'Marrow County', 'Tamsin Valley Unified', 'Tamsin Valley High', 4, 'N', 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 9, 12, '4101', '4101', 41, 41771),
(2003, 41, 69005, 6099027, 'Marrow County', 'Tamsin Valley Unified', 'Riverbend Continuation', 4, 'N', 'OPEN', 'UNIFIED', 'CONTINUATION', 10, 12, '4101', '4101', 41, 41771),
(2003, 41, 69005, 6099035, 'Marrow County', 'Tamsin Valley Unified', 'Old Ferry School', 4, 'N', 'CLOSED', 'UNIFIED', 'ELEMENTARY', 0, 5, '4101', '4101', 41, 41771),
-- schools of Quillon County
(2003, 36, 73742, 7374201, 'Quillon County', 'Orrin Lake Elementary', 'Orrin Lake School', 4, 'N', 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 8, '3601', '3601', 36, NULL),
(2003, 36, 73759, 7375901, 'Quillon County', 'Quillon Unified', 'Quillon High', 4, 'N', 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 9, 12, '3602', '3602', 36, NULL),
-- charter schools
(2003, 41, 69005, 6110001, 'Marrow County', 'Tamsin Valley Unified', 'Tamsin Charter Academy', 4, 'Y', 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 8, '4101', '4101', 41, 41771),
(2003, 41, 69005, 6110019, 'Marrow County', 'Tamsin Valley Unified', 'Valley Arts Charter', 4, 'Y', 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 9, 12, '4101', '4101', 41, 41771),
(2003, 41, 68841, 6110027, 'Marrow County', 'Fennick Elementary', 'Fennick Discovery Charter', 4, 'Y', 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 5, '4101', '4101', 41, 41771),
(2003, 41, 68841, 6110035, 'Marrow County', 'Fennick Elementary', 'Lantern Home Study Charter', 4, 'Y', 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 8, '4101', '4101', 41, 41771),
(2003, 41, 68858, 6110043, 'Marrow County', 'Harlow Union High', 'Harlow Technical Charter', 4, 'Y', 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, '4101', '4101', 41, 41772),
(2003, 41, 68858, 6110050, 'Marrow County', 'Harlow Union High', 'Ridgeview Conversion Charter', 4, 'Y', 'OPEN', 'HIGH', 'HIGH SCHOOL', 9, 12, '4101', '4101', 41, 41772),
(2003, 41, 10413, 6110068, 'Marrow County', 'Marrow County Office of Education', 'Marrow County Charter', 4, 'Y', 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 12, '4102', '4102', 41, 41771),
(2003, 41, 10413, 6110076, 'Marrow County', 'Marrow County Office of Education', 'Marrow Countywide Charter', 4, 'Y', 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 6, 12, '4102', '4102', 41, 41771),
(2003, 41, 10413, 6110084, 'Marrow County', 'Marrow County Office of Education', 'Marrow Statewide Benefit Charter', 4, 'Y', 'OPEN', 'UNIFIED', 'HIGH SCHOOL', 9, 12, '4102', '4102', 41, 41771),
(2003, 41, 69005, 6110092, 'Marrow County', 'Tamsin Valley Unified', 'Old Quarry Charter', 4, 'Y', 'CLOSED', 'UNIFIED', 'ELEMENTARY', 0, 5, '4101', '4101', 41, 41771),
(2003, 41, 69005, 6110100, 'Marrow County', 'Tamsin Valley Unified', 'Cedar Loop Year-Round Charter', 4, 'Y', 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 8, '4101', '4101', 41, 41771),
(2003, 41, 68841, 6110118, 'Marrow County', 'Fennick Elementary', 'Saltmarsh Charter', 4, 'Y', 'OPEN', 'ELEMENTARY', 'ELEMENTARY', 0, 5, '4101', '4101', 41, 41771),
(2003, 36, 73759, 7310001, 'Quillon County', 'Quillon Unified', 'Quillon Lakes Charter', 4, 'Y', 'OPEN', 'UNIFIED', 'ELEMENTARY', 0, 8, '3602', '3602', 36, NULL),
-- SELPAs: the district code is the administrative unit's, the school code the SELPA's
(2003, 41, 69005, 4101, 'Marrow County', 'Tamsin Valley Unified', 'Marrow Valley SELPA', 5, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '4101', '4101', 41, NULL),
(2003, 41, 10413, 4102, 'Marrow County', 'Marrow County Office of Education', 'Marrow County SELPA', 5, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '4102', '4102', 41, NULL),
(2003, 41, 68858, 4103, 'Marrow County', 'Harlow Union High', 'Harlow Consortium SELPA', 5, 'N', 'OPEN', 'HIGH', NULL, 7, 12, NULL, NULL, NULL, NULL),
(2003, 36, 10363, 3601, 'Quillon County', 'Quillon County Office of Education', 'Quillon County SELPA', 5, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '3601', '3601', 36, NULL),
(2003, 36, 73759, 3602, 'Quillon County', 'Quillon Unified', 'Quillon Unified SELPA', 5, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '3602', '3602', 36, NULL),
-- ROC/Ps
(2003, 41, 41771, 0, 'Marrow County', 'Marrow Regional Occupational Program', NULL, 6, 'N', 'OPEN', NULL, NULL, 9, 12, NULL, NULL, NULL, NULL),
(2003, 41, 41772, 0, 'Marrow County', 'Harlow Basin ROP', NULL, 6, 'N', 'OPEN', NULL, NULL, 9, 12, NULL, NULL, NULL, NULL),
(2003, 41, 41773, 0, 'Marrow County', 'Quarry Flats ROP', NULL, 6, 'N', 'OPEN', NULL, NULL, 9, 12, NULL, NULL, NULL, NULL),
-- the year before
(2002, 41, 10413, 0, 'Marrow County', 'Marrow County Office of Education', NULL, 2, 'N', 'OPEN', 'UNIFIED', NULL, 0, 12, '4102', '4102', 41, 41771),
(2002, 41, 68841, 0, 'Marrow County', 'Fennick Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', NULL, 0, 8, '4101', '4101', 41, 41771),
(2002, 41, 68924, 0, 'Marrow County', 'Wicker Flats Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', NULL, 0, 8, '4101', '4101', 41, 41771);

-- SELPA names
UPDATE TKM_LEAS SET SELPA_NAME = SCHOOL_NAME WHERE LEA_TYPE = 5;

-- charter kinds: type, fill-by-district flag, funding type, charter number
UPDATE TKM_LEAS SET CHARTER_TYPE = 2, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'D', CHARTER_NO = '0411', DeniedLEA = 68841
    WHERE SCHOOL_ID = 6110001;
UPDATE TKM_LEAS SET CHARTER_TYPE = 4, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'X', CHARTER_NO = '0412' WHERE SCHOOL_ID = 6110019;
UPDATE TKM_LEAS SET CHARTER_TYPE = 3, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'L', CHARTER_NO = '0413' WHERE SCHOOL_ID = 6110027;
UPDATE TKM_LEAS SET CHARTER_TYPE = 3, CS_BA_CHARTER_FILL_BY_DIST = -1, CharterFundingType = 'L', CHARTER_NO = '0414' WHERE SCHOOL_ID = 6110035;
UPDATE TKM_LEAS SET CHARTER_TYPE = 6, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'N', CHARTER_NO = '0415' WHERE SCHOOL_ID = 6110043;
UPDATE TKM_LEAS SET CHARTER_TYPE = 6, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'L', CHARTER_NO = '0416' WHERE SCHOOL_ID = 6110050;
UPDATE TKM_LEAS SET CHARTER_TYPE = 1, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'D', CHARTER_NO = '0417' WHERE SCHOOL_ID = 6110068;
UPDATE TKM_LEAS SET CHARTER_TYPE = 5, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = NULL, CHARTER_NO = '0418' WHERE SCHOOL_ID = 6110076;
UPDATE TKM_LEAS SET CHARTER_TYPE = 7, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'D', CHARTER_NO = '0419' WHERE SCHOOL_ID = 6110084;
UPDATE TKM_LEAS SET CHARTER_TYPE = 2, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'L', CHARTER_NO = '0420' WHERE SCHOOL_ID = 6110092;
UPDATE TKM_LEAS SET CHARTER_TYPE = 6, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'N', CHARTER_NO = '0421' WHERE SCHOOL_ID = 6110100;
UPDATE TKM_LEAS SET CHARTER_TYPE = 6, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'N', CHARTER_NO = '0422' WHERE SCHOOL_ID = 6110118;
UPDATE TKM_LEAS SET CHARTER_TYPE = 2, CS_BA_CHARTER_FILL_BY_DIST = 0, CharterFundingType = 'L', CHARTER_NO = '0361' WHERE SCHOOL_ID = 7310001;
UPDATE TKM_LEAS SET CHARTER_TYPE = 0 WHERE LEA_TYPE IN (2, 3);

-- ROC/P kinds: the ROC/P rows and the districts that belong to them
UPDATE TKM_LEAS SET ROCP_TYPE = 1, ROCP_SMALL = 0 WHERE SCHOOL_DISTRICT_ID = 41771 AND LEA_TYPE = 6;
UPDATE TKM_LEAS SET ROCP_TYPE = 1, ROCP_SMALL = 1 WHERE SCHOOL_DISTRICT_ID = 41772 AND LEA_TYPE = 6;
UPDATE TKM_LEAS SET ROCP_TYPE = 2, ROCP_SMALL = 1 WHERE SCHOOL_DISTRICT_ID = 41773 AND LEA_TYPE = 6;
UPDATE TKM_LEAS SET ROCP_TYPE = 1, ROCP_SMALL = 0 WHERE ROCP = 41771;
UPDATE TKM_LEAS SET ROCP_TYPE = 2, ROCP_SMALL = 1 WHERE ROCP = 41772;
UPDATE TKM_LEAS SET ROCP_TYPE = 3 WHERE SCHOOL_DISTRICT_ID = 68932 AND SCHOOL_ID = 0;

-- attribute flags (-1 set, 0 not set)
UPDATE TKM_LEAS SET EXCEPTION_ATT_SUPP_LIST = -1, selpaTax = -1, selpaada = -1, HighRiskYouth = -1,
    AdultEdCOEParticipation = -1, ExceptionAttCoe = 0 WHERE SCHOOL_DISTRICT_ID = 10413 AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET EXCEPTION_COURTORDER = -1, EXCEPTION_ATT_SUPP_LIST = -1, AllocationProgram = -1,
    MigrantPopulation = -1 WHERE SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET EXCEPTION_COURTORDER = -1, ExceptionAttCoe = -1, SMALL_DISTRICT = 0,
    AdultEdCOEParticipation = -1 WHERE SCHOOL_DISTRICT_ID = 68858 AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET SMALL_DISTRICT = -1, IS_BASIC_AID_CHOICE = -1, EXCEPTION_COURTORDER = -1,
    EXCEPTION_ATT_SUPP_LIST = -1 WHERE SCHOOL_DISTRICT_ID = 68932 AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET EXCEPTION_ATT_SUPP = -1, HighRiskYouth = -1, ApprenticeProgram = -1, AllocationProgram = -1,
    EXCEPTION_ATT_SUPP_LIST = -1, EXCEPTION_COURTORDER = -1 WHERE SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET IS_BASIC_AID = -1, EXCEPTION_COURTORDER = -1, EXCEPTION_ATT_SUPP_LIST = -1
    WHERE SCHOOL_DISTRICT_ID = 68965 AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET EXCEPTION_COURTORDER = -1 WHERE SCHOOL_DISTRICT_ID IN (68916, 68940) AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET EXCEPTION_SD_2501 = -1 WHERE SCHOOL_DISTRICT_ID IN (68841, 68858) AND SCHOOL_ID = 0;
UPDATE TKM_LEAS SET AllCharterDistrict = -1 WHERE SCHOOL_DISTRICT_ID = 73767;
UPDATE TKM_LEAS SET AdultEdCOEParticipation = -1 WHERE FISCAL_YEAR = 2002 AND SCHOOL_DISTRICT_ID = 68924;
UPDATE TKM_LEAS SET EXCEPTION_SD_SCH_2501 = -1
    WHERE SCHOOL_ID IN (6001001, 6001019, 4130017, 4130025, 4130041, 2730133, 4150011, 6099001, 6099035);
UPDATE TKM_LEAS SET InfantProgram = -1 WHERE LEA_TYPE = 5 AND SCHOOL_ID IN (4101, 3601);
UPDATE TKM_LEAS SET NSSelpa = -1 WHERE LEA_TYPE = 5 AND SCHOOL_ID = 3602;
UPDATE TKM_LEAS SET SELECTED = 'No', PY_LEA_CORRECTED = 'No';

-- Forms catalogue ----------------------------------------------------------------

INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER, SELPA,
    REPORTING_PERIOD, FY_2002, FY_2003, PROGRAM_TYPE, SELECTED) VALUES
(21, 'ATT_SD', 'School District ADA', 'School District Average Daily Attendance', 'A', 'Y', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(22, 'ATT_SD_BS', 'Basic Aid ADA by District of Residence', 'Basic Aid District ADA by District of Residence', 'A', 'Y', 'N', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(24, 'BRL_SD_CSP_NEW', 'Class Size Penalties', 'Class Size Penalties', 'A', 'Y', 'N', 'N', 'N', 'Annual', 'Y', 'Y', 3, 'No'),
(25, 'ATT_SD_SUPP', 'Supplemental ADA by District of Residence', 'Supplemental ADA by District of Residence', 'A', 'Y', 'N', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(26, 'ATTCOE', 'County Office ADA', 'County Office of Education Average Daily Attendance', 'A', 'N', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(27, 'SE_RURUV_ROCPH', 'Handicapped Persons ROC/P and Economic Data', 'Special Education ROC/P Handicapped Persons and Economic Data', 'A', 'Y', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(28, 'GATE', 'Gifted and Talented Education', 'Gifted and Talented Education Participation', 'A', 'Y', 'Y', 'N', 'N', 'Annual', 'Y', 'Y', 3, 'No'),
(29, 'TAX', 'County Property Tax', 'County Office Property Tax Revenue', 'T', 'N', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(30, 'TAXMISC', 'Miscellaneous Tax Revenue', 'Miscellaneous Local Tax Revenue', 'T', 'N', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(31, 'BASICAID', 'Basic Aid Tax Status', 'Basic Aid District Tax Status', 'T', 'N', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 2, 'No'),
(41, 'ATT_CS_RL', 'Charter School Revenue Limit ADA', 'Charter School Revenue Limit Average Daily Attendance', 'CA', 'N', 'N', 'Y', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(43, 'ATT_CS_BG_U', 'Charter School Block Grant ADA', 'Charter School Block Grant Average Daily Attendance', 'CA', 'N', 'N', 'Y', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(45, 'ATT_CS_BG_U', 'Charter School Block Grant ADA (Unified)', 'Charter School Block Grant ADA, Unified District', 'CA', 'N', 'N', 'Y', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(47, 'ATTCOECHCCSE', 'County Charter Community School and Special Education ADA', 'County-Operated Charter Community School and Special Education ADA', 'CA', 'N', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(48, 'EDS_CS', 'Charter School Economic Data', 'Charter School Economic Data', 'CA', 'N', 'Y', 'Y', 'N', 'Annual', 'Y', 'Y', 4, 'No'),
(49, 'ATTCSBGCOE', 'County Charter Block Grant ADA', 'County Office Charter School Block Grant ADA', 'CA', 'N', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(50, 'CS_BA', 'Charter Basic Aid Supplement', 'Charter School Basic Aid Supplement by District of Residence', 'CA', 'N', 'N', 'Y', 'N', 'P-2, Annual', 'Y', 'Y', 4, 'No'),
(55, 'SCICS', 'County Charter Revenue Limit ADA', 'County Office Charter School Revenue Limit ADA', 'CA', 'N', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(66, 'SMALL SCHOOL FUNDING MODEL', 'Necessary Small School Funding Model', 'Necessary Small School Funding Model', 'A', 'Y', 'N', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(80, 'CROSSCTYREVLT', 'Cross-County Revenue Limit', 'Cross-County Revenue Limit Transfers', 'R', 'N', 'RS', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(88, 'ATTCOECCSE', 'County Community School and Special Education ADA', 'County Community School and Special Education ADA', 'A', 'N', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(89, 'SELPAADAALLOC', 'SELPA ADA Allocation', 'Special Education ADA Allocation to SELPAs', 'A', 'N', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 2, 'No'),
(93, 'ROCPLOCAL', 'ROC/P Local Revenue', 'ROC/P Local Revenue', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(94, 'ROCPDISTRICT', 'ROC/P District ADA', 'ROC/P ADA by Participating District', 'A', 'Y', 'Y', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(95, 'ROCPSCHOOL', 'Small High School ROC/P ADA', 'ROC/P ADA of Small High Schools', 'A', 'Y', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(96, 'ROCPSCHOOLREVLOCAL', 'Small High School ROC/P Revenue', 'ROC/P Revenue of Small High Schools', 'R', 'S', 'S', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(100, 'SECOSTPOOL', 'Special Education Cost Pool', 'Special Education Cost Pool', 'S', 'N', 'N', 'N', 'Y', 'Annual', 'Y', 'Y', 5, 'No'),
(101, 'SENPSLCI', 'NPS/LCI Estimate', 'Nonpublic School and Licensed Children''s Institution Estimate', 'S', 'N', 'N', 'N', 'Y', 'P-1, P-2, Annual', 'Y', 'Y', 5, 'No'),
(102, 'INFANTFUNDING', 'Infant Funding', 'Special Education Infant Funding', 'S', 'N', 'N', 'N', 'Y', 'P-1, P-2, Annual', 'Y', 'Y', 5, 'No'),
(110, 'BRL_SD_NSCHS_ADA', 'Necessary Small Continuation High Schools', 'Necessary Small Continuation High School ADA', 'A', 'Y', 'N', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(111, 'BRL_SD_NSES_ADA', 'Necessary Small Elementary Schools', 'Necessary Small Elementary School ADA and Teachers', 'A', 'Y', 'N', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(112, 'BRL_SD_NSHS_ADA', 'Necessary Small High Schools', 'Necessary Small High School ADA and Teachers', 'A', 'Y', 'N', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(120, 'COUNTYREVENUELIMITFORMO', 'County Office Revenue Limit', 'County Office of Education Revenue Limit', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(122, 'DISTRICTLIMITK12', 'District Revenue Limit', 'School District Revenue Limit, K-12', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(123, 'CHARTERREVENUELIMITK12', 'Charter School Revenue Limit', 'Charter School Revenue Limit, K-12', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(124, 'BRL_SD_CSP', 'Class Size Penalties (former)', 'Class Size Penalties, former layout', 'A', 'Y', 'N', 'N', 'N', 'Annual', 'Y', 'N', 3, 'No'),
(128, 'GATE_ALL', 'Charter Gifted and Talented Education', 'Gifted and Talented Education, Charter Schools', 'CA', 'N', 'N', 'Y', 'N', 'Annual', 'Y', 'Y', 4, 'No'),
(212, 'HIGHRISKYOUTH', 'High Risk Youth', 'High Risk Youth Education and Public Safety', 'A', 'Y', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(400, 'SESNF', 'Special Education Small SELPA Funding', 'Special Education Necessary Small SELPA Funding', 'S', 'N', 'N', 'N', 'Y', 'Annual', 'Y', 'Y', 5, 'No'),
(891, 'SPEDTAXALLOC', 'Special Education Property Tax Allocation', 'Special Education Property Tax Allocation to SELPAs', 'T', 'N', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 2, 'No');

-- Contacts of every user group --------------------------------------------------

INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL, FISCAL_YEAR) VALUES
('Dana Whitcomb', 2, 41, 10413, 0, '(555) 410-2200', '(555) 410-2299', 'dwhitcomb@marrow-coe.example', 2003),
('Ivo Pelletier', 2, 36, 10363, 0, '(555) 360-1100', '', 'ipelletier@quillon-coe.example', 2003),
('Maren Oakes', 3, 41, 68841, 0, '(555) 410-3301 x 12', '(555) 410-3399', 'moakes@fennick.example', 2003),
('Gus Ferreira', 3, 41, 68858, 0, '(555) 410-4401', '', 'gferreira@harlow.example', 2003),
('Priya Lindqvist', 3, 41, 69005, 0, '(555) 410-5501', '(555) 410-5599', 'plindqvist@tamsin.example', 2003),
('Tomas Reyna', 3, 41, 68932, 0, '(555) 410-6601', '', '', 2003),
('Hollis Baird', 3, 36, 73742, 0, '(555) 360-2201', '', 'hbaird@orrinlake.example', 2003),
('Colette Amsel', 4, 41, 69005, 6110001, '(555) 410-7701', '', 'camsel@tamsincharter.example', 2003),
('Ines Marlow', 4, 41, 68841, 6110027, '(555) 410-7751', '', 'imarlow@fennickdiscovery.example', 2003),
('Rafe Okonkwo', 4, 41, 68858, 6110050, '(555) 410-7801', '', 'rokonkwo@ridgeview.example', 2003),
('Pell Hadley', 4, 41, 68858, 6110043, '(555) 410-7811', '', 'phadley@harlowtech.example', 2003),
('Juno Calder', 4, 41, 69005, 6110100, '(555) 410-7851', '', 'jcalder@cedarloop.example', 2003),
('Nora Quist', 4, 41, 68841, 6110118, '(555) 410-7861', '', 'nquist@saltmarsh.example', 2003),
('Wren Castillo', 4, 41, 10413, 6110068, '(555) 410-7901', '(555) 410-7999', 'wcastillo@marrowcharter.example', 2003),
('Lena Voss', 5, 41, 69005, 4101, '(555) 410-8801', '', 'lvoss@marrowvalleyselpa.example', 2003),
('Otis Grady', 5, 36, 10363, 3601, '(555) 360-8801', '', 'ogrady@quillonselpa.example', 2003),
('Beatrix Hume', 7, 41, 10413, 0, '(555) 410-9901', '', 'bhume@marrow-auditor.example', 2003);

-- Prior-year correction reasons: 0 is no reason, the others run 1, 2, 3, ... -------

INSERT INTO PY_CORRECTION_REASON (PY_REASON_CODE, PY_REASON_DESC) VALUES
(0, ''),
(1, 'Data entry error'),
(2, 'Revised attendance records'),
(3, 'Audit finding'),
(4, 'Late data from a school site'),
(5, 'Other');

-- Calculation and validation components -----------------------------------------

INSERT INTO ComponentType (ComponentTypeID, ComponentTypeName) VALUES
(1, 'Calculate'),
(2, 'Validate');

INSERT INTO ComponentConfiguration (ComponentTypeID, ComponentName, Fiscal_Year, Period_ID) VALUES
(1, 'TallyrollRules', 2003, 1),
(2, 'TallyrollRules', 2003, 1),
(1, 'TallyrollRules', 2003, 2),
(2, 'TallyrollRules', 2003, 2),
(1, 'TallyrollRules', 2003, 3),
(2, 'TallyrollRules', 2003, 3);

-- County-office tax lookups -------------------------------------------------------

INSERT INTO taxcoe (county_id, loc_county_id, county_name) VALUES
(41, 41, 'Marrow County'),
(41, 36, 'Quillon County'),
(36, 36, 'Quillon County');

INSERT INTO taxcoe1 (county_id, loc_county_id, county_name) VALUES
(41, 41, 'Marrow County'),
(36, 41, 'Quillon County'),
(36, 36, 'Quillon County');

-- District attendance (form 21) ----------------------------------------------------
-- Period 2 rows of Fennick Elementary (K-8) and Tamsin Valley Unified (K-12) with
-- their status rows; the totals are those the calculation gives.

INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
    ELEM_REGSCHL_KINDER, ELEM_REGSCHL_GRADE1TO3, ELEM_REGSCHL_GRADE4TO6, ELEM_REGSCHL_GRADE7TO8,
    ELEM_REGSCHL_OPP, ELEM_REGSCHL_HOME, ELEM_SP_EDU_SP_DAY_CLASS, ELEM_COMM_DAYSCHL,
    ELEM_ADA_TOT, ELEM_SUMMERSCHL_GRADEK12_CORE, ELEM_SUMMERSCHL_RISK_2TO6, ELEM_SUMMERSCHL_HR_TOT,
    ELEM_ADA_IND_STUDY, ELEM_CUM_ADA_TOT) VALUES
(2003, 2, 41, 68841, 0, 212.45, 640.3, 655.12, 431.87, 4.5, 1.25, 18.6, 3.1,
    1967.19, 14250, 3120, 17370, 6.4, 1812);

INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
    ELEM_REGSCHL_KINDER, ELEM_REGSCHL_GRADE1TO3, ELEM_REGSCHL_GRADE4TO6, ELEM_REGSCHL_GRADE7TO8,
    HIGH_REGSCHL_GRADE9TO12, HIGH_REGSCHL_CONT, ELEM_SP_EDU_SP_DAY_CLASS, HIGH_SP_EDU_SP_DAY_CLASS,
    HIGH_ADULT_EDU_CONCURR, HIGH_ADULT_EDU_CORRECTIONAL, ELEM_ADA_TOT, HIGH_ADA_TOT,
    ELEM_SUMMERSCHL_GRADEK12_CORE, HIGH_SUMMERSCHL_GRADEK12_CORE, HIGH_SUMMERSCHL_GRADE7TO12,
    ELEM_SUMMERSCHL_HR_TOT, HIGH_SUMMERSCHL_HR_TOT, HIGH_APPRENTICE_HR, ELEM_CUM_ADA_TOT, HIGH_CUM_ADA_TOT,
    HIGH_COMM_AFTER_7TH_HR) VALUES
(2003, 2, 41, 69005, 0, 301.2, 915.75, 880.4, 602.15, 1188.6, 64.35, 22.5, 17.8,
    12.25, 3.4, 2722, 1286.4, 18900, 9600, 2450, 18900, 12050, 720, 2710, 1298, 1450);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 68841, 0, 21, 1, 0, 0, '2003-02-14 10:12:00', '2003-02-14 10:12:00', 0, 'No'),
(2003, 2, 41, 69005, 0, 21, 1, 0, 0, '2003-02-17 15:40:00', '2003-02-17 15:40:00', 0, 'No');

-- Attendance by district of residence (forms 22 and 25) ----------------------------
-- Period 2 rows of the basic-aid choice district Sedgeport Joint High (form 22) and of
-- the attendance-supplement district Tamsin Valley Unified (form 25), several districts
-- of residence each; the totals are those the calculation gives.

INSERT INTO ATT_SD_BS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, res_county_id,
    res_school_district_id, Res_County_Name, Res_School_District_Name, HIGH_REGSCHL_GRADE9TO12, HIGH_REGSCHL_CONT,
    HIGH_SP_EDU_SP_DAY_CLASS, HIGH_ADULT_EDU_CONCURR, ELEM_ADA_TOT, HIGH_ADA_TOT, HIGH_GRADE1TO12_CUM_ADA) VALUES
(2003, 2, 41, 68932, 0, 41, 68973, 'Marrow County', 'Pellham Unified', 42.5, 3.25, 1.5, 0.75, 0, 48, 51),
(2003, 2, 41, 68932, 0, 41, 69005, 'Marrow County', 'Tamsin Valley Unified', 18.2, 0, 0.8, 0, 0, 19, 20),
(2003, 2, 41, 68932, 0, 36, 73759, 'Quillon County', 'Quillon Unified', 6.4, 1.1, 0, 0, 0, 7.5, 8);

INSERT INTO ATT_SD_SUPP (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, res_county_id,
    res_school_district_id, Res_County_Name, Res_School_District_Name, ELEM_REGSCHL_KINDER, ELEM_REGSCHL_GRADE1TO3,
    ELEM_REGSCHL_GRADE4TO6, ELEM_REGSCHL_GRADE7TO8, HIGH_REGSCHL_GRADE9TO12, ELEM_ADA_TOT, HIGH_ADA_TOT,
    ELEM_GRADE1TO12_CUM_ADA, HIGH_GRADE1TO12_CUM_ADA) VALUES
(2003, 2, 41, 69005, 0, 41, 68841, 'Marrow County', 'Fennick Elementary', 2.5, 7.25, 6, 4.75, 0, 20.5, 0, 19, 0),
(2003, 2, 41, 69005, 0, 41, 68965, 'Marrow County', 'Kestrel Point Elementary', 1, 3.5, 2.25, 0, 0, 6.75, 0, 6, 0),
(2003, 2, 41, 69005, 0, 36, 73759, 'Quillon County', 'Quillon Unified', 0.5, 1.5, 1, 2, 9.25, 5, 9.25, 5, 10);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 68932, 0, 22, 3, 0, 0, '2003-02-18 09:05:00', '2003-02-18 09:05:00', 0, 'No'),
(2003, 2, 41, 69005, 0, 25, 3, 0, 0, '2003-02-18 11:30:00', '2003-02-18 11:30:00', 0, 'No');

-- Basic aid supplement (form 50) ---------------------------------------------------------
-- Tamsin Charter Academy splits its P-2 ADA over three districts of residence; its charter
-- block grant (form 45, below) has passed its edit check. Ridgeview Conversion Charter's
-- block grant has not: its status shows two errors and it has no block-grant rows.

INSERT INTO CS_BA (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID,
    RES_SCHOOL_DISTRICT_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_NAME, ADA_TOT, ClassADA, SpEdRegADA,
    ClassADASpEd, ExtyrADA, ClassADAExtYr) VALUES
(41, 69005, 2003, 2, 6110001, 41, 68841, 'Marrow County', 'Fennick Elementary', 24.5, 20.25, 1.5, 1, 0.75, 0.5),
(41, 69005, 2003, 2, 6110001, 41, 68973, 'Marrow County', 'Pellham Unified', 12.25, 12, 0, 0, 0, 0),
(41, 69005, 2003, 2, 6110001, 36, 73759, 'Quillon County', 'Quillon Unified', 3.4, 2.9, 0.25, 0.25, 0, 0);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 68858, 6110050, 45, 1, 2, 0, '2003-02-19 16:00:00', '2003-02-19 15:30:00', 0, 'No');

-- Handicapped-persons ROC/P (form 27) ------------------------------------------------
-- The county office and Tamsin Valley Unified report for their ROC/P; the county office
-- also at Annual, with its expenditures. The totals are those the calculation gives.

INSERT INTO SE_RURUV_ROCPH (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    ADA_HADICAPPED_PERSONS, ADA_DEAF_PERSONS, ADA_ORTHO_HANDICAP, ADA_TOT,
    EXP_HADICAPPED_PERSONS, EXP_DEAF_PERSONS, EXP_ORTHO_HANDICAP, EXP_TOT) VALUES
(41, 10413, 2003, 2, 0, 3.25, 5.5, 7.75, 16.5, 0, 0, 0, 0),
(41, 10413, 2003, 3, 0, 3.4, 5.62, 8.1, 17.12, 41250, 68900, 97300, 207450),
(41, 69005, 2003, 2, 0, 1.5, 2.25, 0.75, 4.5, 0, 0, 0, 0);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 10413, 0, 27, 1, 0, 0, '2003-02-20 09:30:00', '2003-02-20 09:30:00', 0, 'No'),
(2003, 3, 41, 10413, 0, 27, 1, 0, 0, '2003-08-12 14:05:00', '2003-08-12 14:05:00', 0, 'No'),
(2003, 2, 41, 69005, 0, 27, 1, 0, 0, NULL, '2003-02-18 11:20:00', 0, 'No');

-- Charter school economic data (form 48) ---------------------------------------------
-- Annual rows of two charter schools; their saves record the form as checked.

INSERT INTO EDS_CS (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    PUPIL_FREE_MEAL, ENGLISH_LEARNERS) VALUES
(41, 69005, 2003, 3, 6110001, 212, 48),
(41, 10413, 2003, 3, 6110068, 1284, 317);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 3, 41, 69005, 6110001, 48, 1, 0, 0, '2003-08-05 16:45:00', '2003-08-05 16:45:00', 0, 'No'),
(2003, 3, 41, 10413, 6110068, 48, 1, 0, 0, '2003-08-07 10:10:00', '2003-08-07 10:10:00', 0, 'No');

-- Charter block grant (forms 45 and 43) ---------------------------------------------
-- A unified district's charter at P-2 (resident, non-resident, hours and days) and an
-- elementary district's charter in its first year, single track at P-2, two tracks at Annual.
INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, Kinder1, ClassKinder1, G1to31, ClassG1to31, G4to61, ClassG4to61, RES_ELEM_ADA_TOT, ClassTotElem, RES_HIGH_ADA_TOT, ClassTotHigh, RES_ELEM_GRADE1TO12_ENROLL, RES_ELEM_SP_ED_KINDER, ClassB2Elem, AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, ANumberOfSchDayMT, BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, BNumberOfSchDayMT, CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT, DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA, DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT, EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA, EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT, NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (2003, 2, 41, 69005, 6110001, 41, 69005, 1, 45, 42.5, 40, 120.25, 118, 110, 105.5, 272.75, 263.5, 0, 0, 300, 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, Kinder1, ClassKinder1, G1to31, ClassG1to31, RES_ELEM_ADA_TOT, ClassTotElem, RES_HIGH_ADA_TOT, ClassTotHigh, AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, ANumberOfSchDayMT, BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, BNumberOfSchDayMT, CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT, DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA, DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT, EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA, EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT, NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (2003, 2, 41, 69005, 6110001, 41, 69005, 11, 45, 3, 3, 6.5, 6, 9.5, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, ELEM_SUMMERSCHL_GRADEK12_CORE, ELEM_SUMMERSCHL_RET_2TO6, ELEM_SUPPL_INS_HR_TOT, HIGH_SUPPL_INS_HR_TOT, AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, ANumberOfSchDayMT, BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, BNumberOfSchDayMT, CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT, DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA, DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT, EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA, EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT, NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (2003, 2, 41, 69005, 6110001, 41, 69005, 2, 45, 1200, 340, 1540, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, Kinder1, ClassKinder1, G1to31, ClassG1to31, RES_ELEM_ADA_TOT, ClassTotElem, RES_HIGH_ADA_TOT, ClassTotHigh, RES_ELEM_GRADE1TO12_ENROLL, AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, ANumberOfSchDayMT, BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, BNumberOfSchDayMT, CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT, DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA, DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT, EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA, EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT, NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (2003, 2, 41, 68841, 6110027, 41, 68841, 1, 43, 25, 25, 60, 58, 85, 83, 0, 0, 96, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, ELEM_SUMMERSCHL_GRADEK12_CORE, ELEM_SUPPL_INS_HR_TOT, HIGH_SUPPL_INS_HR_TOT, Dater, AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, ANumberOfSchDayMT, BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, BNumberOfSchDayMT, CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT, DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA, DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT, EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA, EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT, NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (2003, 2, 41, 68841, 6110027, 41, 68841, 2, 43, 800, 800, 0, '2003-08-26 00:00:00', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, Kinder1, ClassKinder1, G1to31, ClassG1to31, RES_ELEM_ADA_TOT, ClassTotElem, RES_HIGH_ADA_TOT, ClassTotHigh, RES_ELEM_GRADE1TO12_ENROLL, AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, ANumberOfSchDayMT, BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, BNumberOfSchDayMT, CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT, DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA, DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT, EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA, EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT, NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (2003, 3, 41, 68841, 6110027, 41, 68841, 1, 43, 25.5, 25.5, 61.25, 59, 86.75, 84.5, 0, 0, 98, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, ELEM_SUMMERSCHL_GRADEK12_CORE, ELEM_SUPPL_INS_HR_TOT, HIGH_SUPPL_INS_HR_TOT, Dater, CHECKSBEAppWa, AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, ANumberOfSchDayMT, BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BNumberOfSchDayMT, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT, DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA, DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT, EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA, EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT, NumberOfSchDayST, OptionDay)
    VALUES (2003, 3, 41, 68841, 6110027, 41, 68841, 2, 43, 1650, 1650, 0, '2003-08-26 00:00:00', 1, 12, 12, 30, 29, 175, 13.5, 13, 31.25, 30, 178, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 69005, 6110001, 45, 3, 0, 0, '2003-02-24 10:15:00', '2003-02-24 10:15:00', 0, 'No'),
(2003, 2, 41, 68841, 6110027, 43, 2, 0, 0, '2003-02-21 13:40:00', '2003-02-21 13:40:00', 0, 'No'),
(2003, 3, 41, 68841, 6110027, 43, 2, 0, 0, NULL, '2003-08-14 09:05:00', 0, 'No');

-- Charter revenue limit (form 41) --------------------------------------------------
-- P-2 rows of three charters the form applies to: a high-school charter on a single
-- track, a year-round charter in its first year on three tracks, and a charter that
-- ceased operation during the year (its single-track days kept). No Annual rows yet.
INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    HIGH_REGSCHL_GRADE9TO12, ADAClassH9to12, HIGH_SP_ED_SP_DAY_CLASS, AdaSpEdDayClassH, HIGH_ADA_TOT, ClassTotHigh,
    HIGH_GRADE1TO12_CUM_ENROLL, NRES_HIGH_GRADE9TO12, AdaNonResClassH9to12, NRES_HIGH_ADA_TOT, ClassTotNRHigh,
    NRES_HIGH_GRADE1TO12_ENROLL, HIGH_SUMMERSCHL_GRADEK12_CORE, HIGH_SUMMERSCHL_GRADE7TO12, HIGH_SUPPL_INS_HR_TOT,
    NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (41, 68858, 2003, 2, 6110043, 310.5, 300.25, 4.5, 4.5, 315, 304.75, 352, 42.25, 40, 42.25, 40, 47,
    900, 260, 1160, 180, 0, 0);
INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    ELEM_REGSCHL_KINDER, ADAClassEK, ELEM_REGSCHL_GRADE1TO3, ADAClassE1to3, ELEM_REGSCHL_GRADE4TO6, ADAClassE4to6,
    ELEM_REGSCHL_GRADE7TO8, ADAClassE7to8, ELEM_ADA_TOT, ClassTotElem, ELEM_GRADE1TO12_CUM_ENROLL,
    NRES_ELEM_GRADE1TO3, AdaNonResClassE1to3, NRES_ELEM_ADA_TOT, ClassTotNRElem, NRES_ELEM_GRADE1TO12_ENROLL,
    Dater, ELEM_SUMMERSCHL_GRADEK12_CORE, ELEM_SUMMERSCHL_RET_2TO6, ELEM_SUPPL_INS_HR_TOT,
    NumberOfSchDayST, CHECKSBEAppWa, OptionDay,
    AKADA, AKClassADA, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA,
    AG9to12ADA, AG9to12ClassADA, ANumberOfSchDayMT,
    BKADA, BKClassADA, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA,
    BG9to12ADA, BG9to12ClassADA, BNumberOfSchDayMT,
    CKADA, CKClassADA, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA,
    CG9to12ADA, CG9to12ClassADA, CNumberOfSchDayMT,
    DKADA, DKClassADA, DG1to3ADA, DG1to3ClassADA, DG4to6ADA, DG4to6ClassADA, DG7to8ADA, DG7to8ClassADA,
    DG9to12ADA, DG9to12ClassADA, DNumberOfSchDayMT,
    EKADA, EKClassADA, EG1to3ADA, EG1to3ClassADA, EG4to6ADA, EG4to6ClassADA, EG7to8ADA, EG7to8ClassADA,
    EG9to12ADA, EG9to12ClassADA, ENumberOfSchDayMT)
    VALUES (41, 69005, 2003, 2, 6110100, 30.5, 30.5, 96.25, 95, 88, 86.5, 52.75, 52.75, 267.5, 264.75, 290,
    12.5, 12.5, 12.5, 12.5, 14, '2003-09-03 00:00:00', 640, 120, 760, 0, 0, 0,
    10, 10, 32, 31.5, 29.5, 29, 17.5, 17.5, 0, 0, 175,
    10.25, 10.25, 32.25, 32, 29, 28.5, 17.75, 17.75, 0, 0, 176,
    10.25, 10.25, 32, 31.5, 29.5, 29, 17.5, 17.5, 0, 0, 175,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    ELEM_REGSCHL_KINDER, ADAClassEK, ELEM_REGSCHL_GRADE1TO3, ADAClassE1to3, ELEM_REGSCHL_GRADE4TO6, ADAClassE4to6,
    ELEM_ADA_TOT, ClassTotElem, ELEM_GRADE1TO12_CUM_ENROLL, NumberOfSchDayST, CHECKSBEAppWa, OptionDay)
    VALUES (41, 68841, 2003, 2, 6110118, 12, 12, 40.5, 40.5, 33, 32, 85.5, 84.5, 92, 96, 0, 1);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 68858, 6110043, 41, 1, 0, 0, '2003-02-25 11:20:00', '2003-02-25 11:20:00', 0, 'No'),
(2003, 2, 41, 69005, 6110100, 41, 1, 0, 0, '2003-02-26 15:05:00', '2003-02-26 15:05:00', 0, 'No'),
(2003, 2, 41, 68841, 6110118, 41, 1, 0, 0, '2003-02-20 09:30:00', '2003-02-20 09:30:00', 0, 'No');
