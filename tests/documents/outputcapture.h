/*
 * Points descriptors 1 and 2 at temporary files, which also catches output that bypasses stdio,
 * then restores them and loads what was written into out and err.
 */
#pragma once

#include <QByteArray>

#include <cstdio>
#include <unistd.h>

// Redirects the process's standard output and error streams into temporary
// files for the lifetime of the object (or until finish()).
class OutputCapture
{
public:
    OutputCapture()
    {
        // Text buffered earlier belongs to the real streams; unflushed, it would land in the
        // capture.
        std::fflush(stdout);
        std::fflush(stderr);
        outFile = std::tmpfile();
        errFile = std::tmpfile();
        savedOut = dup(1);
        savedErr = dup(2);
        dup2(fileno(outFile), 1);
        dup2(fileno(errFile), 2);
    }

    ~OutputCapture()
    {
        finish();
        if (outFile)
            std::fclose(outFile);
        if (errFile)
            std::fclose(errFile);
    }

    void finish()
    {
        // After an explicit finish(), savedOut is -1, so the destructor's call changes nothing.
        if (savedOut < 0)
            return;
        // Must precede the switch back, or buffered text would miss the files.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut, 1);
        dup2(savedErr, 2);
        close(savedOut);
        close(savedErr);
        savedOut = savedErr = -1;
        out = readAll(outFile);
        err = readAll(errFile);
    }

    // Empty until finish() has run.
    QByteArray out;
    QByteArray err;

private:
    static QByteArray readAll(FILE* f)
    {
        QByteArray data;
        // The duplicated descriptor shares its offset with f, which the writes left at the end.
        std::rewind(f);
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            data.append(buffer, qsizetype(n));
        return data;
    }

    FILE* outFile = nullptr;
    FILE* errFile = nullptr;
    int savedOut = -1;
    int savedErr = -1;
};
