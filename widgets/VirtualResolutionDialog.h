// QVWidgets::VirtualResolutionDialog: the small non-modal dialog in which the
// user chooses between the ordinary display of the main window and the
// virtual-resolution display, and the virtual resolution itself.
//
// QVWidgets::ResolutionSetupWidget is its resolution chooser: a group box with
// a slider over a fixed list of resolutions and two spin boxes that show (and
// let the user type) the width and height. Nothing is stored in the settings:
// the choices live as long as the dialog, which its host keeps.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QSize>
#include <QVector>

class QComboBox;
class QSlider;
class QSpinBox;

namespace QVWidgets {

class ResolutionSetupWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit ResolutionSetupWidget(QWidget *parent = nullptr);

    // Appends an entry; the boxes then show the list's first entry.
    void addResolution(int width, int height);
    // What the spin boxes hold (typed values count).
    QSize resolution() const;
    int count() const { return m_vecWidths.size(); }
    QSlider *slider() const { return m_pSlider; }
    QSpinBox *widthBox() const { return m_pWidthBox; }
    QSpinBox *heightBox() const { return m_pHeightBox; }

public slots:
    void slotValueChanged(int index);

signals:
    void resolutionChanged(const QSize &size);

private:
    void showEntry(int index);

    QVector<int> m_vecWidths;
    QVector<int> m_vecHeights;
    QSlider *m_pSlider = nullptr;
    QSpinBox *m_pWidthBox = nullptr;
    QSpinBox *m_pHeightBox = nullptr;
};

class VirtualResolutionDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { VirtualResolutionMode = 0, NormalMode = 1 };
    Q_ENUM(Mode)

    explicit VirtualResolutionDialog(QWidget *parent = nullptr);

    // The resolutions the slider offers, from "Low" to "High".
    static QVector<QSize> virtualResolutions();

    Mode mode() const;
    QSize virtualResolution() const;
    QComboBox *modeCombo() const { return m_pModeCombo; }
    ResolutionSetupWidget *resolutionGroup() const { return m_pResolutionGroup; }

public slots:
    void slotApply();
    void slotModeChanged(int index);

signals:
    void virtualResolutionChanged(const QSize &size);
    void changeVirtualResolution(const QSize &size);
    void changeSettings();

private:
    QComboBox *m_pModeCombo = nullptr;
    ResolutionSetupWidget *m_pResolutionGroup = nullptr;
    ResolutionSetupWidget *m_pWindowGroup = nullptr;
};

} // namespace QVWidgets
