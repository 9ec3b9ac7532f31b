#include "app/PaneStandIns.h"

#include "widgets/App.h"
#include "widgets/ModalAnswers.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The notice a stand-in shows in place of its pane.
void putNotice(QWidget *pane, const QString &text)
{
    auto *layout = new QVBoxLayout(pane);
    auto *label = new QLabel(text, pane);
    label->setObjectName(QStringLiteral("StandInNotice"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
}

} // namespace

namespace QVBexorView {

ViewsContainer::ViewsContainer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewsContainer"));
    putNotice(this, tr("Chart work area"));
}

void ViewsContainer::note(const QString &call)
{
    record(call);
    emit reached(call);
}

void ViewsContainer::setReader(QVBexorData::ReaderH reader)
{
    if (reader.isNull())
        return;
    m_reader = reader;
}

void ViewsContainer::hideTestWidgets()
{
}

void ViewsContainer::load(const QString &path)
{
    note(QStringLiteral("load ") + path);
}

void ViewsContainer::slotSetReader(QVBexorData::ReaderH reader)
{
    setReader(reader);
    note(QStringLiteral("slotSetReader"));
}

void ViewsContainer::slotUpdate()
{
    note(QStringLiteral("slotUpdate"));
}

void ViewsContainer::slotEnablePriceUpdates(bool on)
{
    note(QStringLiteral("slotEnablePriceUpdates %1").arg(on));
}

void ViewsContainer::slotTriggerNewIndicatorView(const QStringList &names)
{
    note(QStringLiteral("slotTriggerNewIndicatorView ") + names.join(','));
}

void ViewsContainer::slotTriggerChartIndicators(const QStringList &names)
{
    note(QStringLiteral("slotTriggerChartIndicators ") + names.join(','));
}

void ViewsContainer::slotDebugChartIndicator(const QString &script, const QString &name)
{
    note(QStringLiteral("slotDebugChartIndicator %1 %2").arg(script, name));
}

void ViewsContainer::slotDebugIndicator(const QString &script, const QString &name)
{
    note(QStringLiteral("slotDebugIndicator %1 %2").arg(script, name));
}

void ViewsContainer::slotDebugChartExpert(const QString &script, const QString &name)
{
    note(QStringLiteral("slotDebugChartExpert %1 %2").arg(script, name));
}

void ViewsContainer::slotDebugExpert(const QString &script, const QString &name)
{
    note(QStringLiteral("slotDebugExpert %1 %2").arg(script, name));
}

void ViewsContainer::slotSetCandlePatternRequirments(const QList<CandlePattern::Pattern> &patterns)
{
    note(QStringLiteral("slotSetCandlePatternRequirments %1").arg(patterns.size()));
}

void ViewsContainer::slotSetCandlePatternStrength(int strength)
{
    note(QStringLiteral("slotSetCandlePatternStrength %1").arg(strength));
}

void ViewsContainer::slotSetCandlePatternBlending(bool on)
{
    note(QStringLiteral("slotSetCandlePatternBlending %1").arg(on));
}

void ViewsContainer::slotShowCandlePatterns(bool on)
{
    note(QStringLiteral("slotShowCandlePatterns %1").arg(on));
}

void ViewsContainer::slotLoadTemplate()
{
    note(QStringLiteral("slotLoadTemplate"));
}

void ViewsContainer::slotSaveTemplate()
{
    note(QStringLiteral("slotSaveTemplate"));
}

void ViewsContainer::slotSetTemplate(const QString &xml)
{
    note(QStringLiteral("slotSetTemplate ") + xml);
}

IndicatorFactoryWidget::IndicatorFactoryWidget(const QString &folder, QWidget *parent)
    : QWidget(parent)
{
    QDir().mkpath(folder);
    putNotice(this, tr("Indicator library"));
}

ExpertsWidget::ExpertsWidget(const QString &folder, QWidget *parent)
    : IndicatorFactoryWidget(folder, parent)
{
}

RunningBoardContainer::RunningBoardContainer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RunningBoardContainer"));
    setMaximumHeight(32);
}

StandInSettingsPage::StandInSettingsPage(const QString &tag, QWidget *parent)
    : QVWidgets::SettingsWidget(parent)
    , m_strTag(tag)
{
    putNotice(this, tr("Nothing to set here yet."));
}

void StandInSettingsPage::setDomTemplate(const QDomNode &)
{
}

QDomElement StandInSettingsPage::domTemplateElement(QDomDocument &document) const
{
    return document.createElement(m_strTag);
}

ViewSettings::ViewSettings(QWidget *parent)
    : StandInSettingsPage(QStringLiteral("View"), parent)
{
}

TransparencySettings::TransparencySettings(QWidget *parent)
    : StandInSettingsPage(QStringLiteral("Transparency"), parent)
{
}

ScriptEditorSettings::ScriptEditorSettings(QWidget *parent)
    : StandInSettingsPage(QStringLiteral("ScriptEditor"), parent)
{
}

QString UserIndicator::indicatorsLocation()
{
    return QVWidgets::App::supportDirectory() + QStringLiteral("UserIndicators");
}

QString UserExpert::expertsLocation()
{
    return QVWidgets::App::supportDirectory() + QStringLiteral("UserExperts");
}

} // namespace QVBexorView

namespace QVBexorBrowser {

CompositeBrowser::CompositeBrowser(QWidget *parent)
    : QWidget(parent)
{
    putNotice(this, tr("Stock browser"));
}

} // namespace QVBexorBrowser

OV1MigrationDlg::OV1MigrationDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Orvanta1 Migration"));
    putNotice(this, tr("The migration of the first version's data is not available yet."));
}

int OV1MigrationDlg::exec()
{
    QVariant answer;
    if (QVWidgets::ModalAnswers::take(windowTitle(), &answer))
        return answer.toInt();
    return QDialog::exec();
}
