#pragma once

#include "../printing/PdfText.h"
#include "../printing/PdfTextOutput.h"

#include "app/LogonProcess.h"
#include "app/Settings.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/RecordsetModel.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/EntryScreenRegistry.h"
#include "framework/FormDispatcher.h"
#include "framework/FrameworkHooks.h"
#include "framework/PyCorrection.h"
#include "framework/ctlTabCombo.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ProgramWiring.h"
#include "mainwindow/frmMain.h"
#include "platform/NumericBox.h"
#include "printing/ReportLayout.h"
#include "printing/ReportOutput.h"
#include "screens/common/EntryHostWindow.h"
#include "screens/common/EntryPage.h"
#include "support/TestProgram.h"
#include "support/TypedKeys.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

// Entry screens opened from the main window's forms grid after a logon on
// the demo database, their printed forms kept as text.
class FormsGridFixture : public ::testing::Test {
protected:
    FormsGridFixture()
    {
        gGlobal() = clsGlobalParam();
        gGlobal().BasePath = program.folder();
        wireProgram();
        mainWindowServices().timeProcess = [] {};
        FormDispatcher::closingPauseMs() = 0;
        frameworkHooks().showCorrectionReason = [this] { ++correctionPrompts; };
        setErrorReportViewer([this](Recordset& errors, clsGlobalParam&) { reportedErrors = errors.RecordCount(); });
        auto output = std::make_unique<PdfTextOutput>(program.folder());
        pdf = output.get();
        previousOutput = installReportOutput(std::move(output));
    }
    ~FormsGridFixture() override
    {
        installReportOutput(std::move(previousOutput));
        setErrorReportViewer({});
        mainWindowServices() = MainWindowServices();
        frameworkHooks() = FrameworkHooks();
        EntryScreenRegistry::clear();
        PyCorrection::state().gPyMode = false;
    }

    // Logs on as the demo contact at the period ("2", "3", "PY_ANNUAL", ...), as the logon does.
    void logonAs(const QString& contact, const QString& period)
    {
        periodSettingText() = period;
        gGlobal().ReportPeriod = period.endsWith("3") || period.endsWith("ANNUAL") ? 3 : period == "1" ? 1 : 2;
        Database& db = clsMyAdoUtils::shared()->Conn();
        const Recordset contacts = clsDataAccess::read(
            db, "SELECT C.*, L.COUNTY_NAME AS COUNTY FROM CONTACTS C JOIN (SELECT DISTINCT COUNTY_ID, COUNTY_NAME"
                " FROM TKM_LEAS) L ON C.COUNTY_ID = L.COUNTY_ID WHERE C.CONTACT = ?", {contact});
        ASSERT_FALSE(contacts.IsEOF()) << contact.toStdString();
        LogonProcess(db).fill(gGlobal(), contacts);
        ASSERT_TRUE(ComponentStatus(2003, gGlobal().ReportPeriod));
    }

