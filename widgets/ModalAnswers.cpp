/*
 * Holds queued answers and recorded questions in file-level state that every caller shares; take()
 * records a question before it looks at the queue, so a question is kept even when no answer
 * waits.
 */
#include "widgets/ModalAnswers.h"

#include <QQueue>

namespace QVWidgets {

namespace {
QQueue<QVariant> answers;
QStringList questions;
bool installed = false;
} // namespace

void ModalAnswers::install()
{
    // Emptied before recording starts, so asked() holds nothing from earlier.
    clear();
    installed = true;
}

void ModalAnswers::uninstall()
{
    installed = false;
    clear();
}

void ModalAnswers::push(const QVariant &answer)
{
    answers.enqueue(answer);
}

bool ModalAnswers::take(const QString &question, QVariant *answer)
{
    if (installed)
        questions.append(question);
    if (answers.isEmpty())
        return false;
    const QVariant next = answers.dequeue();
    if (answer)
        *answer = next;
    return true;
}

int ModalAnswers::pending()
{
    return answers.size();
}

QStringList ModalAnswers::asked()
{
    return questions;
}

void ModalAnswers::clear()
{
    answers.clear();
    questions.clear();
}

} // namespace QVWidgets
