// The controls of a configuration panel, built from its layout, and how they show the choices.
#include "CheckBoxControl.h"
#include "Colors.h"
#include "ConfigRelayFigure.h"
#include "ConfigurationPanel.h"
#include "IdentityLabels.h"
#include "OptionButtonControl.h"
#include "PanelRules.h"
#include "PathColors.h"
#include "PowerSupplyFrame.h"
#include "ReentryGuard.h"
#include "StateColors.h"
#include "Twips.h"
#include "WidgetKit.h"
#include "WrappingButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace {
// The panel's background colour, given to ColorFromBgr as a BGR value; buildFrame fills the
// panel's window with it.
const QColor kPanelBackColor = ColorFromBgr(0xE0E0E0);
constexpr int kCableWidthPixels = 4;

// Sets both WindowText and ButtonText, so one call colours labels, group-box captions, buttons and
// the line of a plain QFrame outline alike.
void SetTextColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

// Without setAutoFillBackground the Window colour is not painted, and a label stays transparent
// over the panel's grey.
void SetBackColor(QWidget *control, const QColor &color)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Button, color);
    palette.setColor(QPalette::Window, color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// Builds a control-array style name, e.g. ("Check1", 3) gives "Check1_3".
QString ArrayName(const char *array, int index)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(array)).arg(index);
}
} // namespace

// The box is in the parent's coordinates, so a control placed inside a group frame is measured
// from that frame's corner.
void ConfigurationPanel::Place(QWidget *control, const TwipsBox &box)
{
    PlaceInTwips(control, box.left, box.top, box.width, box.height);
}

// Labels made here are direct children of the panel, which is what label() searches first.
QLabel *ConfigurationPanel::AddText(const TextSpec &text)
{
    const TwipsBox &box = text.box;
    return MakeLabel(this, QString::fromLatin1(text.name), QString::fromLatin1(text.text),
                     TwipsRect(box.left, box.top, box.width, box.height));
}

// The build order matters: buildGroups must run before buildOptions, which looks up groupFrames_
// to parent each option button, and the failure line is made last, once the panel's size is known
// from the policy.
void ConfigurationPanel::buildFrame()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kPanelBackColor);
    setPalette(palette);
    const ConfigurationLayout &layout = spec_.layout;

    // The identity labels come first so ModelLabel and SerialLabel exist before any later step.
    buildIdentity();
    for (const OutlineSpec &outline : layout.outlines) {
        auto *shape = new QFrame(this);
        shape->setObjectName(QString::fromLatin1(outline.name));
        shape->setFrameStyle(QFrame::Box | QFrame::Plain);
        // The outline's line is drawn in the WindowText colour that SetTextColor sets just below.
        shape->setLineWidth(outline.borderPixels);
        SetTextColor(shape, outline.color);
        Place(shape, outline.box);
    }
    for (const TextSpec &title : layout.titles) {
        QLabel *heading = AddText(title);
        heading->setAlignment(Qt::AlignCenter);
        heading->setFont(DesignFont(18, FontStyle::Bold));
        SetBackColor(heading, Colors::DarkBlue);
        SetTextColor(heading, Colors::Yellow);
    }
    if (layout.note.name) {
        // In its design box: the design's font family fits it on one line.
        const TwipsBox &box = layout.note.box;
        QLabel *note = AddText({layout.note.name, layout.note.text, box});
        note->setFont(DesignFont(9.75));
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The "Note:" heading sits 720 twips left of the note box and is 600 wide, so it ends 120
        // twips before the note's text.
        QLabel *heading = AddText({layout.noteHeadingName, "Note:", {box.left - 720, box.top, 600, 255}});
        heading->setFont(DesignFont(9.75, FontStyle::BoldUnderlined));
    }
    if (layout.back.name) {
        BackButton = new WrappingButton(QString::fromLatin1(layout.back.text), this);
        BackButton->setObjectName(QString::fromLatin1(layout.back.name));
        Place(BackButton, layout.back.box);
        connect(BackButton, &QPushButton::clicked, this, BoxAction([this] { Back_Click(); }));
    }

    // With no 24 V frame in the policy, PSFrame stays null.
    if (spec_.policy.supplyFrame) {
        PSFrame = new PowerSupplyFrame(this);
        PSFrame->move(TwipsToPixels(layout.supplyFrame.x(), layout.supplyFrame.y()));
    }
    buildFigures();
    buildTerminals();
    buildGroups();
    buildMasters();
    buildOptions();
    if (layout.legend)
        buildLegend(*layout.legend);

    const int width = spec_.policy.widthTwips;
    // Anchored to the panel's bottom-right: with the default 12600 × 9390 twips it spans left
    // 8400, top 8190, 4000 × 900. It stays hidden until ShowFailure gets non-empty text.
    failure_ = MakeLabel(this, QStringLiteral("ChoiceFailure"), {},
                         TwipsRect(width - 4200, spec_.policy.heightTwips - 1200, 4000, 900),
                         DesignFont(9.75, FontStyle::Bold));
    failure_->setWordWrap(true);
    SetTextColor(failure_, Colors::Red);
    failure_->hide();
}

