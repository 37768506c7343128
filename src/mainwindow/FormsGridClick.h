#pragma once

class MainWindowModel;

// A click on the forms grid, by the row and column of the press before it:
// the row selector (column -1) opens the form's entry screen through the
// framework's dispatcher, column 0 toggles the form's selection, column 2
// opens the prior-year correction reason; other columns do nothing.
class FormsGridClick {
public:
    explicit FormsGridClick(MainWindowModel& m) : m_(m) {}

    void dgForms_Click();

private:
    void dispatch();
    void toggle();
    void correction();

    MainWindowModel& m_;
};
