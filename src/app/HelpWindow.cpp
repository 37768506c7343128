#include "app/HelpWindow.h"

#include "app/Product.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(const QString& windowName, QWidget* parent) : QDialog(parent, Qt::Window)
{
    setObjectName(windowName.isEmpty() ? QStringLiteral("HelpWindow") : QStringLiteral("HelpWindow_") + windowName);
    setWindowTitle(kProductTitle + QStringLiteral(" Help"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("browser");
    browser_->setOpenLinks(true);
    layout->addWidget(browser_);
}

HelpWindow* HelpWindow::named(const QString& windowName)
{
    static QHash<QString, QPointer<HelpWindow>> windows;
    QPointer<HelpWindow>& w = windows[windowName];
    if (!w)
        w = new HelpWindow(windowName);
    return w;
}

void HelpWindow::showPage(const QString& path)
{
    // A modal window blocks every window that is not its own: the help window
    // becomes a window of the modal one, so the user can read and scroll it.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && parentWidget() != modal) {
        hide();
        setParent(modal, Qt::Window);
    }
    browser_->setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::page() const
{
    return browser_->source().toLocalFile();
}
