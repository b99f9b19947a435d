// A port button shows its back colour as it is: the chosen port's light green and the others'
// white fill the face, whatever the style would make of a button colour.
#include "PortButton.h"
#include "PathColors.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

struct FaceCase {
    const char *name;
    QColor back;
    bool chosen;
};

TEST(PortButton, TheFaceIsItsBackColour)
{
    const FaceCase cases[] = {
        {"chosen", PathColors::ChosenButton(), true},
        {"other", PathColors::OtherButton(), false},
    };
    for (const FaceCase &c : cases) {
        PortButton button(QStringLiteral("COM - > 1"), 0);
        button.resize(90, 30);
        button.setBackColor(c.back);
        const QImage face = button.grab().toImage();
        // Beside the caption, inside the frame.
        EXPECT_EQ(face.pixelColor(6, face.height() / 2).name().toStdString(), c.back.name().toStdString())
            << c.name;
        EXPECT_EQ(button.isChosen(), c.chosen) << c.name;
    }
}

} // namespace
