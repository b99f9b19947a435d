/*
 * Finds layout faults in a window's captions by asking the window's style how each kind of control
 * lays out its text. It gathers the visible controls, leaving out the parts Qt builds compound
 * controls from. For each label, button, group box and combo box it builds a Caption that holds
 * the text's rectangle and the room it has against the room it needs. CheckWindow then runs one
 * pass per fault and appends readable Findings. Geometry is compared in window coordinates, and
 * each caption's shown rectangle, clipped by every container, is computed once and shared by
 * several passes.
 */
#include "CaptionCheck.h"

#include "CheckBoxControl.h"
#include "WrappingButton.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace captioncheck {

const char *FaultName(Fault fault)
{
    // A readable name for each Fault. "?" is returned only for a value outside the enum.
    switch (fault) {
    case Fault::TooSmall:
        return "too small";
    case Fault::Overlap:
        return "overlap";
    case Fault::Covered:
        return "covered";
    case Fault::CutByContainer:
        return "cut by container";
    case Fault::CrossedByEdge:
        return "crossed by an edge";
    case Fault::CrossesTitle:
        return "crosses a title";
    case Fault::OutsideWindow:
        return "outside window";
    }
    return "?";
}

namespace {

// Wider than any caption: the style's margins are what it adds beyond this (and no minimum
// button width hides them).
constexpr int kWideContent = 1000;

// The width a style adds around a control's contents of the given height.
int StyleMargins(QStyle::ContentsType type, const QStyleOption &option, int height, const QWidget *widget)
{
    // The style is given contents 1000 px wide, and whatever it returns beyond that is its margin.
    // For example, a returned width of 1016 gives 16.
    return widget->style()->sizeFromContents(type, &option, QSize(kWideContent, height), widget).width() -
           kWideContent;
}

// A caption as it is painted: its text where the control lays it out (in the control's own
// coordinates, not yet clipped), and the room it has against the room it needs.
struct Caption {
    // The control that shows the caption. Names and coordinates in findings are taken from it.
    QWidget *widget = nullptr;
    QString text;
    // In the widget's own coordinates. When the text does not fit, it may reach beyond the widget.
    QRect textRect;
    // The room the control gives the text.
    QSize have;
    // The room the text takes. A caption fits when need is no larger than have in both directions.
    QSize need;
    QString note; // how the need is made up
};

QString Quoted(const QString &text)
{
    // Line breaks are shown as \n, so a finding stays on one line.
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

QString NameOf(const QWidget *widget)
{
    // Unnamed widgets are shown as "(unnamed in <parent>)" when the parent has a name, else as
    // "(unnamed)". The class name in brackets is always added.
    QString name = widget->objectName();
    if (name.isEmpty()) {
        name = QStringLiteral("(unnamed");
        if (const QWidget *parent = widget->parentWidget(); parent && !parent->objectName().isEmpty())
            name += QStringLiteral(" in ") + parent->objectName();
        name += QLatin1Char(')');
    }
    return name + QStringLiteral(" [") + QString::fromLatin1(widget->metaObject()->className()) +
           QLatin1Char(']');
}

QString FontOf(const QFont &font)
{
    // QFontInfo gives the family actually used, which can differ from the one the font asks for.
    const QFontInfo info(font);
    return QStringLiteral("%1 %2 pt%3")
        .arg(info.family())
        .arg(font.pointSizeF())
        .arg(font.bold() ? QStringLiteral(" bold") : QString());
}

QString SizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

QRect InWindow(const QWidget &window, const QWidget *widget, const QRect &rect)
{
    // Only the corner is mapped. A widget's coordinates differ from the window's by a shift, so
    // the size carries over unchanged.
    return QRect(widget->mapTo(&window, rect.topLeft()), rect.size());
}

QRect RectInWindow(const QWidget &window, const QWidget *widget)
{
    return InWindow(window, widget, widget->rect());
}

// The insides of a compound control (a table's viewport, a combo box's editor): the control
// as a whole is looked at, not what Qt builds it from.
bool IsInnerPart(const QWidget &window, const QWidget *widget)
{
    // Qt names its own helper children with a "qt_" prefix.
    if (widget->objectName().startsWith(QStringLiteral("qt_")))
        return true;
    // Anything below the window that lies inside a scroll area, combo box or spin box counts as
    // part of that control. Header views inside tables are excluded here as well, and are checked
    // on their own by CheckHeader.
    for (const QWidget *up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(up) || qobject_cast<const QComboBox *>(up) ||
            qobject_cast<const QAbstractSpinBox *>(up))
            return true;
    return false;
}

// The window's own controls that the operator can see.
std::vector<QWidget *> ShownControls(QWidget &window)
{
    std::vector<QWidget *> shown;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Skips child windows such as dialogs, anything inside them, and whatever is hidden within
        // the window. isVisibleTo judges this even before the window itself is shown.
        if (widget->isWindow() || widget->window() != &window || !widget->isVisibleTo(&window))
            continue;
        if (IsInnerPart(window, widget))
            continue;
        shown.push_back(widget);
    }
    return shown;
}

int Lines(const QFontMetrics &metrics, int height)
{
    // One line takes metrics.height(), and each further line adds lineSpacing, rounded. For
    // example, height 16, spacing 18 and text height 52 give 1 + round(36 / 18) = 3 lines.
    if (height <= metrics.height())
        return 1;
    return 1 + int(std::lround(double(height - metrics.height()) / metrics.lineSpacing()));
}

// Whether the text is cut where the style paints it, or only short of the style's margins.
QString PaintedRoom(int textWidth, int roomWidth)
{
    // Used in push-button and indicator notes, where need is compared with the contents rectangle
    // alone.
    if (textWidth > roomWidth)
        return QStringLiteral("the text is cut: %1 px wider than the %2 px the style paints it in")
            .arg(textWidth - roomWidth)
            .arg(roomWidth);
    return QStringLiteral("the text itself fits the %1 px the style paints it in").arg(roomWidth);
}

// ---- Each kind of control ---------------------------------------------------------------------

std::optional<Caption> LabelCaption(QLabel *label)
{
    const QString text = label->text();
    // A blank label has no caption to check.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QFontMetrics metrics(label->font());
    // Where QLabel lays its text out: inside the frame, less margin and indent.
    QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int indent = label->indent();
    // A negative indent means "default": with a frame it is half the width of "x", less the
    // margin, and without a frame there is none. For example, an "x" 8 px wide and a margin of 1
    // give 3.
    if (indent < 0 && label->frameWidth() > 0)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
    // The indent only narrows the sides the text is aligned to.
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }

