#include "FormsGridFixture.h"

// The demo's rows print as a save left them: a box nobody filled reads 0 on
// every printed form, the same way on every demo row.
namespace {
class DemoPrint : public FormsGridFixture {};
} // namespace

TEST_F(DemoPrint, EmptyBoxesOfDemoRowsPrintAsZero)
{
    struct Case {
        const char* contact;
        int district;
        int form;
        const char* line;
    };
    // Lines whose boxes the demo rows leave unfilled.
    const Case cases[] = {
        {"Maren Oakes", 68841, 21, "Continuation Education A-6 0.00"},
        {"Priya Lindqvist", 69005, 21, "Home and Hospital A-8 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        logonAs(c.contact, "2");
        program.prompts().clear();
        openFromGrid(c.district, c.form, [&](EntryHostWindow& w) { menuItem(w, "mnuFile_Print")->trigger(); });
        const QString text = PdfText::squeezed(pdf->text);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.line))) << text.toStdString();
    }
}
