#pragma once

class QWidget;

// The hourglass and a disabled window for the length of a scope.
class BusyBracket {
public:
    explicit BusyBracket(QWidget* window);
    ~BusyBracket();
    BusyBracket(const BusyBracket&) = delete;
    BusyBracket& operator=(const BusyBracket&) = delete;

private:
    QWidget* window_;
};
