/*
 * Holds what the tabs of the class size window share: the grade span, taken from the parameters
 * anew at each call, the message and delete prompts, and clicks that run through the error box.
 */
#include "screens/csp/ClassSizeTab.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "platform/Prompter.h"
#include "screens/csp/ClassSizeRules.h"
#include "screens/csp/ClassSizeStore.h"

#include <QPushButton>

QString ClassSizeTab::span() const
{
    return ClassSizeRules::spanLetters(param_.GradeEditLow, param_.GradeEditHigh);
}

void ClassSizeTab::inform(const QString& text)
{
    prompter().inform(text, kProductTitle);
}

bool ClassSizeTab::confirmDelete(ClassSizeStore& store, bool& withSchools)
{
    // A count that cannot be read is told and deletes nothing.
    if (!guarded("GiveLastMainRecordMessage", [&] { withSchools = store.isLastClassRow(); }))
        return false;
    const QString question = QStringLiteral("Do you really want to delete?");
    return prompter().askYesNo(
        withSchools ? QStringLiteral("This will delete the excluded necessary schools.\r") + question : question,
        QStringLiteral("Delete?"), Prompter::Answer::No);
}

// The lambda keeps the handler pointer and not a copy of the text, so pass a string literal. The
// connection ends when context is destroyed, which keeps f from running on a tab that is gone.
void ClassSizeTab::onClick(QObject* context, QPushButton* button, const char* handler, std::function<void()> f)
{
    QObject::connect(button, &QPushButton::clicked, context, [handler, f = std::move(f)] { guarded(handler, f); });
}
