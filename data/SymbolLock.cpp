#include "data/SymbolLock.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWaitCondition>

namespace QVBexorData {

namespace {

struct Registry
{
    QMutex mutex;
    QWaitCondition released;
    QHash<QString, Qt::HANDLE> holders;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

} // namespace

SymbolLock::SymbolLock(const QString &symbol)
    : m_strKey(symbol.toUpper())
{
    Registry &r = registry();
    const Qt::HANDLE self = QThread::currentThreadId();
    QMutexLocker lock(&r.mutex);
    for (;;) {
        const auto holder = r.holders.constFind(m_strKey);
        if (holder == r.holders.constEnd())
            break;
        if (holder.value() == self)
            return;
        r.released.wait(&r.mutex);
    }
    r.holders.insert(m_strKey, self);
    m_bLocked = true;
}

SymbolLock::~SymbolLock()
{
    if (!m_bLocked)
        return;
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.holders.remove(m_strKey);
    r.released.wakeAll();
}

bool SymbolLock::isHeld(const QString &symbol)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.holders.contains(symbol.toUpper());
}

} // namespace QVBexorData
