/*
 * Builds the widgets of the class size window in code: menus, three tab pages, and a strip of
 * buttons for each page. Designed positions are in twips and are turned into pixels as the widgets
 * are made. The constructor gives every widget an object name and a Qt parent, so the window
 * deletes them and the pointers held here last only as long as it does. It connects no signals.
 * The menu bar, tab control and strips have no geometry until arrange is called, which has to be
 * repeated whenever the window's size changes.
 */
#include "screens/csp/ClassSizeWidgets.h"

#include "platform/NumericBox.h"
#include "platform/Twips.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

const QString ClassSizeWidgets::kK3 = QStringLiteral("Grades K-3");
const QString ClassSizeWidgets::k4to8 = QStringLiteral("Grades 4-8");
const QString ClassSizeWidgets::kSmall = QStringLiteral("Small Schools");
const QString ClassSizeWidgets::kKindergarten = QStringLiteral("Kindergarten");
const QString ClassSizeWidgets::kGrades1to3 = QStringLiteral("Grades 1-3");
const QString ClassSizeWidgets::kFullPeriod = QStringLiteral("Full Second Period");
const QString ClassSizeWidgets::kPartPeriod = QStringLiteral("Less than Full Second Period");

namespace {

// Designed tops count from the tab control's top edge; the pages begin below its tabs.
constexpr int kTabBarTwips = 360;
// Room for the strip's buttons: 60 twips above them, 375 of button and 60 below.
constexpr int kStripTwips = 495;

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* label(QWidget* page, const char* name, const char* caption, int left, int top, bool bold)
{
    auto* l = named(new QLabel(QString::fromLatin1(caption), page), name);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    // A designed top of 600 lands 240 twips down the page, because the page starts below the tabs.
    l->move(twipsToPixels(left), twipsToPixels(top - kTabBarTwips));
    // Sizes the label to its text, so it must follow the change of font; bold text is wider.
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int width,
                    const char* tip = nullptr)
{
    auto* b = named(new QPushButton(QString::fromLatin1(caption), parent), name);
    b->setGeometry(twipsRect(left, 60, width, 375));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one while the user is typing in a box.
    b->setAutoDefault(false);
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    return b;
}

// Wide enough for its caption in the font in use, growing to the right
// (or, with keepRight, to the left).
void fitCaption(QPushButton* b, bool keepRight = false)
{
    // The ampersand marks the shortcut letter and takes no room of its own, so it is left out of
    // the measurement. text() returns a copy, so the caption keeps its mark. The 12 pixels are
    // space around the text.
    const int needed = b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) + 12;
    if (needed <= b->width())
        return;
    const int right = b->geometry().right();
    b->resize(needed, b->height());
    // QRect::right() is left + width - 1, hence the + 1. A button at x 100 and 50 wide has its
    // right edge at 149; widened to 70 it moves to 80 and still ends at 149.
    if (keepRight)
        b->move(right - needed + 1, b->y());
}

QPushButton* picture(QWidget* parent, const char* name, QStyle::StandardPixmap icon, int left, const char* tip)
{
    QPushButton* b = button(parent, name, "", left, 360, tip);
    b->setIcon(parent->style()->standardIcon(icon));
    return b;
}

NumericBox* box(QWidget* page, const char* name, int top, int digits, int decimals)
{
    auto* b = named(new NumericBox(page), name);
    b->setGeometry(twipsRect(7245, top - kTabBarTwips, 1500, 300));
    b->setDigitLimit(digits);
    b->setDecimals(decimals);
    b->setAllowNegative(false);
    // Enter is left to code outside the box instead of moving the focus by itself.
    b->setEnterMovesFocus(false);
    return b;
}

// A description label with its centred line label and box.
NumericBox* line(QWidget* page, int element, const char* caption, int left, const char* lineName, const char* boxName,
                 int top, int digits, int decimals)
{
    // The element number only builds the object names, such as lblFields_0 and lblFields1_0, and
    // has no effect on position. The temporary Latin-1 text lives until the call ends, which is
    // enough because label copies it into a QString. Labels sit 30 twips lower than the box to
    // line up with its text.
    label(page, QStringLiteral("lblFields_%1").arg(element).toLatin1().constData(), caption, left, top + 30, false);
    QLabel* l = label(page, QStringLiteral("lblFields1_%1").arg(element).toLatin1().constData(), lineName, 6525, top + 30,
                      true);
    l->setAlignment(Qt::AlignCenter);
    return box(page, boxName, top, digits, decimals);
}

