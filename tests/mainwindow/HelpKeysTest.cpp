/*
 * Presses F1 on the logon, exchange, entry and SELPA parameter windows and compares the page that
 * the help window shows. The fixture first copies the help pages into the program's folder, and
 * pressF1 then shows a window, sends the key and returns the page's file name. The entry screens
 * are taken from their registry, so a newly registered screen is covered without a change here.
 */
#include "FormsGridFixture.h"

#include "app/HelpIndex.h"
#include "app/HelpWindow.h"
#include "app/frmLogon.h"
#include "exchange/frmExport.h"
#include "exchange/frmImport.h"
#include "exchange/frmTransfer.h"
#include "exchange/frmUpdateCDS.h"
#include "framework/ctlTabCombo.h"
#include "mainwindow/ForecastingFile.h"
#include "screens/EntryScreens.h"
#include "screens/selpaparams/frmLeaSelpaParams.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

// F1 opens the help page of the window it is pressed on, never the contents.
namespace {

class HelpKeys : public FormsGridFixture {
protected:
    HelpKeys()
    {
        const QDir source(TestProgram::sourceFile("help"));
        for (const QString& page : source.entryList({"*.html"}))
            QFile::copy(source.filePath(page), QDir(program.folder()).filePath("Help/" + page));
    }
    // Presses F1 on the window and gives the file name of the page the help window shows.
    static QString pressF1(QWidget& window, const QString& helpWindow)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        key(&window, Qt::Key_F1);
        HelpWindow* help = HelpWindow::named(helpWindow);
        // An F1 that opens nothing gives an empty string. Hiding the window afterwards keeps a
        // page left from one press from passing for the result of the next.
        const QString page = help->isVisible() ? QFileInfo(help->page()).fileName() : QString();
        help->hide();
        return page;
    }
};

} // namespace

TEST_F(HelpKeys, TheLogonAndTheExchangeWindowsOpenTheirOwnPage)
{
    logonAs("Maren Oakes", "2");
    frmLogon logon;
    EXPECT_EQ(pressF1(logon, {}), "logon.html");
    frmExport exporting(gGlobal());
    EXPECT_EQ(pressF1(exporting, {}), "export.html");
    frmImport importing(gGlobal());
    EXPECT_EQ(pressF1(importing, {}), "import.html");
    frmTransfer upload;
    EXPECT_EQ(pressF1(upload, {}), "upload.html");
    frmUpdateCDS latest;
    EXPECT_EQ(pressF1(latest, {}), "get-latest.html");
}

TEST_F(HelpKeys, EveryPageOfEveryEntryScreenOpensAPageOfItsOwn)
{
    logonAs("Priya Lindqvist", "2");
    registerEntryScreens();
    const QString contents = QFileInfo(HelpIndex(program.folder() + "/Help").contentsPage()).fileName();
    const QStringList screens = EntryScreenRegistry::names();
    // An empty registry would let the loop below pass without checking anything.
    ASSERT_GE(screens.size(), 8);
    for (const QString& name : screens) {
        SCOPED_TRACE(name.toStdString());
        gGlobal().formname = name;
        // Several forms can share one screen name, so the lowest form number stands for them.
        gGlobal().FormNo = program.db().scalar("SELECT MIN(FORM_NO) FROM VKW_DARV_FORMS WHERE FORM_NAME = ?", {name}).toInt();
        std::unique_ptr<QDialog> window = EntryScreenRegistry::find(name)();
        auto* screen = qobject_cast<EntryHostWindow*>(window.get());
        if (!screen)
            continue; // a window of another kind (the funding-model picker)
        screen->show();
        for (int page = 1; page <= screen->selector()->pageCount(); ++page) {
            // The selector only steps forward. The bound on turns ends the loop even if the wanted
            // page is never reached, for example after two steps on a screen of two pages.
            for (int turns = 0; turns < screen->selector()->pageCount() && screen->selector()->CurrentIndex() != page;
                 ++turns)
                screen->selector()->NextControl();
            const QString shown = pressF1(*screen, "Second");
            EXPECT_FALSE(shown.isEmpty()) << "page " << page;
            EXPECT_NE(shown, contents) << "page " << page;
        }
        screen->close();
    }
}

TEST_F(HelpKeys, TheSelpaParametersWindowOfTheDemoDistrictOpensItsPage)
{
    logonAs("Priya Lindqvist", "2");
    ForecastingFile::makeFrozenCopies(program.databaseFile());
    gGlobal().ForecastingMode = true;
    // Copied after ForecastingMode is set, so that the window's own parameters carry it too.
    clsGlobalParam copy = gGlobal();
    frmLeaSelpaParams window(copy);
    // The district's row and that of Marrow Valley SELPA, which carries the district's id.
    EXPECT_EQ(window.findChild<QLineEdit*>("Text2")->text(), "1 of 2");
    EXPECT_EQ(window.findChild<QLabel*>("lblDistName")->text(), "Marrow Valley SELPA");
    EXPECT_EQ(pressF1(window, "Second"), "selpa-parameters.html");
    window.close();
    // The flag is global and would otherwise stay on for whatever runs next.
    gGlobal().ForecastingMode = false;
}
