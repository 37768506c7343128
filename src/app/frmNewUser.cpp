/*
 * Shows one contact's details in one of three ways, chosen by ContactWindowMode: editing the
 * logged-on user, displaying an imported contact, or entering a new one. The mode is read on the
 * first show and then steers loading, saving and closing. For a new contact the choices open in
 * turn, from group to county to district to school, and each list is fetched through ContactEntry.
 * Saving collects the boxes into Fields, validates them and stores them through ContactEntry.
 * Closing leads to a new logon window in "New User" mode, and otherwise enables the main window
 * again.
 */
#include "app/frmNewUser.h"

#include "app/ContactsTable.h"
#include "app/ControlRoutines.h"
#include "app/DataCombo.h"
#include "app/ErrorBox.h"
#include "app/FormOpen.h"
#include "app/GlobalLookups.h"
#include "app/MainWindowAccess.h"
#include "app/Product.h"
#include "app/ProgramTexts.h"
#include "app/frmLogon.h"
#include "data/clsMyAdoUtils.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {
// Points to the window created last, or is null; the constructor sets it and the destructor clears
// it.
frmNewUser*& currentWindow()
{
    static frmNewUser* w = nullptr;
    return w;
}

// Fills a box the user has not entered yet so that it shows the text from its
// start; a text longer than the box would otherwise show only its end.
void showFromStart(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

// Leaves the text as the box's one entry, so there is nothing else to pick.
void showReadOnly(QComboBox* box, const QString& text)
{
    box->clear();
    box->addItem(text);
    box->setCurrentIndex(0);
}

// The characters the contact name box takes as typed: letters, digits and the blank.
bool isContactNameKey(QChar c)
{
    // The ranges are spelled out because QChar's own letter test would also accept accented and
    // non-Latin letters.
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ' ';
}

Database& db()
{
    // Fetched anew on each call; the shared object must exist, as it is not tested here.
    return clsMyAdoUtils::shared()->Conn();
}
}

frmNewUser::frmNewUser(QWidget* parent) : QDialog(parent)
{
    currentWindow() = this;
    build();
}

frmNewUser::~frmNewUser()
{
    // A newer window may have taken the place already, and its pointer must survive the end of
    // this one.
    if (currentWindow() == this)
        currentWindow() = nullptr;
}

frmNewUser* frmNewUser::current()
{
    return currentWindow();
}

