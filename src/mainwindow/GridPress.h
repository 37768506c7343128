#pragma once

#include <QObject>
#include <functional>

class QTableView;

// Tells a press on a grid's cell before the grid handles it. The grid's own
// press moves its current row, and what that move runs may let the release
// through (it yields to the event loop), so the pressed cell must be known
// before the click that follows.
class GridPress : public QObject {
public:
    GridPress(QTableView* view, std::function<void(int row, int column)> onPress);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* view_;
    std::function<void(int row, int column)> onPress_;
};
