#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class Database;
class Recordset;
class clsGlobalParam;
struct LeaKey;

// An entry screen as data: its table and form, the forms its saves void, the
// extra key columns of its rows, and its pages with their lines. The page
// widgets, the binding of values to columns and the printed form are all
// built from it. Positions are twips, as the original forms place them.

// What a cell's box is.
enum class CellKind {
    Number, // a numeric box; an empty box saves 0
    Check,  // a check box, ticked only while its column holds 1; saves 1 or 0
    List,   // a drop-down list of items; saves the chosen item's text, none as empty text
    Text,   // a multi-line text box; saves its text, empty text when empty
    Date,    // a masked date box "__/__/____"; saves a whole date, anything else as null
    OneLine, // a one-line text box of at most maxLength characters; saves its text trimmed
    Shown,   // the row's text, shown and never edited (null as empty text); saves the row's value
};

// One value cell of a line: a box bound to a column.
struct ScreenCell {
    QString column;
    // The grade codes that open the box (";"-separated), "disabled", or empty
    // for a box that stays closed.
    QString tag;
    QString toolTip;
    // False: a dark cell on the printed form, whose value is not printed.
    bool printed = true;
    // The box's number format where it is not its line's: decimals (below 0:
    // the line's), digits before the point (0: the box's default) and
    // negatives in parentheses (false: with a minus sign), a blank before
    // the parenthesis ("#,##0.00; (#,##0.00)"; also the page's setting).
    int decimals = -1;
    int digits = 0;
    bool parentheses = true;
    // The printed form shows the value as it comes (a date, an answer), without a number format.
    bool printedAsText = false;
    // A grey box of this name (no column) that shows 0 in its line's format
    // and is bound to nothing.
    QString placeholder{};
    // The box's focus brings the page back to its top.
    bool focusToTop = false;
    bool blankBeforeParenthesis = false;
    CellKind kind = CellKind::Number;
    // A list's items, in order.
    QStringList items{};
    // The most characters a text box takes (0: no limit).
    int maxLength = 0;
    // The box's control where it is not "txt" + column (a shown text's label).
    QString control{};
    // The box's own left in twips where the grid's does not fit (below 0: the grid's).
    int left = -1;
    // The box's size in twips where it is not the grid's (0: the grid's).
    int width = 0;
    int height = 0;

    // With grade tags a box opens by its tag's grades; with the page's own
    // tags every box starts open but one whose tag holds "disabled".
    bool startsEnabled(bool gradeTags = true) const
    {
        const bool off = tag.contains(QStringLiteral("disabled"));
        return gradeTags ? !tag.isEmpty() && !off : !off;
    }
    int decimalsIn(int lineDecimals) const { return decimals < 0 ? lineDecimals : decimals; }
    // What the column receives for the value on show (invalid: an empty box).
    QVariant stored(const QVariant& shown) const;
    // A check box is ticked by exactly 1.
    static bool ticks(const QVariant& value);
};

// A sign ("$") standing before the boxes of a grid column, at its left in twips.
struct ColumnSign {
    size_t column = 0;
    int left = 0;
    QString text;
};

// A numbered line: caption, line code and one cell per column of the grid
// (an empty column name where the line has no box in that column).
struct ScreenLine {
    QString code;
    QString caption;
    QString captionTip;
    int top = 0;
    std::vector<ScreenCell> cells;
    int decimals = 2; // 2: amounts "#,##0.00;(#,##0.00)"; 0: hours and counts "#,##0;(#,##0)"
    int captionHeight = 300;
    int shift = 0; // twips the code and the boxes stand further right on the page
    QString printedCaption; // the printed form's caption where it differs
    // Where set, the printed form shows the line only while it holds; asked at every print.
    std::function<bool()> printedWhen;
    // Signs of this line only, beside those the grid gives every line.
    std::vector<ColumnSign> signs;

    const QString& captionOnPrint() const { return printedCaption.isEmpty() ? caption : printedCaption; }
};