    Caption caption;
    caption.widget = label;
    caption.text = text;
    caption.have = room.size();
    // With AutoText the text counts as rich when Qt::mightBeRichText judges it so.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // No document margin, so the measured size is the text's alone.
        document.setDocumentMargin(0);
        document.setHtml(text);
        // A wrapping label lays rich text out at the room's width. Otherwise the text keeps its
        // natural width.
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // Rounding up, so a fraction of a pixel that spills over is never read as fitting.
        const QSize size(int(std::ceil(document.idealWidth())), int(std::ceil(document.size().height())));
        caption.textRect = QStyle::alignedRect(label->layoutDirection(), align, size, room);
    } else {
        int flags = int(align);
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        // A label with a buddy shows "&" as a mnemonic underline, so the "&" takes no width.
        if (label->buddy())
            flags |= Qt::TextShowMnemonic;
        // When the text does not fit, boundingRect can be larger than the room, and that excess
        // becomes the need.
        caption.textRect = metrics.boundingRect(room, flags, text);
    }
    caption.need = caption.textRect.size();
    const int lines = Lines(metrics, caption.need.height());
    // For example, "2 lines wrapped, " followed by the font's family and size.
    caption.note = QStringLiteral("%1 line%2%3, %4")
                       .arg(lines)
                       .arg(lines == 1 ? "" : "s")
                       .arg(label->wordWrap() ? QStringLiteral(" wrapped") : QString())
                       .arg(FontOf(label->font()));
    return caption;
}

QStyleOptionButton ButtonOption(QAbstractButton *button)
{
    // Copies the button's state into a style option so the style measures it as it paints it.
    // Default, auto-default and flat push buttons may get different metrics.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return option;
}

// A push button (or a check box drawn as one): its text centred in the style's contents
// rectangle, with the style's margins beside it.
Caption PushCaption(QAbstractButton *button)
{
    const QStyleOptionButton option = ButtonOption(button);
    QStyle *style = button->style();
    const QFontMetrics metrics(button->font());
    // The text's own size, with "&" read as a mnemonic.
    const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // The margins only go into the note. The check compares the text with the contents rectangle,
    // without the margins.
    const int margins = StyleMargins(QStyle::CT_PushButton, option, text.height(), button);
    Caption caption;
    caption.widget = button;
    caption.text = button->text();
    // Centred in the contents rectangle, as the note's heading says.
    caption.textRect = metrics.boundingRect(contents, Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    // What counts is the room the style paints the text in: its margins beyond that are bevel.
    caption.have = contents.size();
    caption.need = text;
    caption.note = QStringLiteral("text %1 (the button's style margins %2); %3, %4")
                       .arg(text.width())
                       .arg(margins)
                       .arg(PaintedRoom(text.width(), contents.width()))
                       .arg(FontOf(button->font()));
    return caption;
}

// A push button that paints its caption itself, word-wrapped (the tall "Back to Main" buttons).
bool PaintsWrappedCaption(const QAbstractButton *button)
{
    // Only WrappingButton instances paint their caption this way. Every other push button goes
    // through PushCaption.
    return qobject_cast<const WrappingButton *>(button) != nullptr;
}

// As that button paints it: word-wrapped, centred, 4 px in from each edge.
Caption WrappedPushCaption(QAbstractButton *button)
{
    // This must match the inset the wrapping button paints with, or the room measured here would
    // differ from the room on screen.
    constexpr int kInset = 4;
    const QRect room = button->rect().adjusted(kInset, kInset, -kInset, -kInset);
    const QFontMetrics metrics(button->font());
    Caption caption;
    caption.widget = button;
    caption.text = button->text();
    // Wrapping makes the text taller rather than wider, so a long caption usually shows up as
    // short of height.
    caption.textRect = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, button->text());
    caption.have = room.size();
    caption.need = caption.textRect.size();
    const int lines = Lines(metrics, caption.need.height());
    caption.note = QStringLiteral("%1 line%2 wrapped in the button's own painting, %3")
                       .arg(lines)
                       .arg(lines == 1 ? "" : "s")
                       .arg(FontOf(button->font()));
    return caption;
}

