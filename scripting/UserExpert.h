// QVBexorView::UserExpert: a script expert, a script indicator whose script
// lives in the experts' folder. Everything else is UserIndicator's.
#pragma once

#include "scripting/UserIndicator.h"

namespace QVBexorView {

class UserExpert : public UserIndicator
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(float max READ max WRITE setMax)
    Q_PROPERTY(float min READ min WRITE setMin)

public:
    explicit UserExpert(QObject *parent = nullptr);

    QString location() const override;

    // The folder of the user's expert scripts (no trailing slash).
    static QString expertsLocation();
};

} // namespace QVBexorView