void ConfigurationPanel::buildIdentity()
{
    const ConfigurationLayout &layout = spec_.layout;
    AddText({layout.modelCaptionName, "Model Name:", layout.modelCaption})
        ->setFont(DesignFont(8.25, FontStyle::Bold));
    AddText({layout.serialCaptionName, "Serial Number:", layout.serialCaption})
        ->setFont(DesignFont(8.25, FontStyle::Bold));
    // The model label starts with the design's model text and the serial label with "Not Exist";
    // the identity read replaces them.
    ModelLabel = AddText({layout.modelLabelName, layout.designModel, layout.modelLabel});
    SerialLabel = AddText({layout.serialLabelName, "Not Exist", layout.serialLabel});
    for (QLabel *label : {ModelLabel, SerialLabel})
        StyleIdentityLabel(label);
}

void ConfigurationPanel::buildFigures()
{
    for (const FigureSpec &design : spec_.layout.figures) {
        auto *figure = new ConfigRelayFigure(design.relay, QString::fromLatin1(design.captionName),
                                             QString::fromLatin1(design.stateLabelName), this);
        figure->move(TwipsToPixels(design.left, design.top));
        // Keyed by relay letter; if two figure specs name the same relay, the map keeps only the
        // later one, though both are drawn.
        figures_[design.relay] = figure;
    }
}

void ConfigurationPanel::buildTerminals()
{
    for (const TerminalSpec &terminal : spec_.layout.terminals) {
        // Every terminal shares the layout's width and the fixed path-label height.
        const TwipsBox box{terminal.left, terminal.top, spec_.layout.terminalWidth, kPathLabelHeight};
        QLabel *label = AddText({terminal.name, terminal.text, box});
        label->setAlignment(Qt::AlignCenter);
        label->setFont(DesignFont(terminal.input ? 13.5 : 8.25, FontStyle::Bold));
        // An input takes its own path colour when the spec gives one, else the chosen-label
        // colour; outputs start in the other-label colour until showPathTerminals recolours them.
        const QColor inputColor =
            terminal.pathColor.isValid() ? terminal.pathColor : PathColors::ChosenLabel();
        SetTextColor(label, terminal.input ? inputColor : PathColors::OtherLabel());
    }
}

void ConfigurationPanel::buildGroups()
{
    const auto &groups = spec_.choices.groups;
    // Bounded by both the choice table and the layout, so buttons_ holds one row per group both
    // describe, and row g always matches choice group g.
    for (std::size_t g = 0; g < groups.size() && g < spec_.layout.groups.size(); ++g) {
        const GroupSpec &design = spec_.layout.groups[g];
        auto *frame = new QGroupBox(QString::fromLatin1(design.caption), this);
        frame->setObjectName(QString::fromLatin1(design.frameName));
        frame->setFont(DesignFont(9.75, FontStyle::Bold));
        SetTextColor(frame, Colors::Navy);
        Place(frame, design.frame);
        std::vector<WrappingButton *> row;
        // buttonTops.at(b) throws std::out_of_range when the layout lists fewer tops than the
        // table has buttons.
        for (std::size_t b = 0; b < groups[g].buttons.size(); ++b) {
            const QString caption = QString::fromStdString(groups[g].buttons[b].caption);
            auto *button = new WrappingButton(caption, frame);
            // Numbered from the design's first index: with firstIndex 4, the second button of
            // array "X" is named "X_5".
            button->setObjectName(ArrayName(design.buttonArray, design.firstIndex + int(b)));
            button->setFont(DesignFont(9.75, FontStyle::Bold));
            Place(button,
                  {design.buttonLeft, design.buttonTops.at(b), design.buttonWidth, design.buttonHeight});
            // g and b are captured by value, so each button submits its own group and index.
            connect(button, &QPushButton::clicked, this,
                    BoxAction([this, g, b] { PressButton(int(g), int(b)); }));
            row.push_back(button);
        }
        buttons_.push_back(row);
        groupFrames_.push_back(frame);
    }
}