void frmNewUser::showModeless()
{
    auto* w = new frmNewUser;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void frmNewUser::build()
{
    setObjectName("frmNewUser");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    auto* outer = new QGridLayout(this);
    Frame1 = new QFrame(this);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(Frame1, 0, 0, 1, 4);
    auto* grid = new QGridLayout(Frame1);

    auto label = [&](const char* name, const QString& text, int row) {
        auto* l = new QLabel(text, Frame1);
        l->setObjectName(name);
        grid->addWidget(l, row, 0);
        return l;
    };
    auto place = [&](QWidget* w, const char* name, int row) {
        w->setObjectName(name);
        grid->addWidget(w, row, 1);
    };
    label("Label1", "Contact Name", 0);
    place(txtContact = new QLineEdit(Frame1), "txtContact", 0);
    label("Label8", "User Group", 1);
    place(cboUserGroup = new QComboBox(Frame1), "cboUserGroup", 1);
    label("Label2", "County", 2);
    // Each DataCombo shares its grid cell with a plain box, Combo1 to Combo3. Entering a new
    // contact uses the DataCombo; the display modes hide it and show the plain box instead.
    place(cboCounty = new DataCombo(Frame1), "cboCounty", 2);
    place(Combo1 = new QComboBox(Frame1), "Combo1", 2);
    Label3 = label("Label3", "School District", 3);
    place(cboSDistId = new DataCombo(Frame1), "cboSDistId", 3);
    place(Combo2 = new QComboBox(Frame1), "Combo2", 3);
    label("Label9", "School", 4);
    place(cboSchool = new DataCombo(Frame1), "cboSchool", 4);
    place(Combo3 = new QComboBox(Frame1), "Combo3", 4);
    label("Label4", "Phone", 5);
    place(txtPhone = new QLineEdit(Frame1), "txtPhone", 5);
    label("Label5", "Fax", 6);
    // The fax box has a fixed width, so it gets its own row with a stretch that keeps it at the
    // left.
    auto* faxRow = new QHBoxLayout;
    txtFax = new QLineEdit(Frame1);
    txtFax->setObjectName("txtFax");
    faxRow->addWidget(txtFax);
    faxRow->addStretch();
    grid->addLayout(faxRow, 6, 1);
    label("Label6", "E-Mail", 7);
    place(txtEmail = new QLineEdit(Frame1), "txtEmail", 7);

    // In the mask a 0 takes an optional digit, so an incomplete number can be left in the box; the
    // underscore marks an empty place, and the escaped x is a literal. maskedText undoes these
    // marks.
    txtPhone->setInputMask(QStringLiteral("(000) 000-0000 \\x 0000;_"));
    txtFax->setInputMask(QStringLiteral("(000) 000-0000;_"));
    txtFax->setFixedWidth(txtFax->fontMetrics().horizontalAdvance(QString(18, '0')));
    cboCounty->setListField("COUNTY");
    cboCounty->setBoundColumn("COUNTY_ID");
    cboSDistId->setListField("DISTRICT");
    cboSDistId->setBoundColumn("DISTRICT_ID");
    cboSchool->setListField("SCHOOL");
    cboSchool->setBoundColumn("SCHOOL_ID");
    for (QComboBox* c : {Combo1, Combo2, Combo3}) {
        c->setEnabled(false);
        c->hide();
    }

    cmdSave = new QPushButton("&OK", this);
    cmdSave->setObjectName("cmdSave");
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    // This second OK button replaces Save and Cancel when an imported contact is displayed. It
    // closes the window without saving.
    cmdOK = new QPushButton("&OK", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->hide();
    outer->addWidget(cmdSave, 1, 1);
    outer->addWidget(cmdCancel, 1, 2);
    outer->addWidget(cmdOK, 1, 3);

    QWidget::setTabOrder(txtContact, cboUserGroup);
    QWidget::setTabOrder(cboUserGroup, cboCounty);
    QWidget::setTabOrder(cboCounty, cboSDistId);
    QWidget::setTabOrder(cboSDistId, cboSchool);
    QWidget::setTabOrder(cboSchool, txtPhone);
    QWidget::setTabOrder(txtPhone, txtFax);
    QWidget::setTabOrder(txtFax, txtEmail);
    QWidget::setTabOrder(txtEmail, cmdSave);
    QWidget::setTabOrder(cmdSave, cmdCancel);

    for (QWidget* w : {static_cast<QWidget*>(txtContact), static_cast<QWidget*>(txtPhone),
                       static_cast<QWidget*>(txtFax), static_cast<QWidget*>(txtEmail)})
        w->installEventFilter(this);

    // This signal also fires when code changes the index, so selectGroup runs the handler too and
    // the district label is set while loading. Index -1, no selection, is ignored. The county and
    // district boxes use activated, which fires on the user's choice alone.
    connect(cboUserGroup, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboUserGroup_Click();
    });
    connect(cboCounty, &QComboBox::activated, this, [this] { cboCounty_Click(); });
    connect(cboSDistId, &QComboBox::activated, this, [this] { cboSDistId_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::reject);
}

void frmNewUser::showEvent(QShowEvent* e)
{
    // Loading waits for the first show, so the caller can set the mode and contents after
    // construction. Showing the window again keeps what the user has entered.
    if (!loaded_)
        load();
    QDialog::showEvent(e);
}

void frmNewUser::load()
{
    // Set before the loading starts, so a failed load is not repeated at the next show.
    loaded_ = true;
    // The window keeps its own copy of the mode, so a later change to the shared text does not
    // alter how this window saves or closes.
    mode_ = programTexts().ContactWindowMode;
    ErrorBox::guardData(QStringLiteral("read"), "frmNewUser", "Form_Load", [this] {
        if (mode_ == QLatin1String("Edit"))
            loadEdit();
        else if (mode_ == QLatin1String("ImportContact"))
            loadImportContact();
        else
            loadNewUser(false);
    });
}

void frmNewUser::loadEdit()
{
    setWindowTitle("User Information");
    const clsGlobalParam& g = gGlobal();
    const auto row = ContactsTable(db()).byId(g.logonUserid);
    // Without a stored row for the user the window falls back to the entry layout titled "Update
    // User"; mode_ stays "Edit", so saving and closing still follow the edit path.
    if (!row) {
        loadNewUser(true);
        return;
    }
    for (QWidget* w : {static_cast<QWidget*>(cboCounty), static_cast<QWidget*>(cboSDistId),
                       static_cast<QWidget*>(cboSchool)})
        w->hide();
    cboUserGroup->setEnabled(false);
    showReadOnly(Combo1, g.CountyName);
    showReadOnly(Combo2, g.DistrictName);
    // The school is filled in for user group 4 and left blank for the others.
    showReadOnly(Combo3, g.LogonUserGroup == 4 ? g.SchoolName : QString());
    for (QComboBox* c : {Combo1, Combo2, Combo3})
        c->show();
    txtContact->setText(row->CONTACT);
    // Kept so that save receives the name as it was read, beside the one now in the box.
    loadedName_ = row->CONTACT;
    selectGroup(g.LogonUserGroup);
    showFromStart(txtPhone, row->PHONE);
    showFromStart(txtFax, row->FAX);
    showFromStart(txtEmail, row->EMAIL);
    // The global contact details are refreshed from the row just read, so they match what the
    // window shows.
    gGlobal().UserPhone = row->PHONE;
    gGlobal().UserFax = row->FAX;
    gGlobal().UserEMail = row->EMAIL;
}

void frmNewUser::loadNewUser(bool updateUser)
{
    if (!updateUser)
        gGlobal().FormNo = 0;
    const clsGlobalParam& g = gGlobal();
    cboCounty->setRowSource(globalLookups().getRS_CountyList());
    // The copy starts from the defaults. For an update CopyTo then fills it, but leaves the four
    // fields it skips at their defaults, for example CertKey at 0.
    gp_ = clsGlobalParam();
    if (updateUser)
        g.CopyTo(gp_);
    programTexts().CurrentFormCaption = updateUser ? QStringLiteral("Update User") : QStringLiteral("New User");
    setWindowTitle(programTexts().CurrentFormCaption);
    {
        // Keeps cboUserGroup_Click from running while the form is set up. The selection ends at
        // -1, so the user's first choice of a group is a change and does run it.
        const QSignalBlocker block(cboUserGroup);
        OnFormOpen(gp_);
        cboUserGroup->setCurrentIndex(-1);
    }
    // The user must start with the group: choosing one enables the county, and choosing a county
    // enables the district.
    cboCounty->setEnabled(false);
    cboSDistId->setEnabled(false);
    cboSchool->setEnabled(false);
}

void frmNewUser::loadImportContact()
{
    setWindowTitle("Contact Information");
    showFromStart(txtContact, contactName_);
    bool isNumber = false;
    // " 4 " gives 4; a text that is not a number gives code 0.
    const int code = userGroup_.trimmed().toInt(&isNumber);
    selectGroup(isNumber ? code : 0);
    cboUserGroup->setEnabled(false);
    showReadOnly(Combo1, county_);
    showReadOnly(Combo2, sDist_);
    showReadOnly(Combo3, school_);
    for (QComboBox* c : {Combo1, Combo2, Combo3}) {
        c->show();
        c->raise();
    }
    for (QWidget* w : {static_cast<QWidget*>(cboCounty), static_cast<QWidget*>(cboSDistId),
                       static_cast<QWidget*>(cboSchool)})
        w->hide();
    showFromStart(txtPhone, phone_);
    showFromStart(txtFax, fax_);
    showFromStart(txtEmail, email_);
    // Disabling the frame makes everything inside it display only. The OK button belongs to the
    // dialog, not the frame, so it still works.
    Frame1->setEnabled(false);
    cmdOK->show();
    cmdSave->hide();
    cmdCancel->hide();
}

void frmNewUser::selectGroup(int code)
{
    // A code without a group text leaves the box as it is.
    const QString text = ContactsTable::groupText(code);
    if (text.isEmpty())
        return;
    // In an empty box addItem already makes the new entry current; the next line covers a box that
    // had entries before.
    cboUserGroup->addItem(text);
    cboUserGroup->setCurrentIndex(cboUserGroup->count() - 1);
}

void frmNewUser::cboUserGroup_Click()
{
    const QString group = cboUserGroup->currentText();
    // The district list depends on the group, so a new group drops the county, district and school
    // chosen before.
    cboCounty->setText({});
    cboSDistId->setText({});
    cboSchool->setText({});
    if (group == QLatin1String("County Office") || group == QLatin1String("Charter School")
        || group == QLatin1String("County Auditor")) {
        cboSDistId->setEnabled(false);
        cboSchool->setEnabled(false);
    } else {
        cboSchool->setEnabled(false);
    }
    cboCounty->setEnabled(true);
    Label3->setText(group == QLatin1String("SELPA") ? QStringLiteral("SELPA AU") : QStringLiteral("School District"));
}

void frmNewUser::cboCounty_Click()
{
    cboSDistId->setText({});
    // The district box is enabled again after its list has been set. When the query throws, that
    // line is skipped and the box stays disabled.
    cboSDistId->setEnabled(false);
    cboSchool->setEnabled(false);
    try {
        cboSDistId->setRowSource(entry().districts(cboCounty->boundValue(), cboUserGroup->currentText(),
                                                    gGlobal().ReportYear));
        cboSDistId->setEnabled(true);
    } catch (const std::exception&) {
        // A failing query leaves the district list as it was.
    }
}

void frmNewUser::cboSDistId_Click()
{
    cboSchool->setText({});
    cboSchool->setEnabled(false);
    try {
        cboSchool->setRowSource(entry().schools(cboSDistId->boundValue(), gGlobal().ReportYear));
        // The school can be chosen for the group "Charter School" alone; for other groups the list
        // is filled but the box stays disabled.
        cboSchool->setEnabled(cboUserGroup->currentText() == QLatin1String("Charter School"));
    } catch (const std::exception&) {
        // A failing query leaves the school list as it was.
    }
}

QString frmNewUser::maskedText(const QLineEdit* box)
{
    // The displayed text keeps the mask's blanks in place. Without an extension "(555) 555-0100 x
    // ____" is trimmed to "(555) 555-0100 x" and then loses the " x", which gives "(555)
    // 555-0100"; with extension 12 the result is "(555) 555-0100 x 12".
    QString text = box->displayText().replace('_', ' ');
    // An untouched box still displays the brackets, dash and x of its mask; without a digit it
    // counts as empty.
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); }))
        return {};
    text = text.trimmed();
    if (text.endsWith(QLatin1String(" x")))
        text.chop(2);
    return text.trimmed();
}

