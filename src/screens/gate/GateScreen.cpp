/*
 * Describes the GATE entry page, a single check box, together with the steps that depend on who is
 * working. The description is built once and shared, so the user's group and office are not fixed
 * in it: its functions look them up each time they are called. The certificate and the delete step
 * use the same test for a county office at work as one, so that both cover the same charter rows.
 */
#include "screens/gate/GateScreen.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/GateCertKeys.h"
#include "framework/LeaKey.h"

namespace {

const char* const kSentence =
    "By checking the box at A-1, the submitting LEA hereby certifies that its GATE plan has been approved by the "
    "State Board of Education and it is participating in the GATE program consistent with the approved plan";
// The printed wording leaves out the reference to the check box, since the answer is printed as
// text.
const char* const kPrinted =
    "The submitting LEA hereby certifies that its GATE plan has been approved by the State Board of Education and "
    "it is participating in the GATE program consistent with the approved plan";

// The one sentence serves as caption and caption tip, and with a colon added as the tip of the
// box; the printed caption is set apart from them.
ScreenLine participation()
{
    const QString sentence = QString::fromLatin1(kSentence);
    ScreenCell box;
    box.column = QStringLiteral("GateParticipation");
    box.kind = CellKind::Check;
    box.tag = QStringLiteral("chk");
    box.toolTip = sentence + QLatin1Char(':');
    box.printedAsText = true;
    ScreenLine l;
    l.code = QStringLiteral("A-1");
    l.caption = sentence;
    l.captionTip = sentence;
    l.printedCaption = QString::fromLatin1(kPrinted);
    l.top = 540;
    l.captionHeight = 900;
    l.decimals = 0;
    l.cells = {box};
    return l;
}

} // namespace

const ScreenDescription& GateScreen::description()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("Gate");
        s.formNo = 28;
        s.windowName = QStringLiteral("frmGate");
        s.grid.captionWidth = 5445;
        s.grid.codeLeft = 6585;
        s.grid.boxLefts = {7320};
        s.grid.titles = {};
        s.grid.surfaceWidth = 7800;
        s.editCheck = false;
        s.calculation = CalculationRun::Never;
        // "C&harter School" stands in front of the five.
        s.buttonLefts = {2460, 3690, 4920, 6150, 7380};
        ScreenPage p = ScreenPage::named(QStringLiteral("ctlGate_11"), QStringLiteral("ctlGate_1"),
                                         QStringLiteral("Gate Participation"), 182, 2220);
        p.columnHeadings = false;
        p.gradeTags = false;
        p.items = {participation()};
        s.pages = {p};
        // The help topic follows the user group alone: 181 for group 2 and 182 for the others.
        s.helpTopic = [](const ScreenPage&, const clsGlobalParam& global) { return global.UserGroup == 2 ? 181 : 182; };
        // The record set is not needed, because the number is computed from the stored rows over
        // the shared connection. The functions capture nothing, so they can live as long as the
        // static description.
        s.certificate = [](Recordset&, const LeaKey& key) {
            return GateCertKeys::certificate(clsMyAdoUtils::shared()->Conn(), key,
                                             GateCertKeys::countyOfficeAtWork(gGlobal()));
        };
        // A county office at work as one deletes the county's charter rows with its own.
        s.deleteStep = [](Database& db, const LeaKey& key) {
            // For other users this step deletes nothing. The delete runs on the database handed
            // in, with the values in the order year, county, period.
            if (GateCertKeys::countyOfficeAtWork(gGlobal()))
                db.execute(QStringLiteral("DELETE FROM Gate WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_ID <> 0 "
                                          "AND PERIOD_ID = ?"),
                           {key.year, key.county, key.period});
        };
        return s;
    }();
    return d;
}
