// Stand-ins for the panes of the chart, indicator, scripting and browser
// libraries, which are still being written.
//
// Each carries the name, the constructor and the signals and slots through
// which the main window builds and joins it, and nothing else: it shows a
// short notice in its place, so the main window can be built and its
// connections checked now. When a library brings the real pane, its
// stand-in is removed from this file and the main window includes the real
// header instead; nothing else in the shell changes.
#pragma once

#include "data/Reader.h"
#include "widgets/SettingsWidget.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace QVBexorBrowser {
class CompositeBrowser;
}

namespace QVBexorView {

// The indicator library window over a folder of script indicators.
class IndicatorFactoryWidget : public QWidget
{
    Q_OBJECT

public:
    // Creates `folder` when it is missing.
    explicit IndicatorFactoryWidget(const QString &folder, QWidget *parent = nullptr);

signals:
    void addIndicators(const QStringList &names);
    void addChartIndicators(const QStringList &names);
    void debugChartIndicator(const QString &script, const QString &name);
    void debugIndicator(const QString &script, const QString &name);
};

// The expert library window: the indicator library over the experts' folder.
class ExpertsWidget : public IndicatorFactoryWidget
{
    Q_OBJECT

public:
    explicit ExpertsWidget(const QString &folder, QWidget *parent = nullptr);
};

// A settings page with nothing to set yet.
class StandInSettingsPage : public QVWidgets::SettingsWidget
{
    Q_OBJECT

public:
    StandInSettingsPage(const QString &tag, QWidget *parent);

    void setDomTemplate(const QDomNode &node) override;
    QDomElement domTemplateElement(QDomDocument &document) const override;
    QString tagName() const override { return m_strTag; }

private:
    QString m_strTag;
};

// The script editor's settings page.
class ScriptEditorSettings : public StandInSettingsPage
{
    Q_OBJECT

public:
    explicit ScriptEditorSettings(QWidget *parent = nullptr);
};

} // namespace QVBexorView

namespace QVBexorBrowser {

// The composite stock browser.
class CompositeBrowser : public QWidget
{
    Q_OBJECT

public:
    // As the browser does with its first row, opens the first stored symbol
    // (in name order) once the event loop runs: the series is loaded from
    // its file, not updated, and handed on with chartItemSeletected().
    explicit CompositeBrowser(QWidget *parent = nullptr);

signals:
    void chartItemSeletected(QVBexorData::ReaderH reader);
    void simulatorOff(bool off);
    void itemsUpdated();
};

} // namespace QVBexorBrowser

// The migration of the first version's data.
class OV1MigrationDlg : public QDialog
{
    Q_OBJECT

public:
    explicit OV1MigrationDlg(QWidget *parent = nullptr);
    void setBrowser(QVBexorBrowser::CompositeBrowser *browser) { m_pBrowser = browser; }
    QVBexorBrowser::CompositeBrowser *browser() const { return m_pBrowser; }
    // Asks ModalAnswers first, like every modal question of the program.
    int exec() override;

private:
    QVBexorBrowser::CompositeBrowser *m_pBrowser = nullptr;
};
