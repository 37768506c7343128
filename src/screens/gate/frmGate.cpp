#include "screens/gate/frmGate.h"

#include "app/ErrorBox.h"
#include "data/clsMyAdoUtils.h"
#include "framework/GateCertKeys.h"
#include "framework/StatusStore.h"
#include "screens/gate/GateScreen.h"
#include "screens/gate/frmGateCharter.h"

#include <QPushButton>

frmGate::frmGate(QWidget* parent) : EntryHostWindow(GateScreen::description(), parent)
{
    QPushButton* charter = addBarButton(QStringLiteral("cmdCharter"), QStringLiteral("C&harter School"), 900, 1452);
    charter->setEnabled(GateCertKeys::countyOfficeAtWork(gGlobal()));
    connect(charter, &QPushButton::clicked, this, &frmGate::cmdCharter_Click);
}

void frmGate::cmdCharter_Click()
{
    frmGateCharter list;
    list.exec();
    if (!list.saved())
        return;
    // The list wrote the form's status row: a later status write of this
    // screen keeps its certificate number and count.
    ErrorBox::guard(QStringLiteral("frmGate"), QStringLiteral("cmdCharter_Click"), [this] {
        StatusStore(clsMyAdoUtils::shared()->Conn()).counts(LeaKey::of(host().GParam)).into(host().GParam);
    });
}