// Makes an empty strip without a position; arrange places it under the tabs.
QWidget* strip(QWidget* window, const char* name)
{
    auto* w = named(new QWidget(window), name);
    w->setAutoFillBackground(true);
    return w;
}

QAction* item(QMenu* menu, const char* name, const char* caption, const char* key)
{
    QAction* a = named(menu->addAction(QString::fromLatin1(caption)), name);
    if (key)
        a->setShortcut(QKeySequence(QString::fromLatin1(key)));
    return a;
}

} // namespace

ClassSizeWidgets::ClassSizeWidgets(QDialog* window)
{
    menuBar = named(new QMenuBar(window), "menuBar");
    QMenu* file = named(menuBar->addMenu(QStringLiteral("&File")), "mnuFile");
    mnuFile_Save = item(file, "mnuFile_Save", "&Save", "Ctrl+S");
    mnuFile_SaveAndCheck = item(file, "mnuFile_SaveAndCheck", "Chec&k/Save", "Ctrl+K");
    QAction* hiddenSeparator = file->addSeparator();
    QAction* import = item(file, "mnuFile_ImportAscii", "&Import ASCII", "Ctrl+I");
    QAction* exportAscii = item(file, "mnuFile_ExportAscii", "Expor&t ASCII", "Ctrl+T");
    // These entries exist in the menu but are not shown. No member points to them, so other code
    // can reach them only through the menu or by object name.
    for (QAction* hidden : {hiddenSeparator, import, exportAscii})
        hidden->setVisible(false);
    file->addSeparator();
    mnuFile_Print = item(file, "mnuFile_Print", "&Print", "Ctrl+P");
    mnuPrinterSetup = item(file, "mnuPrinterSetup", "Printer Set&up", "Ctrl+U");
    file->addSeparator();
    mnuFile_Close = item(file, "mnuFile_Close", "Clos&e", "Ctrl+E");
    QMenu* note = named(menuBar->addMenu(QStringLiteral("&Note")), "mnuNote");
    mnuNote_Add = item(note, "mnuNote_Add", "Add &Note", "Ctrl+N");
    QMenu* help = named(menuBar->addMenu(QStringLiteral("&Help")), "mnuHelp");
    mnuHelp_Help = item(help, "mnuHelp_Help", "&Help", "F1");

    picParent = named(new QWidget(window), "picParent");
    picChild = named(new QWidget(picParent), "picChild");
    cmdtabcomb = named(new QComboBox(picChild), "cmdtabcomb");
    // At the start the tabs serve as the selector: the combo box and its cmdTab button are hidden
    // and cmdCombo shows. arrange puts both buttons on the same spot, so only one of them should
    // be visible at a time.
    cmdtabcomb->setVisible(false);
    cmdCombo = picture(picChild, "cmdCombo", QStyle::SP_ArrowDown, 0, nullptr);
    cmdTab = picture(picChild, "cmdTab", QStyle::SP_ArrowUp, 0, nullptr);
    cmdTab->setVisible(false);
    SSTabGrade = named(new QTabWidget(picChild), "SSTabGrade");

    auto* k3 = named(new QWidget, "tabGradesK3");
    // The page is created without a parent, and addTab hands it to the tab control. The order of
    // the addTab calls sets the indexes: 0 for K-3, 1 for 4-8 and 2 for small schools.
    SSTabGrade->addTab(k3, kK3);
    label(k3, "Label1", "Select Kindergarten or Grades 1-3", 600, 600, false);
    label(k3, "lblPeriod", "Select Full Second or Less than Full Second Period", 4320, 600, false);
    cboGrade = named(new QComboBox(k3), "cboGrade");
    cboGrade->setGeometry(twipsRect(1920, 840 - kTabBarTwips, 1575, 315));
    cboFullPeriod = named(new QComboBox(k3), "cboFullPeriod");
    cboFullPeriod->setGeometry(twipsRect(6360, 840 - kTabBarTwips, 2415, 315));
    txtAVG_CLASS_ENROLL_SIZE =
        line(k3, 0, "Average Class Enrollment Size", 600, "A-1", "txtAVG_CLASS_ENROLL_SIZE", 1560, 2, 0);
    txt_NO_CLASSES_SIZE = line(k3, 1, "Number of Classes of this Size", 600, "A-2", "txt_NO_CLASSES_SIZE", 1980, 4, 0);
    txt_FRACTION = line(k3, 2, "Fraction of period in session", 600, "A-3", "txt_FRACTION", 2400, 1, 2);

    auto* grades4to8 = named(new QWidget, "tabGrades4to8");
    SSTabGrade->addTab(grades4to8, k4to8);
    label(grades4to8, "lblFieldsH", "Computations for Grades Four through Eight", 840, 1080, true);
    // Element 5 comes before 4 here; the numbers go into the label names, while the tops 1560 and
    // 2040 set the order on screen.
    txt_NO_PUPILS_ENROLL =
        line(grades4to8, 5, "Total number of pupils enrolled", 840, "B-1", "txt_NO_PUPILS_ENROLL", 1560, 7, 0);
    txt_NO_FULLTIME_TEACHERS = line(grades4to8, 4, "Total number of full-time equivalent classroom teachers", 840,
                                    "B-2", "txt_NO_FULLTIME_TEACHERS", 2040, 7, 1);
    // Its format "#,##0.0; (#,##0.0)" puts a blank before a negative's parenthesis.
    txt_NO_FULLTIME_TEACHERS->setNegativeInParentheses(true, true);

    auto* small = named(new QWidget, "tabSmallSchools");
    SSTabGrade->addTab(small, kSmall);
    label(small, "Label2", "Available Schools", 270, 495, true);
    label(small, "Label3", "Excluded Small Schools", 5295, 495, true);
    lstAvailableSchools = named(new QListWidget(small), "lstAvailableSchools");
    lstAvailableSchools->setGeometry(twipsRect(270, 780 - kTabBarTwips, 4215, 3600));
    lstSelectedSchools = named(new QListWidget(small), "lstSelectedSchools");
    lstSelectedSchools->setGeometry(twipsRect(5295, 780 - kTabBarTwips, 4215, 3600));
    // Makes one of the four arrow buttons in the gap between the lists; they share left edge and
    // size and differ only in name, caption and top.
    auto arrow = [small](const char* name, const char* caption, int top) {
        auto* b = named(new QPushButton(QString::fromLatin1(caption), small), name);
        b->setGeometry(twipsRect(4620, top - kTabBarTwips, 555, 375));
        b->setAutoDefault(false);
        return b;
    };
    cmdRight = arrow("cmdRight", ">", 1320);
    cmdRightAll = arrow("cmdRightAll", ">>", 1860);
    cmdLeft = arrow("cmdLeft", "<", 2400);
    cmdLeftAll = arrow("cmdLeftAll", "<<", 2940);

    // The strips are children of the window and not of the tab pages, so switching the page does
    // not show or hide them by itself.
    picGradKto3 = strip(window, "picGradKto3");
    txtFIND = named(new NumericBox(picGradKto3), "txtFIND");
    txtFIND->setGeometry(twipsRect(240, 60, 360, 375));
    txtFIND->setDigitLimit(2);
    txtFIND->setDecimals(0);
    txtFIND->setGrouping(false);
    txtFIND->setAllowNegative(false);
    txtFIND->setEnterMovesFocus(false);
    cmdFIND = picture(picGradKto3, "cmdFIND", QStyle::SP_FileDialogContentsView, 600, "Find");
    cmdMoveFirst = picture(picGradKto3, "cmdMoveFirst", QStyle::SP_MediaSkipBackward, 960, "Move First");
    cmdMovePrevious = picture(picGradKto3, "cmdMovePrevious", QStyle::SP_MediaSeekBackward, 1320, "Move Previous");
    Text2 = named(new QLineEdit(picGradKto3), "Text2");
    Text2->setGeometry(twipsRect(1695, 60, 795, 375));
    Text2->setReadOnly(true);
    // The box only displays text: it can be neither typed in nor reached with Tab or a click.
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setAlignment(Qt::AlignCenter);
    cmdMoveNext = picture(picGradKto3, "cmdMoveNext", QStyle::SP_MediaSeekForward, 2445, "Move Next");
    cmdMoveLast = picture(picGradKto3, "cmdMoveLast", QStyle::SP_MediaSkipForward, 2805, "Move Last");
    cmdAddNew = button(picGradKto3, "cmdAddNew", "Add New", 3165, 720, "Add New Record");
    cmdDelete = button(picGradKto3, "cmdDelete", "Delete", 3885, 720, "Delete Current Record");
    fitCaption(cmdAddNew);
    // Add New has to be fitted first, because its final right edge decides where Delete starts. If
    // it did not grow, Delete keeps its designed place; otherwise it moves to the first free
    // pixel, so the two never overlap.
    cmdDelete->move(std::max(cmdDelete->x(), cmdAddNew->geometry().right() + 1), cmdDelete->y());
    fitCaption(cmdDelete);
    cmdSave = button(picGradKto3, "cmdSave", "&Save", 4800, 1152);
    cmdCheck = button(picGradKto3, "cmdCheck", "Chec&k/Save", 6045, 1152);
    cmdCancel = button(picGradKto3, "cmdCancel", "&Cancel", 7275, 1152);
    cmdClose = button(picGradKto3, "cmdClose", "Clos&e", 8520, 1152);

    picGrade4to8 = strip(window, "picGrade4to8");
    cmdSave2 = button(picGrade4to8, "cmdSave2", "&Save", 3480, 1152);
    Command8 = button(picGrade4to8, "Command8", "Chec&k/Save", 4800, 1152);
    cmdDelete2 = button(picGrade4to8, "cmdDelete2", "&Delete", 6060, 1152);
    cmdCancel2 = button(picGrade4to8, "cmdCancel2", "&Cancel", 7260, 1152);
    cmdClose2 = button(picGrade4to8, "cmdClose2", "Clos&e", 8520, 1152);

    picSmallSchools = strip(window, "picSmallSchools");
    cmdSave3 = button(picSmallSchools, "cmdSave3", "&Add/Update School(s)", 2775, 1860);
    // Grows to the left, as Chec&k/Save follows at 4800, only 165 twips after this button's
    // designed end at 4635.
    fitCaption(cmdSave3, true);
    cmdCheckSave3 = button(picSmallSchools, "cmdCheckSave3", "Chec&k/Save", 4800, 1152);
    cmdDelete3 = button(picSmallSchools, "cmdDelete3", "&Delete", 6060, 1152);
    cmdCancel3 = button(picSmallSchools, "cmdCancel3", "&Cancel", 7260, 1152);
    cmdClose3 = button(picSmallSchools, "cmdClose3", "Clos&e", 8520, 1152);

    tempText = named(new QLineEdit(window), "tempText");
    tempText->setGeometry(twipsRect(0, 0, 195, 195));
    // Sent below its siblings, so the menu bar, which arrange puts over the same corner, covers
    // it.
    tempText->lower();
}