void ConfigurationPanel::buildMasters()
{
    const auto &masters = spec_.choices.masters;
    for (std::size_t m = 0; m < masters.size() && m < spec_.layout.masters.size(); ++m) {
        const MasterSpec &design = spec_.layout.masters[m];
        auto *frame = new QGroupBox(QString::fromLatin1(design.caption), this);
        frame->setObjectName(QString::fromLatin1(design.frameName));
        frame->setFont(DesignFont(9.75, FontStyle::Bold));
        SetTextColor(frame, Colors::Navy);
        Place(frame, design.frame);
        // The check box is a child of the panel, not of this frame, so the frame is lowered to
        // keep it behind the box.
        frame->lower();
        auto *box = new CheckBoxControl(QString::fromLatin1(kRestCaption), this);
        box->setObjectName(ArrayName("Check1", design.boxIndex));
        box->setGraphical(true);
        box->setFont(DesignFont(design.fontPoints, FontStyle::Bold));
        box->setBackColor(Colors::White);
        Place(box, design.box);
        connect(box, &CheckBoxControl::Click, this, BoxAction([this, m] { ClickMaster(int(m)); }));
        masters_.push_back(box);
        // Each member is a hidden check box kept in members_ under its relay letter, so
        // ShowMemberValue can tick it.
        for (std::size_t i = 0; i < masters[m].members.size() && i < design.memberIndexes.size(); ++i) {
            // The members are never seen: only their master sets them.
            auto *member = new CheckBoxControl(QStringLiteral("DE - ENERGIZED"), this);
            member->setObjectName(ArrayName("Check1", design.memberIndexes[i]));
            member->hide();
            members_[masters[m].members[i]] = member;
        }
    }
}

// A master takes the design's text colour only when the layout gives a valid one; an invalid
// QColor leaves it as it is.
void ConfigurationPanel::showDesignColors()
{
    const std::vector<MasterSpec> &masters = spec_.layout.masters;
    for (std::size_t m = 0; m < masters.size() && m < masters_.size(); ++m)
        if (masters[m].designTextColor.isValid())
            masters_[m]->setForeColor(masters[m].designTextColor);
}

void ConfigurationPanel::buildOptions()
{
    const auto &options = spec_.choices.options;
    for (std::size_t o = 0; o < options.size() && o < spec_.layout.options.size(); ++o) {
        const OptionSpec &design = spec_.layout.options[o];
        // The options of one group share its frame, which makes them one set.
        const int group = options[o].group;
        // An option whose group has no built frame is put on the panel itself, where it shares one
        // set with any other such option.
        QWidget *frame = group >= 0 && group < int(groupFrames_.size()) ? groupFrames_[group] : nullptr;
        auto *box = new OptionButtonControl(QString::fromLatin1(design.caption), frame ? frame : this);
        box->setObjectName(QString::fromLatin1(design.name));
        box->setFont(DesignFont(9.75, FontStyle::Bold));
        Place(box, design.box);
        connect(box, &OptionButtonControl::Click, this, BoxAction([this, o] { ClickOption(int(o)); }));
        options_.push_back(box);
    }
}

void ConfigurationPanel::buildLegend(QPoint at)
{
    auto *legend = new QGroupBox(QStringLiteral("  Legend:  "), this);
    legend->setObjectName(QStringLiteral("Frame3"));
    // The legend is 4695 × 1695 twips at the layout's point; paintEvent draws its two sample lines
    // from the same point.
    legend->setGeometry(TwipsRect(at.x(), at.y(), 4695, 1695));
    const struct {
        const char *name;
        const char *text;
        int left;
        int top;
        bool bold;
        QColor color;
    } texts[] = {
        {"Label31", "QVN Bendlink cables. ", 1080, 330, false, WindowTextColor()},
        {"Label26", "Green Path", 3120, 330, true, PathColors::ActiveLine()},
        {"Label24", "Indicates connection from \"IN\" port  to the active \"OUT\" port", 1080, 570, false,
         WindowTextColor()},
        {"Label28", "QVN Bendlink cables.", 1080, 1110, false, WindowTextColor()},
        {"Label29", "Black Path", 3120, 1110, true, WindowTextColor()},
        {"Label30", "Indicates an Inactive Path", 1080, 1350, false, WindowTextColor()},
    };
    // The texts stand a little lower than the design's: the frame's line runs under its title
    // here, where the design drew it through the title.
    for (const auto &text : texts) {
        // Each text runs to 120 twips short of the legend's right edge and is at most 480 tall,
        // less near the bottom: "Label24" at 1080, 570 gets 3495 × 480, and "Label30" at top 1350
        // gets min(480, 285) = 285.
        QLabel *label = MakeLabel(
            legend, QString::fromLatin1(text.name), QString::fromLatin1(text.text),
            TwipsRect(text.left, text.top, 4695 - 120 - text.left, std::min(480, 1695 - 60 - text.top)),
            DesignFont(8.25, text.bold ? FontStyle::Bold : FontStyle::Regular));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetTextColor(label, text.color);
    }
}

