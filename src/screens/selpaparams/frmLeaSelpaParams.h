#pragma once

#include "screens/selpaparams/SelpaParamsRows.h"

#include <QDialog>
#include <memory>

class EntryPage;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;
class RowBar;
class clsGlobalParam;
class ctlTabCombo;

// The SELPA parameters of forecasting mode: one district of the logon
// group's scope at a time, its original values beside the new values the
// user edits and saves; Restore puts the originals of the whole scope back.
// The window binds and forwards; the rows and their rules are SelpaParamsRows.
class frmLeaSelpaParams : public QDialog {
    Q_OBJECT
public:
    // param: the main window's parameter object, read for the LEA in work.
    explicit frmLeaSelpaParams(clsGlobalParam& param, QWidget* parent = nullptr);
    ~frmLeaSelpaParams() override;

    // Shows the window modally in a forecasting database; elsewhere tells the user.
    static void showModal(clsGlobalParam& param);

    EntryPage* page() const { return page_; }
    ctlTabCombo* selector() const { return ctlTabCombo1_; }
    QPushButton* button(const QString& name) const;
    bool changed() const { return changed_; }

    void Restore();
    bool bSaveRecord();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape takes the Close path, with its question.
    void reject() override;

private:
    void buildMenus();
    void buildButtons();
    void Form_Load();
    void move(RowSet::Move move);
    void save();
    void cancel();
    // The district in work into the header and the boxes; keepOriginals
    // leaves the Original Value side as it stands.
    void showDistrict(bool keepOriginals = false);
    void ShowRecordPosition();
    void label(const char* name, const QString& text);

    clsGlobalParam& GParam;
    SelpaParamsRows rows_;
    bool changed_ = false;
    ctlTabCombo* ctlTabCombo1_ = nullptr;
    EntryPage* page_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* picFormheader_ = nullptr;
    std::unique_ptr<RowBar> rowBar_;
    QAction* saveItem_ = nullptr;
};
