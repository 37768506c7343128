/*
 * Asks for the keys of a new record, using one set of controls for several kinds of record. The
 * constructor fixes a variant from the form number and the infant tab mode, and Form_Load
 * relabels, hides and fills the same lists to suit it. Except for the infant variants, a choice in
 * the first list refills the second, and for Rocp the second refills the third. Add Record gathers
 * the lists into a Choice and takes it through rules_ in a fixed order: refusal, existence query,
 * acceptance. A control's name therefore doesn't tell its content: dcoRES_COUNTY_ID_ can hold
 * counties, ROC/Ps or SELPA AUs.
 */
#include "editcheck/frmNewRec.h"

#include "app/ControlRoutines.h"
#include "app/DataCombo.h"
#include "app/ErrorBox.h"
#include "app/GlobalLookups.h"
#include "app/Product.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/NewRecShared.h"
#include "framework/FrameworkHooks.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

namespace {

const QString kModule = QStringLiteral("frmNewRec");
// The dialog's left margin, where its leftmost label starts.
constexpr int kLabelMargin = 120;

// Fills a pick list without raising its change handler; nothing is chosen afterwards.
void fill(DataCombo* list, const QString& shown, const QString& bound, const Recordset& rows)
{
    // The block ends with this function, so a choice made after the fill can reach the change
    // handler again.
    const QSignalBlocker block(list);
    list->setListField(shown);
    list->setBoundColumn(bound);
    list->setRowSource(rows);
}

Recordset orEmpty(std::optional<Recordset> rows)
{
    // A lookup without a result gives an empty list instead of reading an unset optional.
    return rows ? std::move(*rows) : Recordset();
}

QString firstRowText(Recordset rows, const QString& field)
{
    // No rows give an empty string, so callers can pass the result straight to setText.
    if (rows.RecordCount() <= 0)
        return {};
    rows.MoveFirst();
    return rows.value(field).toString();
}

// The SELPA region of the LEA selected in the main window.
QString selectedSelpaRegion()
{
    // The hook may be unset. The region is then empty text, and the SELPA lookups are called with
    // that.
    const auto& cell = frameworkHooks().leaCell;
    return cell ? cell(QStringLiteral("SELPA_ID")).trimmed() : QString();
}

template <typename W> W* named(W* w, const char* name, const QRect& geometry)
{
    // Hands back the same pointer with its own type, so a control can be made, named, placed and
    // stored in one statement.
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// Widens a right-aligned label to the left until its whole text shows, and wraps
// it around its own row where even the room up to `leftmost` is too narrow.
void showWholeText(QLabel* label, int leftmost)
{
    const QRect old = label->geometry();
    // QRect::right() is the last pixel inside, hence the + 1. A label at x 100, 50 wide, with
    // leftmost 8 has its right edge at 150 and a room of 142. Text needing 80 pixels then starts
    // at x 70, while text needing 200 is wrapped to 142 and starts at x 8.
    const int room = old.right() + 1 - leftmost;
    int width = std::max(old.width(), label->sizeHint().width());
    int height = std::max(old.height(), label->sizeHint().height());
    if (width > room) {
        label->setWordWrap(true);
        width = room;
        // The height must be asked for the final width, since a narrower label wraps into more
        // lines.
        height = std::max(old.height(), label->heightForWidth(width));
    }
    // The right edge and the vertical centre stay put. A label at y 20, 13 high, has its centre at
    // 26; grown to 26 high it starts at 14, so it spreads both up and down.
    label->setGeometry(old.right() + 1 - width, old.center().y() - (height - 1) / 2, width, height);
}

// The hourglass and a disabled dialog while the existence query runs.
class BusyDialog {
public:
    explicit BusyDialog(QWidget* dialog) : dialog_(dialog)
    {
        ScreenMouseEnabled(false);
        dialog_->setEnabled(false);
    }
    ~BusyDialog()
    {
        // Done in the destructor so that the mouse and the dialog come back even when the query
        // throws.
        ScreenMouseEnabled(true);
        dialog_->setEnabled(true);
    }
    // A copy would have its own destructor and would end the busy state too early.
    BusyDialog(const BusyDialog&) = delete;
    BusyDialog& operator=(const BusyDialog&) = delete;

private:
    QWidget* dialog_;
};

} // namespace

frmNewRec::frmNewRec(const clsGlobalParam& gparam, QWidget* parent)
    : QDialog(parent), GParam(gparam),
      rules_(NewRecRules::variantFor(gGlobal().FormNo, newRecShared().InfantTabMode), gGlobal(), GParam,
             newRecShared())
{
    // GParam is a copy of the caller's object and is declared before rules_, so it is ready when
    // rules_ is built from it. Keep that order in the class.
    buildControls();
    Form_Load();
    // Runs after Form_Load, which changes captions by variant; measured earlier, the longer texts
    // would not get their width.
    for (QLabel* label : {Label1_, Label2_, Label3_, Label4_})
        showWholeText(label, twipsToPixels(kLabelMargin));
}

void frmNewRec::buildControls()
{
    setObjectName(kModule);
    setWindowTitle(QStringLiteral("Add New Record"));
    setFixedSize(twipsSize(6465, 3255));
    Option1_ = named(new QRadioButton(QStringLiteral("Elementary/High School"), this), "Option1",
                     twipsRect(1440, 120, 2895, 195));
    Option2_ = named(new QRadioButton(QStringLiteral("Unified"), this), "Option2", twipsRect(4800, 120, 1215, 195));
    auto* kind = new QButtonGroup(this);
    kind->addButton(Option1_);
    kind->addButton(Option2_);
    Label4_ = named(new QLabel(QStringLiteral("Type"), this), "Label4", twipsRect(kLabelMargin, 480, 735, 255));
    Combo1_ = named(new QComboBox(this), "Combo1", twipsRect(1080, 480, 4995, 315));
    Label2_ = named(new QLabel(QStringLiteral("County of Residence "), this), "Label2",
                    twipsRect(1485, 1020, 1530, 195));
    dcoRES_COUNTY_ID_ = named(new DataCombo(this), "dcoRES_COUNTY_ID", twipsRect(3360, 960, 2715, 315));
    Label1_ = named(new QLabel(QStringLiteral("District of Residence "), this), "Label1",
                    twipsRect(1500, 1485, 1515, 195));
    dcoRES_SCHOOL_DISTRICT_ID_ =
        named(new DataCombo(this), "dcoRES_SCHOOL_DISTRICT_ID", twipsRect(3360, 1440, 2715, 315));
    Label3_ = named(new QLabel(QStringLiteral("Small High School"), this), "Label3", twipsRect(1725, 1920, 1290, 195));
    dcoSCHOOL_ = named(new DataCombo(this), "dcoSCHOOL", twipsRect(3360, 1920, 2715, 315));
    cmdAddNew_ = named(new QPushButton(QStringLiteral("&Add Record"), this), "cmdAddNew",
                       twipsRect(1680, 2520, 1455, 435));
    cmdCancel_ = named(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel", twipsRect(3540, 2520, 1455, 435));
    for (QLabel* label : {Label1_, Label2_, Label3_, Label4_})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // These belong to single variants, so they start hidden and the loaders show what they need.
    // Residence, which shows nothing itself, relies on this.
    for (QWidget* w : std::initializer_list<QWidget*>{Option1_, Option2_, Label4_, Combo1_, Label3_, dcoSCHOOL_})
        w->hide();
    setTabOrder(dcoRES_COUNTY_ID_, dcoRES_SCHOOL_DISTRICT_ID_);
    setTabOrder(dcoRES_SCHOOL_DISTRICT_ID_, cmdAddNew_);
    setTabOrder(cmdAddNew_, cmdCancel_);
    setTabOrder(cmdCancel_, dcoSCHOOL_);
    setTabOrder(dcoSCHOOL_, Option1_);
    setTabOrder(Option1_, Option2_);
    setTabOrder(Option2_, Combo1_);

    // Connected before Form_Load runs, so the loaders depend on fill() to keep the handlers quiet
    // while rows are set.
    connect(dcoRES_COUNTY_ID_, &QComboBox::currentIndexChanged, this, &frmNewRec::dcoRES_COUNTY_ID_Change);
    connect(dcoRES_SCHOOL_DISTRICT_ID_, &QComboBox::currentIndexChanged, this,
            &frmNewRec::dcoRES_SCHOOL_DISTRICT_ID_Change);
    connect(cmdAddNew_, &QPushButton::clicked, this, &frmNewRec::cmdAddNew_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmNewRec::cmdCancel_Click);
}

void frmNewRec::Form_Load()
{
    ErrorBox::guard(kModule, QStringLiteral("Form_Load"), [&] {
        // There is no default case: a new variant without a case of its own would open with the
        // lists unfilled. The two ROC/P variants share a loader, which reads the variant again for
        // the school list.
        switch (rules_.variant()) {
        case NewRecRules::Variant::Residence:
            loadResidence();
            break;
        case NewRecRules::Variant::Charter:
            loadCharter();
            break;
        case NewRecRules::Variant::Rocp:
        case NewRecRules::Variant::RocpDistrict:
            loadRocp();
            break;
        case NewRecRules::Variant::InfantAllocation:
            loadInfant(false);
            break;
        case NewRecRules::Variant::InfantTransfer:
            loadInfant(true);
            break;
        }
    });
}

void frmNewRec::loadResidence()
{
    // Also called by loadCharter, which needs the county rows before it can set a county.
    fill(dcoRES_COUNTY_ID_, QStringLiteral("COUNTY"), QStringLiteral("COUNTY_ID"), globalLookups().getRS_CountyList());
}

void frmNewRec::loadCharter()
{
    Label1_->hide();
    Label2_->hide();
    Label4_->show();
    Combo1_->show();
    Option1_->show();
    Option2_->show();
    const clsGlobalParam& g = gGlobal();
    // Only this comparison uses the trimmed, upper-case type, so " Unified " matches too;
    // charterTypes gets the text as stored. For a type outside the three, both options stay
    // enabled and unchecked.
    const QString type = g.DistrictType.trimmed().toUpper();
    if (type == "UNIFIED") {
        Option2_->setChecked(true);
        Option1_->setEnabled(false);
    } else if (type == "ELEMENTARY" || type == "HIGH") {
        Option1_->setChecked(true);
        Option2_->setEnabled(false);
    }
    Combo1_->addItems(NewRecRules::charterTypes(g.DistrictType));
    // Adding items to an empty combo box selects the first one. Clearing that makes the user
    // choose, and until then choice() reports an empty type.
    Combo1_->setCurrentIndex(-1);
    dcoRES_COUNTY_ID_->setEnabled(false);
    // The lists are never seen here but are still filled in, because choice() reads them for every
    // variant. The rows come first, since fill() leaves nothing chosen, and the county before the
    // district, since a county change clears the district text.
    loadResidence();
    dcoRES_COUNTY_ID_->setText(g.CountyName);
    dcoRES_SCHOOL_DISTRICT_ID_->setEnabled(false);
    dcoRES_SCHOOL_DISTRICT_ID_->setText(g.DistrictName);
    dcoRES_COUNTY_ID_->hide();
    dcoRES_SCHOOL_DISTRICT_ID_->hide();
}

void frmNewRec::loadRocp()
{
    Label2_->setText(QStringLiteral("ROC/P"));
    Label1_->setText(QStringLiteral("School District"));
    // One flag decides both whether the school list shows and which ROC/Ps are looked up.
    const bool schools = rules_.variant() == NewRecRules::Variant::Rocp;
    Label3_->setVisible(schools);
    dcoSCHOOL_->setVisible(schools);
    const Recordset rocps = globalLookups().getRS_ROCPCounties(schools);
    fill(dcoRES_COUNTY_ID_, QStringLiteral("school_district_name"), QStringLiteral("school_district_id"), rocps);
    const int group = gGlobal().UserGroup;
    // Users of these two groups get the first ROC/P of the list and can't change it; with no rows
    // the text is empty.
    if (group == 2 || group == 3) {
        dcoRES_COUNTY_ID_->setText(firstRowText(rocps, QStringLiteral("school_district_name")));
        dcoRES_COUNTY_ID_->setEnabled(false);
    }
}

void frmNewRec::loadInfant(bool transfer)
{
    Label3_->hide();
    dcoSCHOOL_->hide();
    const QString region = selectedSelpaRegion();
    const QString district = QStringLiteral("SELPA_DISTRICT_NAME");
    const QString key = QStringLiteral("HashedValue");
    // An allocation needs the district list only, so the first list is hidden and left unfilled.
    if (!transfer) {
        Label2_->hide();
        dcoRES_COUNTY_ID_->hide();
        Label1_->setText(QStringLiteral("Select SELPA district"));
        fill(dcoRES_SCHOOL_DISTRICT_ID_, district, key, orEmpty(globalLookups().getRS_SELPADistricts(region, true)));
        return;
    }
    // Any value other than 1 counts as a transfer out. Here the direction changes the captions
    // alone; both lists are filled the same way.
    const bool in = newRecShared().InfantTransferType == 1;
    Label2_->setText(in ? QStringLiteral("Select sending SELPA AU") : QStringLiteral("Select receiving SELPA AU"));
    Label1_->setText(in ? QStringLiteral("Select Transferring in SELPA district")
                        : QStringLiteral("Select Transferring out SELPA district"));
    fill(dcoRES_COUNTY_ID_, QStringLiteral("SELPA_AU_NAME"), key, orEmpty(globalLookups().getRS_SELPAAus(region)));
    fill(dcoRES_SCHOOL_DISTRICT_ID_, district, key, orEmpty(globalLookups().getRS_SELPADistricts(region, false)));
}

void frmNewRec::dcoRES_COUNTY_ID_Change()
{
    const auto variant = rules_.variant();
    // Both infant lists are filled once from the SELPA region and don't depend on each other, so
    // there is nothing to refill.
    if (variant == NewRecRules::Variant::InfantAllocation || variant == NewRecRules::Variant::InfantTransfer)
        return;
    // A failing step is skipped; the next one still runs.
    const auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception&) {
        }
    };
    // The old district belongs to the former county or ROC/P and must not stay chosen under the
    // new one.
    step([&] { dcoRES_SCHOOL_DISTRICT_ID_->setText(QString()); });
    const QVariant key = dcoRES_COUNTY_ID_->boundValue();
    if (variant == NewRecRules::Variant::Rocp || variant == NewRecRules::Variant::RocpDistrict) {
        // Declared outside the steps because two of them use it. If the lookup throws, it stays
        // empty and firstRowText gives an empty text to the second step.
        Recordset districts;
        step([&] {
            districts = globalLookups().getRS_DistrictsForROCP(key, gGlobal().FormNo);
            fill(dcoRES_SCHOOL_DISTRICT_ID_, QStringLiteral("school_district_name"),
                 QStringLiteral("school_DISTRICT_ID"), districts);
        });
        if (variant == NewRecRules::Variant::Rocp && gGlobal().UserGroup == 3)
            step([&] {
                dcoRES_SCHOOL_DISTRICT_ID_->setText(firstRowText(districts, QStringLiteral("school_district_name")));
                dcoRES_SCHOOL_DISTRICT_ID_->setEnabled(false);
            });
        return;
    }
    // Text without a bound value has no key to look up districts by.
    if (key.isValid())
        step([&] {
            fill(dcoRES_SCHOOL_DISTRICT_ID_, QStringLiteral("DISTRICT"), QStringLiteral("DISTRICT_ID"),
                 globalLookups().getRS_Districts(key));
        });
}

