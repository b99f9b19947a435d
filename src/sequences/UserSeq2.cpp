/*
 * Builds the user-sequence editor window. The constructor lays out a heading, the step grid with
 * its in-cell editors and step buttons, and the run frame, all at design positions in twips. It
 * then starts the power-supply poll timer, the heat alarm and the connection watchdog. The grid
 * shows table_ through StepGridModel. Clicks and current-cell changes are turned into table rows
 * and columns in row_ and col_ before the handlers run. Buttons that act on the box go through
 * BoxAction, and the View Switches click waits for the next event point. The destructor removes
 * the event filters and deletes the grid and model before the table goes.
 */
#include "UserSeq2.h"

#include "BoxActions.h"
#include "CheckBoxControl.h"
#include "Colors.h"
#include "FormTimers.h"
#include "HeatAlarm.h"
#include "PowerSupplyFrame.h"
#include "SequenceViews.h"
#include "StepGridModel.h"
#include "Twips.h"
#include "WidgetKit.h"
#include "WrappingButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace {
constexpr int kDesignWidthTwips = 10155;
constexpr int kDesignHeightTwips = 8850;
constexpr int kGridLeftTwips = 240;
constexpr int kGridTopTwips = 1965;
constexpr int kGridHeightTwips = 3615;
constexpr int kStepRowTwips = 300;
const QColor kBackColor = ColorFromBgr(0xE0E0E0);
const QColor kHelpBackColor = ColorFromBgr(0xC0FFFF);

void SetTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void SetBackColor(QWidget *widget, const QColor &color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Base, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
}

// Model and serial labels: bold navy, bordered, centred.
void StyleIdentityLabel(QLabel *label)
{
    label->setFont(DesignFont(12, FontStyle::Bold));
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    SetTextColor(label, Colors::Navy);
}
} // namespace

template <class T> T *UserSeq2::control(T *widget)
{
    // Each widget passed through here is kept in controls_ and handed back, so creating,
    // registering and assigning fit in one expression.
    controls_.push_back(widget);
    return widget;
}

template <class T> T *UserSeq2::control(T *widget, const char *name)
{
    // The object name is set before the widget is registered.
    widget->setObjectName(QString::fromLatin1(name));
    return control(widget);
}

// The table starts as box kind 2, matching the grid width used in buildTableArea.
UserSeq2::UserSeq2() : table_(StepTable(2)), views_(MakeSequenceViews()), dwell_(new DwellWait(this))
{
    setWindowTitle(QStringLiteral("User Sequence"));
    resize(TwipsSize(kDesignWidthTwips, kDesignHeightTwips));
    SetBackColor(this, kBackColor);
    buildHeading();
    buildTableArea();
    buildRunFrame();

    PSTimer = AddFormTimer(this, "PSTimer", kPollIntervalMs, true);
    // Each tick of PSTimer calls PSTimer_Timer through ConnectBoxTimer.
    ConnectBoxTimer(PSTimer, this, [this] { PSTimer_Timer(); });
    Alarm = new HeatAlarm(this, *this);
    PlaceInTwips(Alarm->FrameAlarm, 3960, 7080, 6735, 615);
    // The window itself serves as the watchdog's host, under the sequence editor's policy.
    watchdog_ =
        new ConnectionWatchdog(WatchdogPolicy::SequenceEditor(), *static_cast<WatchdogHost *>(this), this);
}

UserSeq2::~UserSeq2()
{
    // The grid and its model read the table, and the filters reach this window: both go before
    // the table and the members do.
    for (QObject *watched :
         {static_cast<QObject *>(Text3), static_cast<QObject *>(ComboUnits),
          static_cast<QObject *>(Text2->viewport()), static_cast<QObject *>(GridSteps->viewport())})
        watched->removeEventFilter(this);
    // Deleting the grid first means no view still uses the model when the model is deleted.
    delete GridSteps;
    GridSteps = nullptr;
    delete model_;
    model_ = nullptr;
}

