// QVWeb::WebDialog and QVWeb::FeedbackButton: pages of the maker's web site
// inside the program.
//
// The web dialog is a modal framed dialog around a web browser pane with its
// controls hidden and a Close button; it lives for one run of exec(). The
// feedback button drops down a menu whose entries open the feedback and the
// recommendation page in such a dialog, in the user's language: each link is
// a template in which "%1" stands for the language word ("" or "de/").
#pragma once

#include "widgets/TopWidget.h"

#include <QPushButton>

class QMenu;

namespace QVWeb {

class WebBrowser;

class WebDialog : public QVWidgets::TopWidget
{
    Q_OBJECT

public:
    explicit WebDialog(QWidget *parent = nullptr);

    WebBrowser *browser() const { return m_pBrowser; }

public slots:
    void slotGo(const QString &url);
    void slotReload();
    void slotAccept();

private:
    WebBrowser *m_pBrowser = nullptr;
};

class FeedbackButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FeedbackButton(QWidget *parent = nullptr);

    // Each call appends one menu entry and stores the link template.
    void setFeedback(const QString &link);
    void setRecommend(const QString &link);

    // The template with "%1" replaced by the current language word.
    static QString fillLink(const QString &link);
    // Opens one modal web dialog on `url`, 550 by 495.
    void startDialog(const QString &url);

public slots:
    void slotFeedback();
    void slotRecommend();

private:
    QString m_strFeedbackLink;
    QString m_strRecommendLink;
    QMenu *m_pMenu = nullptr;
};

} // namespace QVWeb
