#pragma once

#include <QObject>
#include <optional>

class MaskedDateBox;
class OptionPair;
class QWidget;

// How a page's first-year and cease block is settled when the page prepares
// its boxes: by the record type of the row in work (the block-grant hours
// page) or by the first-year answer alone (the other charter pages).
enum class BlockKind { ByRecordType, ByAnswer };

// Where the block stands on its page, in twips.
struct BlockLayout {
    BlockKind kind = BlockKind::ByAnswer;
    int ceaseTop = 120;
    int firstYearTop = 600;
    int dateTop = 840;
    bool labelA = false; // a bold "A" left of the date box
    // The left edges of the Yes and No buttons of each question.
    int ceaseYesLeft = 8325;
    int ceaseNoLeft = 9120;
    int firstYearNoLeft = 9240;
};

// What the rule sets; an empty value leaves that control as it is.
struct BlockControls {
    bool forceNo = false; // "No" to the first-year question, as a click on it
    std::optional<bool> firstYear;
    std::optional<bool> cease;
    std::optional<bool> date;

    friend bool operator==(const BlockControls&, const BlockControls&) = default;
};

namespace BlockRule {
// yes, no: the first-year answer shown.
BlockControls apply(BlockKind kind, int period, int recordType, bool yes, bool no);
} // namespace BlockRule

// The block on a page's surface: "Did the charter school cease operation
// during the current fiscal year?" (OpDayYes, OpDayNo), "Is this Charter School
// in its First Year of Operation?" (Opt1, Opt2) and the start date (txtDater).
// Writes by code are the host's: they report no edit, but a pick still raises
// its answer's signal as a click does.
class FirstYearBlock : public QObject {
    Q_OBJECT
public:
    FirstYearBlock(QWidget* surface, const BlockLayout& layout, QObject* parent = nullptr);

    bool OptionYes() const;
    bool OptionNo() const;
    bool OptionDayYes() const;
    bool OptionDayNo() const;
    void setOptionYes(bool value);
    void setOptionNo(bool value);
    void setOptionDayYes(bool value);
    void setOptionDayNo(bool value);
    QString Dater() const;
    void setDater(const QString& text);

    void applyRule(int period, int recordType);
    MaskedDateBox* dateBox() const { return txtDater_; }
    OptionPair* firstYear() const { return firstYear_; }
    OptionPair* cease() const { return cease_; }

signals:
    void OptionYesPicked();
    void OptionNoPicked();
    void OptionDayYesPicked();
    void OptionDayNoPicked();
    // The user typed a date or clicked an answer.
    void userChanged();

private:
    BlockLayout layout_;
    OptionPair* firstYear_ = nullptr;
    OptionPair* cease_ = nullptr;
    MaskedDateBox* txtDater_ = nullptr;
};
