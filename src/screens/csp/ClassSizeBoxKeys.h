#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>

class NumericBox;

// The keys of a tab's number boxes: a typed key or a paste starts an edit,
// and Enter (pressed, or the box left after it) moves on to the next box.
class ClassSizeBoxKeys : public QObject {
public:
    // next: the box Enter moves to from a box, or null.
    ClassSizeBoxKeys(std::initializer_list<NumericBox*> boxes, std::function<void()> edited,
                     std::function<NumericBox*(NumericBox*)> next, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterMove(NumericBox* box);

    std::function<void()> edited_;
    std::function<NumericBox*(NumericBox*)> next_;
    int lastKey_ = 0;
};
