// DialogAnswers: fills the program's modal-answer seam for one test.
//
//   TestSupport::DialogAnswers answers({QMessageBox::Yes, "/tmp/list.sym"});
//   ... code that asks two questions ...
//   QCOMPARE(answers.asked().size(), 2);
//
// Questions are recorded only while the fixture lives; everything queued and
// asked is forgotten when it goes.
#pragma once

#include "widgets/ModalAnswers.h"

#include <QApplication>
#include <QTimer>
#include <QVariantList>
#include <QWidget>

#include <functional>

namespace TestSupport {

class DialogAnswers
{
public:
    explicit DialogAnswers(const QVariantList &answers = {})
    {
        QVWidgets::ModalAnswers::install();
        for (const QVariant &answer : answers)
            QVWidgets::ModalAnswers::push(answer);
    }
    ~DialogAnswers() { QVWidgets::ModalAnswers::uninstall(); }
    DialogAnswers(const DialogAnswers &) = delete;
    DialogAnswers &operator=(const DialogAnswers &) = delete;

    void push(const QVariant &answer) { QVWidgets::ModalAnswers::push(answer); }
    QStringList asked() const { return QVWidgets::ModalAnswers::asked(); }
    int pending() const { return QVWidgets::ModalAnswers::pending(); }
};

// Runs `action` once a visible top-level widget of the class `className`
// shows, for a test that lets a modal dialog really run: the action looks at
// the dialog and ends it.
inline void whenModalShows(const char *className, std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, className, action]() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *widget : windows) {
            if (widget->isVisible() && widget->inherits(className)) {
                timer->stop();
                timer->deleteLater();
                action(widget);
                return;
            }
        }
    });
    timer->start(10);
}

} // namespace TestSupport