void UserSeq2::buildHeading()
{
    Label11 =
        control(MakeLabel(this, QStringLiteral("Label11"), QStringLiteral("USER SWITCHING SEQUENCE"),
                          TwipsRect(4560, 360, 5415, 375), DesignFont(9.75, FontStyle::BoldUnderlined)));
    Label11->setAlignment(Qt::AlignCenter);
    SetTextColor(Label11, Colors::Navy);

    // Sized to its text, at the design's left edge.
    LabelControl =
        control(MakeLabel(this, QStringLiteral("LabelControl"), QStringLiteral("   USB Control   "),
                          TwipsRect(3720, 0, 0, 0), DesignFont(8.25, FontStyle::Bold)));
    LabelControl->setFrameShape(QFrame::Box);
    LabelControl->setAlignment(Qt::AlignCenter);
    SetBackColor(LabelControl, Colors::LightYellow);
    // The rectangle has no size, so the label takes the size of its padded text here, after the
    // font is set.
    LabelControl->adjustSize();

    Label16 = control(MakeLabel(this, QStringLiteral("Label16"), QStringLiteral("Model Name:"),
                                TwipsRect(4560, 645, 2655, 255), DesignFont(8.25, FontStyle::Bold)));
    Label13 = control(MakeLabel(this, QStringLiteral("Label13"), QStringLiteral("Serial Number:"),
                                TwipsRect(7440, 645, 2535, 255), DesignFont(8.25, FontStyle::Bold)));
    for (QLabel *caption : {Label16, Label13})
        caption->setAlignment(Qt::AlignCenter);
    Label15 = control(MakeLabel(this, QStringLiteral("Label15"), QString(), TwipsRect(4560, 885, 2655, 375)));
    Label9 = control(MakeLabel(this, QStringLiteral("Label9"), QStringLiteral("Not Exist"),
                               TwipsRect(7320, 885, 2655, 375)));
    StyleIdentityLabel(Label15);
    StyleIdentityLabel(Label9);

    PSFrame = new PowerSupplyFrame(this); // of its own size: the editor only places it
    PSFrame->move(TwipsToPixels(960, 405));
    PSFrame->hide();
    // Only the frame's PSOnOff button joins controls_; the frame itself does not.
    controls_.push_back(PSFrame->PSOnOff);

    Commandback =
        control(new WrappingButton(QStringLiteral("Back to Main  ('Free-Control')"), this), "Commandback");
    PlaceInTwips(Commandback, 5160, 7600, 1575, 675);
    // The back button and Command8 and Command9 go through BoxAction, while Help, the file buttons
    // and Stop connect directly.
    connect(Commandback, &QPushButton::clicked, this, BoxAction([this] { Commandback_Click(); }));

    Command10 = control(MakeButton(this, QStringLiteral("Command10"), QStringLiteral("Help"),
                                   TwipsRect(120, 525, 735, 615), DesignFont(9.75, FontStyle::Bold)));
    connect(Command10, &QPushButton::clicked, this, &UserSeq2::Command10_Click);
}

