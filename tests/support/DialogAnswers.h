// DialogAnswers: fills the program's modal-answer seam for one test.
//
//   TestSupport::DialogAnswers answers({QMessageBox::Yes, "/tmp/list.sym"});
//   ... code that asks two questions ...
//   QCOMPARE(answers.asked().size(), 2);
//
// Everything queued and asked is cleared when the fixture goes.
#pragma once

#include "widgets/ModalAnswers.h"

#include <QVariantList>

namespace TestSupport {

class DialogAnswers
{
public:
    explicit DialogAnswers(const QVariantList &answers = {})
    {
        QVWidgets::ModalAnswers::clear();
        for (const QVariant &answer : answers)
            QVWidgets::ModalAnswers::push(answer);
    }
    ~DialogAnswers() { QVWidgets::ModalAnswers::clear(); }
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    void push(const QVariant &answer) { QVWidgets::ModalAnswers::push(answer); }
    QStringList asked() const { return QVWidgets::ModalAnswers::asked(); }
    int pending() const { return QVWidgets::ModalAnswers::pending(); }
};

} // namespace TestSupport
