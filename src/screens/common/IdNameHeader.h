#pragma once

#include "framework/ScreenDescription.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

// The ids of the row on view at the top of a page, each line a heading, the
// id and its name from the open LEA list of the fiscal year in work. A line
// shows only a whole number: any other text, the empty text included,
// empties the line. The name is emptied before each lookup, so a name never
// outlives its id.
class IdNameHeader {
public:
    IdNameHeader(QWidget* surface, const IdNamePlace& place);

    // Every line from the row's keys by column; a missing key empties its line.
    void show(const std::function<QVariant(const QString& key)>& keyOf, int year);
    // One line by its row key; the school id a district-level line must carry, if any.
    void show(const QString& key, const QString& idText, int year, std::optional<int> school = std::nullopt);

    // The id (as shown) and the name of the line of the row key; empty for no line.
    QString id(const QString& key) const;
    QString name(const QString& key) const;
    QLabel* idLabel(const QString& key) const;
    QLabel* nameLabel(const QString& key) const;

    // A bold label on the surface at a place in twips.
    static QLabel* boldLabel(QWidget* surface, const QString& name, const QString& caption, int left, int top,
                             int width, int height = 300);
    // The text as a whole number, blanks around it aside; none for any other text.
    static std::optional<int> wholeNumber(const QString& text);

    // The name that a line finds for the id in the year (the lookup the line runs).
    static QString lookUp(const IdNameLine& line, int id, int year, std::optional<int> school = std::nullopt);

private:
    struct Line {
        IdNameLine spec;
        QLabel* id = nullptr;
        QLabel* name = nullptr;
    };
    const Line* find(const QString& key) const;

    std::vector<Line> lines_;
};
