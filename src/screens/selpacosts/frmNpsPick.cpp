/*
 * Runs the modal dialog in which a school or agency, and on the estimate an institution, is picked
 * or typed. Each identity has a Section, which ties a list of stored identities to six boxes:
 * choosing in the list fills or empties the boxes, and value() reads them back. OK checks the
 * names and then the caller's test before it accepts. The static choose functions build the
 * dialog, run it and hand back copies of the picks.
 */
#include "screens/selpacosts/frmNpsPick.h"

#include "app/Product.h"
#include "platform/Prompter.h"
#include "screens/common/DialogControls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const int kLabelLeft = 12;
const int kBoxLeft = 150;
const int kBoxWidth = 300;
const int kRowHeight = 26;

// The ending of a box's object name and the number of characters it takes.
struct Field {
    const char* suffix;
    int maxLength;
};
// The order is the box index used throughout Section: 0 is the name, 5 the code. The captions,
// value() and show() follow the same order, so a change here has to be made there too.
const Field kFields[] = {{"Name", 100}, {"Address", 100}, {"City", 50}, {"State", 2}, {"Zip", 10}, {"Code", 20}};

} // namespace

// One identity's list of stored ones (the first item: a new one, typed) and its six boxes.
class frmNpsPick::Section {
public:
    Section(QWidget* parent, const QString& prefix, const char* heading, const char* codeCaption,
            std::vector<NpsIdentity> stored, int top)
        : stored_(std::move(stored))
    {
        const QByteArray name = prefix.toLatin1();
        DialogControls::label(parent, QByteArray("lblHeading" + name).constData(), heading, QRect(kLabelLeft, top, 420, 20), true);
        list_ = new QComboBox(parent);
        list_->setObjectName("cbo" + prefix);
        list_->setGeometry(kBoxLeft, top + kRowHeight, kBoxWidth, 24);
        list_->addItem(QStringLiteral("(a new one, typed below)"));
        // Item 0 is the new one, so item n stands for stored_[n - 1]. A name with code "12" is
        // listed as "Name (12)", one without a code by its name alone.
        for (const NpsIdentity& s : stored_)
            list_->addItem(s.code.isEmpty() ? s.name : s.name + QStringLiteral(" (") + s.code + QLatin1Char(')'));
        DialogControls::label(parent, QByteArray("lblList" + name).constData(), "Stored", QRect(kLabelLeft, top + kRowHeight, 130, 24), false);
        const char* captions[] = {"Name", "Address", "City", "State", "Zip Code", codeCaption};
        for (int i = 0; i < 6; ++i) {
            // Two rows are left for the heading and the list: with top 10 the name box starts at
            // 62 and the code box at 192.
            const int y = top + (i + 2) * kRowHeight;
            DialogControls::label(parent, (QStringLiteral("lbl") + prefix + QLatin1String(kFields[i].suffix)).toLatin1().constData(), captions[i],
                                  QRect(kLabelLeft, y, 130, 24), false);
            boxes_[i] = new QLineEdit(parent);
            boxes_[i]->setObjectName(QStringLiteral("txt") + prefix + QLatin1String(kFields[i].suffix));
            boxes_[i]->setMaxLength(kFields[i].maxLength);
            boxes_[i]->setGeometry(kBoxLeft, y, kBoxWidth, 24);
        }
        QObject::connect(list_, &QComboBox::currentIndexChanged, parent, [this](int index) { show(index); });
        // The first stored identity is preselected; with none stored, the dialog starts on typing
        // a new one.
        list_->setCurrentIndex(stored_.empty() ? 0 : 1);
        // Needed when nothing is stored: the index is 0 already, so setCurrentIndex sends no
        // signal. Otherwise it only repeats what the signal did.
        show(list_->currentIndex());
    }

    QComboBox* list() const { return list_; }
    QLineEdit* nameBox() const { return boxes_[0]; }
    // Relies on the last box being the lowest; the constructor of the dialog places what follows
    // by it.
    int bottom() const { return boxes_[5]->geometry().bottom(); }

