/*
 * Builds the mode buttons, track list and waiver box on an entry page's surface and opens or locks
 * them together with the page's numeric boxes. A mode change first switches the controls, then
 * reports a user's edit, and last emits the mode's own signal, so listeners find the page already
 * switched. A track pick goes through trackPicked, which remembers the last track so that a
 * refused change can be undone through the shared state. applyRule sets the open state afresh from
 * the days and the track on view, so those have to be in place before it is called.
 */
#include "screens/charter/DaysPage.h"

#include "app/ControlRoutines.h"
#include "platform/NumericBox.h"
#include "platform/Twips.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/OptionPair.h"
#include "screens/common/EntryPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace {

const QString kSingle = QStringLiteral("NumberOfSchDayST");

QLabel* label(QWidget* surface, const QString& text, int left, int top, int width)
{
    auto* l = new QLabel(text, surface);
    l->setObjectName(QStringLiteral("lblFields"));
    l->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(300));
    return l;
}

QRadioButton* mode(QWidget* surface, const char* name, const QString& caption, int top)
{
    auto* b = new QRadioButton(caption, surface);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsToPixels(240), twipsToPixels(top), twipsToPixels(2400), twipsToPixels(300));
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    // Focus comes by mouse click only, so Tab passes over the mode buttons.
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

} // namespace

DaysPage::DaysPage(EntryPage* page, QObject* parent) : DaysPage(page, TrackColumns::measures(), parent) {}

DaysPage::DaysPage(EntryPage* page, const QStringList& measures, QObject* parent)
    : QObject(parent), page_(page), measures_(measures)
{
    QWidget* surface = page->picChild();
    // Index 0 is Single Track and 1 is Multi Track; the handler below and the getters and setters
    // rely on this order.
    modes_ = new OptionPair(mode(surface, "Option1", QStringLiteral("Single Track"), 180),
                            mode(surface, "Option2", QStringLiteral("Multi Track"), 1080), this);
    waiver_ = new QCheckBox(QStringLiteral("SBE Approved Waiver"), surface);
    waiver_->setObjectName(QStringLiteral("CHECKSBEAppWa"));
    waiver_->setGeometry(twipsToPixels(7920), twipsToPixels(1140), twipsToPixels(2600), twipsToPixels(300));
    waiver_->setFocusPolicy(Qt::ClickFocus);
    label(surface, QStringLiteral("Select Track"), 6300, 1560, 1500);
    cboTrack_ = new QComboBox(surface);
    cboTrack_->setObjectName(QStringLiteral("cboTrack"));
    cboTrack_->setToolTip(QStringLiteral("Select Track:"));
    cboTrack_->setGeometry(twipsToPixels(8445), twipsToPixels(1560), twipsToPixels(1500), twipsToPixels(315));
    refillTracks();
    // Tab goes from the single-track days to the track list and on to the track's days. A page
    // without one of these boxes just skips that link.
    if (NumericBox* st = page->box(kSingle)) {
        QWidget::setTabOrder(st, cboTrack_);
        if (NumericBox* mt = page->box(QStringLiteral("NumberOfSchDayMT")))
            QWidget::setTabOrder(cboTrack_, mt);
    }

    connect(modes_, &OptionPair::picked, this, [this](int index, bool byUser) {
        if (index == 0) {
            // Leaving multi-track drops the chosen track and the remembered one, so that a later
            // pick counts as new even if it is the same track.
            refillTracks();
            waiver_->setChecked(false);
            DisableControl(waiver_);
            cboTrack_->setEnabled(false);
            setMultiBoxes(false);
            if (NumericBox* st = page_->box(kSingle))
                st->setEnabled(true);
        } else {
            EnableControl(waiver_);
            cboTrack_->setEnabled(true);
            // Without a chosen track the boxes stay locked, as their values would belong to no
            // track.
            setMultiBoxes(!cboTrack_->currentText().isEmpty());
            if (NumericBox* st = page_->box(kSingle))
                st->setEnabled(false);
        }
        if (byUser)
            emit userChanged();
        if (index == 0)
            emit SingleTrackCheck();
        else
            emit MultiTrackCheck();
    });
    connect(cboTrack_, &QComboBox::currentTextChanged, this, [this] { trackPicked(); });
    // clicked comes from the user's tick only; setChecked by code, as in the Single Track handling
    // above, emits neither signal.
    connect(waiver_, &QCheckBox::clicked, this, [this] {
        emit userChanged();
        emit SBEChecked();
    });
}

void DaysPage::refillTracks()
{
    // Clearing and filling the list changes its current text. The flag keeps trackPicked from
    // taking that for a pick, and the rollback puts back the flag's former value on leaving.
    const QScopedValueRollback<bool> byCode(byCode_, true);
    cboTrack_->clear();
    for (const char* t : {"Track A", "Track B", "Track C", "Track D", "Track E"})
        cboTrack_->addItem(QString::fromLatin1(t));
    // The first item added to an empty combo box becomes current, so "Track A" would stay chosen
    // without this.
    cboTrack_->setCurrentIndex(-1);
    prevTrack_.clear();
}

