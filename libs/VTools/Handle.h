// VTools::Handle: a reference-counted owning handle.
//
// Copies of a handle share one heap block holding the count and the object;
// the last handle to let go deletes the object and frees the block. A bar
// series travels between the panes of the program in this form.
//
// The count is atomic: the calibrator's worker thread builds and drops its
// own series while the GUI thread copies others, and a handle may be copied
// on either. Assigning and releasing one and the same handle object from two
// threads at once is still a race, as it is for any value type.
#pragma once

#include "VTools/Error.h"

#include <atomic>

namespace VTools {

template<typename T>
class Handle
{
public:
    Handle() = default;

    // Takes ownership of `object`. A null pointer gives an empty handle.
    explicit Handle(T *object)
        : m_pBlock(object ? new Block{{1}, object} : nullptr)
    {
    }

    Handle(const Handle &other)
        : m_pBlock(other.m_pBlock)
    {
        share();
    }

    Handle &operator=(const Handle &other)
    {
        // Handles that already share the block pass through release and
        // re-share; the count stays above zero between the two, so the
        // object survives.
        if (&other != this) {
            Block *block = other.m_pBlock;
            if (block)
                block->count.fetch_add(1, std::memory_order_relaxed);
            release();
            m_pBlock = block;
        }
        return *this;
    }

    ~Handle() { release(); }

    T *operator->() const { return &**this; }

    T &operator*() const
    {
        if (!m_pBlock)
            throw Error("Null handle");
        return *m_pBlock->object;
    }

    bool isNull() const { return m_pBlock == nullptr; }

    // The number of handles that share this handle's object; 0 when empty.
    int count() const { return m_pBlock ? m_pBlock->count.load() : 0; }

private:
    struct Block
    {
        std::atomic<int> count;
        T *object;
    };

    void share()
    {
        if (m_pBlock)
            m_pBlock->count.fetch_add(1, std::memory_order_relaxed);
    }

    void release()
    {
        if (!m_pBlock)
            return;
        if (m_pBlock->count.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete m_pBlock->object;
            delete m_pBlock;
        }
        m_pBlock = nullptr;
    }

    Block *m_pBlock = nullptr;
};

} // namespace VTools