void UserSeq2::buildTableArea()
{
    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    // Shape2 outlines the grid area, and Shape1 the three file buttons at 4440 to 6375 twips.
    PlaceInTwips(Shape2, 120, 1365, 9855, 4695);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    PlaceInTwips(Shape1, 4200, 1425, 2295, 495);
    for (QFrame *outline : {Shape2, Shape1}) {
        outline->setFrameStyle(QFrame::Box | QFrame::Plain);
        // A plain box frame draws its line in the WindowText colour, which SetTextColor sets.
        SetTextColor(outline, Colors::Grey);
    }

    Label6 = control(MakeLabel(this, QStringLiteral("Label6"), QStringLiteral("Set Name:"),
                               TwipsRect(285, 1410, 2055, 255), DesignFont(9.75)));
    SetTextColor(Label6, Colors::Navy);
    Text1 = control(MakeTextBox(this, QStringLiteral("Text1"), QString(), TwipsRect(240, 1650, 2055, 300)));
    // White, not the window's grey that it would take from the window's palette.
    QPalette namePalette = Text1->palette();
    namePalette.setColor(QPalette::Base, Colors::White);
    Text1->setPalette(namePalette);

    // Picture buttons: a file picture each, the action only in the tool tip.
    const auto pictureButton = [this](const char *name, const QRect &where, QStyle::StandardPixmap picture,
                                      const QString &tip) {
        auto *button = control(MakeButton(this, QString::fromLatin1(name), QString(), where));
        button->setIcon(style()->standardIcon(picture));
        button->setToolTip(tip);
        return button;
    };
    Command12 = pictureButton("Command12", TwipsRect(4440, 1485, 495, 375), QStyle::SP_FileIcon,
                              QStringLiteral("New Sequence"));
    // Command4 index 1 recalls and index 0 saves. Each button passes its own index to
    // Command4_Click.
    Command4[1] = pictureButton("Command4_1", TwipsRect(5160, 1485, 495, 375), QStyle::SP_DialogOpenButton,
                                QStringLiteral("Recall Sequence"));
    Command4[0] = pictureButton("Command4_0", TwipsRect(5880, 1485, 495, 375), QStyle::SP_DialogSaveButton,
                                QStringLiteral("Save Sequence"));
    connect(Command12, &QPushButton::clicked, this, &UserSeq2::Command12_Click);
    connect(Command4[0], &QPushButton::clicked, this, [this] { Command4_Click(0); });
    connect(Command4[1], &QPushButton::clicked, this, [this] { Command4_Click(1); });

    GridSteps = control(new QTableView(this), "GridSteps");
    // The model keeps a pointer to table_, so the table must outlive it. The destructor ensures
    // this.
    model_ = new StepGridModel(table_, this);
    GridSteps->setModel(model_);
    GridSteps->verticalHeader()->hide();
    // A minimum of 1 keeps the header from raising the 300-twip row height to its own minimum
    // section size.
    GridSteps->verticalHeader()->setMinimumSectionSize(1);
    GridSteps->verticalHeader()->setDefaultSectionSize(TwipsToPixels(kStepRowTwips));
    // The grid follows the current step a page at a time (followCurrentRow): scrolling by one row
    // at every step of a run repaints the whole grid each time.
    GridSteps->setAutoScroll(false);
    // The grid has no built-in editing. Text3 and ComboUnits are placed over cells instead.
    GridSteps->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSteps->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSteps->setSelectionBehavior(QAbstractItemView::SelectItems);
    PlaceInTwips(GridSteps, kGridLeftTwips, kGridTopTwips, StepTable::GridWidthTwips(2), kGridHeightTwips);
    // Both act on the cell under the pointer, which the press has made the current cell.
    const auto takeCell = [this](const QModelIndex &cell) {
        // Grid row r is table row r + 1, because the header row is not a grid row.
        row_ = StepGridModel::TableRow(cell.row());
        col_ = cell.column();
    };
    connect(GridSteps, &QTableView::clicked, this, [this, takeCell](const QModelIndex &cell) {
        takeCell(cell);
        GridSteps_Click();
    });
    connect(GridSteps, &QTableView::doubleClicked, this, [this, takeCell](const QModelIndex &cell) {
        takeCell(cell);
        GridSteps_DblClick();
    });
    connect(GridSteps->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { syncFromGridCurrent(); });
    GridSteps->viewport()->installEventFilter(this);
    // Label4 is a child of the window, not of the grid, so it is placed again whenever the grid
    // scrolls.
    connect(GridSteps->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeMarker(); });

    // The in-cell editors and the current-step marker: placed over a cell when used, so they have
    // no design rectangle to be made at.
    Text3 = control(new QLineEdit(this), "Text3");
    Text3->setFrame(false);
    Text3->setAlignment(Qt::AlignCenter);
    Text3->hide();
    Text3->installEventFilter(this);
    // textEdited fires only for the operator's typing, not for setText. Loading a cell into Text3
    // therefore does not write it back.
    connect(Text3, &QLineEdit::textEdited, this, &UserSeq2::text3Edited);
    ComboUnits = control(new QComboBox(this), "ComboUnits");
    ComboUnits->addItems(StepTable::Units());
    ComboUnits->hide();
    ComboUnits->installEventFilter(this);
    // activated fires only on the operator's choice, not when the current index is set from a
    // cell.
    connect(ComboUnits, qOverload<int>(&QComboBox::activated), this, &UserSeq2::unitChosen);
    Label4 = control(new QLabel(QStringLiteral("->"), this), "Label4");
    Label4->setFont(DesignFont(9.75, FontStyle::Bold));
    // A translucent background lets the cell under the marker show through.
    Label4->setAttribute(Qt::WA_TranslucentBackground);
    Label4->adjustSize();
    Label4->hide();

    const QFont stepButtonFont = DesignFont(8.25, FontStyle::Bold);
    Command1 = control(MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Add"),
                                  TwipsRect(1320, 5655, 1095, 315), stepButtonFont));
    Command5 = control(MakeButton(this, QStringLiteral("Command5"), QStringLiteral("Insert"),
                                  TwipsRect(2760, 5655, 975, 315), stepButtonFont));
    Command2 = control(MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Remove"),
                                  TwipsRect(4080, 5655, 1215, 315), stepButtonFont));
    connect(Command1, &QPushButton::clicked, this, &UserSeq2::Command1_Click);
    connect(Command5, &QPushButton::clicked, this, &UserSeq2::Command5_Click);
    connect(Command2, &QPushButton::clicked, this, &UserSeq2::Command2_Click);

    Check3 = control(new CheckBoxControl(QStringLiteral("View Switches"), this), "Check3");
    Check3->setFont(DesignFont(8.25, FontStyle::Bold));
    PlaceInTwips(Check3, 5160, 6165, 1815, 255);
    // "View Switches" shows a multi-throw view with the positions read from the box: a box action.
    // During a run it steers the run, which takes it at its next event point (never between two
    // commands of a row).
    connect(Check3, &CheckBoxControl::Click, this, [this] {
        RunAtEventPoint(this, [this] {
            // The window may have been unloaded by the time the deferred call runs, so the click
            // is dropped then.
            if (!isUnloaded())
                Check3_Click();
        });
    });

    Text2 = control(new QPlainTextEdit(this), "Text2");
    // The help text is read-only and stays hidden until it is shown.
    Text2->setReadOnly(true);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBackColor(Text2, kHelpBackColor);
    Text2->hide();
    Text2->viewport()->installEventFilter(this);
}

