// QVWidgets::SettingsWidget: the base of every settings page.
//
// A page gives its settings as one XML element named by tagName(), takes
// them back from such an element, and puts them into effect in slotApply().
// The settings dialog applies, saves and loads pages only through these.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QWidget>

namespace QVWidgets {

class SettingsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsWidget(QWidget *parent = nullptr);

    // Sets the page's controls from its element of a loaded settings file.
    virtual void setDomTemplate(const QDomNode &node) = 0;
    // The page's current settings as one element of `document` named tagName().
    virtual QDomElement domTemplateElement(QDomDocument &document) const = 0;
    virtual QString tagName() const = 0;

public slots:
    // Stores and applies the page's settings; the base does nothing.
    virtual void slotApply();
};

} // namespace QVWidgets
