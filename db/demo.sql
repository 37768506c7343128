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
-- the county office's ROC/P serves small high schools
UPDATE TKM_LEAS SET ROCP_SMALL = 1 WHERE SCHOOL_DISTRICT_ID = 10413 AND SCHOOL_ID = 0;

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
(113, 'SMALL SCHOOL FUNDING MODEL', 'Necessary Small School Funding Model', 'Necessary Small School Funding Model', 'A', 'Y', 'N', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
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
(125, 'DISTRICTLIMITK12', 'District Revenue Limit', 'School District Revenue Limit, K-12', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(126, 'CHARTERREVENUELIMITK12', 'Charter School Revenue Limit', 'Charter School Revenue Limit, K-12', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(124, 'BRL_SD_CSP', 'Class Size Penalties (former)', 'Class Size Penalties, former layout', 'A', 'Y', 'N', 'N', 'N', 'Annual', 'Y', 'N', 3, 'No'),
(128, 'GATE_ALL', 'Charter Gifted and Talented Education', 'Gifted and Talented Education, Charter Schools', 'CA', 'N', 'N', 'Y', 'N', 'Annual', 'Y', 'Y', 4, 'No'),
(212, 'HIGHRISKYOUTH', 'High Risk Youth', 'High Risk Youth Education and Public Safety', 'A', 'Y', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 3, 'No'),
(400, 'SESNF', 'Special Education Small SELPA Funding', 'Special Education Necessary Small SELPA Funding', 'S', 'N', 'N', 'N', 'Y', 'Annual', 'Y', 'Y', 5, 'No'),
(891, 'SPEDTAXALLOC', 'Special Education Property Tax Allocation', 'Special Education Property Tax Allocation to SELPAs', 'T', 'N', 'Y', 'N', 'N', 'P-2, Annual', 'Y', 'Y', 2, 'No');

-- The calculated tables of the revenue-limit batch, flagged 'S' for the chains that
-- prepare them (SCHD district, COE county, CHARTER charter).
INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER, SELPA,
    REPORTING_PERIOD, FY_2002, FY_2003, PROGRAM_TYPE, SELECTED) VALUES
(3, 'CatBlkFundEhs', 'Charter School Block Grant Categorical Funding EHS', 'Charter School Block Grant Categorical Funding EHS', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(4, 'BlkFund', 'Charter School Block Grant Funding', 'Charter School Block Grant Funding', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(5, 'CharterRevenueAdj', 'Charter School Revenue Limit Adjustment Report', 'Charter School Revenue Limit Adjustment Report', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(7, 'BasicAidChoiceCalculation', 'Basic Aid Choice / Court-Ordered Voluntary Pupil Transfer Calculation', 'Basic Aid Choice / Court-Ordered Voluntary Pupil Transfer Calculation', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(8, 'CatBlkFundCoe', 'Charter School Block Grant Categorical Funding COE', 'Charter School Block Grant Categorical Funding COE', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(9, 'CtySpClass', 'County Special Schools and Classes Report', 'County Special Schools and Classes Report', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(11, 'ADARlR', 'ADA Adjustment Worksheet - Revenue Limit - Resident', 'ADA Adjustment Worksheet - Revenue Limit - Resident', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(12, 'ADARlNR', 'ADA Adjustment Worksheet - Revenue Limit - Non-Resident', 'ADA Adjustment Worksheet - Revenue Limit - Non-Resident', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(13, 'CtyPersSfty', 'County PERS', 'County PERS', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(14, 'CtyLocRev', 'County Office Local Revenue', 'County Office Local Revenue', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(15, 'CtyCDS', 'County Community Day School Funding', 'County Community Day School Funding', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(16, 'CtyBTS', 'County Office Begining Teachers Salary', 'County Office Begining Teachers Salary', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(17, 'CtySuppIns', 'County Supplemental Instructional Hours', 'County Supplemental Instructional Hours', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(18, 'BlkFundEHS', 'Charter School Block Grant Funding EHS', 'Charter School Block Grant Funding EHS', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(19, 'CtyRevLmt', 'County Office Revenue', 'County Office Revenue', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(20, 'HandicappedRocpProcess', 'Handicapped ROCP Process', 'Handicapped ROCP Process', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(32, 'RocpAll', 'Regional Occupational Classes/Programs (ROC/P)', 'Regional Occupational Classes/Programs (ROC/P)', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(33, 'RocpAllSmall', 'Small Regional Occupational Centers and Programs (ROC/P)', 'Small Regional Occupational Centers and Programs (ROC/P)', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(34, 'CatBlkFund', 'Charter School Block Grant Categorical Funding Unified', 'Charter School Block Grant Categorical Funding Unified', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(35, 'AeSd', 'School District Adult Education', 'School District Adult Education', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(36, 'RocpAllSmallSchl', 'Small School Service Allocation', 'Small School Service Allocation', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(37, 'AppSummary', 'Principal Apportionment Summary', 'Principal Apportionment Summary', 'R', 'S', 'S', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(38, 'G48ClsPenalty', 'Grades four through eight Class Size Penalties', 'Grades four through eight Class Size Penalties', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(39, 'GKClsPenaltyO31', 'Kindergarten Class Size Average', 'Kindergarten Class Size Average', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(42, 'GKPenalty', 'Kindergarten Class Size Penalty', 'Kindergarten Class Size Penalty', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(131, 'SchA', 'School Districts Participating in a JPA or Single School District ROC/P Funding', 'School Districts Participating in a JPA or Single School District ROC/P Funding', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(143, 'G13Penalty', 'Grades one through three Class Size Penalty', 'Grades one through three Class Size Penalty', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(51, 'WsCsBg', 'Charter School Block Grant Funding Unified', 'Charter School Block Grant Funding Unified', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(52, 'ADAScics', 'ADA Adjustment Worksheet - COE Revenue Limit', 'ADA Adjustment Worksheet - COE Revenue Limit', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(53, 'ADACoe', 'ADA Adjustment Worksheet - Block Grant COE', 'ADA Adjustment Worksheet - Block Grant COE', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(54, 'ADAEhs', 'ADA Adjustment Worksheet - Block Grant Elementary/High School', 'ADA Adjustment Worksheet - Block Grant Elementary/High School', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(56, 'GateProcess', 'GATE Calculation', 'GATE Calculation', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(57, 'ApprenticePgm', 'Apprenticeship Funding Report', 'Apprenticeship Funding Report', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(60, 'ADABguR', 'ADA Adjustment Worksheet - Block Grant Unifed - Resident', 'ADA Adjustment Worksheet - Block Grant Unifed - Resident', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(61, 'DistRevLt', 'School District Revenue Limit', 'School District Revenue Limit', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(62, 'BrlSdRlada', 'School District Revenue Limit ADA', 'School District Revenue Limit ADA', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(63, 'SuppIns', 'School District Supplemental Instruction', 'School District Supplemental Instruction', 'R', 'S', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(64, 'BrlSdNschs', 'New Necessary Small Continuation High School Revenue', 'New Necessary Small Continuation High School Revenue', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(66, 'BrlSdNshs', 'School District Necessary Small High School Allowance', 'School District Necessary Small High School Allowance', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(67, 'DistMeals', 'School District Meals for Needy Pupil', 'School District Meals for Needy Pupil', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(68, 'PersSfty', 'School District PERS and PERS Safety Personnel', 'School District PERS and PERS Safety Personnel', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(69, 'ADABguNR', 'ADA Adjustment Worksheet - Block Grant Unifed - Non-Resident', 'ADA Adjustment Worksheet - Block Grant Unifed - Non-Resident', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(70, 'FundsTr', 'County Office Funds Transfer', 'County Office Funds Transfer', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(71, 'ADABGCoeAllocation', 'ADA Adjustment Worksheet - Block Grant COE - Allocation', 'ADA Adjustment Worksheet - Block Grant COE - Allocation', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(73, 'CdsSd', 'School District Community Day School Funding', 'School District Community Day School Funding', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(74, 'ADAAttCoeCHCsSe', 'ADA Adjustment Worksheet - County Operated Charter Schools Program', 'ADA Adjustment Worksheet - County Operated Charter Schools Program', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(75, 'InLieuPropTax', 'Local Revenue Detail by District of Residence', 'Local Revenue Detail by District of Residence', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(76, 'DistBTS', 'School District Beginning Teachers Salary', 'School District Beginning Teachers Salary', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(82, 'BAidGAdj', 'School District Basic Aid Guarantee Adjustment', 'School District Basic Aid Guarantee Adjustment', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(121, 'RevLtAdj', 'School District Revenue Limit Adjustment Report', 'School District Revenue Limit Adjustment Report', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(122, 'DistLoRev', 'School District Local Revenue', 'School District Local Revenue', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(123, 'RevCalc', 'School District Revenue Limit Calculation', 'School District Revenue Limit Calculation', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(213, 'HighRiskYouthBP', 'High Risk Youth Education and Public Safety Program', 'High Risk Youth Education and Public Safety Program', 'R', 'S', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(300, 'ADAPenaltyFactorBGU', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant Unified', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant Unified', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(301, 'ADAPenaltyFactorEHS', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant EHS', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant EHS', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(302, 'ADAPenaltyFactorRL', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant Revenue Limit', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant Revenue Limit', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(303, 'ADAPenaltyFactorBGCOE', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant COE', 'Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant COE', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(304, 'ADATrackEHS', 'ADA Adjustment Worksheet - Track - Block Grant Unifed - EHS', 'ADA Adjustment Worksheet - Track - Block Grant Unifed - EHS', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(305, 'ADATrackBGU', 'ADA Adjustment Worksheet - Track - Block Grant Unifed', 'ADA Adjustment Worksheet - Track - Block Grant Unifed', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(306, 'ADATrackRL', 'ADA Adjustment Worksheet - Track - Revenue Limit', 'ADA Adjustment Worksheet - Track - Revenue Limit', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(307, 'ADATrackBGCOE', 'ADA Adjustment Worksheet - Track - Block Grant COE', 'ADA Adjustment Worksheet - Track - Block Grant COE', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(308, 'BlockGrantEHSTrack', 'Charter School Block Grant Funding - EHS - Track', 'Charter School Block Grant Funding - EHS - Track', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(309, 'BlockGrantBGUTrack', 'Charter School Block Grant Funding - Unified - Track', 'Charter School Block Grant Funding - Unified - Track', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(310, 'BlockGrantBGCOETrack', 'Charter School Block Grant Funding - COE - Track', 'Charter School Block Grant Funding - COE - Track', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(312, 'CatBlkFundEhsTrack', 'Charter School Categorical Block Grant Funding - EHS - Track', 'Charter School Categorical Block Grant Funding - EHS - Track', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(313, 'CatBlkFundBGUTrack', 'Charter School Categorical Block Grant Funding - Unified - Track', 'Charter School Categorical Block Grant Funding - Unified - Track', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(315, 'CatBlkFundBGCOETrack', 'Charter School Categorical Block Grant Funding - COE - Track', 'Charter School Categorical Block Grant Funding - COE - Track', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(316, 'CountyAdultEd', 'County Adult Education Funding', 'County Adult Education Funding', 'R', 'N', 'S', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 2, 'No'),
(317, 'AdaCsBa', 'ADA Adjustment Worksheet - Basic Aid Supplement', 'ADA Adjustment Worksheet - Basic Aid Supplement', 'R', 'N', 'N', 'S', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 4, 'No'),
(318, 'BasicAidSupplementCalculation', 'Basic Aid Supplemental Charter School Calculation', 'Basic Aid Supplemental Charter School Calculation', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No'),
(319, 'BasicAidSupplementFunding', 'Basic Aid Supplemental Funding', 'Basic Aid Supplemental Funding', 'R', 'S', 'N', 'N', 'N', 'P-1, P-2, Annual', 'Y', 'Y', 3, 'No');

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
('Tobias Wendt', 4, 41, 10413, 6110076, '(555) 410-7921', '', 'twendt@marrowcountywide.example', 2003),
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

-- GATE participation (form 28) ---------------------------------------------------------
-- Annual rows of the county office and two districts, and the county's participating
-- charter schools: Saltmarsh Charter in Fennick and Cedar Loop in Tamsin Valley. Harlow
-- Technical Charter (funding type N) is eligible and takes no part yet. A district's
-- certificate covers its own row and the charter rows in its district; the county
-- office's every charter row of the county.

INSERT INTO Gate (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GateParticipation) VALUES
(41, 10413, 2003, 3, 0, 1),
(41, 68841, 2003, 3, 0, 1),
(41, 69005, 2003, 3, 0, 0),
(41, 68841, 2003, 3, 6110118, 0),
(41, 69005, 2003, 3, 6110100, 0);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 3, 41, 10413, 0, 28, 3, 0, 0, '2003-08-11 09:30:00', '2003-08-11 09:30:00', 0, 'No'),
(2003, 3, 41, 68841, 0, 28, 2, 0, 0, '2003-08-04 14:05:00', '2003-08-04 14:05:00', 0, 'No'),
(2003, 3, 41, 69005, 0, 28, 2, 0, 0, '2003-08-06 10:40:00', '2003-08-06 10:40:00', 0, 'No');

UPDATE Gate SET CERT_KEY = -236859379
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 10413 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 0;
UPDATE Gate SET CERT_KEY = 758413947
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 0;
UPDATE Gate SET CERT_KEY = 1372359215
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 0;
UPDATE Gate SET CERT_KEY = -662050889
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 6110118;
UPDATE Gate SET CERT_KEY = 1995946492
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 6110100;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1596771526 WHERE PERIOD_ID = 3 AND SCHOOL_DISTRICT_ID = 10413 AND SCHOOL_ID = 0 AND FORM_NO = 28;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1511169810 WHERE PERIOD_ID = 3 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0 AND FORM_NO = 28;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -2103024578 WHERE PERIOD_ID = 3 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = 28;

-- High-risk youth (form 212) -----------------------------------------------------------
-- Tamsin Valley's program at P-2, saved and checked.

INSERT INTO HighRiskYouth (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    NumberOfSchDaysFT, SuppAcademicHoursFT, NonAcademicHoursInsDaysFT, NonAcademicHoursNonInsDaysFT,
    DaysOfEnrollmentFT, NumberOfSchDaysTY, SuppAcademicHoursTY, NonAcademicHoursInsDaysTY,
    NonAcademicHoursNonInsDaysTY, DaysOfEnrollmentTY) VALUES
(41, 69005, 2003, 2, 0, 180, 1240, 860, 310, 5400, 175, 980, 640, 220, 4150);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 69005, 0, 212, 1, 0, 0, '2003-02-20 15:10:00', '2003-02-20 15:10:00', 0, 'No');

UPDATE HighRiskYouth SET CERT_KEY = -185291108
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 0;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 214556765 WHERE PERIOD_ID = 2 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = 212;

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
-- Three charters the form applies to: a high-school charter on a single track, a
-- year-round charter in its first year on three tracks, and a charter that ceased
-- operation during the year. Before Annual only a school that ceased reports its days,
-- so the two that run on keep their P-2 days page empty and report their days and
-- tracks at Annual; the ceased school keeps its single-track days at P-2. Each P-2
-- form passed its check; each Annual row holds what its save stores (the cease answer
-- is Yes at Annual).
INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    HIGH_REGSCHL_GRADE9TO12, ADAClassH9to12, HIGH_SP_ED_SP_DAY_CLASS, AdaSpEdDayClassH, HIGH_ADA_TOT, ClassTotHigh,
    HIGH_GRADE1TO12_CUM_ENROLL, NRES_HIGH_GRADE9TO12, AdaNonResClassH9to12, NRES_HIGH_ADA_TOT, ClassTotNRHigh,
    NRES_HIGH_GRADE1TO12_ENROLL, HIGH_SUMMERSCHL_GRADEK12_CORE, HIGH_SUMMERSCHL_GRADE7TO12, HIGH_SUPPL_INS_HR_TOT,
    NumberOfSchDayST, OptionDay) VALUES
(41, 68858, 2003, 2, 6110043, 310.5, 300.25, 4.5, 4.5, 315, 304.75, 352, 42.25, 40, 42.25, 40, 47, 900, 260, 1160,
    0, 0),
(41, 68858, 2003, 3, 6110043, 312.75, 302.5, 4.75, 4.75, 317.5, 307.25, 358, 43, 40.5, 43, 40.5, 48, 1180, 300, 1480,
    180, 1);
INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    ELEM_REGSCHL_KINDER, ADAClassEK, ELEM_REGSCHL_GRADE1TO3, ADAClassE1to3, ELEM_REGSCHL_GRADE4TO6, ADAClassE4to6,
    ELEM_REGSCHL_GRADE7TO8, ADAClassE7to8, ELEM_ADA_TOT, ClassTotElem, ELEM_GRADE1TO12_CUM_ENROLL,
    NRES_ELEM_GRADE1TO3, AdaNonResClassE1to3, NRES_ELEM_ADA_TOT, ClassTotNRElem, NRES_ELEM_GRADE1TO12_ENROLL,
    Dater, ELEM_SUMMERSCHL_GRADEK12_CORE, ELEM_SUMMERSCHL_RET_2TO6, ELEM_SUPPL_INS_HR_TOT, OptionDay) VALUES
(41, 69005, 2003, 2, 6110100, 30.5, 30.5, 96.25, 95, 88, 86.5, 52.75, 52.75, 267.5, 264.75, 290,
    12.5, 12.5, 12.5, 12.5, 14, '2003-09-03 00:00:00', 640, 120, 760, 0),
(41, 69005, 2003, 3, 6110100, 30.5, 30.5, 96.25, 95, 88, 86.5, 52.75, 52.75, 267.5, 264.75, 296,
    13, 13, 13, 13, 15, '2003-09-03 00:00:00', 700, 150, 850, 1);
-- Cedar Loop's three tracks at Annual; together they make its resident ADA.
UPDATE ATT_CS_RL SET
    AKADA = 10, AKClassADA = 10, AG1to3ADA = 32, AG1to3ClassADA = 31.5, AG4to6ADA = 29.5, AG4to6ClassADA = 29,
    AG7to8ADA = 17.5, AG7to8ClassADA = 17.5, ANumberOfSchDayMT = 175,
    BKADA = 10.25, BKClassADA = 10.25, BG1to3ADA = 32.25, BG1to3ClassADA = 32, BG4to6ADA = 29, BG4to6ClassADA = 28.5,
    BG7to8ADA = 17.75, BG7to8ClassADA = 17.75, BNumberOfSchDayMT = 176,
    CKADA = 10.25, CKClassADA = 10.25, CG1to3ADA = 32, CG1to3ClassADA = 31.5, CG4to6ADA = 29.5, CG4to6ClassADA = 29,
    CG7to8ADA = 17.5, CG7to8ClassADA = 17.5, CNumberOfSchDayMT = 175
    WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110100;
INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,
    ELEM_REGSCHL_KINDER, ADAClassEK, ELEM_REGSCHL_GRADE1TO3, ADAClassE1to3, ELEM_REGSCHL_GRADE4TO6, ADAClassE4to6,
    ELEM_ADA_TOT, ClassTotElem, ELEM_GRADE1TO12_CUM_ENROLL, NumberOfSchDayST, OptionDay)
    VALUES (41, 68841, 2003, 2, 6110118, 12, 12, 40.5, 40.5, 33, 32, 85.5, 84.5, 92, 96, 1);
-- A save stores every box of the three pages and every track column, an empty one as 0.
UPDATE ATT_CS_RL SET
    ELEM_REGSCHL_KINDER = IFNULL(ELEM_REGSCHL_KINDER, 0), ELEM_REGSCHL_GRADE1TO3 = IFNULL(ELEM_REGSCHL_GRADE1TO3,
    0), ELEM_REGSCHL_GRADE4TO6 = IFNULL(ELEM_REGSCHL_GRADE4TO6, 0), ELEM_REGSCHL_GRADE7TO8 =
    IFNULL(ELEM_REGSCHL_GRADE7TO8, 0), ELEM_REGSCHL_GRADE9TO12 = IFNULL(ELEM_REGSCHL_GRADE9TO12, 0),
    ELEM_SP_ED_SP_DAY_CLASS = IFNULL(ELEM_SP_ED_SP_DAY_CLASS, 0), ELEM_SP_ED_NONPUB_56366 =
    IFNULL(ELEM_SP_ED_NONPUB_56366, 0), ELEM_SP_ED_NONPUB_56836 = IFNULL(ELEM_SP_ED_NONPUB_56836, 0), ELEM_ADA_TOT =
    IFNULL(ELEM_ADA_TOT, 0), ELEM_GRADE1TO12_CUM_ENROLL = IFNULL(ELEM_GRADE1TO12_CUM_ENROLL, 0), HIGH_REGSCHL_KINDER
    = IFNULL(HIGH_REGSCHL_KINDER, 0), HIGH_REGSCHL_GRADE1TO3 = IFNULL(HIGH_REGSCHL_GRADE1TO3, 0),
    HIGH_REGSCHL_GRADE4TO6 = IFNULL(HIGH_REGSCHL_GRADE4TO6, 0), HIGH_REGSCHL_GRADE7TO8 =
    IFNULL(HIGH_REGSCHL_GRADE7TO8, 0), HIGH_REGSCHL_GRADE9TO12 = IFNULL(HIGH_REGSCHL_GRADE9TO12, 0),
    HIGH_SP_ED_SP_DAY_CLASS = IFNULL(HIGH_SP_ED_SP_DAY_CLASS, 0), HIGH_SP_ED_NONPUB_56366 =
    IFNULL(HIGH_SP_ED_NONPUB_56366, 0), HIGH_SP_ED_NONPUB_56836 = IFNULL(HIGH_SP_ED_NONPUB_56836, 0), HIGH_ADA_TOT =
    IFNULL(HIGH_ADA_TOT, 0), HIGH_GRADE1TO12_CUM_ENROLL = IFNULL(HIGH_GRADE1TO12_CUM_ENROLL, 0), ADAClassEK =
    IFNULL(ADAClassEK, 0), ADAClassE1to3 = IFNULL(ADAClassE1to3, 0), ADAClassE4to6 = IFNULL(ADAClassE4to6, 0),
    ADAClassE7to8 = IFNULL(ADAClassE7to8, 0), ADAClassE9to12 = IFNULL(ADAClassE9to12, 0), ADAClassHK =
    IFNULL(ADAClassHK, 0), ADAClassH1to3 = IFNULL(ADAClassH1to3, 0), ADAClassH4to6 = IFNULL(ADAClassH4to6, 0),
    ADAClassH7to8 = IFNULL(ADAClassH7to8, 0), ADAClassH9to12 = IFNULL(ADAClassH9to12, 0), AdaSpEdDayClassE =
    IFNULL(AdaSpEdDayClassE, 0), AdaSpEdDayClassH = IFNULL(AdaSpEdDayClassH, 0), AdaSpEdNps56366E =
    IFNULL(AdaSpEdNps56366E, 0), AdaSpEdNps56366H = IFNULL(AdaSpEdNps56366H, 0), AdaSpEdNps56836E =
    IFNULL(AdaSpEdNps56836E, 0), AdaSpEdNps56836H = IFNULL(AdaSpEdNps56836H, 0), SpDayElem = IFNULL(SpDayElem, 0),
    SpDayHigh = IFNULL(SpDayHigh, 0), ExtYrNpNsElem = IFNULL(ExtYrNpNsElem, 0), ExtYrNpNsHigh =
    IFNULL(ExtYrNpNsHigh, 0), ExtYrNpNs1Elem = IFNULL(ExtYrNpNs1Elem, 0), ExtYrNpNs1High = IFNULL(ExtYrNpNs1High,
    0), ClassSpDayElem = IFNULL(ClassSpDayElem, 0), ClassSpDayHigh = IFNULL(ClassSpDayHigh, 0), ClassExtYrNpNsElem =
    IFNULL(ClassExtYrNpNsElem, 0), ClassExtYrNpNsHigh = IFNULL(ClassExtYrNpNsHigh, 0), ClassExtYrNpNs1Elem =
    IFNULL(ClassExtYrNpNs1Elem, 0), ClassExtYrNpNs1High = IFNULL(ClassExtYrNpNs1High, 0), ClassTotElem =
    IFNULL(ClassTotElem, 0), ClassTotHigh = IFNULL(ClassTotHigh, 0), NRES_ELEM_KINDER = IFNULL(NRES_ELEM_KINDER, 0),
    NRES_ELEM_GRADE1TO3 = IFNULL(NRES_ELEM_GRADE1TO3, 0), NRES_ELEM_GRADE4TO6 = IFNULL(NRES_ELEM_GRADE4TO6, 0),
    NRES_ELEM_GRADE7TO8 = IFNULL(NRES_ELEM_GRADE7TO8, 0), NRES_ELEM_GRADE9TO12 = IFNULL(NRES_ELEM_GRADE9TO12, 0),
    NRES_ELEM_ADA_TOT = IFNULL(NRES_ELEM_ADA_TOT, 0), NRES_ELEM_GRADE1TO12_ENROLL =
    IFNULL(NRES_ELEM_GRADE1TO12_ENROLL, 0), NRES_HIGH_KINDER = IFNULL(NRES_HIGH_KINDER, 0), NRES_HIGH_GRADE1TO3 =
    IFNULL(NRES_HIGH_GRADE1TO3, 0), NRES_HIGH_GRADE4TO6 = IFNULL(NRES_HIGH_GRADE4TO6, 0), NRES_HIGH_GRADE7TO8 =
    IFNULL(NRES_HIGH_GRADE7TO8, 0), NRES_HIGH_GRADE9TO12 = IFNULL(NRES_HIGH_GRADE9TO12, 0), NRES_HIGH_ADA_TOT =
    IFNULL(NRES_HIGH_ADA_TOT, 0), NRES_HIGH_GRADE1TO12_ENROLL = IFNULL(NRES_HIGH_GRADE1TO12_ENROLL, 0),
    AdaNonResClassEK = IFNULL(AdaNonResClassEK, 0), AdaNonResClassE1to3 = IFNULL(AdaNonResClassE1to3, 0),
    AdaNonResClassE4to6 = IFNULL(AdaNonResClassE4to6, 0), AdaNonResClassE7to8 = IFNULL(AdaNonResClassE7to8, 0),
    AdaNonResClassE9to12 = IFNULL(AdaNonResClassE9to12, 0), AdaNonResClassHK = IFNULL(AdaNonResClassHK, 0),
    AdaNonResClassH1to3 = IFNULL(AdaNonResClassH1to3, 0), AdaNonResClassH4to6 = IFNULL(AdaNonResClassH4to6, 0),
    AdaNonResClassH7to8 = IFNULL(AdaNonResClassH7to8, 0), AdaNonResClassH9to12 = IFNULL(AdaNonResClassH9to12, 0),
    SpDayNRElem = IFNULL(SpDayNRElem, 0), SpDayNRHigh = IFNULL(SpDayNRHigh, 0), ExtYrNpNsNRElem =
    IFNULL(ExtYrNpNsNRElem, 0), ExtYrNpNsNRHigh = IFNULL(ExtYrNpNsNRHigh, 0), ExtYrNpNS1NRElem =
    IFNULL(ExtYrNpNS1NRElem, 0), ExtYrNpNS1NRHigh = IFNULL(ExtYrNpNS1NRHigh, 0), ClassSpDayNRElem =
    IFNULL(ClassSpDayNRElem, 0), ClassSpDayNRHigh = IFNULL(ClassSpDayNRHigh, 0), ClassExtYrNpNsNRElem =
    IFNULL(ClassExtYrNpNsNRElem, 0), ClassExtYrNpNsNRHigh = IFNULL(ClassExtYrNpNsNRHigh, 0), ClassExtYrNpNS1NRElem =
    IFNULL(ClassExtYrNpNS1NRElem, 0), ClassExtYrNpNS1NRHigh = IFNULL(ClassExtYrNpNS1NRHigh, 0), ClassTotNRElem =
    IFNULL(ClassTotNRElem, 0), ClassTotNRHigh = IFNULL(ClassTotNRHigh, 0), TotSpEdSDCElem = IFNULL(TotSpEdSDCElem,
    0), TotSpEdSDCHigh = IFNULL(TotSpEdSDCHigh, 0), TotSpEdNPNS56366Elem = IFNULL(TotSpEdNPNS56366Elem, 0),
    TotSpEdNPNS56366High = IFNULL(TotSpEdNPNS56366High, 0), TotSpEdNPNS56836Elem = IFNULL(TotSpEdNPNS56836Elem, 0),
    TotSpEdNPNS56836High = IFNULL(TotSpEdNPNS56836High, 0), ClassTotSpEdSDCElem = IFNULL(ClassTotSpEdSDCElem, 0),
    ClassTotSpEdSDCHigh = IFNULL(ClassTotSpEdSDCHigh, 0), ClassTotSpEdNPNS56366Elem =
    IFNULL(ClassTotSpEdNPNS56366Elem, 0), ClassTotSpEdNPNS56366High = IFNULL(ClassTotSpEdNPNS56366High, 0),
    ClassTotSpEdNPNS56836Elem = IFNULL(ClassTotSpEdNPNS56836Elem, 0), ClassTotSpEdNPNS56836High =
    IFNULL(ClassTotSpEdNPNS56836High, 0), ELEM_SUMMERSCHL_GRADEK12_CORE = IFNULL(ELEM_SUMMERSCHL_GRADEK12_CORE, 0),
    ELEM_SUMMERSCHL_GRADE7TO12 = IFNULL(ELEM_SUMMERSCHL_GRADE7TO12, 0), ELEM_SUMMERSCHL_RET_7TO9 =
    IFNULL(ELEM_SUMMERSCHL_RET_7TO9, 0), ELEM_SUMMERSCHL_RET_2TO6 = IFNULL(ELEM_SUMMERSCHL_RET_2TO6, 0),
    ELEM_SUMMERSCHL_STAR_2TO6 = IFNULL(ELEM_SUMMERSCHL_STAR_2TO6, 0), ELEM_SUMMERSCHL_INT_K4 =
    IFNULL(ELEM_SUMMERSCHL_INT_K4, 0), ELEM_SUMMERSCHL_7TO8_INT_PGM = IFNULL(ELEM_SUMMERSCHL_7TO8_INT_PGM, 0),
    ELEM_SUPPL_INS_HR_TOT = IFNULL(ELEM_SUPPL_INS_HR_TOT, 0), HIGH_SUMMERSCHL_GRADEK12_CORE =
    IFNULL(HIGH_SUMMERSCHL_GRADEK12_CORE, 0), HIGH_SUMMERSCHL_GRADE7TO12 = IFNULL(HIGH_SUMMERSCHL_GRADE7TO12, 0),
    HIGH_SUMMERSCHL_RET_7TO9 = IFNULL(HIGH_SUMMERSCHL_RET_7TO9, 0), HIGH_SUMMERSCHL_RET_2TO6 =
    IFNULL(HIGH_SUMMERSCHL_RET_2TO6, 0), HIGH_SUMMERSCHL_STAR_2TO6 = IFNULL(HIGH_SUMMERSCHL_STAR_2TO6, 0),
    HIGH_SUMMERSCHL_INT_K4 = IFNULL(HIGH_SUMMERSCHL_INT_K4, 0), HIGH_SUMMERSCHL_7TO8_INT_PGM =
    IFNULL(HIGH_SUMMERSCHL_7TO8_INT_PGM, 0), HIGH_SUPPL_INS_HR_TOT = IFNULL(HIGH_SUPPL_INS_HR_TOT, 0),
    NumberOfSchDayST = IFNULL(NumberOfSchDayST, 0), CHECKSBEAppWa = IFNULL(CHECKSBEAppWa, 0), OptionDay =
    IFNULL(OptionDay, 0), AKADA = IFNULL(AKADA, 0), AKClassADA = IFNULL(AKClassADA, 0), AG1to3ADA =
    IFNULL(AG1to3ADA, 0), AG1to3ClassADA = IFNULL(AG1to3ClassADA, 0), AG4to6ADA = IFNULL(AG4to6ADA, 0),
    AG4to6ClassADA = IFNULL(AG4to6ClassADA, 0), AG7to8ADA = IFNULL(AG7to8ADA, 0), AG7to8ClassADA =
    IFNULL(AG7to8ClassADA, 0), AG9to12ADA = IFNULL(AG9to12ADA, 0), AG9to12ClassADA = IFNULL(AG9to12ClassADA, 0),
    ANumberOfSchDayMT = IFNULL(ANumberOfSchDayMT, 0), BKADA = IFNULL(BKADA, 0), BKClassADA = IFNULL(BKClassADA, 0),
    BG1to3ADA = IFNULL(BG1to3ADA, 0), BG1to3ClassADA = IFNULL(BG1to3ClassADA, 0), BG4to6ADA = IFNULL(BG4to6ADA, 0),
    BG4to6ClassADA = IFNULL(BG4to6ClassADA, 0), BG7to8ADA = IFNULL(BG7to8ADA, 0), BG7to8ClassADA =
    IFNULL(BG7to8ClassADA, 0), BG9to12ADA = IFNULL(BG9to12ADA, 0), BG9to12ClassADA = IFNULL(BG9to12ClassADA, 0),
    BNumberOfSchDayMT = IFNULL(BNumberOfSchDayMT, 0), CKADA = IFNULL(CKADA, 0), CKClassADA = IFNULL(CKClassADA, 0),
    CG1to3ADA = IFNULL(CG1to3ADA, 0), CG1to3ClassADA = IFNULL(CG1to3ClassADA, 0), CG4to6ADA = IFNULL(CG4to6ADA, 0),
    CG4to6ClassADA = IFNULL(CG4to6ClassADA, 0), CG7to8ADA = IFNULL(CG7to8ADA, 0), CG7to8ClassADA =
    IFNULL(CG7to8ClassADA, 0), CG9to12ADA = IFNULL(CG9to12ADA, 0), CG9to12ClassADA = IFNULL(CG9to12ClassADA, 0),
    CNumberOfSchDayMT = IFNULL(CNumberOfSchDayMT, 0), DKADA = IFNULL(DKADA, 0), DKClassADA = IFNULL(DKClassADA, 0),
    DG1to3ADA = IFNULL(DG1to3ADA, 0), DG1to3ClassADA = IFNULL(DG1to3ClassADA, 0), DG4to6ADA = IFNULL(DG4to6ADA, 0),
    DG4to6ClassADA = IFNULL(DG4to6ClassADA, 0), DG7to8ADA = IFNULL(DG7to8ADA, 0), DG7to8ClassADA =
    IFNULL(DG7to8ClassADA, 0), DG9to12ADA = IFNULL(DG9to12ADA, 0), DG9to12ClassADA = IFNULL(DG9to12ClassADA, 0),
    DNumberOfSchDayMT = IFNULL(DNumberOfSchDayMT, 0), EKADA = IFNULL(EKADA, 0), EKClassADA = IFNULL(EKClassADA, 0),
    EG1to3ADA = IFNULL(EG1to3ADA, 0), EG1to3ClassADA = IFNULL(EG1to3ClassADA, 0), EG4to6ADA = IFNULL(EG4to6ADA, 0),
    EG4to6ClassADA = IFNULL(EG4to6ClassADA, 0), EG7to8ADA = IFNULL(EG7to8ADA, 0), EG7to8ClassADA =
    IFNULL(EG7to8ClassADA, 0), EG9to12ADA = IFNULL(EG9to12ADA, 0), EG9to12ClassADA = IFNULL(EG9to12ClassADA, 0),
    ENumberOfSchDayMT = IFNULL(ENumberOfSchDayMT, 0);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 68858, 6110043, 41, 1, 0, 0, '2003-02-25 11:20:00', '2003-02-25 11:20:00', 0, 'No'),
(2003, 2, 41, 69005, 6110100, 41, 1, 0, 0, '2003-02-26 15:05:00', '2003-02-26 15:05:00', 0, 'No'),
(2003, 2, 41, 68841, 6110118, 41, 1, 0, 0, '2003-02-20 09:30:00', '2003-02-20 09:30:00', 0, 'No'),
(2003, 3, 41, 68858, 6110043, 41, 1, 0, 0, '2003-08-11 10:40:00', '2003-08-11 10:40:00', 0, 'No'),
(2003, 3, 41, 69005, 6110100, 41, 1, 0, 0, NULL, '2003-08-13 14:25:00', 0, 'No');

-- County charter block grant (form 49) ---------------------------------------------
-- Marrow County Charter, which the county office runs, at P-2 with its ADA allocated to
-- three districts of residence, and at Annual on three tracks; Marrow Countywide
-- Charter at Annual on one track. Before Annual a school that runs on reports no days;
-- at Annual the cease answer is Yes as the save stores it. The totals A-41, A-42 and
-- B-7 are those the calculation gives; every other box and track column is 0 where
-- empty. The P-2 form passed its check.
INSERT INTO AttCsBgCoe (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, KindergartenElementary, KClassRoomADAElem, Grades1to3High, G1to3ClassRoomADAElem, Grades4to6Elementary, G4to6ClassRoomADAElem, Grades7to8Elementary, G7to8ClassRoomADAElem, Grades9to12Elementary, G9to12ClassRoomADAHigh, Kinder2, ClassKinder2, G9to122, ClassG9to122, ADATotalsElementary, ADATotalshigh, ClassTotElem, ClassTotHigh, GradesK12CoreInstructionElementary, GradesK12CoreInstructionHigh, Grades7to12RemedialInstructionElementary, Grades7to12RemedialInstructionHigh, ELEM_SUMMERSCHL_RET_2TO6, TotalSupplementalInstructionalHoursHigh, TotalSupplementalInstructionalHoursElementary, OptionDay)
    VALUES (41, 10413, 2003, 2, 6110068, 42.5, 40, 118.25, 115, 104.75, 100.5, 66, 64.25, 88.5, 80, 1.5, 1.5, 0.75, 0.75, 333, 89.25, 321.25, 80.75, 1200, 640, 180, 220, 90, 1470, 860, 0);
INSERT INTO AttCsBgCoe (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, KindergartenElementary, KClassRoomADAElem, Grades1to3High, G1to3ClassRoomADAElem, Grades4to6Elementary, G4to6ClassRoomADAElem, Grades7to8Elementary, G7to8ClassRoomADAElem, Grades9to12Elementary, G9to12ClassRoomADAHigh, Kinder2, ClassKinder2, G9to122, ClassG9to122, ADATotalsElementary, ADATotalshigh, ClassTotElem, ClassTotHigh, GradesK12CoreInstructionElementary, GradesK12CoreInstructionHigh, Grades7to12RemedialInstructionElementary, Grades7to12RemedialInstructionHigh, ELEM_SUMMERSCHL_RET_2TO6, TotalSupplementalInstructionalHoursHigh, TotalSupplementalInstructionalHoursElementary, OptionDay, AG1to3ADA, AG1to3ClassADA, AG4to6ADA, AG4to6ClassADA, AG7to8ADA, AG7to8ClassADA, AG9to12ADA, AG9to12ClassADA, AKADA, AKClassADA, ANumberOfSchDayMT, BG1to3ADA, BG1to3ClassADA, BG4to6ADA, BG4to6ClassADA, BG7to8ADA, BG7to8ClassADA, BG9to12ADA, BG9to12ClassADA, BKADA, BKClassADA, BNumberOfSchDayMT, CG1to3ADA, CG1to3ClassADA, CG4to6ADA, CG4to6ClassADA, CG7to8ADA, CG7to8ClassADA, CG9to12ADA, CG9to12ClassADA, CKADA, CKClassADA, CNumberOfSchDayMT)
    VALUES (41, 10413, 2003, 3, 6110068, 43, 40.5, 119, 116, 105.5, 101, 66.5, 64.5, 89, 80.5, 1.5, 1.5, 0.75, 0.75, 335.5, 89.75, 323.5, 81.25, 1380, 700, 200, 240, 110, 1690, 940, 1, 40, 39, 35, 33.5, 22, 21.5, 30, 27, 14, 13.5, 175, 39.5, 38.5, 35.5, 34, 22.25, 21.5, 29.5, 27, 14.5, 13.5, 176, 39.5, 38.5, 35, 33.5, 22.25, 21.5, 29.5, 26.5, 14.5, 13.5, 175);
INSERT INTO AttCsBgCoe (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, Grades4to6Elementary, G4to6ClassRoomADAElem, Grades7to8Elementary, G7to8ClassRoomADAElem, Grades9to12Elementary, G9to12ClassRoomADAHigh, ADATotalsElementary, ADATotalshigh, ClassTotElem, ClassTotHigh, GradesK12CoreInstructionHigh, Grades7to9PupilsRetainedElementary, Grades7to9PupilsRetainedHigh, TotalSupplementalInstructionalHoursHigh, TotalSupplementalInstructionalHoursElementary, NumberOfSchDayST, OptionDay)
    VALUES (41, 10413, 2003, 3, 6110076, 12, 12, 48.5, 46, 210.25, 198.5, 60.5, 210.25, 58, 198.5, 960, 120, 80, 120, 1040, 180, 1);
UPDATE AttCsBgCoe SET
    KindergartenElementary = IFNULL(KindergartenElementary, 0),
    KClassRoomADAElem = IFNULL(KClassRoomADAElem, 0),
    Grades1to3High = IFNULL(Grades1to3High, 0),
    G1to3ClassRoomADAElem = IFNULL(G1to3ClassRoomADAElem, 0),
    Grades4to6Elementary = IFNULL(Grades4to6Elementary, 0),
    G4to6ClassRoomADAElem = IFNULL(G4to6ClassRoomADAElem, 0),
    Grades7to8Elementary = IFNULL(Grades7to8Elementary, 0),
    G7to8ClassRoomADAElem = IFNULL(G7to8ClassRoomADAElem, 0),
    Grades9to12High = IFNULL(Grades9to12High, 0),
    G9to12ClassRoomADAElem = IFNULL(G9to12ClassRoomADAElem, 0),
    ADATotalsElementary = IFNULL(ADATotalsElementary, 0),
    KindergartenHigh = IFNULL(KindergartenHigh, 0),
    KClassRoomADAHigh = IFNULL(KClassRoomADAHigh, 0),
    Grades1to3Elementary = IFNULL(Grades1to3Elementary, 0),
    G1to3ClassRoomADAHigh = IFNULL(G1to3ClassRoomADAHigh, 0),
    Grades4to6High = IFNULL(Grades4to6High, 0),
    G4to6ClassRoomADAHigh = IFNULL(G4to6ClassRoomADAHigh, 0),
    Grades7to8High = IFNULL(Grades7to8High, 0),
    G7to8ClassRoomADAHigh = IFNULL(G7to8ClassRoomADAHigh, 0),
    Grades9to12Elementary = IFNULL(Grades9to12Elementary, 0),
    G9to12ClassRoomADAHigh = IFNULL(G9to12ClassRoomADAHigh, 0),
    ADATotalshigh = IFNULL(ADATotalshigh, 0),
    Kinder2 = IFNULL(Kinder2, 0),
    ClassKinder2 = IFNULL(ClassKinder2, 0),
    G1to32 = IFNULL(G1to32, 0),
    ClassG1to32 = IFNULL(ClassG1to32, 0),
    G4to62 = IFNULL(G4to62, 0),
    ClassG4to62 = IFNULL(ClassG4to62, 0),
    G7to82 = IFNULL(G7to82, 0),
    ClassG7to82 = IFNULL(ClassG7to82, 0),
    G9to122 = IFNULL(G9to122, 0),
    ClassG9to122 = IFNULL(ClassG9to122, 0),
    Kinder3 = IFNULL(Kinder3, 0),
    ClassKinder3 = IFNULL(ClassKinder3, 0),
    G1to33 = IFNULL(G1to33, 0),
    ClassG1to33 = IFNULL(ClassG1to33, 0),
    G4to63 = IFNULL(G4to63, 0),
    ClassG4to63 = IFNULL(ClassG4to63, 0),
    G7to83 = IFNULL(G7to83, 0),
    ClassG7to83 = IFNULL(ClassG7to83, 0),
    G9to123 = IFNULL(G9to123, 0),
    ClassG9to123 = IFNULL(ClassG9to123, 0),
    Kinder4 = IFNULL(Kinder4, 0),
    ClassKinder4 = IFNULL(ClassKinder4, 0),
    G1to34 = IFNULL(G1to34, 0),
    ClassG1to34 = IFNULL(ClassG1to34, 0),
    G4to64 = IFNULL(G4to64, 0),
    ClassG4to64 = IFNULL(ClassG4to64, 0),
    G7to84 = IFNULL(G7to84, 0),
    ClassG7to84 = IFNULL(ClassG7to84, 0),
    G9to124 = IFNULL(G9to124, 0),
    ClassG9to124 = IFNULL(ClassG9to124, 0),
    ClassTotElem = IFNULL(ClassTotElem, 0),
    ClassTotHigh = IFNULL(ClassTotHigh, 0),
    GradesK12CoreInstructionElementary = IFNULL(GradesK12CoreInstructionElementary, 0),
    Grades7to12RemedialInstructionElementary = IFNULL(Grades7to12RemedialInstructionElementary, 0),
    Grades7to9PupilsRetainedElementary = IFNULL(Grades7to9PupilsRetainedElementary, 0),
    Grades7to8IntensiveAlgebraInstructionAcademiesProgramElementary = IFNULL(Grades7to8IntensiveAlgebraInstructionAcademiesProgramElementary, 0),
    TotalSupplementalInstructionalHoursElementary = IFNULL(TotalSupplementalInstructionalHoursElementary, 0),
    GradesK12CoreInstructionHigh = IFNULL(GradesK12CoreInstructionHigh, 0),
    Grades7to12RemedialInstructionHigh = IFNULL(Grades7to12RemedialInstructionHigh, 0),
    Grades7to9PupilsRetainedHigh = IFNULL(Grades7to9PupilsRetainedHigh, 0),
    Grades7to8IntensiveAlgebraInstructionAcademiesProgramHigh = IFNULL(Grades7to8IntensiveAlgebraInstructionAcademiesProgramHigh, 0),
    TotalSupplementalInstructionalHoursHigh = IFNULL(TotalSupplementalInstructionalHoursHigh, 0),
    ELEM_SUMMERSCHL_RET_2TO6 = IFNULL(ELEM_SUMMERSCHL_RET_2TO6, 0),
    HIGH_SUMMERSCHL_RET_2TO6 = IFNULL(HIGH_SUMMERSCHL_RET_2TO6, 0),
    ELEM_SUMMERSCHL_STAR_2TO6 = IFNULL(ELEM_SUMMERSCHL_STAR_2TO6, 0),
    HIGH_SUMMERSCHL_STAR_2TO6 = IFNULL(HIGH_SUMMERSCHL_STAR_2TO6, 0),
    NumberOfSchDayST = IFNULL(NumberOfSchDayST, 0),
    AG1to3ADA = IFNULL(AG1to3ADA, 0),
    AG1to3ClassADA = IFNULL(AG1to3ClassADA, 0),
    AG4to6ADA = IFNULL(AG4to6ADA, 0),
    AG4to6ClassADA = IFNULL(AG4to6ClassADA, 0),
    AG7to8ADA = IFNULL(AG7to8ADA, 0),
    AG7to8ClassADA = IFNULL(AG7to8ClassADA, 0),
    AG9to12ADA = IFNULL(AG9to12ADA, 0),
    AG9to12ClassADA = IFNULL(AG9to12ClassADA, 0),
    AKADA = IFNULL(AKADA, 0),
    AKClassADA = IFNULL(AKClassADA, 0),
    ANumberOfSchDayMT = IFNULL(ANumberOfSchDayMT, 0),
    BG1to3ADA = IFNULL(BG1to3ADA, 0),
    BG1to3ClassADA = IFNULL(BG1to3ClassADA, 0),
    BG4to6ADA = IFNULL(BG4to6ADA, 0),
    BG4to6ClassADA = IFNULL(BG4to6ClassADA, 0),
    BG7to8ADA = IFNULL(BG7to8ADA, 0),
    BG7to8ClassADA = IFNULL(BG7to8ClassADA, 0),
    BG9to12ADA = IFNULL(BG9to12ADA, 0),
    BG9to12ClassADA = IFNULL(BG9to12ClassADA, 0),
    BKADA = IFNULL(BKADA, 0),
    BKClassADA = IFNULL(BKClassADA, 0),
    BNumberOfSchDayMT = IFNULL(BNumberOfSchDayMT, 0),
    CG1to3ADA = IFNULL(CG1to3ADA, 0),
    CG1to3ClassADA = IFNULL(CG1to3ClassADA, 0),
    CG4to6ADA = IFNULL(CG4to6ADA, 0),
    CG4to6ClassADA = IFNULL(CG4to6ClassADA, 0),
    CG7to8ADA = IFNULL(CG7to8ADA, 0),
    CG7to8ClassADA = IFNULL(CG7to8ClassADA, 0),
    CG9to12ADA = IFNULL(CG9to12ADA, 0),
    CG9to12ClassADA = IFNULL(CG9to12ClassADA, 0),
    CKADA = IFNULL(CKADA, 0),
    CKClassADA = IFNULL(CKClassADA, 0),
    CNumberOfSchDayMT = IFNULL(CNumberOfSchDayMT, 0),
    DG1to3ADA = IFNULL(DG1to3ADA, 0),
    DG1to3ClassADA = IFNULL(DG1to3ClassADA, 0),
    DG4to6ADA = IFNULL(DG4to6ADA, 0),
    DG4to6ClassADA = IFNULL(DG4to6ClassADA, 0),
    DG7to8ADA = IFNULL(DG7to8ADA, 0),
    DG7to8ClassADA = IFNULL(DG7to8ClassADA, 0),
    DG9to12ADA = IFNULL(DG9to12ADA, 0),
    DG9to12ClassADA = IFNULL(DG9to12ClassADA, 0),
    DKADA = IFNULL(DKADA, 0),
    DKClassADA = IFNULL(DKClassADA, 0),
    DNumberOfSchDayMT = IFNULL(DNumberOfSchDayMT, 0),
    EG1to3ADA = IFNULL(EG1to3ADA, 0),
    EG1to3ClassADA = IFNULL(EG1to3ClassADA, 0),
    EG4to6ADA = IFNULL(EG4to6ADA, 0),
    EG4to6ClassADA = IFNULL(EG4to6ClassADA, 0),
    EG7to8ADA = IFNULL(EG7to8ADA, 0),
    EG7to8ClassADA = IFNULL(EG7to8ClassADA, 0),
    EG9to12ADA = IFNULL(EG9to12ADA, 0),
    EG9to12ClassADA = IFNULL(EG9to12ClassADA, 0),
    EKADA = IFNULL(EKADA, 0),
    EKClassADA = IFNULL(EKClassADA, 0),
    ENumberOfSchDayMT = IFNULL(ENumberOfSchDayMT, 0),
    CHECKSBEAppWa = IFNULL(CHECKSBEAppWa, 0),
    OptionDay = IFNULL(OptionDay, 0);
INSERT INTO AttCsBgCoeAda (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID,
    RES_SCHOOL_DISTRICT_ID, Res_County_Name, Res_School_District_Name, KindergartenElementary, KClassRoomADAElem,
    Grades1to3Elementary, G1to3ClassRoomADAElem, Grades4to6Elementary, G4to6ClassRoomADAElem, Grades7to8Elementary,
    G7to8ClassRoomADAElem, Grades9to12High, G9to12ClassRoomADAHigh) VALUES
(41, 10413, 2003, 2, 6110068, 41, 68841, 'Marrow County', 'Fennick Elementary', 20, 19, 55, 54, 50, 48, 30, 29.5, 0, 0),
(41, 10413, 2003, 2, 6110068, 41, 68858, 'Marrow County', 'Harlow Union High', 0, 0, 0, 0, 0, 0, 0, 0, 50, 45),
(41, 10413, 2003, 2, 6110068, 41, 69005, 'Marrow County', 'Tamsin Valley Unified', 22.5, 21, 63.25, 61, 54.75,
    52.5, 36, 34.75, 38.5, 35);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 10413, 6110068, 49, 4, 0, 0, '2003-02-27 10:15:00', '2003-02-27 10:15:00', 0, 'No'),
(2003, 3, 41, 10413, 6110068, 49, 1, 0, 0, NULL, '2003-08-15 11:30:00', 0, 'No'),
(2003, 3, 41, 10413, 6110076, 49, 1, 0, 0, '2003-08-18 09:45:00', '2003-08-18 09:45:00', 0, 'No');
-- Each row's certification key; form 49's certificate number covers both tables.
UPDATE AttCsBgCoe SET CERT_KEY = 959562382 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110068;
UPDATE AttCsBgCoe SET CERT_KEY = -1886268826 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068;
UPDATE AttCsBgCoe SET CERT_KEY = 675779082 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110076;
UPDATE AttCsBgCoeAda SET CERT_KEY = 1184989433 WHERE SCHOOL_ID = 6110068 AND RES_SCHOOL_DISTRICT_ID = 68841;
UPDATE AttCsBgCoeAda SET CERT_KEY = -1169273011 WHERE SCHOOL_ID = 6110068 AND RES_SCHOOL_DISTRICT_ID = 68858;
UPDATE AttCsBgCoeAda SET CERT_KEY = 1894286852 WHERE SCHOOL_ID = 6110068 AND RES_SCHOOL_DISTRICT_ID = 69005;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -747075665 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110068 AND FORM_NO = 49;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -49200423 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068 AND FORM_NO = 49;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1446207783 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110076 AND FORM_NO = 49;

-- County charter revenue limit (form 55) -----------------------------------------
-- Marrow County Charter ceased operation before P-2, where it reports its single-track
-- days; at Annual it ran on three tracks A to C with the SBE waiver. Marrow Countywide
-- Charter runs on one track at Annual. The totals of C-8 are those the calculation
-- gives; every other box and track column is 0 where empty. No school is in its first
-- year, so no start date is stored.
INSERT INTO SciCs (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, CountySchoolTuitionFundElementary,
    CountySchoolTuitionFundHigh, JuvenileHallsHomesCampsElementary, JuvenileHallsHomesCampsHigh, CountyGroupHomeInstitutionPupilsElementary, CountyGroupHomeInstitutionPupilsHigh, CommunitySchoolsPupilsElementary1,
    CommunitySchoolsPupilsHigh1, CommunitySchoolsPupilsElementary2, ROCPElementary, ROCPHigh, CommunitySchoolsPupilsHigh2, CommunitySchoolsPupilsElementary3,
    CommunitySchoolsPupilsHigh3, OpportunitySchoolsElementary, OpportunitySchoolsHigh, SpecializedSchoolsElementary, SpecializedSchoolsHigh, TechAGNationalResourceElementary,
    TechAGNationalResourceHigh, AdultsCorrectionalFacilitiesElementary, AdultsCorrectionalFacilitiesHigh, HandicappedAdultsElementary, HandicappedAdultsHigh, AdultsElementary,
    MandatoryExpelledPupilsElementary, MandatoryExpelledPupilsHigh, AllOtherPupilsElementary, AllOtherPupilsHigh, Th5hourADAElementary1, Th5hourADAHigh1,
    Th6hourADAElementary1, Th6hourADAHigh1, Th5hourADAElementary2, Th5hourADAHigh2, Th6hourADAElementary2, AdultsHigh,
    ADAStudentsFamstepElementary, ADAStudentsFamstepHigh, Th6hourADAHigh2, Th7hourADAElementary, Th7hourADAHigh, Th8hourADAElementary,
    Th8hourADAHigh, ADAIncludedROCPElementary, ADAIncludedROCPHigh, ADAIncludedAdultsElementary, ADAIncludedAdultsHigh, GradesK4IntensiveReadingElementary,
    GradesK4IntensiveReadingHigh, GradesKto12CoreInstructionElementary, GradesKto12CoreInstructionHigh, Grades712RemedialInstructionElementary, Grades712RemedialInstructionHigh, ApprenticeHoursPursuantHigh,
    ApprenticeHoursPursuantElementary, ClassCountySchoolTuitionFundElementary, ClassCountySchoolTuitionFundHigh, ClassJuvenileHallsHomesCampsElementary, ClassJuvenileHallsHomesCampsHigh, ClassCountyGroupHomeInstitutionPupilsElementary,
    ClassCountyGroupHomeInstitutionPupilsHigh, ClassCommunitySchoolsPupilsElementary1, ClassCommunitySchoolsPupilsHigh1, ClassCommunitySchoolsPupilsElementary2, ClassCommunitySchoolsPupilsHigh2, ClassCommunitySchoolsPupilsElementary3,
    ClassCommunitySchoolsPupilsHigh3, ClassOpportunitySchoolsElementary, ClassOpportunitySchoolsHigh, ClassSpecializedSchoolsElementary, ClassSpecializedSchoolsHigh, ClassTechAGNationalResourceElementary,
    ClassTechAGNationalResourceHigh, ClassADAStudentsFamstepElementary, ClassADAStudentsFamstepHigh, ClassMandatoryExpelledPupilsElementary, ClassMandatoryExpelledPupilsHigh, ClassAllOtherPupilsElementary,
    ClassAllOtherPupilsHigh, ClassTh5hourADAElementary1, ClassTh5hourADAHigh1, ClassTh6hourADAElementary1, ClassTh6hourADAHigh1, ClassTh5hourADAElementary2,
    ClassTh5hourADAHigh2, ClassTh6hourADAElementary2, ClassTh6hourADAHigh2, ClassROCPElementary, ClassROCPHigh, ClassAdultsCorrectionalFacilitiesElementary,
    ClassAdultsCorrectionalFacilitiesHigh, ClassHandicappedAdultsElementary, ClassHandicappedAdultsHigh, ClassAdultsElementary, ClassAdultsHigh, ClassADAIncludedROCPElementary,
    ClassADAIncludedROCPHigh, ClassADAIncludedAdultsElementary, ClassADAIncludedAdultsHigh, ELEM_SUMMERSCHL_RET_7TO9, HIGH_SUMMERSCHL_RET_7TO9, ELEM_SUMMERSCHL_RET_2TO6,
    ELEM_SUMMERSCHL_STAR_2TO6, ELEM_SUMMERSCHL_7TO8_INT_PGM, ELEM_SUPPL_INS_HR_TOT, HIGH_SUPPL_INS_HR_TOT, OptionDay, CHECKSBEAppWa)
VALUES
(41, 10413, 2003, 2, 6110068, 12.0, 7.75, 6.5, 13.75, 3.0, 5.25, 9.0, 20.75, 4.0, 0, 17.5, 10.5, 2.5, 3.5, 4.75, 7.0, 0, 4.25, 0, 6.0, 0, 5.75, 0, 2.5, 0, 3.5, 8.0, 7.0, 12.0, 0.75, 1.25, 0.5, 1.0, 1.0, 1.5, 0.25, 8.75, 1.5, 2.25, 0.75, 399, 579, 171, 289, 0, 3.25, 0, 1.25, 0, 0, 912, 1178, 304, 513, 361, 0, 9.5, 6.25, 5.25, 11.0, 2.5, 4.25, 7.25, 16.5, 3.25, 8.5, 2.0, 2.75, 3.75, 5.5, 0, 3.5, 0, 4.75, 1.25, 1.75, 2.75, 6.5, 5.5, 9.5, 0.5, 1.0, 0.5, 0.75, 0.75, 1.25, 0.25, 0.5, 0, 14.0, 0, 4.5, 0, 2.0, 0, 7.0, 0, 2.5, 0, 1.0, 142, 199, 85, 57, 0, 1500, 1890, 1, 0),
(41, 10413, 2003, 3, 6110068, 12.5, 8.25, 6.75, 14.5, 3.25, 5.5, 9.5, 21.75, 4.25, 0, 18.5, 11.0, 2.5, 3.75, 5.0, 7.25, 0, 4.5, 0, 6.25, 0, 6.0, 0, 2.75, 0, 3.75, 8.5, 7.25, 12.75, 0.75, 1.25, 0.5, 1.0, 1.0, 1.5, 0.25, 9.25, 1.5, 2.25, 0.75, 420, 610, 180, 305, 0, 3.5, 0, 1.25, 0, 0, 960, 1240, 320, 540, 380, 0, 10.0, 6.5, 5.5, 11.5, 2.5, 4.5, 7.5, 17.5, 3.5, 8.75, 2.0, 3.0, 4.0, 5.75, 0, 3.5, 0, 5.0, 1.25, 1.75, 3.0, 6.75, 5.75, 10.25, 0.5, 1.0, 0.5, 0.75, 0.75, 1.25, 0.25, 0.5, 0, 14.75, 0, 4.75, 0, 2.25, 0, 7.5, 0, 2.75, 0, 1.0, 150, 210, 90, 60, 0, 1580, 1990, 1, 1),
(41, 10413, 2003, 3, 6110076, 7.5, 5.0, 4.0, 8.75, 2.0, 3.25, 5.75, 13.0, 2.5, 0, 11.0, 6.5, 1.5, 2.25, 3.0, 4.25, 0, 2.75, 0, 3.75, 0, 3.5, 0, 1.75, 0, 2.25, 5.0, 4.25, 7.75, 0.5, 0.75, 0.25, 0.5, 0.5, 1.0, 0.25, 5.5, 1.0, 1.25, 0.5, 252, 366, 108, 183, 0, 2.0, 0, 0.75, 0, 0, 576, 744, 192, 324, 228, 0, 6.0, 4.0, 3.25, 7.0, 1.5, 2.5, 4.5, 10.5, 2.0, 5.25, 1.25, 1.75, 2.5, 3.5, 0, 2.25, 0, 3.0, 0.75, 1.0, 1.75, 4.0, 3.5, 6.25, 0.5, 0.5, 0.25, 0.5, 0.5, 0.75, 0.25, 0.5, 0, 8.75, 0, 2.75, 0, 1.5, 0, 4.5, 0, 1.5, 0, 0.5, 90, 126, 54, 36, 0, 948, 1194, 1, 0);
INSERT INTO ScicsTrack (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, TrackNumber,
    NumberOfSchDayST, NumberOfSchDayMT, CtySchlTutFund, ClassCtySchlTutFund, JuvHallsHomes, ClassJuvHallsHomes,
    CtyGrpHome, ClassCtyGrpHome, CommSchlProbation, ClassCommSchlProbation, CommSchlPup, ClassCommSchlPup,
    CommSchlPupHomeless, ClassCommSchlPupHomeless, Opportunity, ClassOpportunity, SpecializedSchool, ClassSpecializedSchool,
    Technical, ClassTechnical, Famstep, ClassFamstep, CDSMandExp, ClassCDSMandExp,
    CDSAllOtherPupil, ClassCDSAllOtherPupil, CDSMandExp5thHr, ClassCDSMandExp5thHr, CDSMandExp6thHr, ClassCDSMandExp6thHr,
    CDSAllOtherPupil5thHr, ClassCDSAllOtherPupil5thHr, CDSAllOtherPupil6thHr, ClassCDSAllOtherPupil6thHr, ROCP, ClassROCP,
    AdultsCorr, ClassAdultsCorr, HandicappedAdults, ClassHandicappedAdults, Adults, ClassAdults,
    JobwellROCP, ClassJobwellROCP, JobwellAdults, ClassJobwellAdults)
VALUES
(41, 10413, 2003, 2, 6110068, 0, 112, 0, 11, 8.75, 6.25, 5, 2.75, 2.25, 9.75, 7.75, 5.25, 4.25, 2.25, 1.75, 4.5, 3.5, 3.25, 2.5, 3.75, 3, 1.25, 1, 4.25, 3.5, 6.75, 5.5, 0.75, 0.5, 0.5, 0.5, 1, 0.75, 0.25, 0.25, 5.75, 4.5, 2, 1.5, 1, 0.75, 2.75, 2.25, 1.25, 1, 0.5, 0.5),
(41, 10413, 2003, 3, 6110068, 1, 0, 175, 4, 3.25, 2.25, 1.75, 1, 0.75, 3.5, 2.75, 1.75, 1.5, 0.75, 0.5, 1.5, 1.25, 1.25, 1, 1.25, 1, 0.5, 0.5, 1.5, 1.25, 2.5, 2, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0, 0, 2, 1.5, 0.75, 0.5, 0.25, 0.25, 1, 0.75, 0.5, 0.5, 0.25, 0.25),
(41, 10413, 2003, 3, 6110068, 2, 0, 176, 3.75, 3, 2.25, 1.75, 1, 0.75, 3.5, 2.75, 1.75, 1.5, 0.75, 0.5, 1.5, 1.25, 1.25, 1, 1.25, 1, 0.5, 0.5, 1.5, 1.25, 2.25, 1.75, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0, 0, 2, 1.5, 0.75, 0.5, 0.25, 0.25, 1, 0.75, 0.5, 0.5, 0.25, 0.25),
(41, 10413, 2003, 3, 6110068, 3, 0, 175, 3.75, 3, 2.25, 1.75, 1, 0.75, 3.5, 2.75, 1.75, 1.5, 0.75, 0.5, 1.5, 1.25, 1.25, 1, 1.25, 1, 0.5, 0.5, 1.5, 1.25, 2.25, 1.75, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0, 0, 2, 1.5, 0.75, 0.5, 0.25, 0.25, 1, 0.75, 0.5, 0.5, 0.25, 0.25),
(41, 10413, 2003, 3, 6110076, 0, 180, 0, 7, 5.5, 4, 3.25, 1.75, 1.5, 6.25, 5, 3.25, 2.5, 1.25, 1, 2.75, 2.25, 2, 1.5, 2.5, 2, 0.75, 0.5, 2.75, 2.25, 4.25, 3.5, 0.5, 0.5, 0.25, 0.25, 0.5, 0.5, 0.25, 0.25, 3.5, 2.75, 1.25, 1, 0.5, 0.5, 1.75, 1.5, 0.75, 0.5, 0.25, 0.25);
INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 10413, 6110068, 55, 1, 0, 0, '2003-02-26 14:05:00', '2003-02-26 14:05:00', 0, 'No'),
(2003, 3, 41, 10413, 6110068, 55, 1, 0, 0, NULL, '2003-08-15 11:45:00', 0, 'No'),
(2003, 3, 41, 10413, 6110076, 55, 1, 0, 0, '2003-08-18 10:05:00', '2003-08-18 10:05:00', 0, 'No');
-- Each row's certification key; form 55's certificate number covers both tables.
UPDATE ScicsTrack SET CERT_KEY = -244663876 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110068 AND TrackNumber = 0;
UPDATE ScicsTrack SET CERT_KEY = -574883820 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068 AND TrackNumber = 1;
UPDATE ScicsTrack SET CERT_KEY = 1316103332 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068 AND TrackNumber = 2;
UPDATE ScicsTrack SET CERT_KEY = -711688641 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068 AND TrackNumber = 3;
UPDATE ScicsTrack SET CERT_KEY = -2077238158 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110076 AND TrackNumber = 0;
UPDATE SciCs SET CERT_KEY = -24574002 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110068;
UPDATE SciCs SET CERT_KEY = 130095483 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068;
UPDATE SciCs SET CERT_KEY = -525903542 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110076;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 704116597 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110068 AND FORM_NO = 55;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1236202826 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068 AND FORM_NO = 55;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1394572969 WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110076 AND FORM_NO = 55;
-- County community schools (form 88): the Marrow County Office's ADA by district of
-- residence, an elementary (K-8), a high (9-12) and a unified district; saved, so
-- recorded as checked. The county-operated charter form (47) of Marrow County Charter.
INSERT INTO AttCoeCcSe (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName,
    CountyCommunitySchoolsElemantary, CountyCommunitySchoolsHigh, SpecialDayClassElementary, SpecialDayClassHigh,
    SpecialDayClassExtendedYearElementary, SpecialDayClassExtendedYearHigh, SpEdNpNs56366Elem,
    SpEdNpNs56366High, SpEdExtYr56366Elem, SpEdExtYr56366High,
    NonPublicSchoolsLicensedChildrenInstitutionElementary, NonPublicSchoolsLicensedChildrenInstitutionHigh,
    NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended,
    NonPublicSchoolsLicensedChildrenInstitutionHighExtended, TotalADAElementary, TotalADAHigh) VALUES
(41, 10413, 2003, 2, 0, 41, 68841, 'Marrow County', 'Fennick Elementary', 12.5, 0, 4.25, 0, 0.5, 0, 1, 0, 0, 0, 2, 0, 0.25, 0, 20.5, 0),
(41, 10413, 2003, 2, 0, 41, 68932, 'Marrow County', 'Sedgeport Joint High', 0, 18.75, 0, 3.5, 0, 0.75, 0, 1.25, 0, 0.25, 0, 1.5, 0, 0, 0, 26),
(41, 10413, 2003, 2, 0, 41, 68973, 'Marrow County', 'Pellham Unified', 6.25, 9.5, 2, 1.25, 0, 0.25, 0.5, 0, 0, 0, 1, 0.75, 0, 0.25, 9.75, 12);
INSERT INTO AttCoeCHCcSe (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName,
    CountyCommunitySchoolsElemantary, CountyCommunitySchoolsHigh, ClassCountyCommunitySchoolsElemantary,
    ClassCountyCommunitySchoolsHigh, SpecialDayClassElementary, SpecialDayClassHigh,
    ClassSpecialDayClassElementary, ClassSpecialDayClassHigh, SpecialDayClassExtendedYearElementary,
    SpecialDayClassExtendedYearHigh, ClassSpecialDayClassExtendedYearElementary,
    ClassSpecialDayClassExtendedYearHigh, SpEdNpNs56366Elem, SpEdNpNs56366High, ClassSpEdNpNs56366Elem,
    ClassSpEdNpNs56366High, SpEdExtYr56366Elem, SpEdExtYr56366High, ClassSpEdExtYr56366Elem,
    ClassSpEdExtYr56366High, NonPublicSchoolsLicensedChildrenInstitutionElementary,
    NonPublicSchoolsLicensedChildrenInstitutionHigh,
    ClassNonPublicSchoolsLicensedChildrenInstitutionElementary,
    ClassNonPublicSchoolsLicensedChildrenInstitutionHigh,
    NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended,
    NonPublicSchoolsLicensedChildrenInstitutionHighExtended, ClassNPSLCIElementaryExtended,
    ClassNPSLCIHighExtended, TotalADAElementary, TotalADAHigh, ClassTotalADAElementary, ClassTotalADAHigh) VALUES
(41, 10413, 2003, 2, 6110068, 41, 68841, 'Marrow County', 'Fennick Elementary', 5.5, 0, 5, 0, 1.25, 0, 1, 0, 0.25, 0, 0.25, 0, 0.5, 0, 0.5, 0, 0, 0, 0, 0, 0.75, 0, 0.5, 0, 0, 0, 0, 0, 8.25, 0, 7.25, 0),
(41, 10413, 2003, 2, 6110068, 41, 68973, 'Marrow County', 'Pellham Unified', 3.25, 4.5, 3, 4, 0.5, 0.75, 0.5, 0.5, 0, 0.25, 0, 0.25, 0.25, 0.5, 0.25, 0.25, 0, 0, 0, 0, 0.5, 1, 0.25, 1, 0, 0.25, 0, 0, 4.5, 7.25, 4, 6);
INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_REASON_CODE,
    PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 10413, 0, 88, 3, 0, 0, '2003-02-26 09:15:00', '2003-02-26 09:15:00', 0, 'No'),
(2003, 2, 41, 10413, 6110068, 47, 2, 0, 0, '2003-02-26 11:00:00', '2003-02-26 11:00:00', 0, 'No');
-- Each row's certification key and each form's certificate number.
UPDATE AttCoeCcSe SET CERT_KEY = -51710184 WHERE SCHOOL_DISTRICT_ID = 10413 AND RES_SCHOOL_DISTRICT_ID = 68841;
UPDATE AttCoeCcSe SET CERT_KEY = 1407625017 WHERE SCHOOL_DISTRICT_ID = 10413 AND RES_SCHOOL_DISTRICT_ID = 68932;
UPDATE AttCoeCcSe SET CERT_KEY = -1741193269 WHERE SCHOOL_DISTRICT_ID = 10413 AND RES_SCHOOL_DISTRICT_ID = 68973;
UPDATE AttCoeCHCcSe SET CERT_KEY = 483507708 WHERE SCHOOL_ID = 6110068 AND RES_SCHOOL_DISTRICT_ID = 68841;
UPDATE AttCoeCHCcSe SET CERT_KEY = -1477037373 WHERE SCHOOL_ID = 6110068 AND RES_SCHOOL_DISTRICT_ID = 68973;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1901373787 WHERE PERIOD_ID = 2 AND SCHOOL_DISTRICT_ID = 10413 AND SCHOOL_ID = 0 AND FORM_NO = 88;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 310160260 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110068 AND FORM_NO = 47;
-- What a save stores ------------------------------------------------------------
-- A save of an entry screen stores 0 for every empty box and the row's certification
-- key; the form's status row holds the certificate number over the LEA's rows.

UPDATE ATT_SD SET ELEM_REGSCHL_GRADE9TO12 = COALESCE(ELEM_REGSCHL_GRADE9TO12, 0),
    ELEM_REGSCHL_CONT = COALESCE(ELEM_REGSCHL_CONT, 0), SpEdSNF56836Elem = COALESCE(SpEdSNF56836Elem, 0),
    ELEM_SP_EDU_NONPUB_56366 = COALESCE(ELEM_SP_EDU_NONPUB_56366, 0),
    ELEM_SP_EDU_NONPUB_56836 = COALESCE(ELEM_SP_EDU_NONPUB_56836, 0),
    ELEM_EXT_YEAR_SP_EDU_DAY_CLASS = COALESCE(ELEM_EXT_YEAR_SP_EDU_DAY_CLASS, 0),
    ExtSpEdSNF56836Elem = COALESCE(ExtSpEdSNF56836Elem, 0),
    ELEM_EXT_YEAR_NONPUB_56366 = COALESCE(ELEM_EXT_YEAR_NONPUB_56366, 0),
    ELEM_EXT_YEAR_NONPUB_56836 = COALESCE(ELEM_EXT_YEAR_NONPUB_56836, 0),
    HIGH_REGSCHL_KINDER = COALESCE(HIGH_REGSCHL_KINDER, 0),
    HIGH_REGSCHL_GRADE1TO3 = COALESCE(HIGH_REGSCHL_GRADE1TO3, 0),
    HIGH_REGSCHL_GRADE4TO6 = COALESCE(HIGH_REGSCHL_GRADE4TO6, 0),
    HIGH_REGSCHL_GRADE7TO8 = COALESCE(HIGH_REGSCHL_GRADE7TO8, 0),
    HIGH_REGSCHL_GRADE9TO12 = COALESCE(HIGH_REGSCHL_GRADE9TO12, 0),
    HIGH_REGSCHL_CONT = COALESCE(HIGH_REGSCHL_CONT, 0), HIGH_REGSCHL_OPP = COALESCE(HIGH_REGSCHL_OPP, 0),
    HIGH_REGSCHL_HOME = COALESCE(HIGH_REGSCHL_HOME, 0),
    HIGH_SP_EDU_SP_DAY_CLASS = COALESCE(HIGH_SP_EDU_SP_DAY_CLASS, 0),
    SpEdSNF56836High = COALESCE(SpEdSNF56836High, 0),
    HIGH_SP_EDU_NONPUB_56366 = COALESCE(HIGH_SP_EDU_NONPUB_56366, 0),
    HIGH_SP_EDU_NONPUB_56836 = COALESCE(HIGH_SP_EDU_NONPUB_56836, 0),
    HIGH_COMM_DAYSCHL = COALESCE(HIGH_COMM_DAYSCHL, 0),
    HIGH_EXT_YEAR_SP_EDU_DAY_CLASS = COALESCE(HIGH_EXT_YEAR_SP_EDU_DAY_CLASS, 0),
    ExtSpEdSNF56836High = COALESCE(ExtSpEdSNF56836High, 0),
    HIGH_EXT_YEAR_NONPUB_56366 = COALESCE(HIGH_EXT_YEAR_NONPUB_56366, 0),
    HIGH_EXT_YEAR_NONPUB_56836 = COALESCE(HIGH_EXT_YEAR_NONPUB_56836, 0),
    ELEM_REG_OCCU_ADA = COALESCE(ELEM_REG_OCCU_ADA, 0),
    ELEM_ADULT_EDU_CONCURR = COALESCE(ELEM_ADULT_EDU_CONCURR, 0),
    ELEM_ADULT_EDU_NOT_CONCURR = COALESCE(ELEM_ADULT_EDU_NOT_CONCURR, 0),
    ELEM_ADULT_STU_18TH_FULL_STUDY = COALESCE(ELEM_ADULT_STU_18TH_FULL_STUDY, 0),
    ELEM_ADULT_EDU_CORRECTIONAL = COALESCE(ELEM_ADULT_EDU_CORRECTIONAL, 0),
    HIGH_REG_OCCU_ADA = COALESCE(HIGH_REG_OCCU_ADA, 0),
    HIGH_ADULT_EDU_CONCURR = COALESCE(HIGH_ADULT_EDU_CONCURR, 0),
    HIGH_ADULT_EDU_NOT_CONCURR = COALESCE(HIGH_ADULT_EDU_NOT_CONCURR, 0),
    HIGH_ADULT_STU_18TH_FULL_STUDY = COALESCE(HIGH_ADULT_STU_18TH_FULL_STUDY, 0),
    HIGH_ADULT_EDU_CORRECTIONAL = COALESCE(HIGH_ADULT_EDU_CORRECTIONAL, 0),
    HIGH_ADA_TOT = COALESCE(HIGH_ADA_TOT, 0),
    ELEM_SUMMERSCHL_GRADE7TO12 = COALESCE(ELEM_SUMMERSCHL_GRADE7TO12, 0),
    ELEM_SUMMERSCHL_RISK_7TO9 = COALESCE(ELEM_SUMMERSCHL_RISK_7TO9, 0),
    ELEM_SUMMERSCHL_STAR_2TO6 = COALESCE(ELEM_SUMMERSCHL_STAR_2TO6, 0),
    ELEM_SUMMERSCHL_INT_K4 = COALESCE(ELEM_SUMMERSCHL_INT_K4, 0),
    ELEM_SUMMERSCHL_GRADE7TO8_INT = COALESCE(ELEM_SUMMERSCHL_GRADE7TO8_INT, 0),
    HIGH_SUMMERSCHL_GRADEK12_CORE = COALESCE(HIGH_SUMMERSCHL_GRADEK12_CORE, 0),
    HIGH_SUMMERSCHL_GRADE7TO12 = COALESCE(HIGH_SUMMERSCHL_GRADE7TO12, 0),
    HIGH_SUMMERSCHL_RISK_7TO9 = COALESCE(HIGH_SUMMERSCHL_RISK_7TO9, 0),
    HIGH_SUMMERSCHL_RISK_2TO6 = COALESCE(HIGH_SUMMERSCHL_RISK_2TO6, 0),
    HIGH_SUMMERSCHL_STAR_2TO6 = COALESCE(HIGH_SUMMERSCHL_STAR_2TO6, 0),
    HIGH_SUMMERSCHL_INT_K4 = COALESCE(HIGH_SUMMERSCHL_INT_K4, 0),
    HIGH_SUMMERSCHL_GRADE7TO8_INT = COALESCE(HIGH_SUMMERSCHL_GRADE7TO8_INT, 0),
    HIGH_SUMMERSCHL_HR_TOT = COALESCE(HIGH_SUMMERSCHL_HR_TOT, 0),
    ELEM_ADA_JOBWELL1 = COALESCE(ELEM_ADA_JOBWELL1, 0), ELEM_ADA_JOBWELL2 = COALESCE(ELEM_ADA_JOBWELL2, 0),
    ELEM_APPRENTICE_HR = COALESCE(ELEM_APPRENTICE_HR, 0),
    ELEM_COMM_MAND_5TH_HR_ADA = COALESCE(ELEM_COMM_MAND_5TH_HR_ADA, 0),
    ELEM_COMM_MAND_6TH_HR_ADA = COALESCE(ELEM_COMM_MAND_6TH_HR_ADA, 0),
    ELEM_COMM_ALL_OTHR_5TH_HR_ADA = COALESCE(ELEM_COMM_ALL_OTHR_5TH_HR_ADA, 0),
    ELEM_COMM_ALL_OTHR_6TH_HR_ADA = COALESCE(ELEM_COMM_ALL_OTHR_6TH_HR_ADA, 0),
    ELEM_COMM_AFTER_7TH_HR = COALESCE(ELEM_COMM_AFTER_7TH_HR, 0),
    ELEM_COMM_AFTER_8TH_HR = COALESCE(ELEM_COMM_AFTER_8TH_HR, 0),
    HIGH_ADA_IND_STUDY = COALESCE(HIGH_ADA_IND_STUDY, 0), HIGH_ADA_JOBWELL1 = COALESCE(HIGH_ADA_JOBWELL1, 0),
    HIGH_ADA_JOBWELL2 = COALESCE(HIGH_ADA_JOBWELL2, 0), HIGH_APPRENTICE_HR = COALESCE(HIGH_APPRENTICE_HR, 0),
    HIGH_CUM_ADA_TOT = COALESCE(HIGH_CUM_ADA_TOT, 0),
    HIGH_COMM_MAND_5TH_HR_ADA = COALESCE(HIGH_COMM_MAND_5TH_HR_ADA, 0),
    HIGH_COMM_MAND_6TH_HR_ADA = COALESCE(HIGH_COMM_MAND_6TH_HR_ADA, 0),
    HIGH_COMM_ALL_OTHR_5TH_HR_ADA = COALESCE(HIGH_COMM_ALL_OTHR_5TH_HR_ADA, 0),
    HIGH_COMM_ALL_OTHR_6TH_HR_ADA = COALESCE(HIGH_COMM_ALL_OTHR_6TH_HR_ADA, 0),
    HIGH_COMM_AFTER_7TH_HR = COALESCE(HIGH_COMM_AFTER_7TH_HR, 0),
    HIGH_COMM_AFTER_8TH_HR = COALESCE(HIGH_COMM_AFTER_8TH_HR, 0),
    ELEM_REGSCHL_OPP = COALESCE(ELEM_REGSCHL_OPP, 0), ELEM_REGSCHL_HOME = COALESCE(ELEM_REGSCHL_HOME, 0),
    ELEM_COMM_DAYSCHL = COALESCE(ELEM_COMM_DAYSCHL, 0),
    ELEM_SUMMERSCHL_RISK_2TO6 = COALESCE(ELEM_SUMMERSCHL_RISK_2TO6, 0),
    ELEM_ADA_IND_STUDY = COALESCE(ELEM_ADA_IND_STUDY, 0);

UPDATE ATT_SD_BS SET ELEM_REGSCHL_KINDER = COALESCE(ELEM_REGSCHL_KINDER, 0),
    HIGH_REGSCHL_KINDER = COALESCE(HIGH_REGSCHL_KINDER, 0),
    ELEM_REGSCHL_GRADE1TO3 = COALESCE(ELEM_REGSCHL_GRADE1TO3, 0),
    HIGH_REGSCHL_GRADE1TO3 = COALESCE(HIGH_REGSCHL_GRADE1TO3, 0),
    ELEM_REGSCHL_GRADE4TO6 = COALESCE(ELEM_REGSCHL_GRADE4TO6, 0),
    HIGH_REGSCHL_GRADE4TO6 = COALESCE(HIGH_REGSCHL_GRADE4TO6, 0),
    ELEM_REGSCHL_GRADE7TO8 = COALESCE(ELEM_REGSCHL_GRADE7TO8, 0),
    HIGH_REGSCHL_GRADE7TO8 = COALESCE(HIGH_REGSCHL_GRADE7TO8, 0),
    ELEM_REGSCHL_GRADE9TO12 = COALESCE(ELEM_REGSCHL_GRADE9TO12, 0),
    ELEM_REGSCHL_CONT = COALESCE(ELEM_REGSCHL_CONT, 0), ELEM_REGSCHL_OPP = COALESCE(ELEM_REGSCHL_OPP, 0),
    HIGH_REGSCHL_OPP = COALESCE(HIGH_REGSCHL_OPP, 0), ELEM_REGSCHL_HOME = COALESCE(ELEM_REGSCHL_HOME, 0),
    HIGH_REGSCHL_HOME = COALESCE(HIGH_REGSCHL_HOME, 0),
    ELEM_SP_EDU_SP_DAY_CLASS = COALESCE(ELEM_SP_EDU_SP_DAY_CLASS, 0),
    SpEdSNF56836Elem = COALESCE(SpEdSNF56836Elem, 0), SpEdSNF56836High = COALESCE(SpEdSNF56836High, 0),
    ELEM_SP_EDU_NONPUB_56366 = COALESCE(ELEM_SP_EDU_NONPUB_56366, 0),
    HIGH_SP_EDU_NONPUB_56366 = COALESCE(HIGH_SP_EDU_NONPUB_56366, 0),
    ELEM_SP_EDU_NONPUB_56836 = COALESCE(ELEM_SP_EDU_NONPUB_56836, 0),
    HIGH_SP_EDU_NONPUB_56836 = COALESCE(HIGH_SP_EDU_NONPUB_56836, 0),
    ELEM_SP_EDU_COMM = COALESCE(ELEM_SP_EDU_COMM, 0), HIGH_SP_EDU_COMM = COALESCE(HIGH_SP_EDU_COMM, 0),
    ELEM_EXT_YEAR_SP_EDU_DAY_CLASS = COALESCE(ELEM_EXT_YEAR_SP_EDU_DAY_CLASS, 0),
    HIGH_EXT_YEAR_SP_EDU_DAY_CLASS = COALESCE(HIGH_EXT_YEAR_SP_EDU_DAY_CLASS, 0),
    ExtSpEdSNF56836Elem = COALESCE(ExtSpEdSNF56836Elem, 0),
    ExtSpEdSNF56836High = COALESCE(ExtSpEdSNF56836High, 0),
    ELEM_EXT_YEAR_NONPUB_56366 = COALESCE(ELEM_EXT_YEAR_NONPUB_56366, 0),
    HIGH_EXT_YEAR_NONPUB_56366 = COALESCE(HIGH_EXT_YEAR_NONPUB_56366, 0),
    ELEM_EXT_YEAR_NONPUB_56836 = COALESCE(ELEM_EXT_YEAR_NONPUB_56836, 0),
    HIGH_EXT_YEAR_NONPUB_56836 = COALESCE(HIGH_EXT_YEAR_NONPUB_56836, 0),
    ELEM_REG_OCCU_ADA = COALESCE(ELEM_REG_OCCU_ADA, 0), HIGH_REG_OCCU_ADA = COALESCE(HIGH_REG_OCCU_ADA, 0),
    ELEM_ADULT_EDU_CONCURR = COALESCE(ELEM_ADULT_EDU_CONCURR, 0),
    ELEM_ADULT_EDU_NOT_CONCURR = COALESCE(ELEM_ADULT_EDU_NOT_CONCURR, 0),
    HIGH_ADULT_EDU_NOT_CONCURR = COALESCE(HIGH_ADULT_EDU_NOT_CONCURR, 0),
    ELEM_ADULT_STU_18TH_FULL_STUDY = COALESCE(ELEM_ADULT_STU_18TH_FULL_STUDY, 0),
    HIGH_ADULT_STU_18TH_FULL_STUDY = COALESCE(HIGH_ADULT_STU_18TH_FULL_STUDY, 0),
    ELEM_ADULT_EDU_CORRECTIONAL = COALESCE(ELEM_ADULT_EDU_CORRECTIONAL, 0),
    HIGH_ADULT_EDU_CORRECTIONAL = COALESCE(HIGH_ADULT_EDU_CORRECTIONAL, 0),
    ELEM_GRADE1TO12_CUM_ADA = COALESCE(ELEM_GRADE1TO12_CUM_ADA, 0);

UPDATE ATT_SD_SUPP SET HIGH_REGSCHL_KINDER = COALESCE(HIGH_REGSCHL_KINDER, 0),
    HIGH_REGSCHL_GRADE1TO3 = COALESCE(HIGH_REGSCHL_GRADE1TO3, 0),
    HIGH_REGSCHL_GRADE4TO6 = COALESCE(HIGH_REGSCHL_GRADE4TO6, 0),
    HIGH_REGSCHL_GRADE7TO8 = COALESCE(HIGH_REGSCHL_GRADE7TO8, 0),
    ELEM_REGSCHL_GRADE9TO12 = COALESCE(ELEM_REGSCHL_GRADE9TO12, 0),
    ELEM_REGSCHL_CONT = COALESCE(ELEM_REGSCHL_CONT, 0), HIGH_REGSCHL_CONT = COALESCE(HIGH_REGSCHL_CONT, 0),
    ELEM_REGSCHL_OPP = COALESCE(ELEM_REGSCHL_OPP, 0), HIGH_REGSCHL_OPP = COALESCE(HIGH_REGSCHL_OPP, 0),
    ELEM_REGSCHL_HOME = COALESCE(ELEM_REGSCHL_HOME, 0), HIGH_REGSCHL_HOME = COALESCE(HIGH_REGSCHL_HOME, 0),
    ELEM_SP_EDU_SP_DAY_CLASS = COALESCE(ELEM_SP_EDU_SP_DAY_CLASS, 0),
    HIGH_SP_EDU_SP_DAY_CLASS = COALESCE(HIGH_SP_EDU_SP_DAY_CLASS, 0),
    SpEdSNF56836Elem = COALESCE(SpEdSNF56836Elem, 0), SpEdSNF56836High = COALESCE(SpEdSNF56836High, 0),
    ELEM_SP_EDU_NONPUB_56366 = COALESCE(ELEM_SP_EDU_NONPUB_56366, 0),
    HIGH_SP_EDU_NONPUB_56366 = COALESCE(HIGH_SP_EDU_NONPUB_56366, 0),
    ELEM_SP_EDU_NONPUB_56836 = COALESCE(ELEM_SP_EDU_NONPUB_56836, 0),
    HIGH_SP_EDU_NONPUB_56836 = COALESCE(HIGH_SP_EDU_NONPUB_56836, 0),
    ELEM_SP_EDU_COMM = COALESCE(ELEM_SP_EDU_COMM, 0), HIGH_SP_EDU_COMM = COALESCE(HIGH_SP_EDU_COMM, 0),
    ELEM_EXT_YEAR_SP_EDU_DAY_CLASS = COALESCE(ELEM_EXT_YEAR_SP_EDU_DAY_CLASS, 0),
    HIGH_EXT_YEAR_SP_EDU_DAY_CLASS = COALESCE(HIGH_EXT_YEAR_SP_EDU_DAY_CLASS, 0),
    ExtSpEdSNF56836Elem = COALESCE(ExtSpEdSNF56836Elem, 0),
    ExtSpEdSNF56836High = COALESCE(ExtSpEdSNF56836High, 0),
    ELEM_EXT_YEAR_NONPUB_56366 = COALESCE(ELEM_EXT_YEAR_NONPUB_56366, 0),
    HIGH_EXT_YEAR_NONPUB_56366 = COALESCE(HIGH_EXT_YEAR_NONPUB_56366, 0),
    ELEM_EXT_YEAR_NONPUB_56836 = COALESCE(ELEM_EXT_YEAR_NONPUB_56836, 0),
    HIGH_EXT_YEAR_NONPUB_56836 = COALESCE(HIGH_EXT_YEAR_NONPUB_56836, 0),
    ELEM_REG_OCCU_ADA = COALESCE(ELEM_REG_OCCU_ADA, 0), HIGH_REG_OCCU_ADA = COALESCE(HIGH_REG_OCCU_ADA, 0),
    ELEM_ADULT_EDU_CONCURR = COALESCE(ELEM_ADULT_EDU_CONCURR, 0),
    HIGH_ADULT_EDU_CONCURR = COALESCE(HIGH_ADULT_EDU_CONCURR, 0),
    ELEM_ADULT_EDU_NOT_CONCURR = COALESCE(ELEM_ADULT_EDU_NOT_CONCURR, 0),
    HIGH_ADULT_EDU_NOT_CONCURR = COALESCE(HIGH_ADULT_EDU_NOT_CONCURR, 0),
    ELEM_ADULT_STU_18TH_FULL_STUDY = COALESCE(ELEM_ADULT_STU_18TH_FULL_STUDY, 0),
    HIGH_ADULT_STU_18TH_FULL_STUDY = COALESCE(HIGH_ADULT_STU_18TH_FULL_STUDY, 0),
    ELEM_ADULT_EDU_CORRECTIONAL = COALESCE(ELEM_ADULT_EDU_CORRECTIONAL, 0),
    HIGH_ADULT_EDU_CORRECTIONAL = COALESCE(HIGH_ADULT_EDU_CORRECTIONAL, 0);

UPDATE ATT_CS_BG_U SET G7to81 = COALESCE(G7to81, 0), ClassG7to81 = COALESCE(ClassG7to81, 0),
    G9to121 = COALESCE(G9to121, 0), ClassG9to121 = COALESCE(ClassG9to121, 0), Kinder2 = COALESCE(Kinder2, 0),
    ClassKinder2 = COALESCE(ClassKinder2, 0), G1to32 = COALESCE(G1to32, 0),
    ClassG1to32 = COALESCE(ClassG1to32, 0), G4to62 = COALESCE(G4to62, 0),
    ClassG4to62 = COALESCE(ClassG4to62, 0), G7to82 = COALESCE(G7to82, 0),
    ClassG7to82 = COALESCE(ClassG7to82, 0), G9to122 = COALESCE(G9to122, 0),
    ClassG9to122 = COALESCE(ClassG9to122, 0), Kinder3 = COALESCE(Kinder3, 0),
    ClassKinder3 = COALESCE(ClassKinder3, 0), G1to33 = COALESCE(G1to33, 0),
    ClassG1to33 = COALESCE(ClassG1to33, 0), G4to63 = COALESCE(G4to63, 0),
    ClassG4to63 = COALESCE(ClassG4to63, 0), G7to83 = COALESCE(G7to83, 0),
    ClassG7to83 = COALESCE(ClassG7to83, 0), G9to123 = COALESCE(G9to123, 0),
    ClassG9to123 = COALESCE(ClassG9to123, 0), Kinder4 = COALESCE(Kinder4, 0),
    ClassKinder4 = COALESCE(ClassKinder4, 0), G1to34 = COALESCE(G1to34, 0),
    ClassG1to34 = COALESCE(ClassG1to34, 0), G4to64 = COALESCE(G4to64, 0),
    ClassG4to64 = COALESCE(ClassG4to64, 0), G7to84 = COALESCE(G7to84, 0),
    ClassG7to84 = COALESCE(ClassG7to84, 0), G9to124 = COALESCE(G9to124, 0),
    ClassG9to124 = COALESCE(ClassG9to124, 0),
    RES_HIGH_GRADE1TO12_ENROLL = COALESCE(RES_HIGH_GRADE1TO12_ENROLL, 0),
    RES_ELEM_SP_ED_56836_1TO3 = COALESCE(RES_ELEM_SP_ED_56836_1TO3, 0), ClassB4Elem = COALESCE(ClassB4Elem, 0),
    RES_ELEM_SP_ED_56836_4TO6 = COALESCE(RES_ELEM_SP_ED_56836_4TO6, 0), ClassB6Elem = COALESCE(ClassB6Elem, 0),
    RES_ELEM_SP_ED_56836_7TO8 = COALESCE(RES_ELEM_SP_ED_56836_7TO8, 0), ClassB8Elem = COALESCE(ClassB8Elem, 0),
    RES_HIGH_SP_ED_56836_9TO12 = COALESCE(RES_HIGH_SP_ED_56836_9TO12, 0),
    ClassB10High = COALESCE(ClassB10High, 0),
    ELEM_SUMMERSCHL_GRADEK12_CORE = COALESCE(ELEM_SUMMERSCHL_GRADEK12_CORE, 0),
    HIGH_SUMMERSCHL_GRADEK12_CORE = COALESCE(HIGH_SUMMERSCHL_GRADEK12_CORE, 0),
    ELEM_SUMMERSCHL_GRADE7TO12 = COALESCE(ELEM_SUMMERSCHL_GRADE7TO12, 0),
    HIGH_SUMMERSCHL_GRADE7TO12 = COALESCE(HIGH_SUMMERSCHL_GRADE7TO12, 0),
    ELEM_SUMMERSCHL_RET_7TO9 = COALESCE(ELEM_SUMMERSCHL_RET_7TO9, 0),
    HIGH_SUMMERSCHL_RET_7TO9 = COALESCE(HIGH_SUMMERSCHL_RET_7TO9, 0),
    ELEM_SUMMERSCHL_RET_2TO6 = COALESCE(ELEM_SUMMERSCHL_RET_2TO6, 0),
    ELEM_SUMMERSCHL_STAR_2TO6 = COALESCE(ELEM_SUMMERSCHL_STAR_2TO6, 0),
    ELEM_SUMMERSCHL_7TO8_INT_PGM = COALESCE(ELEM_SUMMERSCHL_7TO8_INT_PGM, 0),
    ELEM_SUPPL_INS_HR_TOT = COALESCE(ELEM_SUPPL_INS_HR_TOT, 0),
    HIGH_SUPPL_INS_HR_TOT = COALESCE(HIGH_SUPPL_INS_HR_TOT, 0), G4to61 = COALESCE(G4to61, 0),
    ClassG4to61 = COALESCE(ClassG4to61, 0),
    RES_ELEM_GRADE1TO12_ENROLL = COALESCE(RES_ELEM_GRADE1TO12_ENROLL, 0),
    RES_ELEM_SP_ED_KINDER = COALESCE(RES_ELEM_SP_ED_KINDER, 0), ClassB2Elem = COALESCE(ClassB2Elem, 0),
    Kinder1 = COALESCE(Kinder1, 0), ClassKinder1 = COALESCE(ClassKinder1, 0), G1to31 = COALESCE(G1to31, 0),
    ClassG1to31 = COALESCE(ClassG1to31, 0), RES_ELEM_ADA_TOT = COALESCE(RES_ELEM_ADA_TOT, 0),
    RES_HIGH_ADA_TOT = COALESCE(RES_HIGH_ADA_TOT, 0), ClassTotElem = COALESCE(ClassTotElem, 0),
    ClassTotHigh = COALESCE(ClassTotHigh, 0);

UPDATE ATT_SD SET CERT_KEY = -807762272
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0;
UPDATE ATT_SD SET CERT_KEY = 1018588354
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0;

UPDATE ATT_SD_BS SET CERT_KEY = -437279709
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68932 AND SCHOOL_ID = 0 AND res_county_id = 41 AND res_school_district_id = 68973;
UPDATE ATT_SD_BS SET CERT_KEY = -644708339
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68932 AND SCHOOL_ID = 0 AND res_county_id = 41 AND res_school_district_id = 69005;
UPDATE ATT_SD_BS SET CERT_KEY = -1045861217
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68932 AND SCHOOL_ID = 0 AND res_county_id = 36 AND res_school_district_id = 73759;

UPDATE ATT_SD_SUPP SET CERT_KEY = -1662402005
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND res_county_id = 41 AND res_school_district_id = 68841;
UPDATE ATT_SD_SUPP SET CERT_KEY = -208610915
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND res_county_id = 41 AND res_school_district_id = 68965;
UPDATE ATT_SD_SUPP SET CERT_KEY = -494656033
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND res_county_id = 36 AND res_school_district_id = 73759;

UPDATE CS_BA SET CERT_KEY = 289165031
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 6110001 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 68841;
UPDATE CS_BA SET CERT_KEY = -918140822
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 6110001 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 68973;
UPDATE CS_BA SET CERT_KEY = -194459344
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 6110001 AND RES_COUNTY_ID = 36 AND RES_SCHOOL_DISTRICT_ID = 73759;

UPDATE SE_RURUV_ROCPH SET CERT_KEY = -714982572
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 10413 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 0;
UPDATE SE_RURUV_ROCPH SET CERT_KEY = 1781518330
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 10413 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 0;
UPDATE SE_RURUV_ROCPH SET CERT_KEY = -828893897
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 0;

UPDATE EDS_CS SET CERT_KEY = 1149662695
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 6110001;
UPDATE EDS_CS SET CERT_KEY = 2117073472
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 10413 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 6110068;

UPDATE ATT_CS_BG_U SET CERT_KEY = 1189234373
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 6110001 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 69005 AND TYPE = 1 AND FORM_NO = 45;
UPDATE ATT_CS_BG_U SET CERT_KEY = -1313481508
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 6110001 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 69005 AND TYPE = 11 AND FORM_NO = 45;
UPDATE ATT_CS_BG_U SET CERT_KEY = 255044156
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 6110001 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 69005 AND TYPE = 2 AND FORM_NO = 45;
UPDATE ATT_CS_BG_U SET CERT_KEY = -98214066
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110027 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 68841 AND TYPE = 1 AND FORM_NO = 43;
UPDATE ATT_CS_BG_U SET CERT_KEY = 1143323731
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110027 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 68841 AND TYPE = 2 AND FORM_NO = 43;
UPDATE ATT_CS_BG_U SET CERT_KEY = -1495328857
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110027 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 68841 AND TYPE = 1 AND FORM_NO = 43;
UPDATE ATT_CS_BG_U SET CERT_KEY = 1714230347
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110027 AND RES_COUNTY_ID = 41 AND RES_SCHOOL_DISTRICT_ID = 68841 AND TYPE = 2 AND FORM_NO = 43;

UPDATE ATT_CS_RL SET CERT_KEY = 1871524319
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68858 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 6110043;
UPDATE ATT_CS_RL SET CERT_KEY = 164669543
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68858 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 6110043;
UPDATE ATT_CS_RL SET CERT_KEY = -211538940
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 6110100;
UPDATE ATT_CS_RL SET CERT_KEY = -998792900
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 6110100;
UPDATE ATT_CS_RL SET CERT_KEY = -639222802
    WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND SCHOOL_ID = 6110118;

UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1981139818
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0 AND FORM_NO = 21;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1325577335
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = 21;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -159755965
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68932 AND SCHOOL_ID = 0 AND FORM_NO = 22;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -538257776
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = 25;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 727984336
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 10413 AND SCHOOL_ID = 0 AND FORM_NO = 27;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -40663384
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 10413 AND SCHOOL_ID = 0 AND FORM_NO = 27;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 356736436
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = 27;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1032729662
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 6110001 AND FORM_NO = 48;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1974960268
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 10413 AND SCHOOL_ID = 6110068 AND FORM_NO = 48;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 2053691906
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 6110001 AND FORM_NO = 45;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1488684679
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110027 AND FORM_NO = 43;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1556823314
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110027 AND FORM_NO = 43;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1114225509
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68858 AND SCHOOL_ID = 6110043 AND FORM_NO = 41;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = -1872914243
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 6110100 AND FORM_NO = 41;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 2013509592
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110118 AND FORM_NO = 41;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 764915701
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 68858 AND SCHOOL_ID = 6110043 AND FORM_NO = 41;
UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1490863308
    WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 6110100 AND FORM_NO = 41;
INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE, PY_REASON_CODE, PY_FORMS_CORRECTED,
    CERTIFICATE_NUMBER) VALUES
(2003, 2, 41, 69005, 6110001, 50, 3, 0, 0, '2003-02-24 10:30:00', 0, 'No', -1918278438);

-- Certification texts of every form that can be certified, both wordings ---------

INSERT INTO DARV_FORM_GROUP_CERT (FORM_GROUP, SNO, LINE_NO, FORM_TITLE1, CERT_CONTENT) VALUES
('ATT_SD', 1, 1, 'School District Average Daily Attendance', 'I hereby certify that the attendance data reported on this form were compiled from the attendance records of the school district and are true and correct to the best of my knowledge and belief.'),
('ATT_SD', 2, 1, 'School District Average Daily Attendance', 'I hereby certify that the attendance data reported on this form were reviewed by the county office of education and agree with the attendance records of the school district.'),
('ATT_SD_BS', 1, 1, 'Basic Aid District ADA by District of Residence', 'I hereby certify that the attendance reported by district of residence was compiled from the records of the basic aid district and is true and correct.'),
('ATT_SD_BS', 2, 1, 'Basic Aid District ADA by District of Residence', 'I hereby certify that the attendance reported by district of residence was reviewed by the county office of education.'),
('ATT_SD_SUPP', 1, 1, 'Supplemental ADA by District of Residence', 'I hereby certify that the supplemental attendance reported by district of residence is true and correct.'),
('ATT_SD_SUPP', 2, 1, 'Supplemental ADA by District of Residence', 'I hereby certify that the supplemental attendance reported by district of residence was reviewed by the county office of education.'),
('SE_RURUV_ROCPH', 1, 1, 'Special Education ROC/P Handicapped Persons', 'I hereby certify that the attendance and expenditures reported for handicapped persons are true and correct.'),
('SE_RURUV_ROCPH', 2, 1, 'Special Education ROC/P Handicapped Persons', 'I hereby certify that the attendance and expenditures reported for handicapped persons were reviewed by the county office of education.'),
('ATT_CS_RL', 1, 1, 'Charter School Revenue Limit Average Daily Attendance', 'I hereby certify that the charter school attendance reported on this form is true and correct and was compiled from the records of the charter school.'),
('ATT_CS_RL', 2, 1, 'Charter School Revenue Limit Average Daily Attendance', 'I hereby certify that the charter school attendance reported on this form was reviewed by the county office of education.'),
('ATT_CS_BG_U', 1, 1, 'Charter School Block Grant Average Daily Attendance', 'I hereby certify that the block grant attendance reported on this form is true and correct.'),
('ATT_CS_BG_U', 1, 2, 'Supplemental Instruction', 'The supplemental instructional hours and days of operation were taken from the records of the charter school.'),
('ATT_CS_BG_U', 2, 1, 'Charter School Block Grant Average Daily Attendance', 'I hereby certify that the block grant attendance reported on this form was reviewed by the county office of education.'),
('EDS_CS', 1, 1, 'Charter School Economic Data', 'I hereby certify that the economic data reported for the charter school are true and correct.'),
('EDS_CS', 2, 1, 'Charter School Economic Data', 'I hereby certify that the economic data reported for the charter school were reviewed by the county office of education.'),
('CS_BA', 1, 1, 'Charter School Basic Aid Supplement by District of Residence', 'I hereby certify that the attendance reported by district of residence for the basic aid supplement is true and correct.'),
('CS_BA', 2, 1, 'Charter School Basic Aid Supplement by District of Residence', 'I hereby certify that the attendance reported by district of residence for the basic aid supplement was reviewed by the county office of education.'),
('BRL_SD_CSP_NEW', 1, 1, 'Class Size Penalties', 'I hereby certify that the class sizes and penalties reported on this form are true and correct and were compiled from the records of the local education agency.'),
('BRL_SD_CSP_NEW', 2, 1, 'Class Size Penalties', 'I hereby certify that the class sizes and penalties reported on this form were reviewed by the county office of education.'),
('BRL_SD_CSP', 1, 1, 'Class Size Penalties, former layout', 'I hereby certify that the class sizes and penalties reported on this form are true and correct and were compiled from the records of the local education agency.'),
('BRL_SD_CSP', 2, 1, 'Class Size Penalties, former layout', 'I hereby certify that the class sizes and penalties reported on this form were reviewed by the county office of education.'),
('ATTCOE', 1, 1, 'County Office of Education Average Daily Attendance', 'I hereby certify that the county office attendance data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('ATTCOE', 2, 1, 'County Office of Education Average Daily Attendance', 'I hereby certify that the county office attendance data reported on this form were reviewed by the county office of education.'),
('GATE', 1, 1, 'Gifted and Talented Education Participation', 'I hereby certify that the gifted and talented education participation data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('GATE', 2, 1, 'Gifted and Talented Education Participation', 'I hereby certify that the gifted and talented education participation data reported on this form were reviewed by the county office of education.'),
('GATE_ALL', 1, 1, 'Gifted and Talented Education, Charter Schools', 'I hereby certify that the gifted and talented education participation data of the charter schools reported on this form are true and correct and were compiled from the records of the local education agency.'),
('GATE_ALL', 2, 1, 'Gifted and Talented Education, Charter Schools', 'I hereby certify that the gifted and talented education participation data of the charter schools reported on this form were reviewed by the county office of education.'),
('TAX', 1, 1, 'County Office Property Tax Revenue', 'I hereby certify that the property tax revenue data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('TAX', 2, 1, 'County Office Property Tax Revenue', 'I hereby certify that the property tax revenue data reported on this form were reviewed by the county office of education.'),
('TAXMISC', 1, 1, 'Miscellaneous Local Tax Revenue', 'I hereby certify that the miscellaneous local tax revenue data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('TAXMISC', 2, 1, 'Miscellaneous Local Tax Revenue', 'I hereby certify that the miscellaneous local tax revenue data reported on this form were reviewed by the county office of education.'),
('BASICAID', 1, 1, 'Basic Aid District Tax Status', 'I hereby certify that the basic aid tax status data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('BASICAID', 2, 1, 'Basic Aid District Tax Status', 'I hereby certify that the basic aid tax status data reported on this form were reviewed by the county office of education.'),
('ATTCOECHCCSE', 1, 1, 'County-Operated Charter Community School and Special Education ADA', 'I hereby certify that the county-operated charter community school and special education attendance data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('ATTCOECHCCSE', 2, 1, 'County-Operated Charter Community School and Special Education ADA', 'I hereby certify that the county-operated charter community school and special education attendance data reported on this form were reviewed by the county office of education.'),
('ATTCSBGCOE', 1, 1, 'County Office Charter School Block Grant ADA', 'I hereby certify that the county office charter school block grant attendance data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('ATTCSBGCOE', 2, 1, 'County Office Charter School Block Grant ADA', 'I hereby certify that the county office charter school block grant attendance data reported on this form were reviewed by the county office of education.'),
('SCICS', 1, 1, 'County Office Charter School Revenue Limit ADA', 'I hereby certify that the county office charter school revenue limit attendance data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('SCICS', 2, 1, 'County Office Charter School Revenue Limit ADA', 'I hereby certify that the county office charter school revenue limit attendance data reported on this form were reviewed by the county office of education.'),
('CROSSCTYREVLT', 1, 1, 'Cross-County Revenue Limit Transfers', 'I hereby certify that the cross-county revenue limit transfer data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('CROSSCTYREVLT', 2, 1, 'Cross-County Revenue Limit Transfers', 'I hereby certify that the cross-county revenue limit transfer data reported on this form were reviewed by the county office of education.'),
('ATTCOECCSE', 1, 1, 'County Community School and Special Education ADA', 'I hereby certify that the county community school and special education attendance data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('ATTCOECCSE', 2, 1, 'County Community School and Special Education ADA', 'I hereby certify that the county community school and special education attendance data reported on this form were reviewed by the county office of education.'),
('SELPAADAALLOC', 1, 1, 'Special Education ADA Allocation to SELPAs', 'I hereby certify that the special education attendance allocation data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('SELPAADAALLOC', 2, 1, 'Special Education ADA Allocation to SELPAs', 'I hereby certify that the special education attendance allocation data reported on this form were reviewed by the county office of education.'),
('SPEDTAXALLOC', 1, 1, 'Special Education Property Tax Allocation to SELPAs', 'I hereby certify that the special education property tax allocation data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('SPEDTAXALLOC', 2, 1, 'Special Education Property Tax Allocation to SELPAs', 'I hereby certify that the special education property tax allocation data reported on this form were reviewed by the county office of education.'),
('ROCPLOCAL', 1, 1, 'ROC/P Local Revenue', 'I hereby certify that the ROC/P local revenue data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('ROCPLOCAL', 2, 1, 'ROC/P Local Revenue', 'I hereby certify that the ROC/P local revenue data reported on this form were reviewed by the county office of education.'),
('ROCPDISTRICT', 1, 1, 'ROC/P ADA by Participating District', 'I hereby certify that the ROC/P attendance data by participating district reported on this form are true and correct and were compiled from the records of the local education agency.'),
('ROCPDISTRICT', 2, 1, 'ROC/P ADA by Participating District', 'I hereby certify that the ROC/P attendance data by participating district reported on this form were reviewed by the county office of education.'),
('ROCPSCHOOL', 1, 1, 'ROC/P ADA of Small High Schools', 'I hereby certify that the ROC/P attendance data of the small high schools reported on this form are true and correct and were compiled from the records of the local education agency.'),
('ROCPSCHOOL', 2, 1, 'ROC/P ADA of Small High Schools', 'I hereby certify that the ROC/P attendance data of the small high schools reported on this form were reviewed by the county office of education.'),
('SECOSTPOOL', 1, 1, 'Special Education Cost Pool', 'I hereby certify that the special education cost pool data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('SECOSTPOOL', 2, 1, 'Special Education Cost Pool', 'I hereby certify that the special education cost pool data reported on this form were reviewed by the county office of education.'),
('SENPSLCI', 1, 1, 'Nonpublic School and Licensed Children''s Institution Estimate', 'I hereby certify that the nonpublic school and licensed children''s institution estimates reported on this form are true and correct and were compiled from the records of the local education agency.'),
('SENPSLCI', 2, 1, 'Nonpublic School and Licensed Children''s Institution Estimate', 'I hereby certify that the nonpublic school and licensed children''s institution estimates reported on this form were reviewed by the county office of education.'),
('INFANTFUNDING', 1, 1, 'Special Education Infant Funding', 'I hereby certify that the infant funding allocation, transfer and justification data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('INFANTFUNDING', 2, 1, 'Special Education Infant Funding', 'I hereby certify that the infant funding allocation, transfer and justification data reported on this form were reviewed by the county office of education.'),
('SESNF', 1, 1, 'Special Education Necessary Small SELPA Funding', 'I hereby certify that the necessary small SELPA funding data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('SESNF', 2, 1, 'Special Education Necessary Small SELPA Funding', 'I hereby certify that the necessary small SELPA funding data reported on this form were reviewed by the county office of education.'),
('BRL_SD_NSCHS_ADA', 1, 1, 'Necessary Small Continuation High School ADA', 'I hereby certify that the necessary small continuation high school attendance data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('BRL_SD_NSCHS_ADA', 2, 1, 'Necessary Small Continuation High School ADA', 'I hereby certify that the necessary small continuation high school attendance data reported on this form were reviewed by the county office of education.'),
('BRL_SD_NSES_ADA', 1, 1, 'Necessary Small Elementary School ADA and Teachers', 'I hereby certify that the necessary small elementary school attendance and teacher data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('BRL_SD_NSES_ADA', 2, 1, 'Necessary Small Elementary School ADA and Teachers', 'I hereby certify that the necessary small elementary school attendance and teacher data reported on this form were reviewed by the county office of education.'),
('BRL_SD_NSHS_ADA', 1, 1, 'Necessary Small High School ADA and Teachers', 'I hereby certify that the necessary small high school attendance and teacher data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('BRL_SD_NSHS_ADA', 2, 1, 'Necessary Small High School ADA and Teachers', 'I hereby certify that the necessary small high school attendance and teacher data reported on this form were reviewed by the county office of education.'),
('COUNTYREVENUELIMITFORMO', 1, 1, 'County Office of Education Revenue Limit', 'I hereby certify that the county office revenue limit data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('COUNTYREVENUELIMITFORMO', 2, 1, 'County Office of Education Revenue Limit', 'I hereby certify that the county office revenue limit data reported on this form were reviewed by the county office of education.'),
('DISTRICTLIMITK12', 1, 1, 'School District Revenue Limit, K-12', 'I hereby certify that the school district revenue limit data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('DISTRICTLIMITK12', 2, 1, 'School District Revenue Limit, K-12', 'I hereby certify that the school district revenue limit data reported on this form were reviewed by the county office of education.'),
('CHARTERREVENUELIMITK12', 1, 1, 'Charter School Revenue Limit, K-12', 'I hereby certify that the charter school revenue limit data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('CHARTERREVENUELIMITK12', 2, 1, 'Charter School Revenue Limit, K-12', 'I hereby certify that the charter school revenue limit data reported on this form were reviewed by the county office of education.'),
('HIGHRISKYOUTH', 1, 1, 'High Risk Youth Education and Public Safety', 'I hereby certify that the high risk youth education and public safety data reported on this form are true and correct and were compiled from the records of the local education agency.'),
('HIGHRISKYOUTH', 2, 1, 'High Risk Youth Education and Public Safety', 'I hereby certify that the high risk youth education and public safety data reported on this form were reviewed by the county office of education.');

-- Certified exports: Tamsin Valley Unified exported its P-2 forms 21 and 25; form 21
-- is certified, form 25 was imported again after its export and so is not.

UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = '2003-02-18 12:00:00'
WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = 21;
UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = '2003-02-18 12:00:00', LAST_IMPORT_DATE = '2003-02-20 08:15:00'
WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0 AND FORM_NO = 25;

INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,
    SCHOOL_NAME, SCHOOL_DISTRICT_NAME, CERTIFICATE, CERTIFIED_DATE, CONTACT, PHONE, FAX, EMAIL, IMPORTED)
SELECT f.FORM_NAME, s.FISCAL_YEAR, s.PERIOD_ID, s.COUNTY_ID, s.SCHOOL_DISTRICT_ID, s.SCHOOL_ID, NULL,
    'Tamsin Valley Unified', s.CERTIFICATE_NUMBER, s.LAST_EXPORT_DATE, 'Priya Lindqvist', '(555) 410-5501',
    '(555) 410-5599', 'plindqvist@tamsin.example', 'N'
FROM LEA_FORMS_STATUS s JOIN VKW_DARV_FORMS f ON f.FORM_NO = s.FORM_NO
WHERE s.FISCAL_YEAR = 2003 AND s.PERIOD_ID = 2 AND s.COUNTY_ID = 41 AND s.SCHOOL_DISTRICT_ID = 69005 AND s.SCHOOL_ID = 0
    AND s.FORM_NO IN (21, 25);

-- Certification questionnaire answers of P-2: the county office, two districts and
-- charter schools of each.

INSERT INTO DarvLeaNotes (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, TYPE, SCHOOL_DISTRICT_NAME,
    SCHOOL_NAME, Qn1, Qn2, Qn3, Qn4, Qn1Comments, Qn2Comments, Qn3Comments, Qn4Comments) VALUES
(41, 10413, 2003, 2, 0, 'COUNTY', 'Marrow County Office of Education', NULL, 0, 1, 0, 1, NULL,
    'Juvenile court school attendance for February is estimated; the final count follows at Annual.', NULL,
    'Corrected the track days of Cedar Loop Year-Round Charter after its calendar was approved.'),
(41, 69005, 2003, 2, 0, 'DISTRICT', 'Tamsin Valley Unified', NULL, 1, 0, NULL, NULL,
    'Continuation school attendance includes two weeks of independent study under review.', NULL, NULL, NULL),
(41, 68841, 2003, 2, 0, 'DISTRICT', 'Fennick Elementary', NULL, 0, 1, NULL, NULL, NULL,
    'Saltmarsh Charter reported its kindergarten ADA in grades 1-3; moved to kindergarten.', NULL, NULL),
(41, 69005, 2003, 2, 6110001, 'CHARTER', 'Tamsin Valley Unified', 'Tamsin Charter Academy', 1, NULL, NULL, NULL,
    'Attendance of the home study program is reported with the classroom-based ADA.', NULL, NULL, NULL),
(41, 68841, 2003, 2, 6110118, 'CHARTER', 'Fennick Elementary', 'Saltmarsh Charter', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- Necessary small schools (forms 111, 112 and 110) ----------------------------------
-- P-2 rows of the small schools of Fennick Elementary, Harlow Union High and Tamsin
-- Valley Unified, each as its save stores it; Harlow's school 2730133 has a row in both
-- the elementary and the high-school table. The funding model keeps some schools as
-- necessary small schools (0) and the others under the revenue limit (1).
INSERT INTO BRL_SD_NSES_ADA (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ELEM_ADA_GRADEK8,
    NumberOfTeacher, FundingModel, CERT_KEY) VALUES
(41, 68841, 2003, 2, 6001001, 58.4, 3, 0, -1637425344),
(41, 68841, 2003, 2, 6001019, 88.25, 4, 1, 358432932),
(41, 68858, 2003, 2, 2730133, 12.5, 1, 1, 2096797664),
(41, 69005, 2003, 2, 6099001, 42.5, 2, 0, -90785202);

INSERT INTO BRL_SD_NSHS_ADA (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, HIGH_ADA_GRADE9TO12,
    NumberOfTeacher, FundingModel, CERT_KEY) VALUES
(41, 68858, 2003, 2, 2730133, 140.2, 10, 0, -673529091),
(41, 68858, 2003, 2, 4130041, 96.75, 8, 1, 1723315670);

INSERT INTO BRL_SD_NSCHS_ADA (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, HIGH_ADA,
    NumberOfTeacher, DATERAPPROVED, CERT_KEY) VALUES
(41, 68858, 2003, 2, 4130033, 75.5, 6, '2003-09-15 00:00:00', 1241534556),
(41, 69005, 2003, 2, 6099027, 64.25, 5, '2003-08-20 00:00:00', 812306445);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    CERTIFICATE_NUMBER, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE,
    PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 68841, 0, 111, -632888579, 2, 0, 0, '2003-02-21 10:30:00', '2003-02-21 10:30:00', 0, 'No'),
(2003, 2, 41, 68858, 0, 111, -906633894, 1, 0, 0, NULL, '2003-02-24 09:10:00', 0, 'No'),
(2003, 2, 41, 69005, 0, 111, 677816353, 1, 0, 0, NULL, '2003-02-24 14:00:00', 0, 'No'),
(2003, 2, 41, 68858, 0, 112, -617833020, 2, 0, 0, NULL, '2003-02-24 09:20:00', 0, 'No'),
(2003, 2, 41, 68858, 0, 110, 1795769457, 1, 0, 0, NULL, '2003-02-24 09:30:00', 0, 'No'),
(2003, 2, 41, 69005, 0, 110, 734865553, 1, 0, 0, NULL, '2003-02-24 14:10:00', 0, 'No');

-- Annual class size penalty rows (form 24) of Fennick Elementary (K-8) and Tamsin Valley
-- Unified (K-12): kindergarten ('K') and grades 1-3 ('O') class sizes at full (0) and less
-- than full (1) second period, the grades 4-8 totals ('F') and an excluded necessary small
-- school ('S'), each as its save stores it. Orrin Lake Elementary is a small district.
UPDATE TKM_LEAS SET SMALL_DISTRICT = -1 WHERE SCHOOL_DISTRICT_ID = 73742 AND SCHOOL_ID = 0;
-- Lowfield Elementary's grade span is not known: the class size penalty screen opens every tab.
UPDATE TKM_LEAS SET LOWEST_GRADE = NULL, HIGHEST_GRADE = NULL WHERE SCHOOL_DISTRICT_ID = 73767 AND SCHOOL_ID = 0;
INSERT INTO BRL_SD_CSP_NEW (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE, FULL_PERIOD,
    AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION, CERT_KEY) VALUES
(41, 68841, 2003, 3, 0, 'K', 0, 24, 3, 1, -1735917611),
(41, 68841, 2003, 3, 0, 'K', 0, 31, 2, 1, 1072392986),
(41, 68841, 2003, 3, 0, 'K', 1, 22, 1, 0.5, 1339868424),
(41, 68841, 2003, 3, 0, 'O', 0, 18, 1, 1, 714049995),
(41, 68841, 2003, 3, 0, 'O', 0, 25, 2, 1, 466609845),
(41, 68841, 2003, 3, 0, 'O', 0, 30, 3, 1, -1130139014),
(41, 68841, 2003, 3, 0, 'O', 1, 20, 1, 0.5, -1319724910),
(41, 68841, 2003, 3, 0, 'O', 1, 25, 2, 0.5, 1795405836),
(41, 68841, 2003, 3, 0, 'O', 1, 25, 1, 0.75, -117801873),
(41, 68841, 2003, 3, 0, 'O', 1, 28, 3, 0.6, -1306113438),
(41, 68841, 2003, 3, 0, 'F', 0, 480, 0, 18.5, 1960763934),
(41, 68841, 2003, 3, 6001019, 'S', 0, 0, 0, 0, -1568050293),
(41, 69005, 2003, 3, 0, 'K', 0, 26, 2, 1, 988586593),
(41, 69005, 2003, 3, 0, 'O', 0, 29, 5, 1, -446680691),
(41, 69005, 2003, 3, 0, 'O', 0, 31, 1, 1, 933478996),
(41, 69005, 2003, 3, 0, 'O', 1, 30, 1, 0.8, 1404364561),
(41, 69005, 2003, 3, 0, 'F', 0, 1250, 0, 48.5, -783305833),
(41, 69005, 2003, 3, 6099001, 'S', 0, 0, 0, 0, 1336015944);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    CERTIFICATE_NUMBER, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE,
    PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES
(2003, 3, 41, 68841, 0, 24, -1107855899, 12, 0, 0, '2003-07-14 11:00:00', '2003-07-14 11:00:00', 0, 'No'),
(2003, 3, 41, 69005, 0, 24, -852285548, 6, 0, 0, '2003-07-15 09:30:00', '2003-07-15 09:30:00', 0, 'No');

-- SELPA parameters of the Marrow SELPAs for 2003 (Marrow Valley SELPA, region 4101;
-- Marrow County SELPA, region 4102), a Quillon County district and a 2002 row of Tamsin
-- Valley Unified. A forecasting database keeps them as its original values.
INSERT INTO LeaSelpaParams (fiscal_year, AU_county, county_id, school_district_id, school_id, SchoolDistrictName,
    SELPA_DistrictRegion, SELPA_AURegion, InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS, InAllocTotal, SSR,
    NSSSR, SSSR, SDCrate, RSPrate, DISrate, Aiderate, TotalK12ADA, TotalADA, Str, IncidenceMultiplier,
    AllFundsEntitlement, SuppBase, COLAperK12ADA, DecGrowth, BaseRate, PSRSRate, LowIncidence, Apportionment,
    NPSLCIEntitlement, NPSECPEntitlement, SuppEq200102, SupplementtoBaseRate) VALUES
(2003, 41, 41, 69005, 0, 'Tamsin Valley Unified', '4101-01', '4101', 12.5, 4.25, 8.0, 6.5, 31.25, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 5200.0, 5096.0, 0.012345678, 1.05, 2150000.0, 1.2345, 0.0248, -1250.5, 640.1234567, 12.5678901, 14, 2450000.0, 85000.0, 12000.0, 3500.0, 0.004567891),
(2003, 41, 41, 68841, 0, 'Fennick Elementary', '4101-02', '4101', 7.5, 2.55, 4.8, 3.9, 18.75, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 3120.0, 3057.6, 0.012345678, 1.03, 1290000.0, 1.2345, 0.0248, -750.3, 640.1234567, 12.5678901, 8, 1470000.0, 51000.0, 7200.0, 2100.0, 0.004567891),
(2003, 41, 41, 68858, 0, 'Harlow Union High', '4101-03', '4101', 10.0, 3.4, 6.4, 5.2, 25.0, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 4160.0, 4076.8, 0.012345678, 1.04, 1720000.0, 1.2345, 0.0248, -1000.4, 640.1234567, 12.5678901, 11, 1960000.0, 68000.0, 9600.0, 2800.0, 0.004567891),
(2003, 41, 41, 68916, 0, 'Brindle Creek Elementary', '4102-01', '4102', 5.0, 1.7, 3.2, 2.6, 12.5, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 2080.0, 2038.4, 0.012345678, 1.02, 860000.0, 1.2345, 0.0248, -500.2, 640.1234567, 12.5678901, 5, 980000.0, 34000.0, 4800.0, 1400.0, 0.004567891),
(2003, 41, 41, 68932, 0, 'Sedgeport Joint High', '4102-02', '4102', 8.75, 2.97, 5.6, 4.55, 21.87, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 3640.0, 3567.2, 0.012345678, 1.035, 1505000.0, 1.2345, 0.0248, -875.35, 640.1234567, 12.5678901, 9, 1715000.0, 59500.0, 8400.0, 2450.0, 0.004567891),
(2003, 41, 41, 68965, 0, 'Kestrel Point Elementary', '4102-03', '4102', 6.25, 2.12, 4.0, 3.25, 15.62, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 2600.0, 2548.0, 0.012345678, 1.025, 1075000.0, 1.2345, 0.0248, -625.25, 640.1234567, 12.5678901, 7, 1225000.0, 42500.0, 6000.0, 1750.0, 0.004567891),
(2003, 41, 41, 68973, 0, 'Pellham Unified', '4102-04', '4102', 15.0, 5.1, 9.6, 7.8, 37.5, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 6240.0, 6115.2, 0.012345678, 1.06, 2580000.0, 1.2345, 0.0248, -1500.6, 640.1234567, 12.5678901, 16, 2940000.0, 102000.0, 14400.0, 4200.0, 0.004567891),
(2003, 36, 36, 73759, 0, 'Quillon Unified', '3602-01', '3602', 18.75, 6.38, 12.0, 9.75, 46.88, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 7800.0, 7644.0, 0.012345678, 1.075, 3225000.0, 1.2345, 0.0248, -1875.75, 640.1234567, 12.5678901, 21, 3675000.0, 127500.0, 18000.0, 5250.0, 0.004567891),
(2002, 41, 41, 69005, 0, 'Tamsin Valley Unified', '4101-01', '4101', 11.25, 3.83, 7.2, 5.85, 28.13, 0.0125, 0.0083, 0.0042, 62450.75, 54210.5, 21380.25, 26110.0, 4680.0, 4586.4, 0.012345678, 1.045, 1935000.0, 1.2345, 0.0248, -1125.45, 640.1234567, 12.5678901, 12, 2205000.0, 76500.0, 10800.0, 3150.0, 0.004567891);

-- Small high school ROC/P (form 95) ------------------------------------------------
-- P-2 rows of Harlow Union High (two of its schools) and Sedgeport Joint High, served
-- by the Harlow Basin ROP, each as its save stores it; Sedgeport's district attendance
-- form has passed its edit check, so its Check/Save runs the edit check.
INSERT INTO RocpSchool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROP, ROP_DISTRICT,
    ROCPTYPE, ROPNAME, ROPDISTNAME, HIGHSCHOOL, PriorYearConcurrentlyEnrolledAnnualROCP,
    TotalGrades9to12ADASmallHighSchool, ConcurrentlyEnrolledAnnualROCPADASmallHighSchool,
    NumberROCPCertifiedEmployeesSmallHighSchool, CERT_KEY) VALUES
(41, 68858, 2003, 2, 4130017, 41772, 68858, 1, 'Harlow Basin ROP', 'Harlow Union High', 'Harlow High',
    18.5, 262.75, 21.25, 1.5, -47654898),
(41, 68858, 2003, 2, 4130041, 41772, 68858, 1, 'Harlow Basin ROP', 'Harlow Union High', 'Harlow Juvenile Hall',
    0, 84.4, 6.6, 0.5, 190086520),
(41, 68932, 2003, 2, 4150011, 41772, 68932, 1, 'Harlow Basin ROP', 'Sedgeport Joint High', 'Sedgeport High',
    12, 241.3, 15.8, 1, -682109052);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    CERTIFICATE_NUMBER, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE,
    PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 68858, 0, 95, 301188651, 2, 0, 0, NULL, '2003-02-26 10:15:00', 0, 'No'),
(2003, 2, 41, 68932, 0, 95, 2136996934, 1, 0, 0, NULL, '2003-02-26 11:40:00', 0, 'No'),
(2003, 2, 41, 68932, 0, 21, NULL, 1, 0, 0, '2003-02-20 14:05:00', '2003-02-20 14:05:00', 0, 'No');

-- ROC/P local revenue (forms 93 and 96) and county office attendance (form 26) at
-- P-2, which the revenue-limit runs read. The Marrow ROP serves the county office;
-- the Harlow Basin ROP serves Harlow Union High, two of its small high schools and
-- the county office's Countywide Charter, whose ROC/P ADA the county office reports.
INSERT INTO Rocplocal (ROP, SCHOOL_DISTRICT_ID, ROPNAME, COUNTY_ID, ROP_DISTRICT, ROPDISTNAME, FISCAL_YEAR,
    PERIOD_ID, SCHOOL_ID, CERT_KEY) VALUES
(41771, 10413, 'Marrow Regional Occupational Program', 41, 41771, 'Marrow Regional Occupational Program', 2003, 2, 0, 312712196),
(41772, 68858, 'Harlow Basin ROP', 41, 41772, 'Harlow Basin ROP', 2003, 2, 0, 172007301);

INSERT INTO RocpSchoolRevLocal (SCHOOL_DISTRICT_ID, SCHOOL_ID, ROP, ROP_DISTRICT, ROPNAME, ROPDISTNAME, HIGHSCHOOL,
    COUNTY_ID, FISCAL_YEAR, PERIOD_ID, PriorYearConcurrentlyEnrolledAnnualROCP, TotalGrades9to12ADASmallHighSchool,
    ConcurrentlyEnrolledAnnualROCPADASmallHighSchool, NumberROCPCertifiedEmployeesSmallHighSchool, CERT_KEY) VALUES
(68858, 4130017, 41772, 68858, 'Harlow Basin ROP', 'Harlow Union High', 'Harlow High', 41, 2003, 2, 0, 0, 0, 0, 697720168),
(68858, 4130041, 41772, 68858, 'Harlow Basin ROP', 'Harlow Union High', 'Harlow Juvenile Hall', 41, 2003, 2, 0, 0, 0, 0,
    1014682574),
(10413, 6110076, 41772, 10413, 'Harlow Basin ROP', 'Marrow County Office of Education', 'Marrow Countywide Charter',
    41, 2003, 2, 0, 0, 0, 0, 502798659);

INSERT INTO AttCoe (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROCPElementary, ROCPHigh,
    CERT_KEY) VALUES
(41, 10413, 2003, 2, 0, 12.5, 30.25, -1354635673);

-- Local property taxes of Marrow County: the county office's (type 0) and each
-- open district's (type 1), which a county office's batch runs require.
INSERT INTO tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TAXTYPE, LocalPropertyTax) VALUES
(2003, 1, 41, 10413, 0, 0, 5121400),
(2003, 1, 41, 68841, 0, 1, 1844250),
(2003, 1, 41, 68858, 0, 1, 2211900),
(2003, 1, 41, 68916, 0, 1, 641300),
(2003, 1, 41, 68932, 0, 1, 1389600),
(2003, 1, 41, 68965, 0, 1, 703150),
(2003, 1, 41, 68973, 0, 1, 1965800),
(2003, 1, 41, 69005, 0, 1, 2876500),
(2003, 2, 41, 10413, 0, 0, 5122400),
(2003, 2, 41, 68841, 0, 1, 1845250),
(2003, 2, 41, 68858, 0, 1, 2212900),
(2003, 2, 41, 68916, 0, 1, 642300),
(2003, 2, 41, 68932, 0, 1, 1390600),
(2003, 2, 41, 68965, 0, 1, 704150),
(2003, 2, 41, 68973, 0, 1, 1966800),
(2003, 2, 41, 69005, 0, 1, 2877500),
(2003, 3, 41, 10413, 0, 0, 5123400),
(2003, 3, 41, 68841, 0, 1, 1846250),
(2003, 3, 41, 68858, 0, 1, 2213900),
(2003, 3, 41, 68916, 0, 1, 643300),
(2003, 3, 41, 68932, 0, 1, 1391600),
(2003, 3, 41, 68965, 0, 1, 705150),
(2003, 3, 41, 68973, 0, 1, 1967800),
(2003, 3, 41, 69005, 0, 1, 2878500);

-- Tamsin Valley Unified's local revenue at P-2, as the batch window shows it.
INSERT INTO DistLoRev (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LoPropTax, MiscFund, CERT_KEY)
VALUES (2003, 2, 41, 69005, 0, 2876500, 0, -623219005);

-- SELPA parameters of the two Marrow SELPA units' own rows for 2003.
INSERT INTO LeaSelpaParams (fiscal_year, AU_county, county_id, school_district_id, school_id, SchoolDistrictName,
    SELPA_DistrictRegion, SELPA_AURegion, InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS, InAllocTotal, SSR, NSSSR,
    SSSR, SDCrate, RSPrate, DISrate, Aiderate) VALUES
(2003, 41, 41, 69005, 4101, 'Marrow Valley SELPA', '4101', '4101', 1, 0.5, 0.5, 0.5, 2.5, 0.1, 0.2, 0.35, 31250, 24980, 21400, 12600),
(2003, 41, 41, 10413, 4102, 'Marrow County SELPA', '4102', '4102', 1, 1, 1, 0.5, 3.5, 0.1, 0.2, 0.35, 31250, 24980, 21400, 12600);

-- The state's COLA increases of 2003.
INSERT INTO Param (FISCAL_YEAR, COLASDC, COLARSP, COLADIS, COLAAides) VALUES (2003, 1225, 985, 840, 496);

-- Marrow Valley SELPA's infant funding form (102) at P-1: the form row with its
-- region's allocated units, two allocation rows and a transfer in and out, as saved.
INSERT INTO InfantFunding (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, InPmtType, InAllocSDC1,
    InAllocSDC2, InAllocRs, InAllocDIS, InAllocTotal, InOpSDC1, InOpSDC2, InOpRs, InOpDIS, InOpTotal, InSeSDC1,
    InSeSDC2, InNSeSDC1, InNSeSDC2, InDTSCert, InDTSClass, Justification, CERT_KEY) VALUES
(41, 69005, 2003, 1, 4101, 'SELPA AU', 9.5, 5, 7, 4.5, 26, 5.5, 3, 4.5, 3, 16, 3.5, 1.5, 2, 1.5, 2, 1.5,
    'Half a unit of special day class moved from Harlow Union High to Fennick Elementary during the year.', -194075237);

INSERT INTO InfantFundingAllocation (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, SelpaAUDist,
    SelpaAUDistSchoolId, P1AllocSDC1Se, P1AllocSDC2Se, P1AllocSDC1NSe, P1AllocSDC2Nse, P1AllocResSplt, P1AllocDIS,
    P1AllocSDC1SeOp, P1AllocSDC2SeOp, P1AllocSDC1NSeOp, P1AllocSDC2NseOp, P1AllocResSpltOp, P1AllocDISOp,
    P2AllocSDC1Se, P2AllocSDC2Se, P2AllocSDC1NSe, P2AllocSDC2Nse, P2AllocResSplt, P2AllocDIS, P2AllocSDC1SeOp,
    P2AllocSDC2SeOp, P2AllocSDC1NSeOp, P2AllocSDC2NseOp, P2AllocResSpltOp, P2AllocDISOp, InDTSCert, InDTSClass,
    CERT_KEY) VALUES
(41, 69005, 2003, 1, 4101, 68841, 0, 2, 1, 1, 0.5, 1.5, 1, 2, 1, 1.5, 0.5, 1.5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 1, 0.5, -743145549),
(41, 69005, 2003, 1, 4101, 69005, 0, 2.5, 1, 1.5, 1, 2, 1, 2, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
    1, 1405058387);

INSERT INTO InfantFundingTransfer (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, SelpaAU,
    SelpaAuSchoolId, SelpaAuName, SelpaDist, SelpaDistSchoolId, SelpaDistrictName, TrType, TrSDC1, TrSDC2, TrRs,
    TrDIS, CERT_KEY) VALUES
(41, 69005, 2003, 1, 4101, 10363, 3601, 'Quillon County Office of Education', 73742, 0, 'Orrin Lake Elementary', 1,
    1, 0.5, 0, 0.5, -1333912539),
(41, 69005, 2003, 1, 4101, 10363, 3601, 'Quillon County Office of Education', 68858, 0, 'Harlow Union High', 2, 0.5,
    0, 0.5, 0, -2056822223);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, NUM_RECORD,
    NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, CERTIFICATE_NUMBER, LAST_EXPORT_DATE,
    LAST_IMPORT_DATE, PY_REASON_CODE, PY_CORRECTION_NOTE, PY_FORMS_CORRECTED) VALUES
(2003, 1, 41, 69005, 4101, 102, 5, 0, 0, NULL, '2003-10-15 10:00:00', -1083918177, NULL, NULL, 0, NULL, 'No');

-- Special-education cost pool claims (form 100) and NPS/LCI estimates (form 101) ----------
-- Marrow Valley SELPA's claims at Annual; its estimates of both types at P-1 and P-2, the
-- agency typed by the user. P-1 also holds an agency that P-2 lacks, for Copy Data.
INSERT INTO SeCostPool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, Name, Address, City,
    State, Zip, LicenseNumber, UserAdded, SelpaLocation, TOVRAKStudentID, StudentBirthDate, StudentPlacementDate,
    ThreSmallSELPA, TotalNonPubSinglePlace, CERT_KEY) VALUES
(41, 69005, 2003, 3, 4101, 'Harbor Light School', '12 Pier Road', 'Tamsin', 'CA', '95501', 'NPS-0042', 0, 41,
    'MV2003-0117', '1991-03-14 00:00:00', '2002-08-26 00:00:00', 0, 48210.5, -1508929387),
(41, 69005, 2003, 3, 4101, 'Cedar Grove Academy', '480 Orchard Lane', 'Marrow', 'CA', '95520', 'NPS-0108', 0, 41,
    'MV2003-0342', '1994-11-02 00:00:00', '2003-01-13 00:00:00', 0, 36875.25, 1896993537),
(41, 69005, 2003, 3, 4101, 'Harbor Light School', '12 Pier Road', 'Tamsin', 'CA', '95501', 'NPS-0042', 0, 41,
    'MV2003-0598', '1988-06-30 00:00:00', '2002-09-03 00:00:00', 0, 61940, 1686857164);

INSERT INTO SeNpsLci (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, NpsNpaTypeID,
    UserAddedNpsNpa, Name, code, LCIName, LCIAddress, LCICity, LCIState, LCIZip, LCILicenseNumber, UserAddedLci,
    SelpaLocation, ADA, TuitionCosts, RelatedCosts, PupilCount, CERT_KEY) VALUES
(41, 69005, 2003, 1, 4101, 0, 0, 'Harbor Light School', 'NPS-0042', 'Marrow Children''s Home', '220 Willow Street',
    'Marrow', 'CA', '95520', 'LCI-7781', 0, 41, 3.25, 96450, 12800, 4, 1607755804),
(41, 69005, 2003, 1, 4101, 0, 0, 'Cedar Grove Academy', 'NPS-0108', 'Tamsin Youth Residence', '9 Ridge Road',
    'Tamsin', 'CA', '95501', 'LCI-7802', 0, 41, 1.5, 41200, 5300, 2, 1386444836),
(41, 69005, 2003, 1, 4101, 1, -1, 'Bright Path Therapy', 'NPA-0310', 'Marrow Children''s Home', '220 Willow Street',
    'Marrow', 'CA', '95520', 'LCI-7781', 0, 41, 0, 0, 18750, 6, -1930978194),
(41, 69005, 2003, 1, 4101, 1, 0, 'Riverbend Behavioral Services', 'NPA-0415', 'Tamsin Youth Residence',
    '9 Ridge Road', 'Tamsin', 'CA', '95501', 'LCI-7802', 0, 41, 0, 0, 9400, 3, 118415554),
(41, 69005, 2003, 2, 4101, 0, 0, 'Harbor Light School', 'NPS-0042', 'Marrow Children''s Home', '220 Willow Street',
    'Marrow', 'CA', '95520', 'LCI-7781', 0, 41, 3.5, 101880, 13450, 4, -428567904),
(41, 69005, 2003, 2, 4101, 0, 0, 'Cedar Grove Academy', 'NPS-0108', 'Tamsin Youth Residence', '9 Ridge Road',
    'Tamsin', 'CA', '95501', 'LCI-7802', 0, 41, 1.75, 44960, 5720, 2, 11078291),
(41, 69005, 2003, 2, 4101, 1, -1, 'Bright Path Therapy', 'NPA-0310', 'Marrow Children''s Home', '220 Willow Street',
    'Marrow', 'CA', '95520', 'LCI-7781', 0, 41, 0, 0, 20125, 7, -2121536390);

INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    CERTIFICATE_NUMBER, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE,
    PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES
(2003, 3, 41, 69005, 4101, 100, 138082660, 3, 0, 0, NULL, '2003-06-20 09:30:00', 0, 'No'),
(2003, 1, 41, 69005, 4101, 101, -990259761, 4, 0, 0, NULL, '2002-12-12 15:10:00', 0, 'No'),
(2003, 2, 41, 69005, 4101, 101, -1169804635, 3, 0, 0, NULL, '2003-04-09 11:25:00', 0, 'No');