ContactEntry frmNewUser::entry() const
{
    return ContactEntry(db(), mode_);
}

ContactEntry::Fields frmNewUser::fields() const
{
    ContactEntry::Fields f;
    f.name = txtContact->text();
    // Index -1 means no group is chosen and gives an empty text.
    f.group = cboUserGroup->currentIndex() >= 0 ? cboUserGroup->currentText() : QString();
    f.county = cboCounty->text();
    f.district = cboSDistId->text();
    f.school = cboSchool->text();
    f.countyId = cboCounty->boundValue();
    f.districtId = cboSDistId->boundValue();
    f.schoolId = cboSchool->boundValue();
    f.phone = maskedText(txtPhone);
    f.fax = maskedText(txtFax);
    f.email = txtEmail->text();
    return f;
}

void frmNewUser::focusBox(const QString& name)
{
    if (name.isEmpty())
        return;
    if (name == QLatin1String("txtContact")) {
        txtContact->setText(txtContact->text().trimmed());
        txtContact->selectAll();
    }
    // The box is found by its object name, so the names set in build must match those that
    // validate returns.
    if (auto* w = findChild<QWidget*>(name))
        w->setFocus();
}

void frmNewUser::cmdSave_Click()
{
    ErrorBox::guardData(QStringLiteral("saved"), "frmNewUser", "cmdSave_Click", [this] {
        const ContactEntry::Fields f = fields();
        ContactEntry rules = entry();
        // Checks come before the save, and a failed one leaves the window open with the focus on
        // the box concerned.
        if (const auto failure = rules.validate(f)) {
            prompter().message(failure->message, kProductTitle, failure->icon, Prompter::Buttons::Ok);
            focusBox(failure->focus);
            return;
        }
        // save is given the global state itself, and the edit branch below reads Username from it,
        // so the save has to come first. A duplicate or a missing row leaves the window open.
        switch (rules.save(f, loadedName_, gGlobal())) {
        case ContactEntry::SaveResult::Duplicate:
            prompter().critical(ContactEntry::duplicateMessage(), kProductTitle);
            return;
        case ContactEntry::SaveResult::NoRow:
            return;
        case ContactEntry::SaveResult::Saved:
            break;
        }
        // This must happen before accept: in "New User" mode accept leads to done, which creates
        // the logon window, and that window reads NewContactName while it is being constructed.
        if (mode_ == QLatin1String("Edit"))
            MainWindowAccess::showUserName(gGlobal().Username);
        else
            programTexts().NewContactName = f.name.trimmed();
        accept();
    });
}

