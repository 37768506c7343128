/*
 * Builds one landscape report in three variants, chosen by a Kind passed to the constructor. The
 * Kind selects the report name, the list of questions and the height of the detail section, while
 * page header, hidden code group and page footer are the same for all variants. The constructor
 * walks the question list and stacks one block of controls per question, so the list and the
 * height have to be changed together.
 */
#include "printing/rptDarvLeaNotes.h"

#include <vector>

namespace {
const int kWidth = 14340;
const ReportFont kBold{QStringLiteral("Courier New"), 9, true};
const ReportFont kPlain{QStringLiteral("Courier New"), 9, false};
const ReportFont kComment{QStringLiteral("Courier New"), 8.25, false};
const ReportFont kCodes{QStringLiteral("Arial"), 7.5, false};

// One question block of the detail. label, answerBox, comments and commentBox are control names,
// text is the printed wording, and answerField and commentField are the data columns. The pointers
// refer to string literals, which live as long as the program, so copies of a Question stay valid.
struct Question {
    const char* label;
    const char* text;
    const char* answerBox;
    const char* answerField;
    const char* comments;
    const char* commentBox;
    const char* commentField;
};

// Returns the questions in print order. A column does not mean the same thing in all variants: Qn1
// holds the answer about exceptions for Charter and District, but for County that question is the
// second one and uses Qn2. Control names are reused between variants, which works because a report
// object is built for a single Kind.
std::vector<Question> questions(rptDarvLeaNotes::Kind kind)
{
    switch (kind) {
    case rptDarvLeaNotes::Kind::Charter:
        return {{"Item3", "1. Do you wish to note any exceptions to the data you are certifying and submitting?",
                 "txtDarvLeaNotesCharterType", "Qn1", "Item8", "txtSecured", "Qn1Comments"}};
    case rptDarvLeaNotes::Kind::District:
        return {{"Item3", "1. Do you wish to note any exceptions to the data you are certifying and submitting?",
                 "txtDarvLeaNotesDistrictType", "Qn1", "Item8", "txtSecured", "Qn1Comments"},
                {"Item13", "2. Have you modified any of the data received from any charter?", "txtUnsecured", "Qn2", "Item18",
                 "txtHOX", "Qn2Comments"}};
    // County leaves the switch and gets the list after it, so the function still returns a list on
    // the path that no case returns from. detailHeight and designerName are built the same way.
    case rptDarvLeaNotes::Kind::County:
        break;
    }
    return {{"Item3", "1.Have you modified any of the data received from a school district or SELPA?", "txtDarvLeaNotesType",
             "Qn1", "Item8", "txtSecured", "Qn1Comments"},
            {"Item13", "2. Do you wish to note any exceptions to the data you are certifying and submitting?", "txtUnsecured",
             "Qn2", "Item18", "txtHOX", "Qn2Comments"},
            {"Label6", "3. Has any school district modified the data received from any charter school?", "Text8", "Qn3",
             "Label7", "Text9", "Qn3Comments"},
            {"Label8", "4. Have you modified any of the data received from the chartering entity or any charter school?",
             "Text10", "Qn4", "Label10", "Text11", "Qn4Comments"}};
}

// Has to hold the blocks that the constructor stacks from 576 in steps of 1728. For District the
// second block starts at 2304 and its comment box ends at 2304 + 1008 + 250 = 3562, within 4140;
// for County the fourth starts at 5760 and ends at 7018, within 7185. Another question needs about
// 1728 more.
int detailHeight(rptDarvLeaNotes::Kind kind)
{
    switch (kind) {
    case rptDarvLeaNotes::Kind::Charter: return 2550;
    case rptDarvLeaNotes::Kind::District: return 4140;
    case rptDarvLeaNotes::Kind::County: break;
    }
    return 7185;
}
} // namespace

// Static because the constructor needs the name for its base class, before the object itself
// exists. County has the plain name, the other two add a suffix.
QString rptDarvLeaNotes::designerName(Kind kind)
{
    switch (kind) {
    case Kind::Charter: return QStringLiteral("rptDarvLeaNotesCharter");
    case Kind::District: return QStringLiteral("rptDarvLeaNotesDistrict");
    case Kind::County: break;
    }
    return QStringLiteral("rptDarvLeaNotes");
}

