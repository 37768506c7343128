/*
 * Sets up the block-grant entry screen on the shared charter host window: placement and save rules
 * go in through rules(), then the constructor adds the allocation button and the edit-check
 * refusal. The allocation window runs modally on its own parameters, so whatever it changed has to
 * be carried back here once it closes.
 */
#include "screens/att_cs_bg_coe/frmAttCsBgCoe.h"

#include "app/Product.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"
#include "screens/att_cs_bg_coe/AttCsBgCoeScreen.h"
#include "screens/att_cs_bg_coe/CountyBlockGrantRules.h"
#include "screens/att_cs_bg_coe/frmAttCoeBgADA.h"
#include "screens/charter/DaysPage.h"

#include <QPushButton>

namespace {

CharterScreenRules rules()
{
    CharterScreenRules r;
    r.block.ceaseTop = 120;
    r.block.firstYearTop = 480;
    r.block.dateTop = 720;
    r.block.labelA = true;
    // The cease pair stands in a frame 120 twips in from the page's edge.
    r.block.ceaseYesLeft = 8445;
    r.block.ceaseNoLeft = 9240;
    r.block.firstYearNoLeft = 9240;
    r.refusal = &CountyBlockGrantRules::refusal;
    r.ceaseNoticeOnRow = true;
    return r;
}

} // namespace

frmAttCsBgCoe::frmAttCsBgCoe(QWidget* parent) : CharterHostWindow(AttCsBgCoeScreen::description(), rules(), parent)
{
    QPushButton* save = button(QStringLiteral("cmdRecalculate"));
    auto* ada = new QPushButton(QStringLiteral("&ADA Allocation"), save->parentWidget());
    ada->setObjectName(QStringLiteral("cmdADA"));
    ada->setGeometry(twipsToPixels(840), twipsToPixels(60), twipsToPixels(1395), twipsToPixels(312));
    ada->setAutoDefault(false);
    // The button is created after the host's own controls, so its tab position has to be set
    // explicitly.
    QWidget::setTabOrder(ada, save);
    connect(ada, &QPushButton::clicked, this, &frmAttCsBgCoe::cmdADA_Click);
    // The track mode is read from the days page when the check runs, not when the screen is built.
    host().setCheckRefusal([this](const clsGlobalParam& screen, Database& db) {
        return CountyBlockGrantRules::checkRefusal(screen, daysPage()->MultiTrack(), db);
    });
}

void frmAttCsBgCoe::cmdADA_Click()
{
    if (!host().core().onRow()) {
        prompter().message(QStringLiteral("Attendance Charter School Block Grant COE data must be saved before access "
                                          "to ADA allocation is allowed."),
                           kProductTitle, Prompter::Icon::Information, Prompter::Buttons::Ok);
        return;
    }
    frmAttCoeBgADA window(host().GParam, this);
    window.exec();
    // A save or delete there gave form 49 a new certificate number and count.
    const clsGlobalParam& after = window.host().GParam;
    // An equal modification date is taken to mean that nothing was written there, so the host's
    // values stay.
    if (after.LastModifiedDate == host().GParam.LastModifiedDate)
        return;
    // These three values belong to one write and are copied together; taking only some would mix
    // old and new state in the host.
    host().GParam.CertKey = after.CertKey;
    host().GParam.NumRecord = after.NumRecord;
    host().GParam.LastModifiedDate = after.LastModifiedDate;
}
