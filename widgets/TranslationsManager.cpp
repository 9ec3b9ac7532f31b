/*
 * Keeps one process-wide set of three QTranslator objects and swaps them when the language
 * changes. setTranslation removes all three, then loads and installs new catalogues for any code
 * but "en". It records the code in the member, the "Language" setting and the App object, and sets
 * the layout direction. Construction reads that setting back, so the last chosen language returns
 * at the next start.
 */
#include "widgets/TranslationsManager.h"

#include "widgets/App.h"
#include "widgets/Resources.h"

#include "VTools/SettingsStore.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

namespace QVWidgets {

TranslationsManager *TranslationsManager::m_pUniqueInstance = nullptr;

// Created on the first call with no parent; nothing shown deletes it, so it lives until the
// process ends.
TranslationsManager *TranslationsManager::instance()
{
    if (!m_pUniqueInstance)
        m_pUniqueInstance = new TranslationsManager;
    return m_pUniqueInstance;
}

TranslationsManager::TranslationsManager()
    : QObject(nullptr)
{
    Resources::init();
    m_pQtTranslator = new QTranslator(this);
    m_pLibsTranslator = new QTranslator(this);
    m_pAppTranslator = new QTranslator(this);
    const QString stored =
        VTools::SettingsStore::value(QStringLiteral("Language"), QLocale::system().name()).toString();
    setTranslation(languageCode(stored));
}

QString TranslationsManager::languageCode(const QString &value)
{
    // Codes are tried in this order and the first one contained wins: "zh_CN" is found in
    // "zh_CN.UTF-8", while "zh_TW" matches none and gives "en".
    static const char *const codes[] = {"de", "ru", "es", "fr", "hi", "it", "pt", "ko", "ar", "zh_CN"};
    for (const char *code : codes) {
        if (value.contains(QLatin1String(code)))
            return QLatin1String(code);
    }
    return QStringLiteral("en");
}

void TranslationsManager::setTranslation(const QString &code)
{
    // Removing first keeps a repeated call from installing the same translator twice; for "en"
    // nothing is installed again, so the untranslated English texts show.
    QCoreApplication::removeTranslator(m_pQtTranslator);
    QCoreApplication::removeTranslator(m_pLibsTranslator);
    QCoreApplication::removeTranslator(m_pAppTranslator);

    if (code != QLatin1String("en")) {
        // Installed even when nothing loaded: an empty translator translates
        // nothing. The application catalogue goes last, so it is asked first.
        m_pQtTranslator->load(QStringLiteral(":/") + m_strQtBase + QStringLiteral("Translations/qt_") + code);
        QCoreApplication::installTranslator(m_pQtTranslator);
        m_pLibsTranslator->load(QStringLiteral(":/") + m_strLibsBase + QStringLiteral("/Translations/libs_") +
                                code);
        QCoreApplication::installTranslator(m_pLibsTranslator);
        m_pAppTranslator->load(QStringLiteral(":/") + m_strAppBase + QStringLiteral("Translations/") +
                               QCoreApplication::applicationName() + QLatin1Char('_') + code);
        QCoreApplication::installTranslator(m_pAppTranslator);
    }

    m_strCurrentLanguage = code;
    // Only a GUI application has a layout direction; a plain QCoreApplication skips this step.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft
                                                                         : Qt::LeftToRight);
    VTools::SettingsStore::setValue(QStringLiteral("Language"), code);
    if (auto *app = qobject_cast<App *>(QCoreApplication::instance()))
        app->setCurrentLanguage(code);
}

QString TranslationsManager::currentLanguage() const
{
    return m_strCurrentLanguage;
}

void TranslationsManager::retranslate()
{
    // Taken as a copy, so the argument stays apart from the member that setTranslation assigns.
    const QString code = m_strCurrentLanguage;
    setTranslation(code);
}

void TranslationsManager::setQtTranslationsBase(const QString &base)
{
    m_strQtBase = base;
}

void TranslationsManager::setAppTranslationsBase(const QString &base)
{
    m_strAppBase = base;
}

void TranslationsManager::setLibsTranslationsBase(const QString &base)
{
    m_strLibsBase = base;
}

} // namespace QVWidgets