// A bold heading between lines; a header label that the window fills has a name of its own.
struct ScreenHeading {
    QString caption;
    int top = 0;
    int left = 180;
    int width = 8000;
    QString toolTip;
    int height = 300;
    QString printedCaption;
    bool printed = true;
    // Column titles the printed form shows on the heading's row, for the lines below it.
    QStringList columnTitles;
    QString name = QStringLiteral("lblFieldsH");

    const QString& captionOnPrint() const { return printedCaption.isEmpty() ? caption : printedCaption; }
};

using ScreenItem = std::variant<ScreenHeading, ScreenLine>;

// Where a page shows the residence of the row on view: the captions "County
// of Residence" and "District of Residence", each followed by the number and
// the name.
struct ResidencePlace {
    int countyTop = 120;
    int districtTop = 480;
    int numberLeft = 6180;
    int nameLeft = 6960;
};

// One line of a page's id-and-name header: a heading, then the id that one
// of the row's keys holds and the name of the open LEA of the fiscal year in
// work that carries it.
struct IdNameLine {
    QString key;     // the row key whose value the line shows
    QString heading;
    QString headingName = QStringLiteral("lblFieldsHH");
    QString idName;  // the id's label
    QString nameName; // the name's label
    int top = 0;
    QList<int> leaTypes; // the LEA types that may carry the id
    // The id is a school's own (SCHOOL_ID of a school that is not a charter);
    // false: a district-level id (SCHOOL_DISTRICT_ID).
    bool school = false;
    // A row key holding the SCHOOL_ID the district-level row must carry; empty: any.
    QString schoolKey;
    int digits = 0; // the id shows at least this many digits
    // The printed form: the row's column keeping the name as it stood when
    // the row was added, and the id's control where it is not "txt" + key.
    QString nameColumn;
    QString printedIdName;

    // A line of a row key whose id the LEAs of the given types may carry.
    static IdNameLine of(const QString& key, const QString& heading, const QString& headingName,
                         const QString& idName, const QString& nameName, int top, const QList<int>& leaTypes,
                         int digits = 0, const QString& schoolKey = {});
};

struct IdNamePlace {
    int headingLeft = 180;
    int idLeft = 5760;  // the ids end right-aligned before the names
    int nameLeft = 6105;
    std::vector<IdNameLine> lines;
};

// How a page scrolls a focused box into view when the box's top (or left)
// lies exactly on an edge of the visible band.
enum class EdgeScroll {
    TopPagesUp,    // on the upper edge one page up; on the lower edge no move
    NeitherMoves,  // on either edge no move
    BottomPagesDown, // on the upper edge no move; on the lower edge one page down
};

// A rule that a grade-span tag cannot express: the columns it closes for the
// LEA in work (read from the screen's parameter copy and the database).
using BoxRule = std::function<QStringList(const clsGlobalParam& screen, Database& db)>;

struct ScreenPage {
    QString control;   // the page's control on the host window (ctlATT_SD_11)
    QString className; // the page's own name (ctlATT_SD_1), the error box's source
    QString caption;   // in the page selector
    int helpContext = 0;
    // Entering the page moves on to its first box only for an LEA with grades beyond 0 to 8.
    bool entersOnlyBeyondGrade8 = false;
    int surfaceHeight = 0;
    bool columnHeadings = true;
    // False: the page's boxes edit no column of the table; the screen moves
    // their values itself (the tracks of a days-of-operation page).
    bool bound = true;
    // False: the tags are the page's own marks, not grade codes; the grade
    // span opens and closes nothing and only the page's rules close boxes.
    bool gradeTags = true;
    std::vector<ScreenItem> items; // from the top
    std::vector<BoxRule> rules;
    int titleTop = 300; // the column titles
    // The residence header of a page of residence rows.
    std::optional<ResidencePlace> residence;
    // The id-and-name header of a page of rows keyed by LEA ids.
    std::optional<IdNamePlace> identity;
    // The columns in the order Tab visits their boxes, where it is not column by column.
    QStringList tabOrder;
    EdgeScroll edgeScroll = EdgeScroll::TopPagesUp;
    // The end stop sends the focus back to the page's first open box instead
    // of passing it on to the next page.
    bool endStopCycles = false;
    // Every number box of the page shows a negative with a blank before the
    // parenthesis (" (1.50)"), as its cells' own setting does.
    bool blankBeforeParenthesis = false;

