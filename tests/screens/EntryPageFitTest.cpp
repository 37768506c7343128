/*
 * Measures real entry pages built from their screen descriptions to see that nothing on them is
 * cut off. For each page of ten descriptions the captions are checked word by word and against
 * each other, then the number boxes are filled with their longest values and compared with the
 * space the style leaves for text. A second test sends wheel events to a small page and compares
 * the scroll bar with the position of the surface, picChild, that carries the labels and boxes.
 */
#include "app/clsGlobalParam.h"
#include "platform/NumericBox.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_sd/AttSdScreen.h"
#include "screens/att_sd_res/AttSdResScreens.h"
#include "screens/common/EntryPage.h"
#include "screens/eds_cs/EdsCsScreen.h"
#include "screens/infant_funding/InfantFundingScreens.h"
#include "screens/scics/SciCsScreen.h"
#include "screens/se_ruruv_rocph/RocphScreen.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

std::vector<const ScreenDescription*> describedScreens()
{
    return {&AttSdScreen::description(), &AttSdResScreens::basicAid(), &AttSdResScreens::supplement(),
            &AttCsBgUScreen::description(), &RocphScreen::description(), &EdsCsScreen::description(),
            &SciCsScreen::description(), &InfantFundingScreens::form(), &InfantFundingScreens::allocation(),
            &InfantFundingScreens::transfer()};
}

// The width a line edit leaves for its text, as it paints it.
int textWidth(const NumericBox& box)
{
    // The style is asked for the same option a line edit would paint with, so the frame and
    // padding of the platform's style count in the result.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QMargins margins = box.textMargins();
    // A QLineEdit keeps 2 pixels free on either side of its text, beyond the text margins, hence
    // the 4 taken off here.
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// A caption is whole when every word (a line may also break after a slash)
// fits the label's width and the wrapped lines fit its height.
void expectWhole(const QLabel& label)
{
    SCOPED_TRACE(label.text().toStdString());
    const QFontMetrics metrics(label.font());
    // The lookbehind splits after a slash without consuming it: "and/or" gives "and/" and "or", so
    // the slash is measured with the word it ends.
    static const QRegularExpression breaks(QStringLiteral(" |(?<=/)"));
    for (const QString& word : label.text().split(breaks, Qt::SkipEmptyParts))
        EXPECT_LE(metrics.horizontalAdvance(word), label.width()) << word.toStdString();
    EXPECT_LE(label.heightForWidth(label.width()), label.height());
}

// The widest text by digit count: 3 digits and 2 decimals give "999.99", 4 and 0 give "9999"
// without a point.
QString nines(int digits, int decimals)
{
    return QString(digits, QLatin1Char('9')) + (decimals > 0 ? QLatin1Char('.') + QString(decimals, QLatin1Char('9')) : QString());
}

} // namespace

TEST(EntryPageFit, CaptionsWrapWholeRowsMakeRoomAndBoxesShowTheirLargestValues)
{
    TestProgram program;
    // A copy, so the year and grades set here do not reach the global parameters.
    clsGlobalParam param = gGlobal();
    param.ReportYear = 2003;
    param.GradeEditLow = 0;
    param.GradeEditHigh = 12;
    for (const ScreenDescription* screen : describedScreens()) {
        for (const ScreenPage& description : screen->pages) {
            SCOPED_TRACE(description.className.toStdString());
            EntryPage page(description, screen->grid);
            page.SetLEAType(param); // the years of the captions are in
            std::vector<const QLabel*> captions;
            for (const QLabel* label : page.picChild()->findChildren<QLabel*>()) {
                expectWhole(*label);
                // The other labels must be whole too, but the spacing check below is for those
                // named lblFields.
                if (label->objectName() == QLatin1String("lblFields"))
                    captions.push_back(label);
            }
            // The captions' wrapped texts, centred in their labels, stand apart.
            std::sort(captions.begin(), captions.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
            // The top of the text, not of the label: a label at y 100, 40 high, with 26 pixels of
            // wrapped text starts its text at 107. Labels may therefore overlap as long as their
            // texts do not.
            const auto textTop = [](const QLabel* l) { return l->y() + (l->height() - l->heightForWidth(l->width())) / 2; };
            for (size_t i = 1; i < captions.size(); ++i)
                EXPECT_LE(textTop(captions[i - 1]) + captions[i - 1]->heightForWidth(captions[i - 1]->width()),
                          textTop(captions[i]))
                    << captions[i]->text().toStdString();

            for (NumericBox* box : page.boxes()) {
                SCOPED_TRACE(box->objectName().toStdString());
                const double largest = nines(box->digitLimit(), box->decimals()).toDouble();
                // The negative value is measured as well, because a sign or brackets can make its
                // text the longer one.
                for (const double v : {largest, -largest}) {
                    box->setValue(v);
                    // The formatted text is measured, with separators and brackets, and one pixel
                    // has to remain over.
                    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()) + 1, textWidth(*box))
                        << box->text().toStdString();
                }
                // QRect::right() is the last column inside the box, so it has to be strictly less
                // than the width.
                EXPECT_LT(box->geometry().right(), page.picChild()->width());
                for (const NumericBox* other : page.boxes())
                    EXPECT_TRUE(other == box || !other->geometry().intersects(box->geometry()))
                        << other->objectName().toStdString();
            }
        }
    }
}

TEST(EntryPageFit, TheMouseWheelOverThePageScrollsIt)
{
    const ScreenDescription& screen = AttSdScreen::description();
    EntryPage page(screen.pages.front(), screen.grid);
    // Small enough that the surface is taller than the view; without that the bar would have no
    // way to go.
    page.resize(700, 300);
    page.show();
    // Lets the pending show and resize events run before positions are mapped and the wheel is
    // sent.
    QCoreApplication::processEvents();
    // The window system hands the wheel up from the caption or box under the
    // pointer to the page; these events come as the page receives them.
    QLabel* caption = page.picChild()->findChild<QLabel*>(QStringLiteral("lblFields"));
    ASSERT_TRUE(caption);
    const QPointF at = page.mapFromGlobal(caption->mapToGlobal(QPointF(5, 5)));
    // An angle delta of -120 is one notch towards the user, which scrolls down.
    QWheelEvent down(at, page.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page, &down);
    EXPECT_GT(page.VScroll1()->value(), 0);
    EXPECT_EQ(page.picChild()->y(), -page.VScroll1()->value());
    // Two notches back after one down: the bar has to stop at 0 and not pass the top.
    QWheelEvent up(at, page.mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&page, &up);
    EXPECT_EQ(page.VScroll1()->value(), 0);
    EXPECT_EQ(page.picChild()->y(), 0);
}
