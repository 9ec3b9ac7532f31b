// Stand-ins for the panes of the chart, indicator, scripting and browser
// libraries, which are still being written.
//
// Each carries the name, the constructor and the signals and slots through
// which the main window builds and joins it, and nothing else: it shows a
// short notice in its place and records every slot that is reached, so the
// main window's connections can be checked now. When a library brings the
// real pane, its stand-in is removed from this file and the main window
// includes the real header instead; nothing else in the shell changes.
#pragma once

#include "chart/CandlePattern.h"
#include "data/Reader.h"
#include "widgets/SettingsWidget.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace QVBexorBrowser {
class CompositeBrowser;
}

// The record every stand-in keeps of the slots reached on it.
class StandInRecord
{
public:
    const QStringList &calls() const { return m_calls; }

protected:
    void record(const QString &call) { m_calls << call; }

private:
    QStringList m_calls;
};

namespace QVBexorView {

// The chart work area.
class ViewsContainer : public QWidget, public StandInRecord
{
    Q_OBJECT

public:
    explicit ViewsContainer(QWidget *parent = nullptr);

    void setReader(QVBexorData::ReaderH reader);
    QVBexorData::ReaderH reader() const { return m_reader; }
    void hideTestWidgets();
    virtual void load(const QString &path);

signals:
    void templateChanged();
    // Stand-in only: announces each slot reached, for the tests' spies.
    void reached(const QString &call);

public slots:
    void slotSetReader(QVBexorData::ReaderH reader);
    void slotUpdate();
    void slotEnablePriceUpdates(bool on);
    void slotTriggerNewIndicatorView(const QStringList &names);
    void slotTriggerChartIndicators(const QStringList &names);
    void slotDebugChartIndicator(const QString &script, const QString &name);
    void slotDebugIndicator(const QString &script, const QString &name);
    void slotDebugChartExpert(const QString &script, const QString &name);
    void slotDebugExpert(const QString &script, const QString &name);
    void slotSetCandlePatternRequirments(const QList<QVBexorView::CandlePattern::Pattern> &patterns);
    void slotSetCandlePatternStrength(int strength);
    void slotSetCandlePatternBlending(bool on);
    void slotShowCandlePatterns(bool on);
    void slotLoadTemplate();
    void slotSaveTemplate();
    void slotSetTemplate(const QString &xml);

private:
    void note(const QString &call);

    QVBexorData::ReaderH m_reader;
};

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

// The running quote board at the end of the menu panel's row.
class RunningBoardContainer : public QWidget
{
    Q_OBJECT

public:
    explicit RunningBoardContainer(QWidget *parent = nullptr);

signals:
    void chartItemSeletected(QVBexorData::ReaderH reader);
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

// The settings pages "View" and "Transparency" of the chart.
class ViewSettings : public StandInSettingsPage
{
    Q_OBJECT

public:
    explicit ViewSettings(QWidget *parent = nullptr);
};

class TransparencySettings : public StandInSettingsPage
{
    Q_OBJECT

public:
    explicit TransparencySettings(QWidget *parent = nullptr);
};

// The script editor's settings page.
class ScriptEditorSettings : public StandInSettingsPage
{
    Q_OBJECT

public:
    explicit ScriptEditorSettings(QWidget *parent = nullptr);
};

// The folders of the user's script indicators and experts.
class UserIndicator
{
public:
    static QString indicatorsLocation();
};

class UserExpert
{
public:
    static QString expertsLocation();
};

} // namespace QVBexorView

namespace QVBexorBrowser {

// The composite stock browser.
class CompositeBrowser : public QWidget
{
    Q_OBJECT

public:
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