    // A click of the left mouse button in the middle of the widget.
    static void mouseClick(QWidget* w) { TypedKeys::mouseClick(w); }
    // A click on the window's button of that name.
    static void press(EntryHostWindow& w, const char* button) { mouseClick(w.button(button)); }
    static void clickRowSelector(QTableView* view, int row)
    {
        view->scrollTo(view->model()->index(row, 0));
        QHeaderView* header = view->verticalHeader();
        const QPoint at(header->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), header->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &event);
        }
    }
    // The first row holding the value (and the school, where one is given).
    static int rowWhere(QTableView* view, const QString& column, int value, int school = -1)
    {
        auto* model = static_cast<RecordsetModel*>(view->model());
        const int c = model->columnOf(column);
        const int s = model->columnOf(QStringLiteral("school_id"));
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->cellValue(r, c).toInt() == value && (school < 0 || model->cellValue(r, s).toInt() == school))
                return r;
        return -1;
    }

    // Selects the LEA of the district in the LEA grid, clicks the form in the
    // forms grid and runs the scenario on the screen that opens, then closes it.
    void openFromGrid(int district, int formNo, const std::function<void(EntryHostWindow&)>& scenario)
    {
        openWindowFromGrid(district, formNo, {}, [&](QDialog& dialog) {
            auto* screen = qobject_cast<EntryHostWindow*>(&dialog);
            ASSERT_TRUE(screen) << dialog.objectName().toStdString();
            scenario(*screen);
            // A scenario may have closed the screen itself (Escape, Close).
            if (screen->isVisible())
                screen->close();
        });
    }
    // The same for another window the forms grid opens modally, by its name
    // (empty: an entry screen); the scenario closes it.
    void openWindowFromGrid(int district, int formNo, const QString& windowName,
                            const std::function<void(QDialog&)>& scenario, int school = -1)
    {
        frmMain window;
        const int form = selectLea(window, district, formNo, school);
        if (form < 0)
            return;
        auto* forms = window.findChild<QTableView*>("dgForms");
        bool opened = false;
        QTimer waiter;
        QObject::connect(&waiter, &QTimer::timeout, [&] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            const bool wanted = window && (windowName.isEmpty() ? qobject_cast<EntryHostWindow*>(window) != nullptr
                                                                : window->objectName() == windowName);
            if (!wanted || opened)
                return;
            opened = true;
            waiter.stop();
            scenario(*window);
        });
        waiter.start(10);
        clickRowSelector(forms, form);
        EXPECT_TRUE(opened) << program.prompts().lastMessage().toStdString();
    }

    // Clicks the form of the LEA in the grids of a fresh main window where the
    // forms grid opens nothing: the caller reads the message it gave.
    void clickRefusedForm(int district, int formNo, int school = -1)
    {
        frmMain window;
        const int form = selectLea(window, district, formNo, school);
        if (form < 0)
            return;
        clickRowSelector(window.findChild<QTableView*>("dgForms"), form);
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
    // Opens the main window and selects the LEA in its LEA grid; the row of the form in its forms grid, -1 when
    // either is missing.
    int selectLea(frmMain& window, int district, int formNo, int school)
    {
        window.open();
        QApplication::processEvents();
        auto* leas = window.findChild<QTableView*>("dgLEA");
        const int lea = rowWhere(leas, "district_id", district, school);
        if (lea < 0) {
            ADD_FAILURE() << "no LEA " << district;
            return -1;
        }
        clickRowSelector(leas, lea);
        const int form = rowWhere(window.findChild<QTableView*>("dgForms"), "FORM_NO", formNo);
        if (form < 0)
            ADD_FAILURE() << "no form " << formNo;
        return form;
    }

    static void key(QWidget* target, int k, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        TypedKeys::key(target, k, modifiers, text);
    }
    static NumericBox* box(EntryHostWindow& w, const char* column, int page = 0) { return w.page(page)->box(column); }
    // Types the text over the box's value, as a user who selected it all, and tabs on.
    static void type(EntryHostWindow& w, const char* column, const char* text, int page = 0)
    {
        TypedKeys::typeOver(&w, box(w, column, page), text);
    }
    // Runs the scenario on the modal window of the class that the action opens;
    // the scenario leaves it open or closes it, then `close` closes what is still shown.
    template <typename W>
    static bool withModal(const std::function<void()>& action, const std::function<void(W&)>& scenario,
                          const char* close)
    {
        bool opened = false;
        QTimer waiter;
        QObject::connect(&waiter, &QTimer::timeout, [&] {
            auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
            if (!window || opened)
                return;
            opened = true;
            waiter.stop();
            scenario(*window);
            if (window->isVisible())
                window->template findChild<QPushButton*>(QString::fromLatin1(close))->click();
        });
        waiter.start(10);
        action();
        return opened;
    }
    // scripts/screenshots.sh asks for pictures of the screens.
    static void snapshot(QWidget& w, const char* name)
    {
        if (const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS"); !folder.isEmpty()) {
            QApplication::processEvents();
            EXPECT_TRUE(w.grab().save(folder + "/" + name + ".png"));
        }
    }
    // Moves the page selector on until it shows the page (0 the first).
    static void showPage(EntryHostWindow& w, int page)
    {
        QApplication::setActiveWindow(&w);
        for (int turns = 0; turns < w.selector()->pageCount() && w.selector()->CurrentIndex() != page + 1; ++turns) {
            w.selector()->NextControl();
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
        }
    }
    // The column of the box that takes the focus when Enter, the screen's Tab, leaves the column's box on page 1.
    static QString tabFrom(EntryHostWindow& w, const char* column)
    {
        NumericBox* from = box(w, column);
        QApplication::setActiveWindow(&w);
        from->setFocus();
        key(from, Qt::Key_Return);
        const QWidget* to = QApplication::focusWidget();
        return to ? to->objectName().mid(3) : QString();
    }
    // The stored row of the school and period as text, column by column; the
    // row's key, a checksum every save writes, is left out.
    std::string storedRow(const char* table, const QVariant& period, const QVariant& school)
    {
        const Recordset row = clsDataAccess::read(
            program.db(), QStringLiteral("SELECT * FROM %1 WHERE PERIOD_ID = ? AND SCHOOL_ID = ?").arg(QLatin1String(table)),
            {period, school});
        QStringList text;
        for (int i = 0; i < row.fieldCount(); ++i) {
            if (row.field(i).name == "CERT_KEY")
                continue;
            const QVariant v = row.value(i);
            text << row.field(i).name + "=" + (v.isValid() ? v.toString() : QStringLiteral("NULL"));
        }
        return text.join('\n').toStdString();
    }
    static void click(EntryHostWindow& w, const char* button) { w.findChild<QPushButton*>(button)->click(); }
    static QAction* menuItem(EntryHostWindow& w, const char* name) { return w.findChild<QAction*>(name); }

    QVariant status(const char* column, int formNo, int district, int period, int school = 0)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = 2003 AND "
                                                  "PERIOD_ID = ? AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = ? AND "
                                                  "SCHOOL_ID = ? AND FORM_NO = ?").arg(QLatin1String(column)),
                                   {period, district, school, formNo});
    }

    TestProgram program{TestProgram::Data::Demo};
    PdfTextOutput* pdf = nullptr;
    std::unique_ptr<ReportOutput> previousOutput;
    int correctionPrompts = 0;
    int reportedErrors = -1;
};
