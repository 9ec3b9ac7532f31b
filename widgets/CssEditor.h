// QVWidgets::CssEditor: a small window for editing the application style sheet.
//
// Opens with the style sheet in force; Apply sets the text on the
// application, Reset goes back to the sheet the editor started with, Open and
// Save read and write ".qss" files, SetInfo names the widget under the
// pointer (class and object name) so that a rule can be written for it.
#pragma once

#include <QMainWindow>

class QPlainTextEdit;

namespace QVWidgets {

class CssEditor : public QMainWindow
{
    Q_OBJECT

public:
    explicit CssEditor(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    QString fileName() const;

public slots:
    void slotOpen();
    void slotSave();
    void slotSaveAs();
    void slotApply();
    void slotReset();
    void slotSetInfo();
    void slotAbout();

private:
    bool saveTo(const QString &path);

    QPlainTextEdit *m_pEdit = nullptr;
    QString m_strOriginal;
    QString m_strFileName;
};

} // namespace QVWidgets