// ---- What a choice shows -------------------------------------------------------------------------

void ConfigurationPanel::ShowRelay(char relay, bool energized)
{
    // A relay with no figure in the layout shows nothing.
    if (ConfigRelayFigure *shown = figure(relay))
        shown->setEnergized(energized);
}

// A chosen index matching no button, such as -1, leaves every button and output label in the other
// colours.
void ConfigurationPanel::ShowButtonChoice(int group, int chosen)
{
    if (group < 0 || group >= int(buttons_.size()))
        return;
    // The guard above keeps this in range, because buttons_ has no more rows than the table has
    // groups, and each row was built from that group's buttons.
    const auto &rows = spec_.choices.groups[group].buttons;
    for (int b = 0; b < int(buttons_[group].size()); ++b) {
        const bool isChosen = b == chosen;
        buttons_[group][b]->setBackColor(isChosen ? PathColors::ChosenButton() : PathColors::OtherButton());
        if (rows[b].outputLabel.empty())
            continue;
        // A button with no output label only changes its own colour.
        if (QLabel *output = label(rows[b].outputLabel.c_str()))
            SetTextColor(output, isChosen ? PathColors::ChosenLabel() : PathColors::OtherLabel());
    }
}

// The chosen input's label green and the others of its group not, its option button chosen,
// and the group's buttons captioned for that input.
void ConfigurationPanel::ShowOption(int index)
{
    // Only the inputs of the chosen option's group are recoloured; options of other groups keep
    // their colours.
    const auto &options = spec_.choices.options;
    if (index < 0 || index >= int(options.size()))
        return;
    const InputOption &chosen = options[index];
    for (std::size_t o = 0; o < options.size(); ++o) {
        if (options[o].group != chosen.group)
            continue;
        if (QLabel *input = label(options[o].inputLabel.c_str()))
            SetTextColor(input, int(o) == index ? PathColors::ChosenLabel() : PathColors::OtherLabel());
    }
    if (index < int(options_.size())) {
        // The guard holds showing_ while setValue runs, so the Click it may raise reaches
        // ClickOption while showing_ is set and submits nothing.
        const ReentryGuard guard(showing_);
        options_[index]->setValue(true); // the other options of its frame go off with it
    }
    if (chosen.group < 0 || chosen.group >= int(buttons_.size()))
        return;
    const auto &row = buttons_[chosen.group];
    // Only as many captions are written as both the row and the option have; the other buttons
    // keep their text.
    for (std::size_t b = 0; b < row.size() && b < chosen.captions.size(); ++b)
        row[b]->setText(QString::fromStdString(chosen.captions[b]));
}

void ConfigurationPanel::ShowMaster(int index, bool checked)
{
    if (index < 0 || index >= int(masters_.size()))
        return;
    CheckBoxControl *box = masters_[index];
    // Ticking the box here must not come back as a choice, which is why ClickMaster returns while
    // showing_ is set.
    const ReentryGuard guard(showing_);
    // Tick, caption and colour all follow the same state, so the box reads energized or at rest
    // consistently.
    box->setTicked(checked);
    box->setText(QString::fromLatin1(checked ? kEnergizedCaption : kRestCaption));
    box->setForeColor(checked ? StateColors::Energized() : StateColors::AtRest());
}

void ConfigurationPanel::ShowMemberValue(char relay, bool checked)
{
    if (CheckBoxControl *box = member(relay)) {
        const ReentryGuard guard(showing_);
        box->setTicked(checked);
    }
}

// The terminals are recoloured on every call, but the panel repaints only when the set of live
// cables has changed; paintEvent reads it through cableColor.
void ConfigurationPanel::ShowLiveCables(const std::set<int> &cables)
{
    showPathTerminals();
    if (cables == liveCables_)
        return;
    liveCables_ = cables;
    update();
}

