#pragma once

#include <QDialog>

class QTextBrowser;

// A help window showing one page of the Help folder; there is one per window name.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& windowName, QWidget* parent = nullptr);

    // The shared window of the name, created on first use.
    static HelpWindow* named(const QString& windowName);
    void showPage(const QString& path);
    QString page() const;

private:
    QTextBrowser* browser_ = nullptr;
};
