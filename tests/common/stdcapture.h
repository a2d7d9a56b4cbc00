#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Redirects one of the standard streams (by file descriptor) into a file of
// the test's own temporary folder while it lives; bytes() and lines() give
// what was written. A capture that cannot be set up ends the test program,
// so that "nothing was written" is never taken from a stream not captured.
class StdCapture
{
public:
    explicit StdCapture(int fd = STDERR_FILENO) : m_fd(fd)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/capture-XXXXXX";
        m_file = ::mkstemp(name.data());
        if (m_file < 0)
            qFatal("Cannot capture a standard stream: no file in %s", qPrintable(QDir::tempPath()));
        ::unlink(name.constData());
        m_saved = ::dup(m_fd);
        if (m_saved < 0 || ::dup2(m_file, m_fd) < 0)
            qFatal("Cannot capture the standard stream %d", m_fd);
    }

    ~StdCapture() { stop(); }

    StdCapture(const StdCapture&) = delete;
    StdCapture& operator=(const StdCapture&) = delete;

    // Ends the redirection; the text stays available.
    void stop()
    {
        if (m_file < 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
        ::lseek(m_file, 0, SEEK_SET);
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_file, buffer, sizeof buffer)) > 0)
            m_text.append(buffer, n);
        ::close(m_file);
        m_file = -1;
    }

    QByteArray bytes()
    {
        stop();
        return m_text;
    }

    // The captured lines, without their line ends.
    QStringList lines()
    {
        QString text = QString::fromLocal8Bit(bytes());
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }

private:
    int m_fd;
    int m_file = -1;
    int m_saved = -1;
    QByteArray m_text;
};

// Both standard streams at once: out and err hold what was written once
// finish() has ended the capture (the destructor ends it too).
class OutputCapture
{
public:
    void finish()
    {
        out = outCapture.bytes();
        err = errCapture.bytes();
    }

    QByteArray out;
    QByteArray err;

private:
    StdCapture outCapture{STDOUT_FILENO};
    StdCapture errCapture{STDERR_FILENO};
};
