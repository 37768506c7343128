/*
 * Adds the school's code and name, and on form 110 an approval date, to the common entry window.
 * The host reads, moves between and writes rows; this class joins in through hooks and through the
 * host's shown signal, on which it refreshes its own widgets. Text set by code is bracketed by the
 * showing_ flag, so that only the user's typing marks the row as edited.
 */
#include "screens/smallschools/frmSmallSchool.h"

#include "app/ErrorBox.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "platform/NumericBox.h"
#include "platform/Twips.h"
#include "screens/common/DateText.h"
#include "screens/common/EntryPage.h"
#include "screens/common/MaskedDateBox.h"
#include "screens/smallschools/SmallSchoolRules.h"

#include <QLabel>
#include <QScopedValueRollback>

namespace {

const QString kDateColumn = QStringLiteral("DATERAPPROVED");

QLabel* boldLabel(QWidget* parent, const char* name, int left, int top)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(twipsToPixels(left), twipsToPixels(top));
    return label;
}

} // namespace

frmSmallSchool::frmSmallSchool(const ScreenDescription& description, QWidget* parent)
    : EntryHostWindow(description, parent)
{
    const bool continuation = description.formNo == 110;
    QWidget* surface = page(0)->picChild();
    lblSchoolId_ = boldLabel(surface, "lblSchoolId", 5760, 480);
    lblSchoolName_ = boldLabel(surface, "lblSchoolName", 6720, 480);
    if (continuation)
        placeDateBox();
    EntryFormCore::Hooks hooks;
    hooks.newRow = description.rows.newRow;
    if (continuation) {
        // The rule receives a modifiable copy of the text and may rewrite it. A changed text goes
        // back into the box under showing_, so the correction does not itself count as an edit.
        hooks.refuse = [this](Database&) {
            QString text = txtDATERAPPROVED_->maskedText();
            const QString refusal = SmallSchoolRules::dateRefusal(text, host().GParam.ReportYear);
            if (text != txtDATERAPPROVED_->maskedText()) {
                const QScopedValueRollback<bool> byCode(showing_, true);
                txtDATERAPPROVED_->setMaskedText(text);
            }
            return refusal;
        };
        hooks.beforeWrite = [this](Recordset& rows, Database&) {
            // A text that yields no valid date is written as null; a valid one is stored as the
            // start of that day.
            const QDate date = DateText::dateOf(txtDATERAPPROVED_->maskedText());
            rows.setValue(kDateColumn, date.isValid() ? QVariant(date.startOfDay()) : QVariant());
        };
    }
    host().core().setHooks(hooks);
    connect(&host(), &EntryHost::shown, this, &frmSmallSchool::shown);
    // The rows were read and the page filled while the window was built.
    shown();
}

void frmSmallSchool::placeDateBox()
{
    EntryPage* p = page(0);
    // The box lines up with the page label captioned A-1; 960 twips serves when the page has no
    // such label.
    int top = 960;
    for (const PageLabel& label : p->spec().labels)
        if (label.caption == QLatin1String("A-1"))
            top = label.top;
    txtDATERAPPROVED_ = new MaskedDateBox(p->picChild());
    txtDATERAPPROVED_->setObjectName(QStringLiteral("txtDATERAPPROVED"));
    txtDATERAPPROVED_->setGeometry(twipsRect(6840, top, 1500, 300));
    // Puts the date between the page's entry stop and its first box, so Tab follows the order on
    // screen.
    QWidget::setTabOrder(p->entryStop(), txtDATERAPPROVED_);
    if (!p->boxes().empty())
        QWidget::setTabOrder(txtDATERAPPROVED_, p->boxes().front());
    connect(txtDATERAPPROVED_, &QLineEdit::textChanged, this, [this] {
        if (!showing_)
            host().markEdited();
    });
}

void frmSmallSchool::setSchoolId(const QVariant& school)
{
    QString name;
    // Invalid, null and empty values all mean no school: the query is skipped and both labels are
    // cleared. If the query fails or finds nothing, the code still shows, with an empty name.
    const bool shown = school.isValid() && !school.isNull() && !school.toString().isEmpty();
    if (shown)
        ErrorBox::guard(objectName(), QStringLiteral("SCHOOL_ID"), [&] {
            name = clsMyAdoUtils::shared()
                       ->Conn()
                       .scalar(QStringLiteral("SELECT SCHOOL_NAME FROM TKM_LEAS WHERE SCHOOL_ID = ? AND CHARTER_ID = 'N' "
                                              "LIMIT 1"),
                               {school.toInt()})
                       .toString();
        });
    // Zeros fill the code up to seven digits: 12345 becomes 0012345, while 6110001 stays as it is.
    lblSchoolId_->setText(shown ? QStringLiteral("%1").arg(school.toInt(), 7, 10, QLatin1Char('0')) : QString());
    lblSchoolName_->setText(name);
    // The labels are placed by hand, outside a layout, so they must be resized to each new text or
    // it would be cut off.
    lblSchoolId_->adjustSize();
    lblSchoolName_->adjustSize();
}

void frmSmallSchool::shown()
{
    EntryFormCore& core = host().core();
    // A row being added has no stored school yet, so its first new key supplies it. With neither a
    // new nor a current row the value stays invalid, which clears the title line.
    QVariant school;
    if (core.adding())
        school = core.rows().newKeys().value(0);
    else if (core.onRow())
        school = core.value(QStringLiteral("SCHOOL_ID"));
    setSchoolId(school);
    if (!txtDATERAPPROVED_)
        return;
    // Without this, moving to another row would mark it as edited through textChanged.
    const QScopedValueRollback<bool> byCode(showing_, true);
    txtDATERAPPROVED_->setMaskedText(core.onRow() ? DateText::textOfStored(core.value(kDateColumn))
                                                                    : DateText::kBlank);
}
