#pragma once

#include <QString>

class MainWindowModel;

// The frame of the File > Print commands: printer check, selection check,
// the main window disabled with the wait window while the run works. On
// every way out the wait window goes, the window is enabled again, the
// item's blank mark is taken off and the LEA list has its row back.
class PrintFrame {
public:
    // blankMark: the item marked for the whole run (Blank Reports and Blank
    // Certification), or empty. Notes the LEA list's row and the saved positions.
    explicit PrintFrame(MainWindowModel& m, const QString& blankMark = {});
    ~PrintFrame();
    PrintFrame(const PrintFrame&) = delete;
    PrintFrame& operator=(const PrintFrame&) = delete;

    // The printer check, then the main window's selection check.
    bool accepted(bool checkLEAs, bool checkPrograms);
    // The main window disabled under the wait window with its text.
    void busy(const QString& waitText);
    // The wait window down and the window enabled again.
    void idle();
    // Takes the wait window down and shows the run's log (modal).
    void showLog(const QString& log);

    MainWindowModel& model() { return m_; }

private:
    MainWindowModel& m_;
    QString mark_;
    int leaPosition_;
};
