/*
 * Handles port ids and lines. A port id is a switch letter followed by a two-character port name,
 * as in "AJ1". A line is two port ids joined by "-", as in "AJ1-BIN". CheckLines walks a list in
 * order and keeps each line that passes the checks. For each line it drops, it writes a note. A
 * port may carry only one line.
 */
#include "PortConn.h"

#include <set>

namespace {
// 'A' is 65, so subtracting 64 turns "A" into switch 1.
constexpr int kLetterOffset = 64; // "A" is switch 1
constexpr int kMostSwitches = 8;

struct PortProblem {
    QString note; // empty: the port is one the view draws
};

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The switch number must lie in 1..noOfSwitch, so "C" on a two-switch box fails. The port name
// must then be one listed in kPortNames.
PortProblem CheckPort(const QString &line, const QString &portId, int noOfSwitch)
{
    const int number = SwitchNumberOf(portId);
    if (number < 1 || number > noOfSwitch)
        return {QStringLiteral("Line %1 is not drawn: this box has no switch %2.")
                    .arg(Quoted(line), Quoted(portId.left(1)))};
    if (!kPortNames.contains(PortNameOf(portId)))
        return {QStringLiteral("Line %1 is not drawn: a switch has no port %2.")
                    .arg(Quoted(line), Quoted(PortNameOf(portId)))};
    return {};
}

QString ProblemOf(const QString &line, int noOfSwitch, const std::set<QString> &taken)
{
    // Length and the position of "-" are checked first, so the fixed-width slicing done by
    // FirstEnd and SecondEnd is valid for every later check.
    if (line.size() != kPortConnLength || line.at(kPortIdLength) != QLatin1Char('-'))
        return QStringLiteral("Line %1 is not drawn: it is not two ports joined by \"-\".").arg(Quoted(line));
    for (const QString &end : {FirstEnd(line), SecondEnd(line)}) {
        const PortProblem problem = CheckPort(line, end, noOfSwitch);
        if (!problem.note.isEmpty())
            return problem.note;
    }
    // The first characters of the two ends are compared, which rejects a line joining two ports of
    // the same switch.
    if (line.at(0) == line.at(kPortIdLength + 1))
        return QStringLiteral("Line %1 is not drawn: both its ends are on switch %2.")
            .arg(Quoted(line), Quoted(line.left(1)));
    // The set holds only the ends of lines already kept. The earliest line to claim a port wins
    // it, and a line that is rejected claims no port.
    for (const QString &end : {FirstEnd(line), SecondEnd(line)})
        if (taken.count(end) != 0)
            return QStringLiteral("Line %1 is not drawn: port %2 already has a line.").arg(Quoted(line), end);
    return {};
}
} // namespace

int SwitchNumberOf(const QString &portId)
{
    // An empty id gives 0, which every range check rejects.
    return portId.isEmpty() ? 0 : portId.at(0).unicode() - kLetterOffset;
}

QString PortNameOf(const QString &portId)
{
    return portId.mid(1, 2);
}

QString PortIdOf(int switchNumber, const QString &portName)
{
    return QChar(char16_t(switchNumber + kLetterOffset)) + portName;
}

QString FirstEnd(const QString &portConn)
{
    return portConn.left(kPortIdLength);
}

QString SecondEnd(const QString &portConn)
{
    return portConn.mid(kPortIdLength + 1, kPortIdLength);
}

QString FarEnd(const QString &portConn, const QString &port)
{
    // If `port` is at neither end, the first end is returned.
    return FirstEnd(portConn) == port ? SecondEnd(portConn) : FirstEnd(portConn);
}

bool EndsAt(const QString &portConn, const QString &port)
{
    return FirstEnd(portConn) == port || SecondEnd(portConn) == port;
}

std::optional<RelayPort> RelayPortOf(const QString &portId)
{
    const int number = SwitchNumberOf(portId);
    // Switches 1..8 map to relays 'A'..'H'. Any port name other than IN, J1 or J2 gives no relay
    // port.
    if (number < 1 || number > kMostSwitches)
        return std::nullopt;
    const char relay = char('A' + number - 1);
    const QString name = PortNameOf(portId);
    if (name == QLatin1String("IN"))
        return Com(relay);
    if (name == QLatin1String("J1"))
        return Throw1(relay);
    if (name == QLatin1String("J2"))
        return Throw2(relay);
    return std::nullopt;
}

QString PortIdOf(const RelayPort &port)
{
    static const QString kNames[] = {QStringLiteral("IN"), QStringLiteral("J1"), QStringLiteral("J2")};
    // The numeric value of the kind indexes IN, J1 and J2, in that order.
    return QChar(char16_t(port.relay)) + kNames[static_cast<int>(port.kind)];
}

CheckedLines CheckLines(const QStringList &lines, int noOfSwitch)
{
    CheckedLines checked;
    std::set<QString> taken;
    for (const QString &line : lines) {
        const QString problem = ProblemOf(line, noOfSwitch, taken);
        if (!problem.isEmpty()) {
            checked.notes.append(problem);
            continue;
        }
        checked.kept.append(line);
        taken.insert(FirstEnd(line));
        taken.insert(SecondEnd(line));
    }
    return checked;
}
