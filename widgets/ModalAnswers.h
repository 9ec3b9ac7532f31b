// QVWidgets::ModalAnswers: answers for modal questions, given in advance.
//
// Every modal question of the program (message boxes, input dialogs, file
// choosers) first asks here. When an answer is waiting it takes it instead of
// showing itself, so scripted runs and tests never block on a dialog; with
// nothing queued the dialog shows as usual. While a test has installed the
// seam (install() until uninstall()), every question is recorded as well, so
// the test can check what the user would have been asked; outside that time
// nothing is kept, so a long run does not gather its questions.
// GUI thread only.
#pragma once

#include <QStringList>
#include <QVariant>

namespace QVWidgets {

class ModalAnswers
{
public:
    // Starts recording with an empty queue and record.
    static void install();
    // Stops recording and forgets what is queued and recorded.
    static void uninstall();

    // Queues the answer for the next question (a button, a text, a path).
    static void push(const QVariant &answer);
    // Records `question` while installed; true with the oldest queued
    // answer when one waits.
    static bool take(const QString &question, QVariant *answer);

    static int pending();
    // The questions asked since install() or the last clear(), oldest first.
    static QStringList asked();
    // Empties the queue and the record; recording goes on while installed.
    static void clear();
};

} // namespace QVWidgets
