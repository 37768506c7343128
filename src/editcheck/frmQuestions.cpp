/*
 * Puts a certification and a list of Yes/No questions with comment boxes to the user, according to
 * the logon group. The constructor builds a hidden frame for every role, and the first show picks
 * one, loads its stored answers and makes it visible. frames_, controls_ and
 * CertQuestions::roles() share one index, which the handlers rely on. Answering Yes to the
 * certification enables OK, which checks for missing comments, saves and closes. Closing in any
 * way but acceptance sets bQuestionsCancelled.
 */
#include "editcheck/frmQuestions.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kModule = QStringLiteral("frmQuestions");
constexpr int kFrameTop = 120;
constexpr int kFrameWidth = 8535;
// A least height in twips: longer texts can make all the frames taller.
constexpr int kFrameHeight = 6615;
// Question texts start at 120 and are 6400 wide, so they end at 6520, just left of the buttons.
constexpr int kPairLeft = 6600;

// A wrapped label at its place, grown to its text; returns the growth in
// pixels, by which what stands below it moves down.
int wrappedLabel(QWidget* parent, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A text needing 45 pixels in a height of 32 returns 13. A shorter text returns 0, so nothing
    // below moves up.
    const int grown = std::max(0, label->heightForWidth(geometry.width()) - geometry.height());
    geometry.setHeight(geometry.height() + grown);
    label->setGeometry(geometry);
    return grown;
}

// A Yes/No pair that is an exclusive group of its own.
// Placed at top (twips), moved down by the growth (pixels) of the labels above.
std::pair<QRadioButton*, QRadioButton*> yesNo(QWidget* parent, const char* yesName, const char* noName, int top,
                                              int down)
{
    auto* yes = new QRadioButton(QStringLiteral("Yes"), parent);
    yes->setObjectName(QString::fromLatin1(yesName));
    yes->setGeometry(twipsRect(kPairLeft, top, 735, 255).translated(0, down));
    auto* no = new QRadioButton(QStringLiteral("No"), parent);
    no->setObjectName(QString::fromLatin1(noName));
    no->setGeometry(twipsRect(kPairLeft + 840, top, 735, 255).translated(0, down));
    // Radio buttons with the same parent exclude each other by default, so without a group per
    // pair one answer would clear the others in the frame.
    auto* group = new QButtonGroup(parent);
    group->addButton(yes);
    group->addButton(no);
    return {yes, no};
}

} // namespace

frmQuestions::frmQuestions(QWidget* parent) : QDialog(parent)
{
    setObjectName(kModule);
    setWindowTitle(QStringLiteral("Data modification"));
    // Leaves a title bar without a close button. Escape still works and ends in done().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    int frameHeight = twipsToPixels(kFrameHeight);
    for (const CertQuestions::Role& role : CertQuestions::roles())
        frameHeight = std::max(frameHeight, buildFrame(role));
    // All frames get the tallest height found. With a base of 441 pixels and one frame needing
    // 470, each becomes 470 and the buttons move down by 29.
    for (QWidget* frame : frames_)
        frame->resize(frame->width(), frameHeight);
    // The buttons and the window's edge keep their distances below the frames.
    const int grown = frameHeight - twipsToPixels(kFrameHeight);
    setFixedSize(twipsSize(9990, 7365) + QSize(0, grown));
    cmdOK_ = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(twipsRect(7080, 6960, 1215, 315).translated(0, grown));
    cmdOK_->setEnabled(false);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setGeometry(twipsRect(8520, 6960, 1215, 315).translated(0, grown));
    connect(cmdOK_, &QPushButton::clicked, this, &frmQuestions::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmQuestions::cmdCancel_Click);
}

frmQuestions::~frmQuestions() = default;

int frmQuestions::buildFrame(const CertQuestions::Role& role)
{
    auto* frame = new QGroupBox(role.caption, this);
    frame->setObjectName(QString::fromLatin1(role.frame));
    frame->setGeometry(twipsRect(role.left, kFrameTop, kFrameWidth, kFrameHeight));
    frame->hide();
    frames_.push_back(frame);
    int down = wrappedLabel(frame, role.statement, twipsRect(120, 240, 8295, role.statementHeight));
    // Placed before the question's own growth is added to down, so the buttons stay level with the
    // first line of the question.
    const auto [certYes, certNo] = yesNo(frame, role.certYes, role.certNo, role.certTop, down);
    down += wrappedLabel(frame, role.certQuestion, twipsRect(120, role.certTop, 6400, 480).translated(0, down));
    connect(certYes, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            cmdOK_->setEnabled(true);
    });
    connect(certNo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            cmdOK_->setEnabled(false);
    });

    // Taken before the push_back at the end, so it equals this role's position in roles().
    const size_t roleIndex = controls_.size();
    std::vector<QuestionControls> controls;
    for (size_t i = 0; i < role.questions.size(); ++i) {
        const CertQuestions::Question& q = role.questions[i];
        const auto [yes, no] = yesNo(frame, q.yes, q.no, q.top, down);
        // The text may use the space down to its box less 20 twips: top 1000 and box 1500 give
        // 480. Growth beyond that moves the box and all later questions.
        down += wrappedLabel(frame, q.text, twipsRect(120, q.top, 6400, q.boxTop - q.top - 20).translated(0, down));
        auto* box = new QPlainTextEdit(frame);
        box->setObjectName(QString::fromLatin1(q.box));
        box->setGeometry(twipsRect(120, q.boxTop, 8175, role.boxHeight).translated(0, down));
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setToolTip(q.toolTip);
        box->setEnabled(false);
        // Captures indexes and not a reference, because the local vector is moved into controls_
        // later.
        connect(yes, &QRadioButton::toggled, this, [this, roleIndex, i](bool on) {
            if (on)
                storedYes(roleIndex, i);
        });
        connect(no, &QRadioButton::toggled, box, [box](bool on) {
            if (on) {
                box->clear();
                box->setEnabled(false);
            }
        });
        controls.push_back({yes, no, box});
    }
    controls_.push_back(std::move(controls));
    int bottom = 0;
    for (const QWidget* part : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        bottom = std::max(bottom, part->geometry().bottom());
    // Adds the frame's lower margin to the lowest child. With a height of 441, contents ending at
    // 435 and a child ending at 450, the result is 450 + 1 + 6 = 457.
    return std::max(frame->height(), bottom + 1 + frame->height() - frame->contentsRect().bottom());
}

