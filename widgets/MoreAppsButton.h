// QVWidgets::MoreAppsButton: a push button whose drop-down menu lists links,
// each with an icon and a caption, opened in the system browser when chosen.
//
// Mostly the maker's other applications with their store pages; plain
// links, separators and ready-made actions can be mixed in, and stand in the
// menu in the order of the calls.
#pragma once

#include <QPushButton>

class QMenu;
class QSignalMapper;

namespace QVWidgets {

class MoreAppsButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MoreAppsButton(QWidget *parent = nullptr);

    void addMenuLink(const QPixmap &icon, const QString &caption, const QString &url);
    // The store page of the application `storeName` (put in lower case) with `storeId`.
    void addMenuAppLink(const QPixmap &icon, const QString &caption, const QString &storeName,
                        const QString &storeId);
    void addMenuAction(QAction *action);
    void addMenuSeparator();

public slots:
    void slotCallUrl(const QString &url);

private:
    QMenu *m_pMenu = nullptr;
    QSignalMapper *m_pMapper = nullptr;
};

} // namespace QVWidgets
