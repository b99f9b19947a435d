/*
 * Tests WidgetKit's helpers for building Qt controls from design measurements. DesignFont and
 * DesignPixelFont give fonts in the design family by point size or pixel size, with a style that
 * sets weight and underline. MakeLabel, MakeButton and MakeTextBox create named children of a
 * window at a given rectangle in an optional font. PlaceInTwips places a control by a rectangle
 * given in twips.
 */
#include "WidgetKit.h"

#include "Twips.h"

#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// The windows were designed in "Arial" and "MS Sans Serif": a design font must come out as
// either named family does, in size, weight and underline alike.
TEST(WidgetKit, DesignFontIsTheDesignFamilyAtItsSize)
{
    const struct {
        double points;
        FontStyle style;
        bool bold;
        bool underline;
    } cases[] = {
        {8.25, FontStyle::Regular, false, false},      {8.25, FontStyle::Bold, true, false},
        {9.75, FontStyle::BoldUnderlined, true, true}, {12, FontStyle::Bold, true, false},
        {18, FontStyle::Regular, false, false},
    };
    // QFontInfo gives the font the system actually resolved. Its family and pixel size must match
    // what either design family resolves to when set up the same way, while the font object itself
    // keeps the exact points, weight and underline that were asked for.
    for (const auto &c : cases) {
        const QFont font = DesignFont(c.points, c.style);
        const QFontInfo shown(font);
        for (const char *named : {"Arial", "MS Sans Serif"}) {
            QFont design{QString::fromLatin1(named)};
            design.setPointSizeF(c.points);
            design.setBold(c.bold);
            design.setUnderline(c.underline);
            const QFontInfo expected(design);
            EXPECT_EQ(shown.family(), expected.family()) << named << ' ' << c.points;
            EXPECT_EQ(shown.pixelSize(), expected.pixelSize()) << named << ' ' << c.points;
        }
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold) << c.points;
        EXPECT_EQ(font.underline(), c.underline) << c.points;
    }
}

// A control in a design font keeps its own weight and underline inside a frame in another.
TEST(WidgetKit, DesignFontDoesNotTakeWeightOrUnderlineFromItsFrame)
{
    // Qt fills a child's unset font attributes from its parent, so the label's plain design font
    // must set weight and underline explicitly, or it would come out bold and underlined like the
    // frame.
    QWidget frame;
    frame.setFont(DesignFont(9.75, FontStyle::BoldUnderlined));
    QLabel *label = MakeLabel(&frame, QStringLiteral("Label1"), QStringLiteral("text"),
                              TwipsRect(0, 0, 600, 300), DesignFont(8.25));
    EXPECT_FALSE(label->font().bold());
    EXPECT_FALSE(label->font().underline());
}

// The size is kept in pixels, exactly 165, rather than converted from points.
TEST(WidgetKit, PixelFontIsSizedInPixels)
{
    const QFont font = DesignPixelFont(165, FontStyle::Bold);
    EXPECT_EQ(font.pixelSize(), 165);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.underline());
    EXPECT_EQ(font.family(), QString::fromLatin1(kDesignFontFamily));
}

TEST(WidgetKit, ControlsAreNamedPlacedAndInTheirFont)
{
    QDialog window;
    const QRect where = TwipsRect(240, 120, 2400, 330);
    const QFont bold = DesignFont(9.75, FontStyle::Bold);

    // The markup in the text checks that a label shows it literally instead of rendering it bold.
    QLabel *label =
        MakeLabel(&window, QStringLiteral("Label1"), QStringLiteral("<b>not bold</b>"), where, bold);
    EXPECT_EQ(label->parent(), &window);
    EXPECT_EQ(label->objectName(), QStringLiteral("Label1"));
    EXPECT_EQ(label->geometry(), where);
    EXPECT_EQ(label->font(), bold);
    // A box's or a file's text is never read as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    QPushButton *button = MakeButton(&window, QStringLiteral("Command1"), QStringLiteral("O.K"), where);
    EXPECT_EQ(button->objectName(), QStringLiteral("Command1"));
    EXPECT_EQ(button->text(), QStringLiteral("O.K"));
    EXPECT_EQ(button->geometry(), where);
    // With no font passed, the button takes the window's font.
    EXPECT_EQ(button->font(), window.font()) << "no font asked for: the window's";
    // In a dialog a button would otherwise take Enter as its default button.
    EXPECT_FALSE(button->autoDefault());

    QLineEdit *box = MakeTextBox(&window, QStringLiteral("Text1"), QStringLiteral("800"), where, bold);
    EXPECT_EQ(box->objectName(), QStringLiteral("Text1"));
    EXPECT_EQ(box->text(), QStringLiteral("800"));
    EXPECT_EQ(box->geometry(), where);
    EXPECT_EQ(box->font(), bold);

    // An empty name leaves objectName empty.
    EXPECT_TRUE(MakeLabel(&window, {}, QStringLiteral("caption"), where)->objectName().isEmpty());
}

TEST(WidgetKit, PlaceInTwipsConvertsTheDesignRectangle)
{
    QWidget control;
    PlaceInTwips(&control, 240, 120, 1500, 300);
    // At 15 twips per pixel, 240 gives 16, 120 gives 8, 1500 gives 100 and 300 gives 20.
    EXPECT_EQ(control.geometry(), QRect(16, 8, 100, 20));
}

} // namespace
