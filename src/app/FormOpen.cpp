/*
 * Prepares the program for a window that is opening: form status first, then the group list, then
 * the main window. The last two depend on the current caption.
 */
#include "app/FormOpen.h"

#include "app/AppHooks.h"
#include "app/ErrorBox.h"
#include "app/MainWindowAccess.h"
#include "app/ProgramTexts.h"
#include "app/clsGlobalParam.h"
#include "app/frmNewUser.h"

#include <QComboBox>

void OnFormOpen(clsGlobalParam& gp)
{
    ErrorBox::guard("modMain", "OnFormOpen", [&] {
        // An unset hook is skipped, since calling an empty std::function throws.
        if (appHooks().loadFormStatus)
            appHooks().loadFormStatus(gp);
        const QString caption = programTexts().CurrentFormCaption;
        if (caption == QLatin1String("New User") || caption == QLatin1String("Update User")) {
            if (frmNewUser* w = frmNewUser::current())
                if (auto* groups = w->findChild<QComboBox*>(QStringLiteral("cboUserGroup"))) {
                    groups->addItem(QStringLiteral("School District"));
                    groups->addItem(QStringLiteral("Charter School"));
                }
        }
        // The main window stays as it is for a new user and for its own opening.
        if (caption != QLatin1String("New User") && caption != QLatin1String("frmMain"))
            MainWindowAccess::setEnabled(false);
    });
}