// Labels coloured by path: each output takes the colour of the input whose path comes out under it.
void ConfigurationPanel::showPathTerminals()
{
    // Until the engine exists there is no relay network to trace.
    if (!engine_)
        return;
    const std::vector<TerminalSpec> &terminals = spec_.layout.terminals;
    std::map<RelayPort, QColor> reached;
    // Each input with a port and a path colour is traced; only a trace ending Open marks its last
    // port as reached. If two inputs reach the same port, the later one in the terminal list wins.
    for (const TerminalSpec &input : terminals) {
        if (!input.input || !input.port || !input.pathColor.isValid())
            continue;
        const RelayTrace path = engine_->network().trace(*input.port);
        if (path.end == RelayTrace::End::Open)
            reached[path.last] = input.pathColor;
    }
    // An output with a port that no input reached falls back to the other-label colour.
    for (const TerminalSpec &output : terminals) {
        if (output.input || !output.port)
            continue;
        const auto found = reached.find(*output.port);
        if (QLabel *shown = label(output.name))
            SetTextColor(shown, found == reached.end() ? PathColors::OtherLabel() : found->second);
    }
}

// Empty text hides the red line, so clearing a failure also removes the space it took.
void ConfigurationPanel::ShowFailure(const QString &text)
{
    failure_->setText(text);
    failure_->setVisible(!text.isEmpty());
}

// Unlike the options and masters, this has no showing_ check: the view recolours and recaptions
// the buttons but never clicks them.
void ConfigurationPanel::PressButton(int group, int index)
{
    engine_->Submit(Choice::Button(group, index));
}

void ConfigurationPanel::ClickOption(int index)
{
    if (showing_)
        return;
    engine_->Submit(Choice::Option(index));
}

void ConfigurationPanel::ClickMaster(int index)
{
    if (showing_)
        return;
    // The master's ticked state after the click goes with the choice; masters_.at throws for an
    // index with no box.
    engine_->Submit(Choice::Master(index, masters_.at(index)->isTicked()));
}

// ---- Reading the panel -----------------------------------------------------------------------

ConfigRelayFigure *ConfigurationPanel::figure(char relay) const
{
    const auto found = figures_.find(relay);
    return found == figures_.end() ? nullptr : found->second;
}

// Both at() calls throw std::out_of_range for a group or button that was not built.
QPushButton *ConfigurationPanel::button(int group, int index) const
{
    return buttons_.at(group).at(index);
}

CheckBoxControl *ConfigurationPanel::member(char relay) const
{
    const auto found = members_.find(relay);
    return found == members_.end() ? nullptr : found->second;
}

// A cable id missing from the live set is drawn in the inactive colour.
QColor ConfigurationPanel::cableColor(int cable) const
{
    return liveCables_.count(cable) ? PathColors::ActiveLine() : PathColors::InactiveLine();
}

QLabel *ConfigurationPanel::label(const char *name) const
{
    if (!name || !*name)
        return nullptr; // an empty name would match any unnamed label
    // The panel's own labels first: the legend's labels carry design names that some panels
    // also give to their terminals.
    const QString wanted = QString::fromLatin1(name);
    // Example: if a terminal and a legend text are both named "Label24", the terminal is a direct
    // child and is found first.
    if (QLabel *own = findChild<QLabel *>(wanted, Qt::FindDirectChildrenOnly))
        return own;
    return findChild<QLabel *>(wanted);
}

QString ConfigurationPanel::failureText() const
{
    return failure_->text();
}

// The cables are painted on the panel itself, so child controls are drawn over them; a cable with
// fewer than two points draws nothing.
void ConfigurationPanel::paintEvent(QPaintEvent *event)
{
    Form::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const CableSpec &cable : spec_.layout.cables) {
        p.setPen(QPen(cableColor(cable.id), kCableWidthPixels, Qt::SolidLine, Qt::SquareCap));
        for (std::size_t i = 1; i < cable.points.size(); ++i)
            p.drawLine(TwipsToPixels(cable.points[i - 1].x(), cable.points[i - 1].y()),
                       TwipsToPixels(cable.points[i].x(), cable.points[i].y()));
    }
    // The sample lines run 720 twips, from 240 to 960, at heights 480 and 1200, beside the
    // legend's "Green Path" and "Black Path" texts.
    if (const auto &legend = spec_.layout.legend) {
        const QPoint at = *legend;
        p.setPen(QPen(PathColors::ActiveLine(), kCableWidthPixels));
        p.drawLine(TwipsToPixels(at.x() + 240, at.y() + 480), TwipsToPixels(at.x() + 960, at.y() + 480));
        p.setPen(QPen(PathColors::InactiveLine(), kCableWidthPixels));
        p.drawLine(TwipsToPixels(at.x() + 240, at.y() + 1200), TwipsToPixels(at.x() + 960, at.y() + 1200));
    }
}
