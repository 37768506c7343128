/*
 * Brackets one print run: construction notes the LEA row and marks the item, and destruction
 * undoes both, so an early return or an exception in between still ends with the window enabled.
 * Between the two, busy and idle switch the waiting state and showLog ends it with the log.
 */
#include "mainwindow/PrintFrame.h"

#include "app/frmStatus.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/PrintItems.h"

#include <exception>

PrintFrame::PrintFrame(MainWindowModel& m, const QString& blankMark)
    : m_(m), mark_(blankMark), leaPosition_(MainWindowModel::positionOf(m.leas.rsDist.get()))
{
    m_.selection.mintBlankNoLEA = 0;
    m_.forms.SavedFormPosition = MainWindowModel::positionOf(m_.forms.rsForm.get());
    m_.leas.SavedLEAPosition = leaPosition_;
    if (!mark_.isEmpty()) {
        m_.menu.check(mark_);
        emit m_.changed();
    }
}

PrintFrame::~PrintFrame()
{
    m_.showWait({});
    if (!mark_.isEmpty())
        m_.menu.uncheck(mark_);
    m_.selection.mintBlankNoLEA = 0;
    // An exception that leaves a destructor ends the program, so a failed move is caught here.
    try {
        // Positions count from 1 and moveLEA from 0: noted row 3 becomes moveLEA(2). Position 0,
        // or one beyond a list that has become shorter, is skipped.
        if (leaPosition_ > 0 && leaPosition_ <= m_.leas.leaRows())
            m_.leas.moveLEA(leaPosition_ - 1);
    } catch (const std::exception&) {
        // The list keeps the row it is on; the window is usable all the same.
    }
    m_.setWindowEnabled(true);
}

bool PrintFrame::accepted(bool checkLEAs, bool checkPrograms)
{
    if (!PrintItems::printerInstalled())
        return false;
    return m_.selection.ValidateSelection(checkLEAs, checkPrograms);
}

void PrintFrame::busy(const QString& waitText)
{
    m_.setWindowEnabled(false);
    m_.showWait(waitText);
}

void PrintFrame::idle()
{
    m_.showWait({});
    m_.setWindowEnabled(true);
}

void PrintFrame::showLog(const QString& log)
{
    m_.showWait({});
    TransferStatus(log);
}
