#pragma once
// The question the schematic asks before it deletes a line ("Delete Line?", "YES" or "NO"),
// asked through the dialog service like every question of the program.
#include <QString>

class FormMsg {
public:
    static constexpr char kCaption[] = "Delete Line?";

    // "Delete the line connected to  A- J1 ?" for the pressed port "AJ1".
    static QString Question(const QString &pointedPort);

    // True when the operator pressed "YES".
    bool DoDelete = false;

    // Asks; returns DoDelete.
    bool Ask(const QString &question);
};