    // A page with its control, own name, selector caption, help topic and surface height.
    static ScreenPage named(const QString& control, const QString& className, const QString& caption,
                            int helpContext, int surfaceHeight);

    // Every cell with a column, in tab order: column by column, top to bottom.
    std::vector<const ScreenCell*> cells() const;
    std::vector<const ScreenLine*> lines() const;
};

// Where the columns of a page's lines stand.
struct LineGrid {
    int captionLeft = 180;
    int captionWidth = 5800;
    int codeLeft = 6100;
    int codeWidth = 600;
    std::vector<int> boxLefts{6820, 8440};
    int boxWidth = 1500;
    int boxHeight = 300;
    int surfaceWidth = 10800;
    QStringList titles{QStringLiteral("Elementary"), QStringLiteral("High School")};
    int titleHeight = 300; // titles higher than a line wrap
    QStringList printedTitles; // the printed form's titles where they differ
    // A sign printed before the boxes of a column on every line ("$").
    using Sign = ColumnSign;
    std::vector<Sign> signs;
    // The grid's signs and the line's own.
    std::vector<Sign> signsOn(const ScreenLine& line) const;
};

// Where the printed form's columns stand, in twips from the body's left edge.
struct PrintGrid {
    QString title; // printed at the head of the body, above the column titles
    int captionLeft = 180;
    int captionWidth = 5200;
    int codeLeft = 5440;
    int codeWidth = 510;
    std::vector<int> cellLefts{6160, 8175};
    std::vector<int> cellWidths{1890, 1905};
    int cellHeight = 300;
    int lineGap = 60;
    int headingGap = 120;
};

// The steps of a screen of several rows that its table cannot hold; each may be empty.
struct RowSteps {
    // Asks the user for the extra key values of a new row (rowKeys order);
    // empty when the user chose none. Opens its own dialog.
    std::function<QVariantList(const clsGlobalParam& screen)> chooseKeys;
    // Takes the row on view, by its extra key values, into the screen's copy
    // of the parameter object (the residence and the row's grade span).
    std::function<void(clsGlobalParam& screen, const QVariantList& keys, Database& db)> rowShown;
    // Fills the columns of a new row beyond its keys; runs inside the save's transaction.
    std::function<void(Recordset& rows, Database& db)> newRow;
    // The page a new row starts on (0 the first), by its extra key values.
    std::function<int(const QVariantList& keys)> pageOfNewRow;
    // Values by column a new row shows from the start and its save writes
    // (what the user chose with its keys: a school's name and address).
    std::function<QVariantMap()> startValues;
};

// When a save runs the outside calculation.
enum class CalculationRun {
    EverySave,     // Save and Check/Save
    CheckSaveOnly, // Check/Save alone; plain Save runs none
    Never,         // no save (the edit check of Check/Save still runs)
};

// A form's certificate number and the count of rows it covers.
struct FormCertificate {
    qint32 number = 0;
    int count = 0;
};

struct ScreenDescription {
    QString table;
    int formNo = 0;
    QString windowName; // frmATT_SD
    QList<int> dependentForms;
    // Columns that key a row beyond the LEA's five; empty for one row per LEA.
    QStringList rowKeys;
    // The residence name columns (county, district) of a table of residence rows.
    QStringList residenceNames{QStringLiteral("Res_County_Name"), QStringLiteral("Res_School_District_Name")};
    // The rows are those of every school of the LEA's district, SCHOOL_ID
    // among the rowKeys; the form's status row stays the district's.
    bool rowsOfDistrict = false;
    LineGrid grid;
    PrintGrid print;
    std::vector<ScreenPage> pages;

