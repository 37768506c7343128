#pragma once

#include "app/ErrorBox.h"

#include <QString>
#include <functional>

class ClassSizeStore;
class clsGlobalParam;
class QObject;
class QPushButton;
class QWidget;
struct ClassSizeWidgets;

// One tab of the class size window with its strip of buttons: what opens it
// for the district's grade span, what it does when it comes to the front,
// its Save (File > Save and the close question's Yes), help topic and first
// input. The window keeps what the tabs share.
class ClassSizeTab {
public:
    // What a tab asks of the window.
    struct Frame {
        // An edit started (true) or ended: the other tabs, the tab selector
        // and the File menu's print and note items follow.
        std::function<void(bool editing)> editing;
        // Only the other tabs follow.
        std::function<void(bool locked)> lockTabs;
        // A delete took the excluded schools with it.
        std::function<void()> schoolsDeleted;
    };

    // Where the tab stands: its strip of buttons, its first input and its help topic.
    struct Place {
        QWidget* panel = nullptr;
        QWidget* firstInput = nullptr;
        int helpTopic = 0;
    };

    ClassSizeTab(ClassSizeWidgets& widgets, clsGlobalParam& param, Frame frame, const Place& place)
        : ui(widgets), param_(param), frame_(std::move(frame)), place_(place)
    {
    }
    virtual ~ClassSizeTab() = default;

    QWidget* panel() const { return place_.panel; }
    QWidget* firstInput() const { return place_.firstInput; }
    int helpTopic() const { return place_.helpTopic; }
    // Unsaved edits on the tab.
    bool dirty() const { return dirty_; }
    // Opens or closes the tab's inputs by the grade span; true when open.
    virtual bool applySpan() = 0;
    // The tab came to the front.
    virtual void shown() = 0;
    // False when nothing was saved; the user has been told why.
    virtual bool save() = 0;

protected:
    // The grade letters of the district's span.
    QString span() const;
    static void inform(const QString& text);
    // Runs a handler with the window's error box.
    template <typename F> static bool guarded(const char* handler, F&& f)
    {
        return ErrorBox::guard(QStringLiteral("frmBRL_SD_CSP_NEW"), QString::fromLatin1(handler), std::forward<F>(f));
    }
    // A click on the button runs the handler with the window's error box.
    static void onClick(QObject* context, QPushButton* button, const char* handler, std::function<void()> f);
    // Asks before a delete; true with the answer yes. withSchools: the
    // excluded schools go too. False also when the test could not run.
    static bool confirmDelete(ClassSizeStore& store, bool& withSchools);

    ClassSizeWidgets& ui;
    clsGlobalParam& param_;
    Frame frame_;
    bool dirty_ = false;

private:
    Place place_;
};