rptDarvLeaNotes::rptDarvLeaNotes(Kind kind) : Report(designerName(kind))
{
    setOrientation(QPageLayout::Landscape);
    setMargin(720);
    // Width of the title and of the header rules. Starting at 144 they end at 14250, and the
    // right-aligned header boxes end there too, for example 10224 + 4026.
    const int rule = 14106;
    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section2"), 0);

    ReportSection& head = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 1629);
    head.addLabel(QStringLiteral("lblformname"), {144, 200, rule, 320}, QStringLiteral("lblformname"),
                  {QStringLiteral("Courier New"), 10.5, true}, Qt::AlignHCenter);
    head.addLine(QStringLiteral("Shape2"), {144, 576, rule, 45});
    head.addLabel(QStringLiteral("lblCountyName"), {144, 720, 9800, 250}, QString(), kBold);
    head.addLabel(QStringLiteral("lblFiscalYear"), {10224, 720, 4026, 250}, QStringLiteral("lblFiscalYear"), kBold, Qt::AlignRight);
    head.addLabel(QStringLiteral("lblDistrictName"), {144, 1008, 9800, 250}, QString(), kBold);
    head.addLabel(QStringLiteral("lblperiod"), {10224, 1008, 4026, 250}, QStringLiteral("lblperiod"), kBold, Qt::AlignRight);
    head.addLabel(QStringLiteral("Label9"), {144, 1296, 1300, 250}, QStringLiteral("CDS CODE"), kBold);
    head.addLabel(QStringLiteral("lblCountyID"), {1584, 1296, 500, 250}, QString(), kBold);
    head.addLabel(QStringLiteral("lblDistrictID"), {2160, 1296, 800, 250}, QString(), kBold);
    head.addLabel(QStringLiteral("lblSchoolID"), {3024, 1296, 2400, 250}, QString(), kBold);
    head.addLabel(QStringLiteral("lblcertkey"), {10080, 1296, 4170, 250}, QString(), kBold, Qt::AlignRight);
    head.addLine(QStringLiteral("Shape1"), {144, 1584, rule, 45});

    // The raw codes of each LEA; never shown.
    ReportSection& codes = addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section4"), 246);
    // The district and school codes appear again as visible fields in the detail; county_id is
    // bound in this hidden section alone.
    codes.addField(QStringLiteral("Text1"), {144, 0, 800, 246}, QStringLiteral("county_id"), kCodes);
    codes.addField(QStringLiteral("Text2"), {1000, 0, 1400, 246}, QStringLiteral("school_district_id"), kCodes);
    codes.addField(QStringLiteral("Text3"), {2500, 0, 1000, 246}, QStringLiteral("school_id"), kCodes);
    codes.setVisible(false);

    ReportSection& detail = addSection(ReportSection::Kind::Detail, QStringLiteral("Section3"), detailHeight(kind));
    detail.setPageBreakAfter(true);
    detail.addField(QStringLiteral("Text5"), {144, 144, 1100, 250}, QStringLiteral("school_district_id"), kBold);
    detail.addField(QStringLiteral("Text4"), {1296, 144, 3888, 250}, QStringLiteral("school_district_name"), kBold);
    // Pads the school number to seven digits, so 12345 prints as 0012345.
    detail.addField(QStringLiteral("Text6"), {5328, 144, 900, 250}, QStringLiteral("school_id"), kBold).format = QStringLiteral("0000000");
    detail.addField(QStringLiteral("Text7"), {6336, 144, 6624, 250}, QStringLiteral("school_name"), kBold);
    int top = 576;
    // The offsets in a block are relative to top: question and answer at 0, the Comments caption
    // at 576 and the comment box at 1008. The question box is 435 high and so ends before the
    // caption. Question and comment wrap because their length can exceed one line.
    for (const Question& q : questions(kind)) {
        detail.addLabel(QString::fromLatin1(q.label), {144, top, 8800, 435}, QString::fromLatin1(q.text), kPlain).wordWrap = true;
        detail.addField(QString::fromLatin1(q.answerBox), {9504, top, 1335, 250}, QString::fromLatin1(q.answerField), kPlain,
                        Qt::AlignRight);
        detail.addLabel(QString::fromLatin1(q.comments), {144, top + 576, 1500, 250}, QStringLiteral("Comments"), kBold);
        detail.addField(QString::fromLatin1(q.commentBox), {144, top + 1008, 13968, 250}, QString::fromLatin1(q.commentField),
                        kComment)
            .wordWrap = true;
        // The comment box ends at top + 1258, which leaves 470 before the next question starts.
        top += 1728;
    }
    detail.keepTogether(0);

    addSection(ReportSection::Kind::GroupFooter, QStringLiteral("Section5"), 0);

    ReportSection& footer = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Sec45"), 1248);
    footer.addLine(QStringLiteral("Shape6"), {144, 144, 14112, 45});
    footer.addLabel(QStringLiteral("Label3"), {144, 288, 5000, 250}, QStringLiteral("Veldrane"), kBold);
    footer.addLabel(QStringLiteral("Label4"), {144, 576, 9000, 250}, QStringLiteral("Brindlecourt"), kBold);
    footer.addLabel(QStringLiteral("lblVersion"), {144, 864, 2400, 250}, QStringLiteral("lblVersion"), kBold);
    // The box is 4000 wide and centred on kWidth: it starts at 7170 - 2000 = 5170.
    footer.addLabel(QStringLiteral("Label1"), {kWidth / 2 - 2000, 864, 4000, 250}, QStringLiteral("Page %p of %P"), kBold,
                    Qt::AlignHCenter);
    footer.addLabel(QStringLiteral("Label2"), {11232, 864, 3018, 250}, QStringLiteral("%d  %T"), kBold, Qt::AlignRight);

    addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Sect65"), 0);
}