// A check box or option button: indicator, spacing, then the text, left-aligned and centred
// vertically.
Caption IndicatorCaption(QAbstractButton *button, bool radio)
{
    const QStyleOptionButton option = ButtonOption(button);
    QStyle *style = button->style();
    const QFontMetrics metrics(button->font());
    // The text's own size, with "&" read as a mnemonic.
    const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
    const QRect contents = style->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    // The whole check box or option button's width for this text. Less the text's width, it leaves
    // the indicator and spacing shown in the note.
    const int width =
        style->sizeFromContents(radio ? QStyle::CT_RadioButton : QStyle::CT_CheckBox, &option, text, button)
            .width();
    Caption caption;
    caption.widget = button;
    caption.text = button->text();
    const Qt::Alignment align =
        QStyle::visualAlignment(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    // Left-aligned, mirrored for right-to-left layouts, and centred vertically in what the style
    // leaves beside the indicator.
    caption.textRect = metrics.boundingRect(contents, int(align) | Qt::TextShowMnemonic, button->text());
    // The text's room is what the style leaves beside the indicator.
    caption.have = contents.size();
    caption.need = text;
    caption.note = QStringLiteral("text %1 (indicator and spacing %2); %3, %4")
                       .arg(text.width())
                       .arg(width - text.width())
                       .arg(PaintedRoom(text.width(), contents.width()))
                       .arg(FontOf(button->font()));
    return caption;
}

std::optional<Caption> ToolCaption(QToolButton *button)
{
    // An icon-only tool button that has an icon shows no caption. Without an icon, its text is
    // still checked.
    if (button->toolButtonStyle() == Qt::ToolButtonIconOnly && !button->icon().isNull())
        return std::nullopt;
    QStyleOptionToolButton option;
    option.initFrom(button);
    option.text = button->text();
    option.toolButtonStyle = button->toolButtonStyle();
    option.subControls = QStyle::SC_ToolButton;
    const QFontMetrics metrics(button->font());
    const QSize text = metrics.size(Qt::TextShowMnemonic, button->text());
    // The style's margins are added to the text for a tool button, because its room is the whole
    // button.
    const int margins = StyleMargins(QStyle::CT_ToolButton, option, text.height(), button);
    Caption caption;
    caption.widget = button;
    caption.text = button->text();
    caption.textRect =
        metrics.boundingRect(button->rect(), Qt::AlignCenter | Qt::TextShowMnemonic, button->text());
    // The whole tool button is its room, unlike push buttons, which are judged by their contents
    // rectangle.
    caption.have = button->size();
    caption.need = QSize(text.width() + margins, text.height());
    caption.note = QStringLiteral("text %1 + style margins %2, %3")
                       .arg(text.width())
                       .arg(margins)
                       .arg(FontOf(button->font()));
    return caption;
}

std::optional<Caption> ButtonCaption(QAbstractButton *button)
{
    // A button without visible text has no caption to check.
    if (button->text().trimmed().isEmpty())
        return std::nullopt;
    // The order matters. A graphical CheckBoxControl is tested first, so it is measured as a push
    // button whatever else it derives from. Wrapping buttons come next, and any other button falls
    // to the push-button rules.
    if (auto *check = qobject_cast<CheckBoxControl *>(button); check && check->isGraphical())
        return PushCaption(button);
    if (PaintsWrappedCaption(button))
        return WrappedPushCaption(button);
    if (qobject_cast<QCheckBox *>(button))
        return IndicatorCaption(button, false);
    if (qobject_cast<QRadioButton *>(button))
        return IndicatorCaption(button, true);
    if (auto *tool = qobject_cast<QToolButton *>(button))
        return ToolCaption(tool);
    return PushCaption(button);
}

QStyleOptionGroupBox GroupOption(QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    // One-pixel frame lines, so the style places the title as it does for a box drawn with them.
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // With a check box shown, the style places the title beside it, as it does on screen.
    if (group->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (group->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

QRect GroupPart(QGroupBox *group, QStyle::SubControl part)
{
    const QStyleOptionGroupBox option = GroupOption(group);
    return group->style()->subControlRect(QStyle::CC_GroupBox, &option, part, group);
}

std::optional<Caption> GroupCaption(QGroupBox *group)
{
    if (group->title().trimmed().isEmpty())
        return std::nullopt;
    const QRect title = GroupPart(group, QStyle::SC_GroupBoxLabel);
    const QFontMetrics metrics(group->font());
    const QSize text = metrics.size(Qt::TextShowMnemonic, group->title());
    Caption caption;
    caption.widget = group;
    caption.text = group->title();
    caption.textRect = title;
    // The title's room is the whole group box.
    caption.have = group->size();
    // The style places the title from the box's left edge; it needs the box to reach its end.
    caption.need =
        QSize(title.right() + 1 - std::min(title.left(), 0), title.bottom() + 1 - std::min(title.top(), 0));
    caption.note = QStringLiteral("title text %1, title box %2 at x %3, %4")
                       .arg(text.width())
                       .arg(title.width())
                       .arg(title.left())
                       .arg(FontOf(group->font()));
    return caption;
}

std::optional<Caption> ComboCaption(QComboBox *combo)
{
    // Only the text shown in the closed combo box is checked.
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = text;
    // All parts are included, so the edit field is placed beside the arrow as it is painted.
    option.subControls = QStyle::SC_All;
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    const QSize size = metrics.size(0, text);
    // The label is drawn one pixel in from each side of the edit field.
    constexpr int kLabelInset = 1;
    Caption caption;
    caption.widget = combo;
    caption.text = text;
    const QRect room = field.adjusted(kLabelInset, 0, -kLabelInset, 0);
    const Qt::Alignment align =
        QStyle::visualAlignment(combo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    caption.textRect = metrics.boundingRect(room, int(align), text);
    caption.have = field.size();
    // The text plus one pixel on each side, as the inset above.
    caption.need = QSize(size.width() + 2 * kLabelInset, size.height());
    caption.note =
        QStringLiteral("text %1 in the edit field, %2").arg(size.width()).arg(FontOf(combo->font()));
    return caption;
}

std::optional<Caption> CaptionOf(QWidget *widget)
{
    // Labels, then every kind of button, then group boxes and combo boxes. Any other widget has no
    // caption.
    if (auto *label = qobject_cast<QLabel *>(widget))
        return LabelCaption(label);
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return ButtonCaption(button);
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return GroupCaption(group);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        return ComboCaption(combo);
    return std::nullopt;
}

// ---- The checks -------------------------------------------------------------------------------

bool Fits(const Caption &caption)
{
    // Both directions must fit. Equal sizes count as fitting.
    return caption.need.width() <= caption.have.width() && caption.need.height() <= caption.have.height();
}

QString TooSmallText(const Caption &caption)
{
    // Lists only the directions that fall short, for example "width has 80, needs 96", then the
    // caption's note.
    QStringList shortfalls;
    if (caption.need.width() > caption.have.width())
        shortfalls
            << QStringLiteral("width has %1, needs %2").arg(caption.have.width()).arg(caption.need.width());
    if (caption.need.height() > caption.have.height())
        shortfalls << QStringLiteral("height has %1, needs %2")
                          .arg(caption.have.height())
                          .arg(caption.need.height());
    return QStringLiteral("%1 %2 (size %3): %4 (%5)")
        .arg(NameOf(caption.widget), Quoted(caption.text), SizeText(caption.widget->size()),
             shortfalls.join(QStringLiteral("; ")), caption.note);
}

// What the operator can see of the caption's text, in window coordinates: what the control
// and each container around it do not clip.
QRect ShownTextRect(const QWidget &window, const Caption &caption)
{
    // The text is clipped to its own control and mapped to the window. It is then cut by each
    // container up to the window, and by the window. An empty result means none of the text is
    // seen.
    QRect shown = InWindow(window, caption.widget, caption.textRect & caption.widget->rect());
    for (const QWidget *up = caption.widget->parentWidget(); up && up != &window; up = up->parentWidget())
        shown &= RectInWindow(window, up);
    return shown & window.rect();
}

QString Overshoot(const QRect &inner, const QRect &outer)
{
    // Says how far inner reaches past outer on each side. For example, a right edge at 110 against
    // 100 gives "10 px right".
    QStringList sides;
    if (inner.left() < outer.left())
        sides << QStringLiteral("%1 px left").arg(outer.left() - inner.left());
    if (inner.top() < outer.top())
        sides << QStringLiteral("%1 px above").arg(outer.top() - inner.top());
    if (inner.right() > outer.right())
        sides << QStringLiteral("%1 px right").arg(inner.right() - outer.right());
    if (inner.bottom() > outer.bottom())
        sides << QStringLiteral("%1 px below").arg(inner.bottom() - outer.bottom());
    return sides.join(QStringLiteral(", "));
}

QString RectText(const QRect &rect)
{
    // Position and size, for example "(12,40 80x20)".
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The innermost container (below the window) that cuts the caption's text.
std::optional<Finding> CutByContainer(const QWidget &window, const Caption &caption)
{
    // The text is first clipped to its own control, so only a container smaller than the control
    // can cut it. The walk starts at the nearest parent, so the first container that fails to hold
    // the text is the innermost one.
    const QRect text = InWindow(window, caption.widget, caption.textRect & caption.widget->rect());
    if (text.isEmpty())
        return std::nullopt;
    for (const QWidget *up = caption.widget->parentWidget(); up && up != &window; up = up->parentWidget()) {
        const QRect outer = RectInWindow(window, up);
        if (outer.contains(text))
            continue;
        return Finding{Fault::CutByContainer,
                       QStringLiteral("%1 %2: its text %3 runs %4 out of %5 %6")
                           .arg(NameOf(caption.widget), Quoted(caption.text), RectText(text),
                                Overshoot(text, outer), NameOf(up), RectText(outer))};
    }
    return std::nullopt;
}

// Whether `upper` is painted after `lower`: a child over its parent, a later sibling (and all
// inside it) over an earlier one.
bool PaintedOver(const QWidget *upper, const QWidget *lower)
{
    // A child is painted over its ancestors. Otherwise each widget's chain of ancestors is built
    // from the top level down, the first place the chains part is found, and the branch later
    // among the common parent's children counts as painted on top.
    if (lower->isAncestorOf(upper))
        return true;
    if (upper->isAncestorOf(lower))
        return false;
    std::vector<const QWidget *> upperChain, lowerChain;
    for (const QWidget *w = upper; w; w = w->parentWidget())
        upperChain.insert(upperChain.begin(), w);
    for (const QWidget *w = lower; w; w = w->parentWidget())
        lowerChain.insert(lowerChain.begin(), w);
    size_t split = 0;
    while (split < upperChain.size() && split < lowerChain.size() && upperChain[split] == lowerChain[split])
        ++split;
    // No common ancestor, or one chain ending where they part, gives false.
    if (split == 0 || split >= upperChain.size() || split >= lowerChain.size())
        return false;
    const QObjectList &siblings = upperChain[split - 1]->children();
    return siblings.indexOf(upperChain[split]) > siblings.indexOf(lowerChain[split]);
}

// Controls that paint their whole rectangle, hiding what lies under them.
bool IsOpaque(const QWidget *widget)
{
    // Anything that fills its background, non-flat push buttons, graphical check boxes, tool
    // buttons that are not auto-raised, and combo boxes, line edits, scroll areas and spin boxes.
    if (widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent))
        return true;
    if (auto *push = qobject_cast<const QPushButton *>(widget))
        return !push->isFlat();
    if (auto *check = qobject_cast<const CheckBoxControl *>(widget))
        return check->isGraphical();
    if (auto *tool = qobject_cast<const QToolButton *>(widget))
        return !tool->autoRaise();
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget);
}

// A plain framed rectangle (a drawn shape), not a control built on QFrame.
bool IsShape(const QWidget *widget)
{
    // Only a widget whose class is exactly QFrame, not a subclass such as QLabel, and only when it
    // draws a frame.
    return widget->metaObject() == &QFrame::staticMetaObject &&
           static_cast<const QFrame *>(widget)->frameShape() != QFrame::NoFrame;
}

// Frames and shapes: what lies under them shows through, but their edges are lines drawn over it.
bool IsOutline(const QWidget *widget)
{
    // Outlines let what lies under them show through, so they are left out of the covering pass.
    // They are checked for edges through captions instead.
    return qobject_cast<const QGroupBox *>(widget) || IsShape(widget);
}

// The lines a group box's style draws for its frame (not its title), found in a picture of
// them: styles differ in where the top line runs (through the title or under it).
std::vector<QRect> GroupEdges(QGroupBox *group)
{
    // The frame alone is drawn into a transparent picture of the box's size, without the title, so
    // only the style's frame lines have any alpha.
    QImage picture(group->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        QStyleOptionGroupBox option = GroupOption(group);
        option.rect = group->rect();
        option.subControls = QStyle::SC_GroupBoxFrame;
        group->style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, group);
    }
    constexpr int kDrawnAlpha = 32; // a faint line counts; a faintly tinted inside does not
    const auto drawn = [&picture](int x, int y) { return qAlpha(picture.pixel(x, y)) >= kDrawnAlpha; };
    // The first run of drawn pixels met walking from `from` in steps of `step`.
    const auto run = [](int from, int to, int step, const std::function<bool(int)> &isDrawn) {
        // Extends a run while drawn pixels follow each other, and stops at the first gap after it.
        // It gives nullopt when nothing is drawn before `to`. The pair holds the first and last
        // index reached.
        std::optional<std::pair<int, int>> found;
        for (int at = from; at != to; at += step) {
            if (isDrawn(at))
                found = found ? std::pair{found->first, at} : std::pair{at, at};
            else if (found)
                break;
        }
        return found;
    };
    // The middle row and column are sampled so the walk does not meet the title or the rounded
    // corners.
    const int w = picture.width(), h = picture.height();
    // Too small for a middle row and column apart from the edges.
    if (w < 3 || h < 3)
        return {};
    const int midX = w / 2, midY = h / 2;
    std::vector<QRect> edges;
    // Walking down the middle column finds the top line. For example, drawn rows 7 and 8 give
    // QRect(0, 7, w, 2).
    if (auto top = run(0, h, 1, [&](int y) { return drawn(midX, y); }))
        edges.push_back(QRect(0, top->first, w, top->second - top->first + 1));
    // Walking up from the bottom, the run's first index is the lower row and its second the upper,
    // so the pair is read the other way round.
    if (auto bottom = run(h - 1, -1, -1, [&](int y) { return drawn(midX, y); }))
        edges.push_back(QRect(0, bottom->second, w, bottom->first - bottom->second + 1));
    // The left and right lines are found the same way along the middle row.
    if (auto left = run(0, w, 1, [&](int x) { return drawn(x, midY); }))
        edges.push_back(QRect(left->first, 0, left->second - left->first + 1, h));
    if (auto right = run(w - 1, -1, -1, [&](int x) { return drawn(x, midY); }))
        edges.push_back(QRect(right->second, 0, right->first - right->second + 1, h));
    // The side lines run from the top line down, not beside the title above it.
    if (!edges.empty())
        for (size_t i = 2; i < edges.size(); ++i)
            edges[i].setTop(edges[0].top());
    return edges;
}

// The lines an outline draws, in window coordinates: a shape's four edges at its line width, a
// group box's frame as its style draws it.
std::vector<QRect> EdgesInWindow(const QWidget &window, QWidget *outline)
{
    std::vector<QRect> edges;
    // A group box's lines are found in the picture of its frame. A shape's lines are its four
    // sides.
    if (auto *group = qobject_cast<QGroupBox *>(outline)) {
        edges = GroupEdges(group);
    } else {
        const QRect frame = outline->rect();
        // A shape whose frame width is 0 still counts a 1 px line.
        const int width = std::max(1, static_cast<QFrame *>(outline)->frameWidth());
        // Top, bottom, left and right, each `width` thick, in the outline's own coordinates. They
        // are mapped to the window below.
        edges = {QRect(0, 0, frame.width(), width), QRect(0, frame.height() - width, frame.width(), width),
                 QRect(0, 0, width, frame.height()), QRect(frame.width() - width, 0, width, frame.height())};
    }
    for (QRect &edge : edges)
        edge = InWindow(window, outline, edge);
    return edges;
}

// A label drawn with a border: the whole box is what the operator reads, not only its text.
bool IsBordered(const QWidget *widget)
{
    auto *label = qobject_cast<const QLabel *>(widget);
    // Any frame shape makes a label bordered. Such a label is also treated as showing its box in
    // CheckTitle.
    return label && label->frameShape() != QFrame::NoFrame;
}

// Where a caption must stay clear of other frames' edges: its text as shown, or its whole box
// when it has a border.
QRect ClearArea(const QWidget &window, const Caption &caption, const QRect &shownText)
{
    // A bordered label's whole box, clipped by its containers and the window the same way
    // ShownTextRect clips text.
    if (!IsBordered(caption.widget))
        return shownText;
    QRect box = RectInWindow(window, caption.widget);
    for (const QWidget *up = caption.widget->parentWidget(); up && up != &window; up = up->parentWidget())
        box &= RectInWindow(window, up);
    return box & window.rect();
}

// A frame's or shape's edge through a caption. A caption inside the outline is its content, not
// crossed; an opaque caption painted after the outline hides the line (a title sitting on a
// shape's edge); an opaque outline painted over the caption is already found as covering it.
void CheckEdges(const QWidget &window, const std::vector<QWidget *> &controls, const Caption &caption,
                const QRect &shownText, std::vector<Finding> &findings)
{
    const QRect area = ClearArea(window, caption, shownText);
    // Nothing of the caption is seen, so no edge can cross it.
    if (area.isEmpty())
        return;
    for (QWidget *outline : controls) {
        // Skips outlines that are the caption itself, contain it or lie inside it. So a group
        // box's own title is never crossed by its own frame.
        if (!IsOutline(outline) || outline == caption.widget || outline->isAncestorOf(caption.widget) ||
            caption.widget->isAncestorOf(outline))
            continue;
        // Whichever is painted later decides. An opaque caption on top hides the line, and an
        // opaque outline on top is a Covered finding instead.
        const bool captionOnTop = PaintedOver(caption.widget, outline);
        if ((captionOnTop && IsOpaque(caption.widget)) || (!captionOnTop && IsOpaque(outline)))
            continue;
        for (const QRect &edge : EdgesInWindow(window, outline)) {
            const QRect crossed = area & edge;
            if (crossed.isEmpty())
                continue;
            findings.push_back(
                {Fault::CrossedByEdge,
                 QStringLiteral("%1 %2 %3: an edge of %4 %5 runs through it at %6")
                     .arg(NameOf(caption.widget), Quoted(caption.text), RectText(area), NameOf(outline),
                          RectText(RectInWindow(window, outline)), RectText(crossed))});
            // One finding per outline: the first edge through the area is enough.
            break;
        }
    }
}

// Controls that show their rectangle: buttons, frames, shapes, bordered labels and whatever
// paints its background. A label's text alone is looked at (as a caption), and a bare container
// or a figure shows only what it holds or draws.
bool ShowsItsBox(const QWidget *widget)
{
    // Used in CheckTitle to decide which controls are drawn where they lie, beyond their text.
    return IsOpaque(widget) || IsBordered(widget) || IsOutline(widget) ||
           qobject_cast<const QAbstractButton *>(widget);
}

// Controls over a frame's title, other than those that hold the frame; an opaque control
// painted over the title is already found as covering it.
void CheckTitle(const QWidget &window, const std::vector<QWidget *> &controls, QGroupBox *group,
                std::vector<Finding> &findings)
{
    // A blank title has nothing to cross.
    if (group->title().trimmed().isEmpty())
        return;
    // The title is clipped to the box, mapped to the window and cut by every container, so only
    // the part the operator sees is checked.
    QRect title = InWindow(window, group, GroupPart(group, QStyle::SC_GroupBoxLabel) & group->rect());
    for (const QWidget *up = group->parentWidget(); up && up != &window; up = up->parentWidget())
        title &= RectInWindow(window, up);
    if (title.isEmpty())
        return;
    for (QWidget *other : controls) {
        // Skips the box itself and its containers. It also skips controls that show nothing of
        // their box, and opaque controls painted over the box, which the Covered pass already
        // reports.
        if (other == group || other->isAncestorOf(group) || !ShowsItsBox(other) ||
            (IsOpaque(other) && PaintedOver(other, group)))
            continue;
        const QRect rect = RectInWindow(window, other);
        const QRect crossed = rect & title;
        if (crossed.isEmpty())
            continue;
        findings.push_back(
            {Fault::CrossesTitle, QStringLiteral("%1 %2 lies across the title %3 of %4 %5 at %6")
                                      .arg(NameOf(other), RectText(rect), Quoted(group->title()),
                                           NameOf(group), RectText(title), RectText(crossed))});
    }
}

void CheckHeader(QHeaderView *header, std::vector<Finding> &findings)
{
    // A header without a model has no sections to check.
    QAbstractItemModel *model = header->model();
    if (!model)
        return;
    const bool horizontal = header->orientation() == Qt::Horizontal;
    // The style's header margin is counted on each side of the text.
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Findings are named after the table that holds the header, when there is one.
    const QWidget *table = header->parentWidget();
    for (int section = 0; section < header->count(); ++section) {
        // Hidden and zero-sized sections show nothing.
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        // Row headers: only the rows in view.
        if (!horizontal) {
            // Row sections scrolled out of view are skipped. Column sections are all checked.
            const int at = header->sectionViewportPosition(section);
            if (at + header->sectionSize(section) <= 0 || at >= header->viewport()->height())
                continue;
        }
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.trimmed().isEmpty())
            continue;
        const QVariant fontData = model->headerData(section, header->orientation(), Qt::FontRole);
        // A section's own font from the model is used when it gives one, else the header's font.
        const QFont font = fontData.isValid() ? qvariant_cast<QFont>(fontData) : header->font();
        const QSize size = QFontMetrics(font).size(0, text);
        const QSize have = horizontal ? QSize(header->sectionSize(section), header->height())
                                      : QSize(header->width(), header->sectionSize(section));
        // For example, text 50 px wide with a 4 px margin needs 58 px.
        const QSize need(size.width() + 2 * margin, size.height());
        if (need.width() <= have.width() && need.height() <= have.height())
            continue;
        QStringList shortfalls;
        if (need.width() > have.width())
            shortfalls << QStringLiteral("width has %1, needs %2").arg(have.width()).arg(need.width());
        if (need.height() > have.height())
            shortfalls << QStringLiteral("height has %1, needs %2").arg(have.height()).arg(need.height());
        findings.push_back(
            {Fault::TooSmall, QStringLiteral("%1 %2 %3 header %4: %5 (text %6 + header margins %7, %8)")
                                  .arg(table ? NameOf(table) : NameOf(header))
                                  .arg(horizontal ? "column" : "row")
                                  .arg(section)
                                  .arg(Quoted(text), shortfalls.join(QStringLiteral("; ")))
                                  .arg(size.width())
                                  .arg(2 * margin)
                                  .arg(FontOf(font))});
    }
}

} // namespace

std::vector<Finding> CheckWindow(QWidget &window)
{
    std::vector<Finding> findings;
    // Computed once and shared by every pass below.
    const std::vector<QWidget *> controls = ShownControls(window);

    std::vector<Caption> captions;
    for (QWidget *widget : controls)
        if (std::optional<Caption> caption = CaptionOf(widget))
            captions.push_back(*caption);

    // The passes append their findings in a fixed order: too small, headers, overlap, covered,
    // cut, edges, titles and outside the window.
    for (const Caption &caption : captions)
        if (!Fits(caption))
            findings.push_back({Fault::TooSmall, TooSmallText(caption)});
    // Header sections are not widgets of their own, and headers are left out of the controls as
    // inner parts of their tables. So each visible header of this window is looked up here.
    for (QHeaderView *header : window.findChildren<QHeaderView *>())
        if (header->window() == &window && header->isVisibleTo(&window))
            CheckHeader(header, findings);

    std::vector<QRect> shown;
    for (const Caption &caption : captions)
        shown.push_back(ShownTextRect(window, caption));
    // Holds both orders of each overlapping pair, so the Covered pass skips either widget of a
    // pair already reported.
    std::set<std::pair<const QWidget *, const QWidget *>> overlapping;
    // Each unordered pair of captions is compared once.
    for (size_t i = 0; i < captions.size(); ++i)
        for (size_t j = i + 1; j < captions.size(); ++j) {
            const QRect both = shown[i] & shown[j];
            if (both.isEmpty())
                continue;
            overlapping.insert({captions[i].widget, captions[j].widget});
            overlapping.insert({captions[j].widget, captions[i].widget});
            findings.push_back(
                {Fault::Overlap, QStringLiteral("%1 %2 %3 and %4 %5 %6 cross over %7")
                                     .arg(NameOf(captions[i].widget), Quoted(captions[i].text),
                                          RectText(shown[i]), NameOf(captions[j].widget),
                                          Quoted(captions[j].text), RectText(shown[j]), RectText(both))});
        }

    for (size_t i = 0; i < captions.size(); ++i) {
        // A caption that is not seen at all cannot be covered.
        if (shown[i].isEmpty())
            continue;
        for (QWidget *other : controls) {
            // Only opaque controls painted after the caption can hide it.
            if (other == captions[i].widget || !IsOpaque(other) ||
                overlapping.count({captions[i].widget, other}) || !PaintedOver(other, captions[i].widget))
                continue;
            const QRect hidden = shown[i] & RectInWindow(window, other);
            if (hidden.isEmpty())
                continue;
            findings.push_back(
                {Fault::Covered,
                 QStringLiteral("%1 %2 %3 lies under %4 %5 over %6")
                     .arg(NameOf(captions[i].widget), Quoted(captions[i].text), RectText(shown[i]),
                          NameOf(other), RectText(RectInWindow(window, other)), RectText(hidden))});
        }
    }

    // One finding per caption at most: the innermost container that cuts it.
    for (const Caption &caption : captions)
        if (std::optional<Finding> cut = CutByContainer(window, caption))
            findings.push_back(*cut);

    for (size_t i = 0; i < captions.size(); ++i)
        CheckEdges(window, controls, captions[i], shown[i], findings);
    for (QWidget *widget : controls)
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            CheckTitle(window, controls, group, findings);

    // The whole control's rectangle is checked here, not only its text. The caption is named when
    // the control has one.
    for (QWidget *widget : controls) {
        const QRect rect = RectInWindow(window, widget);
        // Empty controls are skipped, as is anything fully inside the window.
        if (rect.isEmpty() || window.rect().contains(rect))
            continue;
        QString text;
        if (std::optional<Caption> caption = CaptionOf(widget))
            text = QLatin1Char(' ') + Quoted(caption->text);
        findings.push_back(
            {Fault::OutsideWindow, QStringLiteral("%1%2 %3 lies %4 outside the window %5")
                                       .arg(NameOf(widget), text, RectText(rect),
                                            Overshoot(rect, window.rect()), SizeText(window.size()))});
    }
    // Findings stay in pass order and are not sorted or merged. One control may appear under
    // several faults.
    return findings;
}

} // namespace captioncheck
