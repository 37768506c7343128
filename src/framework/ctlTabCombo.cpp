/*
 * Lets the user choose a page from a tab strip or a drop-down list, showing that widget of
 * parentForm_ and hiding the other registered ones. AddItem feeds strip, list and controlNames_ in
 * the same order, so one index serves all three. A change in the list goes through cboCtl_Click to
 * VisibleCtl; a change in the strip shows its page when the strip has or gets the focus. mode_
 * tells which selector is in use, and parentForm_ has to be set before a page can be shown.
 */
#include "framework/ctlTabCombo.h"

#include "app/ErrorBox.h"

#include <QComboBox>
#include <QEvent>
#include <QTabBar>
#include <QToolButton>
#include <stdexcept>

namespace {

// Converts at 15 twips to the pixel, rounded to the nearest: 315 gives 322 / 15 = 21 and 495 gives
// 502 / 15 = 33.
constexpr int twips(int t)
{
    return (t + 7) / 15;
}

const QString kModule = QStringLiteral("ctlTabCombo");

} // namespace

ctlTabCombo::ctlTabCombo(QWidget* parent)
    : QWidget(parent), cboCtl_(new QComboBox(this)), tabCtl_(new QTabBar(this)), cmdTab_(new QToolButton(this)),
      cmdCombo_(new QToolButton(this))
{
    cboCtl_->setObjectName("cboCtl");
    tabCtl_->setObjectName("tabCtl");
    cmdTab_->setObjectName("cmdTab");
    cmdCombo_->setObjectName("cmdCombo");
    cboCtl_->setEditable(false);
    tabCtl_->setDrawBase(false);
    tabCtl_->setExpanding(false);
    cmdTab_->setArrowType(Qt::RightArrow);
    cmdCombo_->setArrowType(Qt::DownArrow);
    cmdTab_->setToolTip(tr("Show the pages as tabs"));
    cmdCombo_->setToolTip(tr("Show the pages as a list"));
    for (QWidget* w : {static_cast<QWidget*>(cboCtl_), static_cast<QWidget*>(tabCtl_),
                       static_cast<QWidget*>(cmdTab_), static_cast<QWidget*>(cmdCombo_)})
        w->setFixedHeight(twips(315));
    cmdTab_->setFixedWidth(twips(495));
    cmdCombo_->setFixedWidth(twips(495));
    // Mouse-only, so that Tab from the tabs or the list enters the page in view.
    cmdTab_->setFocusPolicy(Qt::NoFocus);
    cmdCombo_->setFocusPolicy(Qt::NoFocus);
    setTabOrder(cboCtl_, tabCtl_);
    setTabOrder(tabCtl_, cmdTab_);
    setTabOrder(cmdTab_, cmdCombo_);
    cboCtl_->hide();
    cmdTab_->hide();
    setFixedHeight(twips(315));
    setMode("Tab");

    tabCtl_->installEventFilter(this);
    connect(cboCtl_, &QComboBox::currentIndexChanged, this, &ctlTabCombo::cboCtl_Click);
    connect(tabCtl_, &QTabBar::currentChanged, this, &ctlTabCombo::tabCtl_Click);
    connect(cmdCombo_, &QToolButton::clicked, this, &ctlTabCombo::cmdCombo_Click);
    connect(cmdTab_, &QToolButton::clicked, this, &ctlTabCombo::cmdTab_Click);
}

void ctlTabCombo::setMode(const QString& mode)
{
    mode_ = mode;
    // The focus proxy follows the mode, so that focus given to this widget lands on the selector
    // in use.
    setFocusProxy(mode == QLatin1String("Tab") ? static_cast<QWidget*>(tabCtl_) : static_cast<QWidget*>(cboCtl_));
}

void ctlTabCombo::AddItem(const QString& strName, const QString& StrCtl)
{
    ErrorBox::guard(kModule, "AddItem", [&] {
        {
            // The first entry added changes the current index; unblocked, that signal would run
            // the click handlers before its control name is in controlNames_.
            const QSignalBlocker blockList(cboCtl_);
            const QSignalBlocker blockTabs(tabCtl_);
            cboCtl_->addItem(strName);
            tabCtl_->addTab(strName);
        }
        if (controlNames_.size() >= kMaxPages)
            throw std::out_of_range("Subscript out of range");
        controlNames_.append(StrCtl);
    });
}

int ctlTabCombo::TabNumber() const
{
    // Counts from 1, so 0 is free to mean that there are no tabs.
    return tabCtl_->count() == 0 ? 0 : tabCtl_->currentIndex() + 1;
}

