// VTools::Tristate: a flag that is true, false or not yet known.
#pragma once

namespace VTools {

class Tristate
{
public:
    enum TrisateVal { False = 0, True = 1, Undefined = 1000 };

    Tristate(TrisateVal v) : m_nValue(v) {}
    Tristate(bool b) : m_nValue(b ? True : False) {}
    Tristate(const Tristate &other) = default;
    Tristate &operator=(const Tristate &other) = default;
    Tristate &operator=(bool b)
    {
        m_nValue = b ? True : False;
        return *this;
    }

    bool operator==(const Tristate &other) const { return m_nValue == other.m_nValue; }
    bool operator!=(const Tristate &other) const { return m_nValue != other.m_nValue; }

    TrisateVal value() const { return m_nValue; }

    // Whether the value is True. For Undefined it also writes false to the
    // flag that `ok` points to; otherwise the flag is left as it was. `ok` may
    // be null.
    bool toBool(bool *ok = nullptr) const
    {
        if (m_nValue == Undefined) {
            if (ok)
                *ok = false;
            return false;
        }
        return m_nValue == True;
    }

private:
    TrisateVal m_nValue;
};

} // namespace VTools