void frmNewRec::dcoRES_SCHOOL_DISTRICT_ID_Change()
{
    const auto variant = rules_.variant();
    if (variant == NewRecRules::Variant::InfantAllocation || variant == NewRecRules::Variant::InfantTransfer)
        return;
    ErrorBox::guard(kModule, QStringLiteral("dcoRES_SCHOOL_DISTRICT_ID_Change"), [&] {
        if (dcoRES_COUNTY_ID_->text().trimmed().isEmpty()) {
            // An empty district passes silently. This also ends the round started by the setText
            // below, which could otherwise raise the message a second time.
            if (dcoRES_SCHOOL_DISTRICT_ID_->text().trimmed().isEmpty())
                return;
            prompter().inform(QStringLiteral("County not selected"), kProductTitle);
            dcoRES_SCHOOL_DISTRICT_ID_->setText(QString());
            dcoRES_SCHOOL_DISTRICT_ID_->update();
            return;
        }
        // Rocp is the one variant with a school list to refill.
        if (variant != NewRecRules::Variant::Rocp)
            return;
        dcoSCHOOL_->setText(QString());
        const QVariant district = dcoRES_SCHOOL_DISTRICT_ID_->boundValue();
        const QVariant rocp = dcoRES_COUNTY_ID_->boundValue();
        // A school lookup needs both keys. If one is missing, an empty set is filled in, so
        // schools of an earlier pair can't be picked.
        const Recordset schools = district.isValid() && rocp.isValid()
                                      ? globalLookups().getRS_SchoolForROCP(district, rocp)
                                      : Recordset();
        fill(dcoSCHOOL_, QStringLiteral("school_name"), QStringLiteral("school_ID"), schools);
    });
}

