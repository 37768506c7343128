#include "screens/scics/frmSciCs.h"

#include "screens/charter/DaysPage.h"
#include "screens/scics/SciCsRules.h"
#include "screens/scics/SciCsScreen.h"
#include "screens/scics/ScicsTrackRows.h"
#include "screens/scics/ScicsTrackStore.h"

namespace {

CharterScreenRules rules(const std::shared_ptr<ScicsTrackStore>& trackRows)
{
    CharterScreenRules r;
    // The cease question first, the first-year question and the start date below it.
    r.block.ceaseTop = 480;
    r.block.firstYearTop = 720;
    r.block.dateTop = 960;
    r.block.ceaseYesLeft = 8445;
    r.block.ceaseNoLeft = 9305;
    r.block.firstYearNoLeft = 9300;
    r.refusal = &SciCsRules::refusal;
    r.ceaseNoticeAfterSave = true;
    r.daysPage = frmSciCs::kDaysPage;
    r.trackMeasures = ScicsTrackRows::measures();
    r.trackStore = [trackRows](CharterHostWindow& w) {
        return ScicsTrackStore::of(
            trackRows, [&w] { return w.row(); }, [&w] { return w.host().core().key(); });
    };
    r.writeRow = &SciCsRules::write;
    r.afterSave = [](Database&, const LeaKey&) {};
    r.singleTrackParameter = false;
    r.nothingToDeleteResetsTracks = true;
    return r;
}

} // namespace

frmSciCs::frmSciCs(QWidget* parent) : frmSciCs(std::make_shared<ScicsTrackStore>(), parent) {}

frmSciCs::frmSciCs(std::shared_ptr<ScicsTrackStore> trackRows, QWidget* parent)
    : CharterHostWindow(SciCsScreen::description(), rules(trackRows), parent), trackRows_(std::move(trackRows))
{
}

// The days page moves on to its first box only at Annual, on a stored row
// with a track mode chosen; elsewhere the focus stays on the page.
bool frmSciCs::entersPage(int index)
{
    if (index != kDaysPage)
        return true;
    return host().GParam.ReportPeriod == 3 && host().core().onRow() &&
           (daysPage()->SingleTrack() || daysPage()->MultiTrack());
}