    NpsIdentity value() const
    {
        auto t = [this](int i) { return boxes_[i]->text().trimmed(); };
        const int index = list_->currentIndex();
        // A stored identity keeps its own mark; a typed one gets -1, the user-added mark.
        const int userAdded = index > 0 ? stored_[size_t(index - 1)].userAdded : -1;
        return {t(0), t(1), t(2), t(3), t(4), t(5), userAdded};
    }

private:
    // A stored one fills the boxes, which stay as it is; a new one empties them for typing.
    void show(int index)
    {
        // Index 0, and -1 for no selection, both give an empty identity.
        const NpsIdentity s = index > 0 ? stored_[size_t(index - 1)] : NpsIdentity();
        const QString texts[] = {s.name, s.address, s.city, s.state, s.zip, s.code};
        for (int i = 0; i < 6; ++i) {
            boxes_[i]->setText(texts[i]);
            // Read-only boxes keep a stored identity's texts in step with the mark that value()
            // returns for it.
            boxes_[i]->setReadOnly(index > 0);
        }
    }

    std::vector<NpsIdentity> stored_;
    QComboBox* list_ = nullptr;
    QLineEdit* boxes_[6] = {};
};

frmNpsPick::frmNpsPick(std::vector<NpsIdentity> schools, std::optional<std::vector<NpsIdentity>> lcis, int type,
                       QWidget* parent)
    : QDialog(parent), type_(type)
{
    setObjectName(QStringLiteral("frmNpsPick"));
    setWindowTitle(QStringLiteral("Add New Record"));
    setModal(true);
    nps_ = std::make_unique<Section>(this, QStringLiteral("Nps"), type == 0 ? "Nonpublic School" : "Nonpublic Agency",
                                     "Certification Code", std::move(schools), 10);
    int bottom = nps_->bottom();
    // Without a list there is no institution section, which is not the same as an empty list: that
    // still shows the section, for typing.
    if (lcis) {
        // The school's last box ends at 215, so this section starts at 231.
        lci_ = std::make_unique<Section>(this, QStringLiteral("Lci"), "Licensed Children's Institution",
                                         "State License Number", std::move(*lcis), bottom + 16);
        bottom = lci_->bottom();
    }
    QPushButton* ok = DialogControls::button(this, "cmdOK", "&OK", QRect(kBoxLeft, bottom + 16, 100, 28));
    QPushButton* cancel = DialogControls::button(this, "cmdCancel", "&Cancel", QRect(kBoxLeft + 120, bottom + 16, 100, 28));
    connect(ok, &QPushButton::clicked, this, &frmNpsPick::cmdOK_Click);
    connect(cancel, &QPushButton::clicked, this, &frmNpsPick::cmdCancel_Click);
    // The height follows the last section: with a school alone, bottom 215 gives 275.
    setFixedSize(kBoxLeft + kBoxWidth + 20, bottom + 60);
    nps_->list()->setFocus();
}

// Defined here because unique_ptr needs the complete Section to delete it, and the header only
// declares that class.
frmNpsPick::~frmNpsPick() = default;

NpsIdentity frmNpsPick::nps() const
{
    return nps_->value();
}

NpsIdentity frmNpsPick::lci() const
{
    // Without the section this is an empty identity, so callers need no test of their own.
    return lci_ ? lci_->value() : NpsIdentity();
}

void frmNpsPick::cmdOK_Click()
{
    QString refusal;
    // One refusal is told at a time, names first, so the caller's test runs only once the required
    // names are filled in.
    if (nps().name.isEmpty())
        refusal = type_ == 0 ? QStringLiteral("Must enter an NPS name") : QStringLiteral("Must enter an NPA name");
    else if (lci_ && lci().name.isEmpty())
        refusal = QStringLiteral("Must enter an LCI name");
    else if (refusal_)
        refusal = refusal_(nps(), lci());
    // Returning before accept leaves the dialog open with the entries as they are.
    if (!refusal.isEmpty()) {
        prompter().inform(refusal, kProductTitle);
        return;
    }
    accept();
}

void frmNpsPick::cmdCancel_Click()
{
    reject();
}

std::optional<NpsIdentity> frmNpsPick::chooseSchool(std::vector<NpsIdentity> schools)
{
    // Type 0 and no institutions; no further test is set, so only the school's name is checked.
    frmNpsPick dialog(std::move(schools), std::nullopt, 0, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.nps();
}

std::optional<std::pair<NpsIdentity, NpsIdentity>>
frmNpsPick::chooseEstimate(std::vector<NpsIdentity> schools, std::vector<NpsIdentity> lcis, int type,
                           std::function<QString(const NpsIdentity&, const NpsIdentity&)> refusal)
{
    frmNpsPick dialog(std::move(schools), std::move(lcis), type, QApplication::activeWindow());
    // Must be set before exec, since OK is handled while that call runs.
    dialog.setRefusal(std::move(refusal));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The picks are copied out while the dialog and its boxes still exist.
    return std::make_pair(dialog.nps(), dialog.lci());
}
