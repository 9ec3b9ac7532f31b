// QVWidgets::TranslationsManager: the language of the user interface.
//
// A process-wide object, created on first use, that installs three
// catalogues for a language code: Qt's own texts, the libraries' texts and
// the application's texts, all compiled into the program
// (":/Translations/qt_<code>.qm", "libs_<code>.qm", "<application>_<code>.qm";
// catalogues exist for "de" and "ru"). Its construction reads the setting
// "Language" (default: the system locale's name) and reduces it to a code;
// every setTranslation stores the code in that setting, hands it to the
// application object and sets the layout direction (right to left for "ar").
#pragma once

#include <QObject>
#include <QString>

class QTranslator;

namespace QVWidgets {

class TranslationsManager : public QObject
{
    Q_OBJECT

public:
    static TranslationsManager *instance();

    // The first of de, ru, es, fr, hi, it, pt, ko, ar, zh_CN found in `value`
    // (case-sensitive substring), else "en": "pt_BR" gives "pt", "DE" "en".
    static QString languageCode(const QString &value);

    // Any code is accepted; one without catalogues leaves the texts in English.
    void setTranslation(const QString &code);
    QString currentLanguage() const;
    // Installs the current language again, with the bases as they are now.
    void retranslate();

    // Inserted into the catalogue paths at the next setTranslation.
    void setQtTranslationsBase(const QString &base);
    void setAppTranslationsBase(const QString &base);
    void setLibsTranslationsBase(const QString &base);

private:
    TranslationsManager();

    static TranslationsManager *m_pUniqueInstance;

    QTranslator *m_pQtTranslator = nullptr;
    QTranslator *m_pLibsTranslator = nullptr;
    QTranslator *m_pAppTranslator = nullptr;
    QString m_strCurrentLanguage;
    QString m_strAppBase;
    QString m_strLibsBase;
    QString m_strQtBase;
};

} // namespace QVWidgets
