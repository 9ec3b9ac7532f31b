/*
 * Builds the main widget inside a hybrid top-level window, captions and shows it, and forwards the
 * main widget's full-screen and virtual-resolution requests to that window, while the
 * application's dock click restores it to normal size. initSupportData makes the compiled-in
 * resources reachable and then copies each sample file into the quote storage folder.
 */
#include "app/OrvantaCreator.h"

#include "app/MainWidget.h"
#include "app/OVHybridWidget.h"
#include "app/ShellResources.h"

#include "data/Informator.h"
#include "widgets/App.h"

OrvantaCreator::OrvantaCreator(QObject *parent)
    : QObject(parent)
{
    create();
}

QStringList OrvantaCreator::sampleFiles()
{
    return {QStringLiteral(":/Storage/_meta.tdb"), QStringLiteral(":/Storage/AAPL.csv"),
            QStringLiteral(":/Storage/ADS.DE.csv"), QStringLiteral(":/Storage/MAN.DE.csv"),
            QStringLiteral(":/Storage/MSFT.csv"), QStringLiteral(":/Storage/UTX.csv")};
}

void OrvantaCreator::initSupportData()
{
    // Must come first: the sample names are resource paths, which cannot be read until the
    // resources are initialised.
    Shell::initResources();
    const QString storage = QVBexorData::Informator::storagePath();
    // A failed copy leaves the others to go on; start-up never stops here.
    for (const QString &sample : sampleFiles())
        QVWidgets::App::copyTo(sample, storage, QString());
}

QWidget *OrvantaCreator::window() const
{
    // Returns the inner widget, so a caller that needs the top-level window takes window() of
    // this.
    return m_pMainWidget;
}

void OrvantaCreator::create()
{
    m_pMainWidget = new MainWidget;
    m_pHybridWidget = new OVHybridWidget;
    m_pHybridWidget->setWidget(m_pMainWidget);
    m_pHybridWidget->setWindowCaption(QStringLiteral("Orvanta"));
    // Shown before any connection is made, so the window is on screen when the constructor
    // returns.
    m_pHybridWidget->show();
    connect(m_pMainWidget, &MainWidget::showFullScreenMode, m_pHybridWidget,
            &OVHybridWidget::slotShowFullScreenMode);
    connect(m_pMainWidget, &MainWidget::showVirtualResoltionSettings, m_pHybridWidget,
            &OVHybridWidget::slotShowSettingsDialog);
    // A dock click only restores the window; it does not rebuild or re-show the main widget.
    connect(QVWidgets::App::theApp(), &QVWidgets::App::dockClicked, m_pHybridWidget,
            &QWidget::showNormal);
}
