#pragma once

#include <QString>

// The grade codes of an LEA's grade span and the Tags of entry boxes that
// name the grades opening them ("K;O;T;3", "9;A;B;C", "disabled").
class GradeSpan {
public:
    // One code per grade from low to high: K, O, T, 3..9, A, B, C; any other
    // grade number as its decimal text. Empty when low is above high.
    static QString codes(int low, int high);
    static QString code(int grade);
    // True when an item of the ";"-separated Tag (items untrimmed) occurs in
    // the codes; a Tag of blanks only never opens.
    static bool opens(const QString& tag, const QString& codes);
};