NewRecRules::Choice frmNewRec::choice() const
{
    NewRecRules::Choice c;
    // The pairs go by position and not by meaning, as the variant decides what each list holds.
    // Text and key are both passed on to rules_.
    c.first = {dcoRES_COUNTY_ID_->text(), dcoRES_COUNTY_ID_->boundValue()};
    c.second = {dcoRES_SCHOOL_DISTRICT_ID_->text(), dcoRES_SCHOOL_DISTRICT_ID_->boundValue()};
    c.third = {dcoSCHOOL_->text(), dcoSCHOOL_->boundValue()};
    c.type = Combo1_->currentIndex() >= 0 ? Combo1_->currentText() : QString();
    return c;
}

void frmNewRec::cmdAddNew_Click()
{
    ErrorBox::guard(kModule, QStringLiteral("cmdAddNew_Click"), [&] {
        const NewRecRules::Choice c = choice();
        // Asked before the database, so an incomplete choice never starts the query.
        const QString refusal = rules_.refusal(c);
        if (!refusal.isEmpty()) {
            prompter().inform(refusal, kProductTitle);
            return;
        }
        bool exists = false;
        {
            // The inner block ends the busy state before any message appears; otherwise the prompt
            // would open over a disabled dialog with the mouse still off.
            const BusyDialog busy(this);
            exists = rules_.exists(clsMyAdoUtils::shared()->Conn(), c);
        }
        if (exists) {
            prompter().inform(QStringLiteral("Record already exists for this selection"), kProductTitle);
            return;
        }
        // Must come before the dialog closes, since the caller goes on as soon as it does. If it
        // throws, accept() is not reached and the dialog stays open.
        rules_.accept(c);
        accept();
    });
}

void frmNewRec::cmdCancel_Click()
{
    ErrorBox::guard(kModule, QStringLiteral("cmdCancel_Click"), [&] {
        // The rules are told of the cancellation before control returns to the caller.
        rules_.cancel();
        reject();
    });
}