void DaysPage::refreshSingleTrack()
{
    // Goes on only with Single Track chosen, Multi Track clear and 0 days; in other cases nothing
    // is picked again.
    if (NumberOfSchDayST() != 0 || MultiTrack() || !SingleTrack())
        return;
    // Cleared first so that the next call is a change from clear to chosen.
    setSingleTrack(false);
    setSingleTrack(true);
}

void DaysPage::trackPicked()
{
    if (byCode_)
        return;
    const QString text = cboTrack_->currentText();
    if (text == prevTrack_)
        return;
    if (MultiTrack() && !text.isEmpty()) {
        setMultiBoxes(true);
        // prevTrack_ still holds the track being left while the listeners run, and directly
        // connected ones have finished when the restore flag is read on the next line.
        emit MultiTrackClicked();
        // If a change from "Track A" to "Track C" is refused, the list is set back to "Track A".
        // That calls trackPicked again from within, which returns at once because the text equals
        // prevTrack_, so the listeners are not told a second time.
        if (charterState().gTrackRestore && !prevTrack_.isEmpty() && prevTrack_ != cboTrack_->currentText())
            setSelectedTrack(prevTrack_);
    } else {
        setMultiBoxes(false);
    }
    // Read from the list again, not from text, because a restore may have changed the choice
    // meanwhile.
    prevTrack_ = cboTrack_->currentText();
}

void DaysPage::setMultiBoxes(bool enabled)
{
    for (const QString& m : measures_)
        if (NumericBox* b = page_->box(m))
            b->setEnabled(enabled);
}

bool DaysPage::SingleTrack() const { return modes_->isSelected(0); }
bool DaysPage::MultiTrack() const { return modes_->isSelected(1); }
void DaysPage::setSingleTrack(bool value) { modes_->set(0, value); }
void DaysPage::setMultiTrack(bool value) { modes_->set(1, value); }
QString DaysPage::SelectedTrack() const { return cboTrack_->currentText(); }

void DaysPage::setSelectedTrack(const QString& track)
{
    // A pick by code runs the list's handling as the user's pick does.
    cboTrack_->setCurrentIndex(cboTrack_->findText(track));
}

int DaysPage::SBEAppWa() const { return waiver_->isChecked() ? 1 : 0; }
void DaysPage::setSBEAppWa(int value) { waiver_->setChecked(value == 1); }
double DaysPage::value(const QString& measure) const { return page_->value(measure); }
void DaysPage::setValue(const QString& measure, double v) { page_->setValue(measure, v); }

void DaysPage::showTrack(const QHash<QString, double>& values)
{
    // Goes through the measures, not the given values, so that no figure of the track shown before
    // stays in a box.
    for (const QString& m : measures_)
        setValue(m, values.value(m, 0.0));
}

void DaysPage::clearValues()
{
    showTrack({});
    setValue(kSingle, 0.0);
}

DaysEntry DaysPage::entry() const
{
    DaysEntry e;
    e.singleTrack = SingleTrack();
    e.multiTrack = MultiTrack();
    e.selectedTrack = SelectedTrack();
    e.sbe = SBEAppWa();
    e.singleTrackDays = NumberOfSchDayST();
    for (const QString& m : measures_)
        e.measures.insert(m, value(m));
    return e;
}

void DaysPage::applyRule(int period, bool ceased, std::optional<int> recordType)
{
    // The rule is asked with what the page shows now. At Annual with 180 single-track days it
    // opens the mode buttons and the single-track box and shuts the track list, its boxes and the
    // waiver, whatever track is chosen.
    const DaysControls c =
        DaysEnabling::rule(period, ceased, NumberOfSchDayST(), !SelectedTrack().isEmpty(), recordType);
    if (c.clearModes) {
        modes_->button(0)->setChecked(false);
        modes_->button(1)->setChecked(false);
    }
    auto colour = [&](QWidget* w) {
        if (c.windowColour)
            EnableControl(w);
        else
            DisableControl(w);
    };
    // The colour goes on first and the enabling below has the last word: in the Annual case with
    // 180 days the track boxes take the open colour here but are locked afterwards.
    colour(cboTrack_);
    for (const QString& m : measures_)
        if (NumericBox* b = page_->box(m))
            colour(b);
    if (NumericBox* st = page_->box(kSingle))
        colour(st);
    modes_->setEnabled(c.modeButtons);
    waiver_->setEnabled(c.waiver);
    cboTrack_->setEnabled(c.multiTrack);
    setMultiBoxes(c.multiTrack);
    if (NumericBox* st = page_->box(kSingle))
        st->setEnabled(c.singleTrack);
}
