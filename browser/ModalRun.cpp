/*
 * Runs a dialog modally unless ModalAnswers already holds an answer for it under its title or
 * class name.
 */
#include "browser/ModalRun.h"

#include "widgets/ModalAnswers.h"

#include <QDialog>

namespace QVBexorBrowser {

int runModal(QDialog *dialog)
{
    const QString question = dialog->windowTitle().isEmpty()
                                 ? QString::fromLatin1(dialog->metaObject()->className())
                                 : dialog->windowTitle();
    QVariant answer;
    if (!QVWidgets::ModalAnswers::take(question, &answer))
        return dialog->exec();
    // done() sets the result and hides the dialog, as a finished exec() would.
    dialog->done(answer.toInt());
    return answer.toInt();
}

} // namespace QVBexorBrowser
