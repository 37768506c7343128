#include "FormsGridFixture.h"

// A click on the LEA grid's first column when the release comes while the
// press is still being handled, as on a desktop: the row moved to yields to
// the event loop, which lets the release (and its click) through.
namespace {

class LeaGridPress : public FormsGridFixture {};

TEST_F(LeaGridPress, AClickReleasedDuringTheRowMoveTogglesThePressedRow)
{
    logonAs("Priya Lindqvist", "1");
    frmMain window;
    window.open();
    window.findChild<QAction*>("mnuLEA_Charter_Attendance")->trigger();
    QApplication::processEvents();
    auto* leas = window.findChild<QTableView*>("dgLEA");
    ASSERT_GE(leas->model()->rowCount(), 3);
    ASSERT_EQ(window.model().leas.rsDist->AbsolutePosition(), 1);

    const QPoint at = leas->visualRect(leas->model()->index(1, 0)).center();
    const QPointF global = leas->viewport()->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(leas->viewport(), new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), global,
                                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(leas->viewport(), &press);
    QApplication::processEvents();

    QStringList selected;
    for (int row = 0; row < 3; ++row)
        selected << leas->model()->index(row, 0).data().toString();
    EXPECT_EQ(selected, QStringList({"No", "Yes", "No"}));
    EXPECT_EQ(window.model().leas.rsDist->AbsolutePosition(), 2);
    EXPECT_EQ(window.model().leas.leaCell("SCHOOL_ID"), "6110001"); // Tamsin Charter Academy
}

} // namespace
