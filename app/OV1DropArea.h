// OV1DropArea: the field of the migration assistant onto which the user
// drops the application folder of the program's first major version.
#pragma once

#include <QLabel>
#include <QList>
#include <QUrl>

class OV1DropArea : public QLabel
{
    Q_OBJECT

public:
    explicit OV1DropArea(QWidget *parent = nullptr);

signals:
    void urlsDropped(const QList<QUrl> &urls);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
