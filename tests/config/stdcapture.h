#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Redirects one of the standard streams (by file descriptor) into a
// temporary file while it lives; text() gives what was written.
class StdCapture
{
public:
    explicit StdCapture(int fd = STDERR_FILENO) : m_fd(fd)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        char name[] = "/tmp/paneforge-capture-XXXXXX";
        m_file = mkstemp(name);
        unlink(name);
        m_saved = dup(m_fd);
        dup2(m_file, m_fd);
    }

    ~StdCapture() { stop(); }

    // Ends the redirection; the text stays available.
    void stop()
    {
        if (m_file < 0)
            return;
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_saved, m_fd);
        close(m_saved);
        lseek(m_file, 0, SEEK_SET);
        char buffer[4096];
        ssize_t n;
        while ((n = read(m_file, buffer, sizeof buffer)) > 0)
            m_text.append(buffer, n);
        close(m_file);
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
