#pragma once

#include "data/Recordset.h"

#include <QString>
#include <optional>
#include <vector>

class Database;

// Set false by the certified export before it shows the questionnaire and by
// the questionnaire's OK; true when the questionnaire was left any other way.
inline bool bQuestionsCancelled = false;

// The certification questionnaire of one role: its texts, and its answers for
// one LEA, fiscal year and period in DarvLeaNotes.
class CertQuestions {
public:
    struct Question {
        const char* yes;     // objectName of the Yes option
        const char* no;      // objectName of the No option
        const char* box;     // objectName of the comment box
        QString text;
        QString toolTip;
        QString missingComment; // message when Yes has no comment
        int top = 0;            // twips from the frame's top
        int boxTop = 0;
    };
    struct Role {
        QString type; // the TYPE column
        const char* frame;
        QString caption;
        QString statement;
        int statementHeight = 0;
        QString certQuestion;
        const char* certYes;
        const char* certNo;
        int certTop = 0;
        int left = 0;
        int boxHeight = 675;
        std::vector<Question> questions;
    };
    struct Answer {
        bool yes = false;
        QString comment;
    };
    // The values the export hands in.
    struct Lea {
        int CtyId = 0;
        int distid = 0;
        int YearId = 0;
        int PeriodId = 0;
        int SchId = 0;
        QString SchDistName;
        QString SchName;
    };

    // The five roles in frame order: county, district, charter, SELPA, county auditor.
    static const std::vector<Role>& roles();
    // The role of a logged-on user group (2, 3, 4, 5, 7); none for any other.
    static const Role* roleOf(int logonUserGroup);

    CertQuestions(Database& db, const Role& role, Lea lea) : db_(db), role_(role), lea_(std::move(lea)) {}

    // Reads the role's row; without one every answer is No with no comment.
    std::vector<Answer> load();
    // The first Yes answer whose comment is blank, by question index.
    std::optional<size_t> firstMissingComment(const std::vector<Answer>& answers) const;
    // Writes the answers into the loaded row, adding the row (with the names
    // handed in) when there was none.
    void save(const std::vector<Answer>& answers);

private:
    Database& db_;
    const Role& role_;
    Lea lea_;
    Recordset rows_;
};
