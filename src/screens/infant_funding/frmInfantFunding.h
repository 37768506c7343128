#pragma once

#include "screens/common/EntryHostWindow.h"

class QComboBox;

// The infant funding screen (form 102): the form row on the tabs "Infant
// Funding" and "Programmatic Justification" with the first bar, the
// allocation and transfer rows on the tabs "Allocation" and "Transfer" with
// the second bar and, on "Transfer", the direction list. The other tabs stay
// locked until the form row is saved, and while a page holds unsaved edits.
class frmInfantFunding : public EntryHostWindow {
    Q_OBJECT
public:
    explicit frmInfantFunding(QWidget* parent = nullptr);
    ~frmInfantFunding() override;

    QComboBox* transferType() const { return cboTranType_; }

    // The tab indexes, 0 the first.
    enum Tab { Units = 0, Allocation = 1, Transfer = 2, Justification = 3 };

protected:
    bool selectorOpen() const override;
    void pageChosen(int index) override;
    void checkRows(EntryHost& rows) override;
    bool leavesPage(int) override { return false; }

private:
    EntryHost& allocation() { return rowHost(0); }
    EntryHost& transfers() { return rowHost(1); }
    bool justificationRequired();
    QString justification();
    void saveForm(bool editCheck);
    void deleteOnFirstBar();
    void deleteJustification();
    // Without a form row: the allocated units from the SELPA parameters of the region.
    void prefill();
    void chooseDirection();
    // While no direction is chosen the row bar shows no position and adds nothing.
    void showDirectionless();
    // "Select Transfer Type" and the direction list, before the second bar's controls.
    void buildDirectionFrame();
    // On "Transfer" the frame stands first in the second bar.
    void showDirectionFrame(bool shown);
    int widestBar() const;
    void reroute(const char* name, const std::function<void()>& action);

    QWidget* FrameTransfer_ = nullptr;
    QComboBox* cboTranType_ = nullptr;
    int directionRoom_ = 0;
    int barWidth_ = 0;
};
