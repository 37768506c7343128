#pragma once

#include <QString>
#include <memory>

class QLabel;

// The wait window and hourglass pointer of a print run. Both go away when the
// object does, on every exit path.
class PrintWait {
public:
    explicit PrintWait(const QString& message = {});
    ~PrintWait();
    PrintWait(const PrintWait&) = delete;
    PrintWait& operator=(const PrintWait&) = delete;

    void setMessage(const QString& message);
    bool windowShown() const;

private:
    std::unique_ptr<QLabel> window_;
};
