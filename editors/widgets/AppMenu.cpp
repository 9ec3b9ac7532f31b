#include "editors/widgets/AppMenu.h"

#include "editors/EditorResources.h"
#include "widgets/AboutDialog.h"
#include "widgets/App.h"
#include "widgets/Resources.h"

#include <QPointer>

namespace QVWidgets {

namespace {

QIcon iconOf(const char *resource)
{
    return QIcon(QPixmap(QLatin1String(resource)));
}

} // namespace

AppMenu::AppMenu(QWidget *parent)
    : QMenu(parent)
{
    // ":/share_hover.png" is the framework's; the others are the editors'.
    Resources::init();
    initEditorResources();

    // Null where the application object is not the program's own (a bare
    // QApplication): the entries are then shown but do nothing.
    App *app = qobject_cast<App *>(QCoreApplication::instance());
    auto addEntry = [this, app](const char *resource, const QString &text, void (App::*slot)()) {
        QAction *action = addAction(iconOf(resource), text);
        if (app)
            connect(action, &QAction::triggered, app, slot);
    };
    if (App::isAppStore())
        addEntry(":/star.png", tr("Rate this App"), &App::slotRateApp);
    addEntry(":/share_hover.png", tr("Share"), &App::slotShareApp);
    addEntry(":/moreappsicon.png", tr("More Apps"), &App::slotShowMoreApps);
    addEntry(":/feedback.png", tr("Contacts Us"), &App::slotContactUs);
    addEntry(":/webpage.png", tr("Support Page"), &App::slotSupportPage);
    addAction(iconOf(":/appicon.png"), tr("About"), this, &AppMenu::slotAbout);
    addSeparator();
    QAction *quit = addAction(tr("Quit"));
    connect(quit, &QAction::triggered, this, &AppMenu::quitPressed);
}

void AppMenu::slotAbout()
{
    // Guarded: closing the active window while the box runs deletes the box
    // with it.
    QPointer<AboutDialog> dialog = new AboutDialog(QApplication::activeWindow());
    dialog->exec();
    delete dialog;
}

} // namespace QVWidgets
