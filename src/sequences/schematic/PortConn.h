#pragma once
// The texts in which the schematic's ports and lines are stored.
//   PortId:   the switch letter ("A" for switch 1 to "H" for switch 8) and the port name: "IN"
//             (the common port), "J1" or "J2"; "AJ1".
//   PortConn: two port identifiers joined by "-", seven characters; "AJ1-BIN".
// A switch at rest connects IN to J1, energized IN to J2.
#include "RelayNetwork.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

inline constexpr int kPortIdLength = 3;
inline constexpr int kPortConnLength = 7;

// The three port names in the order the view walks a switch's ports.
inline const QStringList kPortNames{QStringLiteral("J1"), QStringLiteral("IN"), QStringLiteral("J2")};

// The switch number of a port identifier (its letter's code minus 64) and its port name.
int SwitchNumberOf(const QString &portId);
QString PortNameOf(const QString &portId);
QString PortIdOf(int switchNumber, const QString &portName);

// The two ends of a line text, and the end across from `port` (the first end unless `port` is
// the first end).
QString FirstEnd(const QString &portConn);
QString SecondEnd(const QString &portConn);
QString FarEnd(const QString &portConn, const QString &port);
// The line has `port` at one of its ends.
bool EndsAt(const QString &portConn, const QString &port);

// The relay-network port of a port identifier ("AIN" is A.COM); empty for a name that is none.
std::optional<RelayPort> RelayPortOf(const QString &portId);
QString PortIdOf(const RelayPort &port);

// Lines as a file or the store hands them over, checked against the switches the view draws:
// kept are the lines drawn, in their order; each line that is not drawn has a note that says why.
struct CheckedLines {
    QStringList kept;
    QStringList notes;
};
// A line is dropped when it is not two port identifiers joined by "-", names a switch beyond
// `noOfSwitch` or a port other than IN, J1 and J2, joins two ports of one switch, or ends at a
// port that an earlier line already ends at.
CheckedLines CheckLines(const QStringList &lines, int noOfSwitch);
