// QVWidgets::CommunityButton: the menu panel's drop-down of the program's
// community: share the program, or visit the maker's pages on five social
// networks.
//
// The owner gives the page addresses through the setters; an entry whose
// address was never given opens nothing. Every page goes through
// SystemBrowser, so only web and mail addresses ever reach the desktop.
#pragma once

#include <QPushButton>
#include <QString>

namespace QVWidgets {

class CommunityButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommunityButton(QWidget *parent = nullptr);

    void setFaceBook(const QString &link);
    void setYouTube(const QString &link);
    void setTwitter(const QString &link);
    void setMoiMir(const QString &link);
    void setXing(const QString &link);

public slots:
    void slotFaceBook();
    void slotYouTube();
    void slotTwitter();
    void slotMoiMir();
    void slotXing();

private:
    QString m_strFaceBook;
    QString m_strYouTube;
    QString m_strTwitter;
    QString m_strMoiMir;
    QString m_strXing;
};

} // namespace QVWidgets
