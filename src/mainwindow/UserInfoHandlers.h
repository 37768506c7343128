#pragma once

class MainWindowModel;

// Tools > User Information and Contact Information: the user window on the
// logged-on user's own record, or read-only on the contact that came with
// the imported data of the highlighted LEA for the year and period.
class UserInfoHandlers {
public:
    explicit UserInfoHandlers(MainWindowModel& m) : m_(m) {}

    void mnuTools_UserInfo_Click();
    void mnuTools_ContactInfo_Click();

private:
    MainWindowModel& m_;
};
