// QVWidgets::SettingsDialog: one tab per settings page, Ok, Apply, Cancel,
// and saving or loading all pages as one "*.ovsettings" XML file.
//
// Pages are built elsewhere and registered by tab name with addWidget; the
// registry is process-wide and does not own them. Tabs follow the order of
// registration; apply, save and load walk the pages in the order of their
// tab names. The file: no XML declaration, root "Settings", one child per
// page named by its tagName(), indented by one blank per level. On loading
// the root's name does not matter and every page whose tag name matches a
// child receives it. The interface is built on the first show; a page
// destroyed with an earlier dialog drops out of the registry's walks.
#pragma once

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QVector>

class QDomNode;
class QTabWidget;

namespace QVWidgets {

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent = nullptr);

    // Register before the dialog is first shown for the page to get a tab.
    static void addWidget(const QString &name, QWidget *page);
    // Empties the registry (the pages stay with their owners).
    static void clearWidgets();

    // Hands the child elements of a loaded root to the pages.
    void processDomRoot(const QDomNode &root);
    // Writes every page into `path` as it is given; false when it could not be written.
    bool saveSettingsTo(const QString &path);
    // Reads `path` and hands it out; false when it cannot be read or parsed.
    bool loadSettingsFrom(const QString &path);

    QTabWidget *tabWidget() const;

    // Asks ModalAnswers first (the question is the window title): a queued
    // 1 stands for Ok, which applies every page, anything else for Cancel.
    int exec() override;

public slots:
    void slotOk();
    void slotApply();
    void slotLoadSettings();
    void slotSaveSettings();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createGui();

    static QMap<QString, QPointer<QWidget>> m_mapWidgets;
    static QVector<QString> m_vecTabOrder;

    QTabWidget *m_pTabs = nullptr;
    bool m_bGuiCreated = false;
};

} // namespace QVWidgets