void ctlTabCombo::VisibleCtl(const QString& which)
{
    QStringList missing;
    const bool parented = ErrorBox::guard(kModule, "VisibleCtl", [&] {
        if (!parentForm_)
            throw std::runtime_error("The selector has no parent window.");
    });
    if (!parented)
        return;
    // Hides each registered page before one is shown, and collects the names not found so that
    // they are reported in a single message.
    for (const QString& name : controlNames_) {
        if (QWidget* page = parentForm_->findChild<QWidget*>(name))
            page->hide();
        else
            missing << name;
    }
    if (!missing.isEmpty())
        ErrorBox::guard(kModule, "VisibleCtl", [&] {
            throw std::runtime_error(("The window has no control " + missing.join(", ")).toStdString());
        });
    // With nothing selected the position is -1; value then returns an empty string instead of
    // failing, and the method ends with all found pages hidden.
    const int position = which == QLatin1String("Tab1") ? tabCtl_->currentIndex() : cboCtl_->currentIndex();
    currentIndex_ = position + 1;
    const QString chosen = controlNames_.value(position);
    if (chosen.isEmpty())
        return;
    if (QWidget* page = parentForm_->findChild<QWidget*>(chosen)) {
        page->show();
        if (page->isEnabled())
            page->setFocus();
    }
}

void ctlTabCombo::cboCtl_Click()
{
    setMode("Combo");
    VisibleCtl("Combo1");
    emit TabClick();
}

void ctlTabCombo::tabCtl_Click()
{
    // The page follows the strip's next focus-in; a strip that kept the focus
    // (the page shown last was disabled) gets none, so it follows here.
    if (tabCtl_->hasFocus()) {
        setMode("Tab");
        VisibleCtl("Tab1");
    }
    emit TabClick();
}

bool ctlTabCombo::eventFilter(QObject* watched, QEvent* event)
{
    // Handles the strip getting the focus, by click or keyboard. VisibleCtl then moves the focus
    // on into an enabled page, and the event itself still goes its normal way.
    if (watched == tabCtl_ && event->type() == QEvent::FocusIn && tabCtl_->count() > 0) {
        setMode("Tab");
        VisibleCtl("Tab1");
    }
    return QWidget::eventFilter(watched, event);
}

void ctlTabCombo::NextControl()
{
    ErrorBox::guard(kModule, "NextControl", [&] {
        if (controlNames_.isEmpty())
            throw std::out_of_range("No page is registered.");
        if (mode_ == QLatin1String("Tab")) {
            const int selected = tabCtl_->currentIndex() + 1;
            // With 3 tabs and the last one current, selected is 3, equal to the count, and the
            // choice wraps to index 0. The index change runs tabCtl_Click through its signal.
            tabCtl_->setCurrentIndex(selected == tabCtl_->count() ? 0 : selected);
            currentIndex_ = tabCtl_->currentIndex() + 1;
        }
        if (mode_ == QLatin1String("Combo")) {
            const int selected = cboCtl_->currentIndex();
            cboCtl_->setCurrentIndex(selected == cboCtl_->count() - 1 ? 0 : selected + 1);
            currentIndex_ = cboCtl_->currentIndex() + 1;
        }
    });
}

void ctlTabCombo::cmdCombo_Click()
{
    ErrorBox::guard(kModule, "cmdCombo_Click", [&] {
        cboCtl_->show();
        cmdTab_->show();
        tabCtl_->hide();
        cmdCombo_->hide();
        const QSignalBlocker block(cboCtl_); // the page in view stays
        cboCtl_->setCurrentIndex(cboCtl_->findText(tabCtl_->tabText(tabCtl_->currentIndex()), Qt::MatchExactly));
        setMode("Combo");
    });
}

void ctlTabCombo::cmdTab_Click()
{
    ErrorBox::guard(kModule, "cmdTab_Click", [&] {
        tabCtl_->show();
        cmdCombo_->show();
        cboCtl_->hide();
        cmdTab_->hide();
        setMode("Tab");
        // Signals are not blocked here, unlike in cmdCombo_Click, so a differing index runs
        // tabCtl_Click and emits TabClick.
        tabCtl_->setCurrentIndex(cboCtl_->currentIndex());
        currentIndex_ = tabCtl_->currentIndex() + 1;
    });
}

void ctlTabCombo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Reserves 33 pixels for the button: a width of 333 leaves 300. If nothing is left, strip and
    // list keep their old geometry.
    const int inner = width() - twips(500);
    if (inner > 0) {
        cboCtl_->setGeometry(twips(50), 0, inner, twips(315));
        tabCtl_->setGeometry(twips(50), 0, inner, twips(315));
    }
    // Both buttons take the same place, since only one of them is shown at a time.
    cmdTab_->move(cboCtl_->width(), 0);
    cmdCombo_->move(cboCtl_->width(), 0);
}