void frmNewUser::done(int result)
{
    // OK, Cancel and Esc all end here, so the follow-up window is handled in one place whatever
    // the result.
    if (mode_ == QLatin1String("New User")) {
        // The logon window shows first, so the program never stands without a window.
        frmLogon::showModeless();
        QDialog::done(result);
    } else {
        QDialog::done(result);
        MainWindowAccess::setEnabled(true);
        QCoreApplication::processEvents();
    }
}

bool frmNewUser::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        // The selection waits until the current event is over, because the mouse click that brings
        // the focus would otherwise clear it again. With box as the context, the call is dropped
        // if the box is gone by then.
        if (watched != txtContact)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtContact) {
        // Enter moves on to the next usable box; in "Edit" the group is disabled, so that is the
        // phone. Returning true keeps the key from the dialog, where it would press the default
        // button.
        if (enter) {
            if (mode_ == QLatin1String("Edit"))
                txtPhone->setFocus();
            else if (cboUserGroup->isEnabled())
                cboUserGroup->setFocus();
            return true;
        }
        // Only typed characters are filtered: Tab, Shift+Tab, Esc, Backspace
        // and the editing keys pass.
        const QString t = key->text();
        if (t.isEmpty() || !t.front().isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false;
        // True swallows the key: "a" or a blank reaches the box, while "-" or "é" does not.
        return !isContactNameKey(t.front());
    }
    // In the phone, fax and e-mail boxes Enter is passed to MySendKey and the original key press
    // stops here.
    if (enter) {
        MySendKey(13);
        return true;
    }
    return false;
}
