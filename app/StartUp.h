// The steps of start-up that main runs in order, each small enough to test.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class OrvantaCreator;
class QSplashScreen;

namespace QVWidgets {
class Updater;
}

namespace Shell {

// The interface language for a stored setting or locale name: the first of
// "de", "ru", "es" and "zh_CN" that the text contains (case-sensitive), else "en".
QString languageCode(const QString &value);
// Installs the language of the setting "Language" (default the system
// locale's name) reduced as above; the code is stored back, so an "fr"
// becomes "en". Returns the code.
QString applyStoredLanguage();

// The application style sheet: ":/OVStyle/simple.qss" as Latin-1 text up to
// a first NUL byte, with every "../OVStyle/" pointed at ":/OVStyle/".
// Empty when the resource cannot be read.
QString styleSheet();
QString styleSheetFrom(const QByteArray &bytes);

// Shows the loading count from 0 to 100 % on `splash`, one step every 41 ms
// or more, keeping the user interface live; returns after 100 was shown.
// `stepMs` shortens the wait for tests.
void loadModules(QSplashScreen *splash, int stepMs = 41);
QString loadingMessage(int count);

// The twelve introduction slides for the interface language `code`;
// languages without slides of their own get the English ones.
QStringList introductionSlides(const QString &code);

// The share links handed to the application object: Facebook's sharer page
// under "SocialSiteUrl" and Twitter's status page under "TwitterSiteUrl".
QString faceBookShareLink();
QString twitterShareLink();

// The window's part of start-up: shows `splash` again with its wait
// message, hands the application object the introduction slides and the
// share links, builds and shows the window, and sets the reminder's
// schedule. The splash closes once the window is on screen, from the event
// loop. The builder is main's until the event loop is over.
std::unique_ptr<OrvantaCreator> openWindow(QSplashScreen *splash);

// Starts the silent update check of `updater` from the event loop, when the
// setting "checkupdates" (default true) holds; never inside a script's run
// (App::openOwnWindow).
void startUpdateCheck(QVWidgets::Updater *updater);

} // namespace Shell
