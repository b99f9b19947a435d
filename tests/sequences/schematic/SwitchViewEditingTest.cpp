// The operator edits the schematic with the mouse and in the label boxes; every edit is in the
// editor's line and label store at once and travels with the saved sequence.
#include "CheckBoxControl.h"
#include "Colors.h"
#include "FormMsg.h"
#include "FormRegistry.h"
#include "LineSwitch.h"
#include "SchematicFixture.h"
#include "SchematicViews.h"
#include "SequenceStore.h"
#include "SwitchFigure.h"
#include "Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace seqtest {
namespace {

// The back colour of the first coloured pair of free ports, given as a BGR value. Later checks
// compare label boxes with it.
const QColor kFirstPair = ColorFromBgr(0xC0FFC0);

TEST_F(SchematicTest, DrawingALineBetweenTwoPortsStoresItAndColoursThePathItMakes)
{
    ASSERT_TRUE(openSchematic(2));
    EXPECT_TRUE(view()->lineTexts().isEmpty());
    EXPECT_EQ(boxColor(0), Colors::White) << "no line: nothing coloured";

    // Dragging from A's IN port onto B's IN port makes one line, named from where the drag started
    // to where it ended.
    drag("AIN", "BIN");
    // The view and the store are both checked, because the edit must reach the store at once and
    // not only when the sequence is saved.
    EXPECT_EQ(view()->lineTexts(), QStringList{"AIN-BIN"});
    EXPECT_EQ(SeqStore().countedLines(), QStringList{"AIN-BIN"});
    EXPECT_TRUE(view()->line(1)->isDrawn());
    // The connected ports lose their label boxes; the path AJ1-BJ1 is one colour.
    EXPECT_FALSE(boxShown(2));
    EXPECT_FALSE(boxShown(5));
    EXPECT_TRUE(boxShown(0));
    EXPECT_EQ(view()->freePortPairs(), QStringList{"AJ1-BJ1"});
    // Boxes hold 1, 2 and COM for each switch in turn, so box 0 is A's J1, box 1 is A's J2 and box
    // 3 is B's J1. With both switches at rest, A's J1 reaches B's J1 through the joined IN ports,
    // and both boxes take the pair colour. Box 1 stays white.
    EXPECT_EQ(boxColor(0), kFirstPair);
    EXPECT_EQ(boxColor(3), kFirstPair);
    EXPECT_EQ(boxColor(1), Colors::White);
    // Each figure keeps the number of the line on each port, and 0 means no line.
    EXPECT_EQ(view()->figure(1)->IN_LineNo, 1);
    EXPECT_EQ(view()->figure(1)->J1_LineNo, 0);
}

TEST_F(SchematicTest, ALineIsDeletedByDraggingItAwayOrByARightClickAnsweredYes)
{
    // An empty answer means no question may show during the act.
    struct Case {
        const char *what;
        std::function<void(SchematicTest &)> act;
        std::optional<MsgResult> answer;
        QStringList linesAfter;
    };
    const Case cases[] = {
        {"dragged far down", [](SchematicTest &t) { t.drag("BIN", t.at("BIN") + QPoint(0, 60)); }, {}, {}},
        {"dragged out of the view", [](SchematicTest &t) { t.drag("AIN", QPoint(-40, -40)); }, {}, {}},
        {"dragged a little: nothing",
         [](SchematicTest &t) { t.drag("AIN", t.at("AIN") + QPoint(20, 10)); },
         {},
         {"AIN-BIN"}},
        {"right click, no",
         [](SchematicTest &t) { t.click("BIN", Qt::RightButton); },
         MsgResult::No,
         {"AIN-BIN"}},
        {"right click, yes", [](SchematicTest &t) { t.click("BIN", Qt::RightButton); }, MsgResult::Yes, {}},
        {"right click on a free port asks nothing",
         [](SchematicTest &t) { t.click("AJ2", Qt::RightButton); },
         {},
         {"AIN-BIN"}},
        {"a free port dragged far: nothing",
         [](SchematicTest &t) { t.drag("AJ2", QPoint(-40, -40)); },
         {},
         {"AIN-BIN"}},
    };
    for (const Case &c : cases) {
        // Each case starts with no loaded forms, so the question window kept from an earlier case
        // is not found by the answerer.
        Forms().deleteAll();
        ASSERT_TRUE(openSchematic(2, 0, {"AIN-BIN"}, {}, Road::Demo)) << c.what;
        // The dialog record is cleared so the later check sees only this case's calls.
        dialogs.forget();
        // The question window, as the operator sees it when it shows.
        struct Asked {
            bool shown = false;
            QString caption;
            QString question;
            QRect frame;
            Qt::WindowFlags flags;
        } asked;
        // The timer can only fire while c.act is still running, since it is stopped straight
        // after. So asked.shown turns true only when the question shows during the act itself.
        QTimer answerer;
        if (c.answer) {
            answerer.setInterval(5);
            QObject::connect(&answerer, &QTimer::timeout, [&] {
                const QPointer<QWidget> shown = Forms().loaded(QString::fromLatin1(FormMsg::kName));
                auto *msg = qobject_cast<FormMsg *>(shown.data());
                // Until the question form is loaded and visible, the timer keeps polling every 5
                // ms.
                if (!msg || !msg->isVisible())
                    return;
                // The timer stops before the click, so each question gets exactly one answer.
                answerer.stop();
                asked = {true, msg->windowTitle(), msg->Label1->text(), msg->frameGeometry(),
                         msg->windowFlags()};
                // Command1[0] answers Yes and Command1[1] answers No.
                QTest::mouseClick(msg->Command1[*c.answer == MsgResult::Yes ? 0 : 1], Qt::LeftButton);
            });
            answerer.start();
        }
        c.act(*this);
        // The timer is stopped for cases where no question showed, so it does not outlive the loop
        // pass.
        answerer.stop();
        EXPECT_EQ(view()->lineTexts(), c.linesAfter) << c.what;
        EXPECT_EQ(SeqStore().countedLines(), c.linesAfter) << c.what;
        EXPECT_TRUE(dialogs.calls().empty()) << c.what << ": the question is the schematic's own window";
        EXPECT_EQ(asked.shown, c.answer.has_value()) << c.what;
        if (c.answer) {
            EXPECT_EQ(asked.question, "Delete the line connected to  B- IN ?");
            EXPECT_EQ(asked.caption, "Delete Line?");
            const QRect viewFrame = view()->frameGeometry();
            EXPECT_EQ(asked.frame.top(), viewFrame.top()) << c.what << ": its top at the view's top";
            // QRect::right() is the last pixel inside, so 1 is added to reach the edge.
            EXPECT_EQ(asked.frame.right() + 1 + TwipsToPixels(20), viewFrame.left())
                << c.what << ": its right edge 20 twips left of the view";
            EXPECT_FALSE(asked.flags.testFlag(Qt::WindowCloseButtonHint)) << c.what << ": no close box";
            EXPECT_FALSE(asked.flags.testFlag(Qt::WindowMinMaxButtonsHint)) << c.what;
            EXPECT_TRUE(asked.flags.testFlag(Qt::Tool)) << c.what;
            const QPointer<QWidget> kept = Forms().loaded(QString::fromLatin1(FormMsg::kName));
            EXPECT_TRUE(kept && !kept->isVisible())
                << c.what << ": answered, it hides and stays for the next question";
        }
        // Every case ends with a mouse release, so the drag marker must be hidden after each one.
        EXPECT_FALSE(view()->Frame1->isVisible()) << c.what << ": the drag marker goes with the release";
    }
}

TEST_F(SchematicTest, DroppingAPortMovesOrReplacesLines)
{
    const struct {
        const char *what;
        int switches;
        QStringList before;
        const char *from;
        const char *to;
        QStringList after;
    } cases[] = {
        {"a click on a free port changes nothing", 2, {"AIN-BIN"}, "AJ1", "AJ1", {"AIN-BIN"}},
        {"a click on a connected port turns its line round", 2, {"AIN-BJ1"}, "AIN", "AIN", {"BJ1-AIN"}},
        {"a free port onto another switch", 2, {}, "AJ2", "BJ1", {"AJ2-BJ1"}},
        {"lines at both ports go, and no other",
         3,
         {"AJ1-CIN", "BJ2-CJ1", "AIN-BIN"},
         "AJ1",
         "BJ2",
         {"AIN-BIN", "CIN-BJ2"}},
        {"a connected end moved to a third switch", 3, {"AJ1-BIN"}, "BIN", "CJ2", {"AJ1-CJ2"}},
        {"a drop on the anchor's own switch far away removes the line", 3, {"AJ1-BIN"}, "BIN", "AJ2", {}},
        {"a free port dropped on its own switch changes nothing", 2, {}, "AJ1", "AIN", {}},
        {"a connected end moved along its own switch", 2, {"AJ1-BIN"}, "AJ1", "AIN", {"BIN-AIN"}},
        {"one switch: no line can be made", 1, {}, "AJ1", "AJ2", {}},
    };
    for (const auto &c : cases) {
        Forms().deleteAll();
        ASSERT_TRUE(openSchematic(int16_t(c.switches), 0, c.before, {}, Road::Demo)) << c.what;
        // The same port as source and target is played as a click, not a drag.
        if (QString::fromLatin1(c.from) == QString::fromLatin1(c.to))
            click(QString::fromLatin1(c.from));
        else
            drag(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        EXPECT_EQ(view()->lineTexts(), c.after) << c.what;
        EXPECT_EQ(SeqStore().countedLines(), c.after) << c.what;
    }
}

TEST_F(SchematicTest, ATypedLabelIsStoredAtOnceAndComesBackWithTheView)
{
    ASSERT_TRUE(openSchematic(2));
    EXPECT_EQ(view()->Text2[0]->text(), "1");
    EXPECT_EQ(view()->Text2[1]->text(), "2");
    EXPECT_EQ(view()->Text2[2]->text(), "COM");
    // Box 3 is B's J1, so the store keeps it as port 4 (GetPort counts from 1), and NoOfPortNames
    // grows to 4.
    typeLabel(3, "RF1x"); // a box holds three characters
    EXPECT_EQ(view()->Text2[3]->text(), "RF1");
    EXPECT_EQ(SeqStore().NoOfPortNames, 4);
    EXPECT_EQ(SeqStore().GetPort(4), "RF1");

    // Unticking and ticking "View Switches" rebuilds the view, which fills the boxes from the
    // store.
    EditorTest::click(editor()->Check3);
    EXPECT_FALSE(view()) << "unticking unloads the view";
    EditorTest::click(editor()->Check3);
    ASSERT_TRUE(view());
    EXPECT_EQ(view()->Text2[3]->text(), "RF1");
    EXPECT_EQ(SeqStore().NoOfPortNames, 4) << "labels the program puts in are not stored again";
}

TEST_F(SchematicTest, SavedLinesAndLabelsComeBackWithTheRecalledSequence)
{
    ASSERT_TRUE(openSchematic(2));
    addSteps(1);
    drag("AIN", "BIN");
    typeLabel(0, "TX");
    // Only box 0 was typed, so the saved sequence holds Ports=1. The lines and ports follow the
    // other fields, each section ending in CRLF.
    saveTo(3, "Paths");
    QFile file(QDir(workDir.path()).filePath("Seq_03"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("\r\nLines=1\r\nAIN-BIN\r\nPorts=1\r\nTX\r\n")) << saved.toStdString();

    click(view()->Command1); // "New Connections": the lines go, the labels take their defaults
    EXPECT_TRUE(view()->lineTexts().isEmpty());
    EXPECT_EQ(view()->Text2[0]->text(), "1");
    // New Connections resets the label in the store as well as in the box.
    EXPECT_EQ(SeqStore().GetPort(1), "1");

    // Recalling slot 3 brings back the line, the typed label and the pair colouring worked out
    // from them.
    recallFrom(3);
    EXPECT_EQ(view()->lineTexts(), QStringList{"AIN-BIN"});
    EXPECT_EQ(view()->Text2[0]->text(), "TX");
    EXPECT_EQ(view()->freePortPairs(), QStringList{"AJ1-BJ1"});
    EXPECT_EQ(boxColor(0), kFirstPair);
}

TEST_F(SchematicTest, NewConnectionsResetsTheLabelsOfTheFirstSixSwitchesOnly)
{
    // Eight switches use 24 boxes (3 each), all given their own stored labels p1 to p24.
    QStringList ports;
    for (int k = 1; k <= 24; ++k)
        ports.append(QStringLiteral("p%1").arg(k));
    ASSERT_TRUE(openSchematic(8, 0, {"AIN-BIN", "GJ1-HJ1"}, ports));
    EXPECT_EQ(view()->Text2[0]->text(), "p1") << "labels come from the store";
    click(view()->Command1);
    EXPECT_TRUE(view()->lineTexts().isEmpty());
    EXPECT_EQ(SeqStore().NoOfLines, 0);
    for (int k = 0; k < 24; ++k) {
        // Boxes 0 to 17 (switches A to F) go back to the cycle 1, 2, COM chosen by k % 3. Boxes 18
        // to 23 keep p19 to p24.
        const QString expected =
            k < 18 ? QStringList{"1", "2", "COM"}[k % 3] : QStringLiteral("p%1").arg(k + 1);
        EXPECT_EQ(view()->Text2[size_t(k)]->text(), expected) << "box " << k;
        EXPECT_EQ(SeqStore().GetPort(k + 1), expected) << "box " << k;
    }
}

TEST_F(SchematicTest, LinesTheViewCannotDrawAreLeftOutWithANoteAndTheRestDrawn)
{
    // Of four stored lines only "AJ1-BIN" is drawn. The other three each get one note, and only
    // the note for the missing switch E is checked word for word.
    ASSERT_TRUE(openSchematic(2, 0, {"AJ1-BIN", "AJ2-EIN", "BIN-AJ2", "junk"}));
    EXPECT_EQ(view()->lineTexts(), QStringList{"AJ1-BIN"});
    ASSERT_EQ(view()->notes().size(), 3);
    EXPECT_EQ(view()->notes()[0], "Line \"AJ2-EIN\" is not drawn: this box has no switch \"E\".");
    EXPECT_TRUE(view()->LabelNotes->isVisible());
    EXPECT_EQ(view()->LabelNotes->text(), view()->notes().join('\n'));
    // While only viewing, the store keeps all four lines, the undrawn ones too.
    EXPECT_EQ(SeqStore().NoOfLines, 4) << "viewing changes nothing in the store";
    // The first edit writes the store from what is drawn.
    drag("AJ2", "BJ1");
    // After the first edit the store holds just the drawn line plus the new one, so the three
    // undrawn lines are gone from it.
    EXPECT_EQ(SeqStore().countedLines(), QStringList({"AJ1-BIN", "AJ2-BJ1"}));
}

TEST_F(SchematicTest, AOneSwitchBoxOffersNoButtonsAndColoursNothing)
{
    // With one switch, its own J1 and IN ports are listed as the free pair, yet box 0 stays white.
    ASSERT_TRUE(openSchematic(1));
    EXPECT_FALSE(view()->Command1->isVisible());
    EXPECT_FALSE(view()->Command2->isVisible());
    EXPECT_EQ(view()->freePortPairs(), QStringList{"AJ1-AIN"});
    EXPECT_EQ(boxColor(0), Colors::White);
}

TEST_F(SchematicTest, TheHelpButtonShowsAndHidesTheHelp)
{
    ASSERT_TRUE(openSchematic(2));
    ASSERT_TRUE(view()->Command2->isVisible());
    // Command2 toggles the help. Its text box is placed at the left edge, 20 twips below the
    // button's height, reckoned in twips and then turned into pixels.
    click(view()->Command2);
    EXPECT_TRUE(view()->Text1->isVisible());
    EXPECT_TRUE(view()->Text1->toPlainText().startsWith("To hide 'HELP' DblClick on it"));
    EXPECT_TRUE(view()->Text1->toPlainText().endsWith("Energize: Red, De-Energized: Blue "));
    EXPECT_EQ(view()->Text1->geometry().topLeft(),
              TwipsToPixels(0, PixelsToTwips(view()->Command2->height()) + 20));
    click(view()->Command2);
    EXPECT_FALSE(view()->Text1->isVisible());
}

} // namespace
} // namespace seqtest
