#!/bin/sh
# Screenshots under Xvfb of the main window after a demo district logon, of
# every page of the district attendance screen and of both residence screens,
# of the handicapped-persons ROC/P page at P-2 and at Annual, of the
# economic-data page, of the four pages of the charter block-grant screen
# (a resident row and the hours-and-days row) and of the three pages of the
# charter revenue-limit screen (a multi-track school's days), of the three
# pages of the county charter block-grant screen and its ADA allocation window,
# of the district certification exception report's preview, of the
# block-grant print choice and of the three necessary small school pages,
# their add-record dialog and the funding model, of the three tabs of the
# class size penalty screen, of the county community schools page, of the
# county-operated charter page and of the SELPA parameters page of forecasting
# mode at its top and scrolled to its end,
# the GATE page, the county's GATE charter school list and both high-risk youth pages,
# the revenue-limit batch window with its tax parameters and in the middle of a run,
# the cost pool claim and NPS/LCI estimate screens, empty and with rows, and their Add New dialog,
# and the infant funding report choice.
# Usage: scripts/screenshots.sh <folder>   (builds the tests in build/default first)
set -e
out=${1:?usage: $0 <folder>}
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$root"
cmake --preset default >/dev/null
cmake --build --preset default --target test_mainwindow test_screens test_printing test_batch TallyrollRules >/dev/null
shoot() {
    TALLYROLL_SCREENSHOTS="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        build/default/tests/"$1" --gtest_filter="$2"
}
shoot test_mainwindow 'ProgramWiringTest.DistrictContactOpensTheDistrictAttendanceScreenFromTheFormsGrid'
shoot test_screens 'AttSdScreen.EveryPageRendersWithItsBoxes:ResidenceScreen.EveryPageRendersWithItsHeaderAndBoxes'
shoot test_mainwindow 'OnePageScreens.RocpAtP2*:OnePageScreens.RocpAtAnnual*:OnePageScreens.EconomicData*'
shoot test_mainwindow 'CharterBlockGrant.UnifiedCharter*:CharterBlockGrant.ElementaryCharter*'
shoot test_mainwindow 'CharterRevenueLimit.PageOne*:CharterRevenueLimit.HoursPage*:CharterRevenueLimit.MultiTrack*'
shoot test_mainwindow 'CountyCharterBlockGrant.PageOne*:CountyCharterBlockGrant.HoursPage*:CountyCharterBlockGrant.AnnualTracks*:CountyCharterBlockGrant.AllocationWindowKeeps*'
shoot test_mainwindow 'ExceptionReportTest.PreviewPicture:AttendanceStatusTest.PreviewPicture'
shoot test_mainwindow 'CountyCharterRevenueLimit.OpensForACountyCharter*'
shoot test_printing 'CharterBlockGrantPrintChoice.Picture:InfantFundingPrintChoice.Picture'
shoot test_mainwindow 'SmallSchools.Elementary*:SmallSchools.Delete*:SmallSchools.Continuation*:FundingModel.ADistrict*'
shoot test_mainwindow 'ClassSizeScreen.KindergartenRows*:ClassSizeScreen.GradesFourToEight*:ClassSizeScreen.SmallSchoolsMove*'
shoot test_mainwindow 'CountyCommunitySchools.FormEightyEightShows*:CountyCommunitySchools.FormFortySevenOpens*'
shoot test_mainwindow 'SelpaParams.ThePageScrolls*'
shoot test_mainwindow 'GateWindow.ADistrict*:GateWindow.ACountyOffice*:HighRiskYouth.ThePages*'
shoot test_mainwindow 'Rocp.ADistrictBrowses*:Rocp.DeleteOfOneRow*:Rocp.TheDistrictScreen*'
shoot test_batch 'BatchWindow.ADistrictRunWithItsBox*'
shoot test_mainwindow 'CostPoolScreen.Browses*:CostPoolScreen.AddNew*:CostPoolScreen.AnEmptyClaim*'
shoot test_mainwindow 'EstimateScreen.TheTypeChoice*:EstimateScreen.AddNewOfAnAgency*'
shoot test_mainwindow 'InfantFunding.ANewForm*'
ls "$out"/*.png
