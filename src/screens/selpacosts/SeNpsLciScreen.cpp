/*
 * Describes the NPS/LCI estimate screen once for the whole run: its page, its five row keys and
 * the callbacks for adding a row. When a row is added, pickEstimate runs the dialog for the type
 * on show, stores both picks in the shared SelpaCostsState and returns the row's keys. startValues
 * then takes the identity columns from that state, so the picks must be stored first.
 */
#include "screens/selpacosts/SeNpsLciScreen.h"

#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "screens/selpacosts/SeNpsLciRules.h"
#include "screens/selpacosts/SelpaCostsState.h"
#include "screens/selpacosts/SelpaPageLines.h"
#include "screens/selpacosts/frmNpsPick.h"

namespace {

using namespace SelpaPageLines;

// With the value column at 5145, labels of this width end at 10440, inside the grid's surface
// width of 10680.
const int kValueWidth = 5295;

// An amount line whose cell also asks for a blank before the parenthesis; signLeft 0 leaves out
// the "$", as for ADA.
ScreenLine figure(const char* code, const char* caption, int top, const char* column, int signLeft)
{
    ScreenLine l = amount(code, caption, top, column, signLeft);
    l.cells.front().blankBeforeParenthesis = true;
    return l;
}

ScreenPage page()
{
    ScreenPage p = ScreenPage::named(QStringLiteral("ctlSeNpsLci_11"), QStringLiteral("ctlSeNpsLci_1"),
                                     QStringLiteral("NPS/LCI"), 134, 5400);
    p.gradeTags = false;
    p.columnHeadings = false;
    // A count, not money: no "$", no decimals and no parentheses.
    ScreenLine pupils = amount("A-11", "Pupil Count", 4275, "PupilCount", 0, 0);
    pupils.cells.front().parentheses = false;
    p.items = {
        shown("A-1", "NPS/NPA Name", 170, "Name", "lblNPSName", 495, kValueWidth),
        shown("A-2", "NPS/NPA Certification Code", 720, "code", "lblNPSCode", 255, kValueWidth),
        shown("A-3", "LCI Name", 1080, "LCIName", "lblLCIName", 615, kValueWidth),
        shown("A-4", "LCI Address", 1680, "LCIAddress", "lblLCIAddress", 255, kValueWidth),
        shown("A-5", "LCI City", 2040, "LCICity", "lblLCICity", 255, kValueWidth),
        shown("A-6", "LCI State", 2400, "LCIState", "lblLCIState", 255, kValueWidth),
        shown("A-7", "LCI Zip Code", 2760, "LCIZip", "lblLCIZipCode", 255, kValueWidth),
        shown("A-8", "LCI State License Number", 3120, "LCILicenseNumber", "lblLCILicense", 375, kValueWidth),
        figure("A-9", "ADA", 3480, "ADA", 0),
        figure("A-10", "Tuition Costs", 3900, "TuitionCosts", 4845),
        pupils,
        figure("A-12", "Related Costs", 4695, "RelatedCosts", 4845),
    };
    p.rules = {SeNpsLciRules::closedBoxes};
    return p;
}

// Add New's dialog: the school or agency of the type on show and its
// institution; an identity the type holds already is refused.
QVariantList pickEstimate(const clsGlobalParam& screen)
{
    SelpaCostsState& state = selpaCostsState();
    // Both picks are cleared first, so that a cancelled dialog leaves nothing of an earlier row in
    // the state.
    state.pickedNps = state.pickedLci = NpsIdentity();
    Database& db = clsMyAdoUtils::shared()->Conn();
    const LeaKey key = LeaKey::of(screen);
    // Read once, so that the lists, the duplicate test and the returned keys all use the same
    // type.
    const int type = state.selectedNpsNpaType;
    // The schools are listed for this type only, the institutions without regard to type. The test
    // captures local variables by reference, which holds because the dialog runs and closes within
    // this call.
    const auto picked = frmNpsPick::chooseEstimate(
        NpsIdentity::stored(db, key, type), NpsIdentity::storedLcis(db, key), type,
        [&](const NpsIdentity& nps, const NpsIdentity& lci) {
            // An empty text lets OK go through; any other text keeps the dialog open for another
            // pick.
            return SeNpsLciRules::exists(db, key, type, nps, lci) ? QStringLiteral("Record already exists for this selection")
                                                                  : QString();
        });
    if (!picked)
        return {};
    state.pickedNps = picked->first;
    state.pickedLci = picked->second;
    // The keys are built from the same picks that startValues reads later, so keys and shown
    // columns agree.
    return SeNpsLciRules::keysOf(type, state.pickedNps, state.pickedLci);
}

} // namespace

const ScreenDescription& SeNpsLciScreen::description()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("SeNpsLci");
        s.formNo = 101;
        s.windowName = QStringLiteral("frmSeNpsLci");
        // The order is the one in which keysOf returns its values; change both together.
        s.rowKeys = {SeNpsLciRules::kType, QStringLiteral("Name"), QStringLiteral("code"), QStringLiteral("LCIName"),
                     QStringLiteral("LCILicenseNumber")};
        s.calculation = CalculationRun::Never;
        // Save, Check/Save, Cancel and Close right of the row bar.
        s.buttonLefts = {3780, 5020, 0, 6260, 7500};
        // 135 to the left of the cost pool claim's value column, which uses the default of 5280.
        s.grid = selpaGrid(5145);
        s.pages = {page()};
        s.rows.chooseKeys = &pickEstimate;
        s.rows.startValues = [] {
            const SelpaCostsState& state = selpaCostsState();
            return SeNpsLciRules::identityValues(state.pickedNps, state.pickedLci);
        };
        s.rows.newRow = &SeNpsLciRules::newRow;
        return s;
    }();
    return d;
}