    // False: the form has no edit check: Check/Save is disabled and every
    // save records the form as checked (no errors, no warnings, the edit-check
    // date the modification date).
    bool editCheck = true;
    // When a save runs the outside calculation (never: the edit check of Check/Save still runs).
    CalculationRun calculation = CalculationRun::EverySave;
    // A save keys every row, not only the one on view (its calculation may change any row).
    bool keysEveryRow = false;
    // Forms whose edit-check results a save or a delete resets at every school
    // of the LEA's district: no errors or warnings where the form has rows,
    // empty counts where it has none, no edit-check date.
    QList<int> districtCheckResets;
    // A delete that leaves rows keeps the modification date the screen holds.
    bool deleteKeepsModified = false;
    // Check/Save: the named parameters of the edit check, and a test before it
    // whose message refuses the edit check (the save goes on as a Save).
    std::function<QVariantMap(const clsGlobalParam& screen)> checkParameters;
    std::function<QString(const clsGlobalParam& screen, Database& db)> checkRefusal;
    // Told once per opening, on the first activation (see noticeOnEveryActivation).
    QString openingNotice;
    // The notice where it depends on the program-wide parameter object (the working group).
    std::function<QString(const clsGlobalParam& global)> openingNoticeFor;
    // The notice is told again whenever a window opened from this one closes.
    bool noticeOnEveryActivation = false;
    // Warnings told before a save, which goes on all the same; from the values on show.
    std::function<QStringList(const std::function<QVariant(const QString& column)>& valueOf)> saveNotices;
    // Print's own routine for the form (the screen's parameter copy); unset:
    // the form's described report.
    std::function<void(clsGlobalParam& screen)> printRoutine;
    // Print prints the row as last saved also while the screen holds edits
    // (false: it asks for a save first).
    bool printsUnsaved = false;
    // Left edges of Save, Check/Save, Delete, Cancel and Close on the button bar
    // (Delete's unused where the row bar holds Delete).
    std::vector<int> buttonLefts{2460, 3720, 4920, 6120, 7380};
    // Twips the row bar of a screen of several rows stands right of the panel's edge.
    int rowBarLeft = 0;
    // The window caption ends in the school name.
    bool captionWithSchool = false;
    // The window keeps its opening size: a fixed dialog border, no size grip.
    bool fixedBorder = false;
    // Rules of the window a table cannot hold; each may be empty.
    // Before the screen copies the program-wide parameter object, and on its copy after.
    std::function<void(clsGlobalParam& global)> beforeCopy;
    std::function<void(clsGlobalParam& copy)> afterCopy;
    // The help topic of the current page when it depends on more than the page.
    std::function<int(const ScreenPage& page, const clsGlobalParam& global)> helpTopic;
    RowSteps rows;
    // The certificate number and record count over the form's rows after a
    // save or delete (rows: the table's rows of the LEA); empty: the table's
    // rows in key order and their count. Runs inside the transaction.
    std::function<FormCertificate(Recordset& rows, const LeaKey& key)> certificate;
    // Runs inside a delete's transaction before the row goes (rows of other tables).
    std::function<void(Database& db, const LeaKey& key)> deleteStep;
    // Runs last inside a save's transaction (status rows of other periods).
    std::function<void(Database& db, const LeaKey& key)> afterSave;
    // Why a save is refused, from the values on show; empty: it goes on.
    std::function<QString(const std::function<QVariant(const QString& column)>& valueOf)> saveRefusal;
    // The question before a delete; empty: "Do you really want to delete?".
    std::function<QString(const LeaKey& key, Database& db)> deleteQuestion;
    // Deleting the last row keeps the status row, set from the certificate
    // over what remains, and the form's notes.
    bool lastDeleteKeepsStatus = false;
    // Deleting the last row resets the status row but keeps the form's notes.
    bool lastDeleteKeepsNotes = false;
    // A window of a form's own beside its screen (the ADA allocation): this
    // caption instead of the form's, the Help menu alone and no Check/Save.
    QString fixedCaption;
    // The window's size at opening, in pixels.
    int windowWidth = 740;
    int windowHeight = 520;
    // The button bar's width and that of its inner panel.
    int barWidth = 8775;
    int barPanelWidth = 8700;

    bool oneRowPerLea() const { return rowKeys.isEmpty(); }
    // Every bound column, page by page in tab order.
    QStringList columns() const;
    // The line holding the column's cell; null for a column of no line.
    const ScreenLine* lineOf(const QString& column) const;
    // The column's cell; null for a column of no line.
    const ScreenCell* cellOf(const QString& column) const;
};
