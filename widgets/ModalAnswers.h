// QVWidgets::ModalAnswers: answers for modal questions, given in advance.
//
// Every modal question of the program (message boxes, input dialogs, file
// choosers) first asks here. When an answer is waiting it takes it instead of
// showing itself, so scripted runs and tests never block on a dialog; the
// question is recorded either way, so a test can check what the user would
// have been asked. With nothing queued the dialog shows as usual.
// GUI thread only.
#pragma once

#include <QStringList>
#include <QVariant>

namespace QVWidgets {

class ModalAnswers
{
public:
    // Queues the answer for the next question (a button, a text, a path).
    static void push(const QVariant &answer);
    // Records `question`; true with the oldest queued answer when one waits.
    static bool take(const QString &question, QVariant *answer);

    static int pending();
    // The questions asked since the last clear(), oldest first.
    static QStringList asked();
    static void clear();
};

} // namespace QVWidgets
