/*
 * Builds a bar of record buttons from two tables and later sets their states from a RowCommands.
 * The constructor gives the buttons object names ending in the suffix, and showOn() finds them
 * again by those names under the panel. The names and the suffix are therefore the link between
 * building and updating, and must agree in both places.
 */
#include "screens/common/RowBar.h"

#include "entryform/RowCommands.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QPushButton>

RowBar::RowBar(QWidget* panel, int shift, const Actions& actions, const QString& suffix)
    : panel_(panel), suffix_(suffix)
{
    struct Move {
        const char* name;
        const char* tip;
        const char* arrow;
        int left;
        RowSet::Move move;
    };
    // Lefts are twips from shift. Neighbours overlap slightly: the first button spans 0 to 375
    // while the second starts at 360, and the position box spans 720 to 1515 while Next starts at
    // 1485.
    const Move moves[] = {
        {"cmdMoveFirst", "Move First", "|<", 0, RowSet::Move::First},
        {"cmdMovePrevious", "Move Previous", "<", 360, RowSet::Move::Previous},
        {"cmdMoveNext", "Move Next", ">", 1485, RowSet::Move::Next},
        {"cmdMoveLast", "Move Last", ">|", 1845, RowSet::Move::Last},
    };
    for (const Move& m : moves) {
        auto* button = new QPushButton(QString::fromLatin1(m.arrow), panel);
        button->setObjectName(QString::fromLatin1(m.name) + suffix);
        button->setToolTip(QString::fromLatin1(m.tip));
        button->setGeometry(twipsToPixels(shift + m.left), twipsToPixels(117), twipsToPixels(375), twipsToPixels(255));
        // In a dialog, an auto-default button could be pressed by Enter in an entry box, which
        // would move the row.
        button->setAutoDefault(false);
        const RowSet::Move move = m.move;
        // The move and the callback are captured by value because the table and the actions end
        // with the constructor. The connection is made without a test, so actions.move must be
        // callable.
        QObject::connect(button, &QPushButton::clicked, panel, [move, act = actions.move] { act(move); });
    }
    Text2_ = new QLineEdit(panel);
    // The box's name takes no suffix; showOn() receives the box as a pointer and does not search
    // for it.
    Text2_->setObjectName(QStringLiteral("Text2"));
    Text2_->setReadOnly(true);
    Text2_->setFocusPolicy(Qt::NoFocus);
    Text2_->setAlignment(Qt::AlignCenter);
    Text2_->setGeometry(twipsToPixels(shift + 720), twipsToPixels(87), twipsToPixels(795), twipsToPixels(285));
    struct Command {
        const char* name;
        const char* caption;
        const char* tip;
        int left;
        int width;
        std::function<void()> action;
    };
    const Command commands[] = {
        // Wider than the original buttons, so that the bold captions fit.
        {"cmdAddNew", "Add New", "Add New Record", 2205, 900, actions.addNew},
        {"cmdDelete", "Delete", "Delete Current Record", 3135, 800, actions.remove},
    };
    for (const Command& c : commands) {
        auto* button = new QPushButton(QString::fromLatin1(c.caption), panel);
        button->setObjectName(QString::fromLatin1(c.name) + suffix);
        button->setToolTip(QString::fromLatin1(c.tip));
        QFont f = button->font();
        f.setBold(true);
        button->setFont(f);
        button->setGeometry(twipsToPixels(shift + c.left), twipsToPixels(117), twipsToPixels(c.width),
                            twipsToPixels(255));
        button->setAutoDefault(false);
        // A command without an action still gets its button, but a click on it does nothing.
        if (c.action)
            QObject::connect(button, &QPushButton::clicked, panel, c.action);
    }
}

void RowBar::show(const RowCommands& c) const
{
    showOn(panel_, Text2_, c, suffix_);
}

void RowBar::showOn(QWidget* panel, QLineEdit* positionBox, const RowCommands& c, const QString& suffix)
{
    positionBox->setText(c.position);
    // These names must match the ones given in the constructor.
    const std::pair<const char*, bool> states[] = {
        {"cmdMoveFirst", c.first}, {"cmdMovePrevious", c.previous}, {"cmdMoveNext", c.next},
        {"cmdMoveLast", c.last},   {"cmdAddNew", c.addNew},         {"cmdDelete", c.remove},
    };
    for (const auto& [name, on] : states)
        if (auto* b = panel->findChild<QPushButton*>(QString::fromLatin1(name) + suffix))
            b->setEnabled(on);
}
