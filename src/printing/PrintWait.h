#pragma once

#include <QPointer>
#include <QString>
#include <memory>

class QLabel;
class QWidget;

// The wait window and hourglass pointer of a print run. The window stands
// centred over the window that was active when the run began. Both go away
// when the object does, on every exit path.
class PrintWait {
public:
    explicit PrintWait(const QString& message = {});
    ~PrintWait();
    PrintWait(const PrintWait&) = delete;
    PrintWait& operator=(const PrintWait&) = delete;

    void setMessage(const QString& message);
    bool windowShown() const;

private:
    QPointer<QWidget> owner_;
    std::unique_ptr<QLabel> window_;
};