// Stacks menu bar, tab area and strip from top to bottom, the middle part taking what is left.
// With a height of 500, a menu of 22 and a strip of 33 pixels, the body is 445 high and the strips
// start at 467. In a window too small for all three, the max calls keep sizes from going negative.
void ClassSizeWidgets::arrange(int width, int height)
{
    const int menu = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width, menu);
    const int strip = twipsToPixels(kStripTwips);
    const int body = std::max(0, height - menu - strip);
    picParent->setGeometry(0, menu, width, body);
    picChild->setGeometry(0, 0, width, body);
    const int selector = cmdCombo->height();
    // Leaves 500 twips at the right for the arrow button, which is 360 wide. This must come before
    // the next step, which reads the new width.
    cmdtabcomb->setGeometry(0, 0, std::max(0, width - twipsToPixels(500)), selector);
    // One pixel less lets the button overlap the combo box's edge, so no gap shows between them.
    const int pictureLeft = std::max(0, cmdtabcomb->width() - 1);
    cmdCombo->move(pictureLeft, 0);
    cmdTab->move(pictureLeft, 0);
    SSTabGrade->setGeometry(0, selector, width, std::max(0, body - selector));
    // All three strips get the same rectangle, so the window must show only the one that belongs
    // to the front tab.
    for (QWidget* s : {picGradKto3, picGrade4to8, picSmallSchools})
        s->setGeometry(twipsToPixels(120), menu + body, std::max(0, width - twipsToPixels(100)), strip);
}
