#include "app/PaneStandIns.h"

#include "data/Informator.h"

#include "widgets/App.h"
#include "widgets/ModalAnswers.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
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

ScriptEditorSettings::ScriptEditorSettings(QWidget *parent)
    : StandInSettingsPage(QStringLiteral("ScriptEditor"), parent)
{
}

} // namespace QVBexorView

namespace QVBexorBrowser {

CompositeBrowser::CompositeBrowser(QWidget *parent)
    : QWidget(parent)
{
    putNotice(this, tr("Stock browser"));
    QTimer::singleShot(0, this, [this] {
        const QStringList files = QDir(QVBexorData::Informator::storagePath())
                                      .entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            return;
        QVBexorData::ReaderH reader(new QVBexorData::Reader);
        if (reader->load(QFileInfo(files.first()).completeBaseName()))
            emit chartItemSeletected(reader);
    });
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
