/*
 * Keeps a process-wide registry of settings pages, shows them as tabs, and applies, saves or loads
 * them as one XML file. Pages come in through the static addWidget. The dialog builds its
 * interface from the registry on its first show, and every walk goes through QPointer, so pages
 * already destroyed are skipped. Saving asks each SettingsWidget page for one element under a
 * "Settings" root; loading parses a file and hands each child element to the pages whose tag name
 * matches.
 */
#include "widgets/SettingsDialog.h"

#include "widgets/App.h"
#include "widgets/Common.h"
#include "widgets/FileDialog.h"
#include "widgets/LayoutTools.h"
#include "widgets/MessageBox.h"
#include "widgets/ModalAnswers.h"
#include "widgets/SettingsWidget.h"

#include "VTools/WholeFile.h"

#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace QVWidgets {

namespace {
const char settingsExtension[] = ".ovsettings";

App *theApp()
{
    // qobject_cast yields null when the running application is not an App, so callers fall back to
    // an empty starting folder.
    return qobject_cast<App *>(QCoreApplication::instance());
}
} // namespace

QMap<QString, QPointer<QWidget>> SettingsDialog::m_mapWidgets;
QVector<QString> SettingsDialog::m_vecTabOrder;

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::applicationName() + tr(" Settings"));
}

void SettingsDialog::addWidget(const QString &name, QWidget *page)
{
    m_mapWidgets.insert(name, page);
    // A repeated name replaces the page in the map but is appended to the order again.
    m_vecTabOrder.append(name);
}

void SettingsDialog::clearWidgets()
{
    m_mapWidgets.clear();
    m_vecTabOrder.clear();
}

QTabWidget *SettingsDialog::tabWidget() const
{
    return m_pTabs;
}

int SettingsDialog::exec()
{
    QVariant answer;
    // With no queued answer the dialog runs normally. With one it is never shown, so no interface
    // is built, yet the pages are still applied because slotApply walks the registry, not the
    // tabs.
    if (!ModalAnswers::take(windowTitle(), &answer))
        return QDialog::exec();
    if (answer.toInt() == QDialog::Accepted)
        slotOk();
    else
        reject();
    // result() is what accept() or reject() just set: QDialog::Accepted or QDialog::Rejected.
    return result();
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    // The flag makes the build happen once; pages registered after the first show get no tab in
    // this dialog.
    if (!m_bGuiCreated) {
        createGui();
        m_bGuiCreated = true;
    }
    QDialog::showEvent(event);
}

void SettingsDialog::createGui()
{
    m_pTabs = new QTabWidget;
    for (const QString &name : qAsConst(m_vecTabOrder)) {
        // A page destroyed earlier reads as null here and gets no tab; addTab reparents a live
        // page into the tab widget, so it is destroyed with this dialog.
        if (QWidget *page = m_mapWidgets.value(name))
            m_pTabs->addTab(page, name);
    }

    auto *ok = new QPushButton(tr("&Ok"));
    auto *apply = new QPushButton(tr("&Apply"));
    auto *cancel = new QPushButton(tr("&Cancel"));
    auto *save = new QPushButton;
    auto *load = new QPushButton;
    Common::extend(save, QStringLiteral("StorageBrowserSS"), tr("Save the Settings"));
    Common::extend(load, QStringLiteral("StorageBrowserLS"), tr("Load the Settings"));
    Common::applyPushButtonDetails(ok);
    Common::applyPushButtonDetails(apply);
    Common::applyPushButtonDetails(cancel);
    Common::applyToolButtonDetails(load);
    Common::applyToolButtonDetails(save);

    connect(save, &QPushButton::clicked, this, &SettingsDialog::slotSaveSettings);
    connect(load, &QPushButton::clicked, this, &SettingsDialog::slotLoadSettings);
    connect(apply, &QPushButton::clicked, this, &SettingsDialog::slotApply);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::slotOk);
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);

    auto *fileRow = withMargins(new QHBoxLayout, 0, 2);
    fileRow->addWidget(save);
    fileRow->addWidget(load);
    fileRow->addStretch(1);

    auto *buttonRow = withMargins(new QHBoxLayout, 0, 2);
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(apply);
    buttonRow->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(4);
    layout->addLayout(fileRow);
    layout->addWidget(m_pTabs);
    layout->addLayout(buttonRow);
}

void SettingsDialog::slotApply()
{
    // QMap iterates in key order, so pages apply alphabetically by tab name, not in tab order.
    // Pages that are not SettingsWidgets get a tab but are never applied, saved or loaded.
    for (const QPointer<QWidget> &widget : qAsConst(m_mapWidgets)) {
        if (auto *page = qobject_cast<SettingsWidget *>(widget.data()))
            page->slotApply();
    }
}

void SettingsDialog::slotOk()
{
    slotApply();
    accept();
}

bool SettingsDialog::saveSettingsTo(const QString &path)
{
    // No document type and no processing instruction: no declaration is written.
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    for (const QPointer<QWidget> &widget : qAsConst(m_mapWidgets)) {
        if (auto *page = qobject_cast<SettingsWidget *>(widget.data()))
            root.appendChild(page->domTemplateElement(document));
    }

    // toString(1) indents nested elements by one space per level; the write helper's result is
    // returned as is.
    return VTools::WholeFile::write(path, document.toString(1).toUtf8());
}

bool SettingsDialog::loadSettingsFrom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument document;
    if (!document.setContent(&file))
        return false;
    // The root's tag name is not checked, so any well-formed XML file is accepted and only
    // matching children take effect.
    processDomRoot(document.documentElement());
    return true;
}

void SettingsDialog::slotSaveSettings()
{
    // Without an App the start is empty and the proposed name becomes "/Settings.ovsettings".
    const QString start = theApp() ? theApp()->saveDirPath() : QString();
    // The extension is added before the overwrite question, so the question
    // names the file that would really be replaced.
    const QString path = FileDialog::getSaveFileNameWithExtension(
        this, tr("Save Settings"), start + QStringLiteral("/Settings") + QLatin1String(settingsExtension),
        QStringLiteral("*") + QLatin1String(settingsExtension), QLatin1String(settingsExtension));
    if (path.isEmpty())
        return;
    // The chosen path is handed on before the write, so it is kept even when saving fails.
    if (theApp())
        theApp()->setSaveDirPath(path);
    if (!saveSettingsTo(path))
        MessageBox::warning(this, windowTitle(), tr("The settings could not be saved to\n%1").arg(path));
}

void SettingsDialog::slotLoadSettings()
{
    const QString start = theApp() ? theApp()->openDirPath() : QString();
    const QString path = FileDialog::getOpenFileName(this, tr("Load Settings"),
                                                     start + QLatin1Char('/'),
                                                     QStringLiteral("*") + QLatin1String(settingsExtension));
    if (path.isEmpty())
        return;
    if (theApp())
        theApp()->setOpenDirPath(path);
    if (!loadSettingsFrom(path))
        MessageBox::warning(this, windowTitle(), tr("The settings could not be read from\n%1").arg(path));
}

void SettingsDialog::processDomRoot(const QDomNode &root)
{
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Text and comment nodes between elements are skipped.
        if (!child.isElement())
            continue;
        const QString tag = child.toElement().tagName();
        for (const QPointer<QWidget> &widget : qAsConst(m_mapWidgets)) {
            auto *page = qobject_cast<SettingsWidget *>(widget.data());
            // Every page with a matching tag gets the element, so two pages sharing a tag both
            // receive it; a page whose tag has no child is left as it was.
            if (page && page->tagName() == tag)
                page->setDomTemplate(child);
        }
    }
}

} // namespace QVWidgets
