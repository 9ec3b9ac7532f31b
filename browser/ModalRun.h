// QVBexorBrowser::runModal: runs a dialog of the browser modally, unless an
// answer waits in QVWidgets::ModalAnswers (asked with the dialog's window
// title, or its class name when it has none): then the dialog ends with that
// answer (an int result) without showing, so scripted runs never block.
#pragma once

class QDialog;

namespace QVBexorBrowser {

int runModal(QDialog *dialog);

} // namespace QVBexorBrowser