void frmQuestions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading again on a later show event would overwrite answers already given.
    if (loaded_)
        return;
    loaded_ = true;
    Form_Load();
}

void frmQuestions::Form_Load()
{
    role_ = CertQuestions::roleOf(gGlobal().LogonUserGroup);
    const auto& all = CertQuestions::roles();
    // Compared by address, so roleOf must point into roles(). Without a role every frame stays
    // hidden and nothing is loaded.
    for (size_t r = 0; r < all.size(); ++r)
        frames_[r]->setVisible(&all[r] == role_);
    if (!role_)
        return;
    // Keeps storedYes from running while stored answers are set; it would take the focus and write
    // comments not yet loaded.
    loading_ = true;
    ErrorBox::guardData(QStringLiteral("read"), kModule, QStringLiteral("Form_Load"), [&] {
        store_ = std::make_unique<CertQuestions>(clsMyAdoUtils::shared()->Conn(), *role_, lea_);
        const std::vector<CertQuestions::Answer> loaded = store_->load();
        for (auto& frame : controls_)
            for (QuestionControls& c : frame)
                c.no->setChecked(true);
        loadedComments_.fill(QString());
        std::vector<QuestionControls>& mine = roleControls();
        for (size_t i = 0; i < loaded.size(); ++i) {
            (loaded[i].yes ? mine[i].yes : mine[i].no)->setChecked(true);
            mine[i].box->setPlainText(loaded[i].comment);
            loadedComments_[i] = loaded[i].comment;
        }
        for (auto& frame : controls_)
            for (QuestionControls& c : frame)
                c.box->setEnabled(!c.box->toPlainText().trimmed().isEmpty());
    });
    loading_ = false;
}

void frmQuestions::storedYes(size_t roleIndex, size_t index)
{
    if (loading_ || role_ != &CertQuestions::roles()[roleIndex])
        return;
    QPlainTextEdit* box = controls_[roleIndex][index].box;
    box->setEnabled(true);
    // Switching to No cleared the box. Going back to Yes brings the comment loaded at the start,
    // not what was typed since.
    box->setPlainText(loadedComments_[index]);
    box->setFocus();
}

std::vector<frmQuestions::QuestionControls>& frmQuestions::roleControls()
{
    // The distance from the first role is the index: 1 for the second role. role_ must not be null
    // here, so callers check it first.
    return controls_[size_t(role_ - CertQuestions::roles().data())];
}

std::vector<CertQuestions::Answer> frmQuestions::answers()
{
    std::vector<CertQuestions::Answer> out;
    if (!role_)
        return out;
    // Keeps the order of the role's questions, so the index from firstMissingComment fits both the
    // questions and the controls.
    for (const QuestionControls& c : roleControls())
        out.push_back({c.yes->isChecked(), c.box->toPlainText()});
    return out;
}

void frmQuestions::cmdOK_Click()
{
    bQuestionsCancelled = false;
    // Without a role, or when loading failed before the store was made, OK does nothing and the
    // window stays open.
    if (!role_ || !store_)
        return;
    const std::vector<CertQuestions::Answer> given = answers();
    if (const auto missing = store_->firstMissingComment(given)) {
        prompter().inform(role_->questions[*missing].missingComment, kProductTitle);
        QPlainTextEdit* box = roleControls()[*missing].box;
        box->setEnabled(true);
        box->setFocus();
        return;
    }
    // Closes only when the save succeeded; otherwise the answers stay on screen for another try.
    if (ErrorBox::guardData(QStringLiteral("saved"), kModule, QStringLiteral("cmdOK_Click"), [&] { store_->save(given); }))
        accept();
}

void frmQuestions::cmdCancel_Click()
{
    reject();
}

void frmQuestions::done(int result)
{
    // Cancel and Escape both pass here, so the caller sees the same flag for either.
    if (result != QDialog::Accepted)
        bQuestionsCancelled = true;
    QDialog::done(result);
}
