// Redirects one of the standard C++ streams into a string for the life of the
// object, so that a test can read what the tool library prints.
#pragma once

#include <QByteArray>

#include <iostream>
#include <sstream>

class StreamCapture
{
public:
    explicit StreamCapture(std::ostream &stream)
        : m_stream(stream), m_previous(stream.rdbuf(m_text.rdbuf()))
    {
    }
    ~StreamCapture() { m_stream.rdbuf(m_previous); }
    StreamCapture(const StreamCapture &) = delete;
    StreamCapture &operator=(const StreamCapture &) = delete;

    QByteArray text() const { return QByteArray::fromStdString(m_text.str()); }

private:
    std::ostream &m_stream;
    std::ostringstream m_text;
    std::streambuf *m_previous;
};