void UserSeq2::buildRunFrame()
{
    Frame1 = new QGroupBox(QStringLiteral("Run Sequence:"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceInTwips(Frame1, 120, 6480, 4920, 2160);

    Check1 = control(new CheckBoxControl(QStringLiteral("Count Limit:"), Frame1), "Check1");
    Check1->setToolTip(QStringLiteral("Check to Limit number of switching"));
    PlaceInTwips(Check1, 120, 360, 1215, 255);
    Text5 = control(MakeTextBox(Frame1, QStringLiteral("Text5"), QString(), TwipsRect(1320, 360, 855, 285)));
    Text5->setToolTip(QStringLiteral("Limit of Switching cycles"));
    Text5->setAlignment(Qt::AlignCenter);
    // Only digits are allowed, and the empty text is accepted. The box starts disabled.
    Text5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text5));
    Text5->setEnabled(false);
    Check2 = control(new CheckBoxControl(QStringLiteral("Time Limits:"), Frame1), "Check2");
    Check2->setToolTip(QStringLiteral("Check to Limit elapse hh:mm:ss"));
    PlaceInTwips(Check2, 120, 960, 1215, 300);
    Text6 = control(MakeTextBox(Frame1, QStringLiteral("Text6"), QString(), TwipsRect(1320, 930, 855, 300)));
    Text6->setAlignment(Qt::AlignCenter);
    Text6->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9:]*")), Text6));
    Text6->setEnabled(false);
    Label19 = control(MakeLabel(Frame1, QStringLiteral("Label19"), QStringLiteral("(hh:mm:ss)"),
                                TwipsRect(1320, 1260, 855, 255)));
    connect(Check1, &CheckBoxControl::Click, this, &UserSeq2::Check1_Click);
    connect(Check2, &CheckBoxControl::Click, this, &UserSeq2::Check2_Click);

    Command8 = control(MakeButton(Frame1, QStringLiteral("Command8"), QStringLiteral("Current Step"),
                                  TwipsRect(2400, 300, 1200, 420)));
    Command9 = control(MakeButton(Frame1, QStringLiteral("Command9"), QStringLiteral("Continuously"),
                                  TwipsRect(2400, 840, 1200, 420)));
    Command7 = control(MakeButton(Frame1, QStringLiteral("Command7"), QStringLiteral("Stop"),
                                  TwipsRect(2400, 1380, 1200, 420)));
    connect(Command8, &QPushButton::clicked, this, BoxAction([this] { Command8_Click(); }));
    connect(Command9, &QPushButton::clicked, this, BoxAction([this] { Command9_Click(); }));
    // Stop connects directly, not through BoxAction.
    connect(Command7, &QPushButton::clicked, this, &UserSeq2::Command7_Click);

    // The run counters, one under the other.
    const auto counterLabel = [this](const char *name, const QString &text, int top) {
        // Each counter label sits at left 3720, 1080 twips wide, at the given top inside the
        // frame.
        return control(MakeLabel(Frame1, QString::fromLatin1(name), text, TwipsRect(3720, top, 1080, 255)));
    };
    Label1 = counterLabel("Label1", QStringLiteral("Cycles:"), 300);
    Label2 = counterLabel("Label2", QString(), 555);
    Label5 = counterLabel("Label5", QStringLiteral("Elapsed"), 960);
    Label3 = counterLabel("Label3", QStringLiteral("00:00:00"), 1215);
    Label7 = counterLabel("Label7", QStringLiteral("(hh:mm:ss)"), 1470);
}
