/*
 * Describes the cost pool claim screen once for the whole run: one page of lines, the table with
 * its row key, and the callbacks for adding a row. When a row is added, pickSchool runs the dialog
 * and leaves the school in the shared SelpaCostsState, and startValues reads the identity columns
 * from there. The pick therefore has to be stored before the start values are asked for.
 */
#include "screens/selpacosts/SeCostPoolScreen.h"

#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "screens/selpacosts/SeCostPoolRules.h"
#include "screens/selpacosts/SelpaCostsState.h"
#include "screens/selpacosts/SelpaPageLines.h"
#include "screens/selpacosts/frmNpsPick.h"

namespace {

using namespace SelpaPageLines;

ScreenPage page()
{
    ScreenPage p = ScreenPage::named(QStringLiteral("ctlSeCostPool_11"), QStringLiteral("ctlSeCostPool_1"),
                                     QStringLiteral("Extraordinary Cost Pool Claim"), 180, 5220);
    p.gradeTags = false;
    p.columnHeadings = false;
    ScreenLine id = line("A-9", "TOVRAK Student ID", 3630, {cell("TOVRAKStudentID", "", CellKind::OneLine)});
    id.cells.front().maxLength = 12;
    id.cells.front().printedAsText = true;
    ScreenLine threshold =
        amount("A-11", "Threshold for Necessary Small SELPAs [E.C.56836.21 (b)(1)]", 4440, "ThreSmallSELPA", 4860);
    threshold.captionHeight = 480;
    p.items = {
        shown("A-1", "NPS Name", 240, "Name", "lblNPSName", 495),
        shown("A-2", "NPS Address", 855, "Address", "lblNPSAddress", 285),
        shown("A-3", "NPS City", 1200, "City", "lblNPSCity", 375),
        shown("A-4", "NPS State", 1650, "State", "lblNPSState"),
        shown("A-5", "NPS Zip Code", 2040, "Zip", "lblNPSZipCode"),
        shown("A-6", "NPS Certification Code", 2460, "LicenseNumber", "lblNPSCode"),
        dated("A-7", "Student Birth Date", 2850, "StudentBirthDate"),
        dated("A-8", "Student Placement Date", 3240, "StudentPlacementDate"),
        id,
        amount("A-10", "Total Nonpublic School Costs for this Student", 4020, "TotalNonPubSinglePlace", 4860),
        threshold,
    };
    p.rules = {SeCostPoolRules::closedBoxes};
    return p;
}

// Add New's dialog: the school of the new claim; its ID is typed on the page.
QVariantList pickSchool(const clsGlobalParam& screen)
{
    SelpaCostsState& state = selpaCostsState();
    // Cleared before the dialog opens, so that a cancelled one leaves no school of an earlier Add
    // New behind.
    state.pickedNps = NpsIdentity();
    const std::optional<NpsIdentity> school =
        frmNpsPick::chooseSchool(NpsIdentity::stored(clsMyAdoUtils::shared()->Conn(), LeaKey::of(screen)));
    // An empty list means that nothing was picked, unlike the list with one empty text below.
    if (!school)
        return {};
    state.pickedNps = *school;
    // One value for the one column in rowKeys; it is empty because the student ID is not known
    // yet.
    return {QString()};
}

} // namespace

const ScreenDescription& SeCostPoolScreen::description()
{
    // The lambda runs at the first call only, and the returned reference stays valid until the
    // program ends.
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("SeCostPool");
        s.formNo = 100;
        s.windowName = QStringLiteral("frmSeCostPool");
        s.rowKeys = {QStringLiteral("TOVRAKStudentID")};
        s.calculation = CalculationRun::Never;
        // Save, Check/Save, Cancel and Close right of the row bar.
        s.buttonLefts = {3780, 5020, 0, 6260, 7500};
        s.grid = selpaGrid();
        s.pages = {page()};
        s.rows.chooseKeys = &pickSchool;
        // The state is read when a row is added, not when the description is built, so each row
        // gets the latest pick.
        s.rows.startValues = [] { return SeCostPoolRules::identityValues(selpaCostsState().pickedNps); };
        s.rows.newRow = &SeCostPoolRules::newRow;
        // The estimate's type goes back to NPS whenever the claim opens.
        s.afterCopy = [](clsGlobalParam&) { selpaCostsState().selectedNpsNpaType = 0; };
        return s;
    }();
    return d;
}
