// vorna-rtf2html IN.rtf [OUT.html]  |  vorna-rtf2html -o DIR IN.rtf...
#include "XToHtml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kUsage =
    "Usage: vorna-rtf2html IN.rtf [OUT.html]\n"
    "       vorna-rtf2html -o DIR IN.rtf [IN.rtf...]\n"
    "Converts RTF to an HTML fragment (UTF-8). Without OUT the HTML goes to standard output;\n"
    "with -o each IN.rtf becomes DIR/IN.html.\n"
    "An output that is one of the inputs is refused, and so is a second input whose\n"
    "output an earlier one has written. The exit status is 0 when everything was written.\n";

void complain(const QString &what)
{
    std::fprintf(stderr, "vorna-rtf2html: %s\n", what.toLocal8Bit().constData());
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A file as the system knows it: two names (a symbolic or a hard link, "." and
// a folder name) are the same file exactly when these agree.
struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId &) const = default;
};

// The regular file path names, links followed; nothing for a missing file or
// for a device or FIFO, whose contents a write cannot destroy (so
// "/dev/stdin /dev/stdout" on a terminal still works).
std::optional<FileId> fileId(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

std::optional<FileId> standardOutputFile()
{
    struct stat info {};
    if (::fstat(STDOUT_FILENO, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

// Reads and converts one file; the HTML goes to html, or a message to stderr.
bool convertFile(const QString &path, QByteArray &html)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("%1: cannot read: %2").arg(path, in.errorString()));
        return false;
    }
    const QByteArray rtf = in.readAll();
    XToHtml converter;
    if (!converter.convertRTF(QByteArrayView(rtf))) {
        complain(QStringLiteral("%1: %2").arg(path, converter.errorDetail()));
        return false;
    }
    html = converter.HTML().toUtf8();
    html += '\n';
    return true;
}

// Into a device, FIFO or socket the bytes go as they are: a temporary file
// renamed over it would put a regular file in its place.
bool writeStraight(const QString &path, const QByteArray &data)
{
    const auto fail = [&path](int error) {
        complain(QStringLiteral("%1: cannot write: %2").arg(path, systemError(error)));
        return false;
    };
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail(errno);
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
        done += written;
    }
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno);
    return true;
}

// A regular file (or a new one) is replaced whole or not at all.
bool writeFile(const QString &path, const QByteArray &data)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return writeStraight(path, data);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        complain(QStringLiteral("%1: cannot write: %2").arg(path, out.errorString()));
        return false;
    }
    return true;
}

bool writeStandardOutput(const QByteArray &data)
{
    // A small output sits in stdio's buffer, so a full disk shows only at the flush.
    if (std::fwrite(data.constData(), 1, size_t(data.size()), stdout) != size_t(data.size())
        || std::fflush(stdout) != 0) {
        complain(QStringLiteral("cannot write to standard output: %1").arg(systemError(errno)));
        return false;
    }
    return true;
}

// -o DIR: each input becomes DIR/<base name>.html. Nothing is written over an
// input, and an output written in this run is never replaced by a later input's.
bool convertInto(const QString &outDir, const QStringList &inputs)
{
    QList<FileId> inputIds;
    for (const QString &input : inputs) {
        if (const std::optional<FileId> id = fileId(input))
            inputIds << *id;
    }
    QList<std::pair<FileId, QString>> written; // output file, the input it came from

    bool allOk = true;
    for (const QString &input : inputs) {
        const QString target = QDir(outDir).filePath(QFileInfo(input).completeBaseName() + QLatin1String(".html"));
        if (const std::optional<FileId> targetId = fileId(target)) {
            if (inputIds.contains(*targetId)) {
                complain(QStringLiteral("%1: not converted: the output %2 is an input file").arg(input, target));
                allOk = false;
                continue;
            }
            const auto earlier = std::find_if(written.cbegin(), written.cend(),
                                              [&](const auto &entry) { return entry.first == *targetId; });
            if (earlier != written.cend()) {
                complain(QStringLiteral("%1: not converted: %2 already holds the result of %3")
                             .arg(input, target, earlier->second));
                allOk = false;
                continue;
            }
        }
        QByteArray html;
        if (!convertFile(input, html) || !writeFile(target, html)) {
            allOk = false;
            continue;
        }
        if (const std::optional<FileId> id = fileId(target))
            written.append({*id, input});
    }
    return allOk;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    if (args.contains(QLatin1String("-h")) || args.contains(QLatin1String("--help"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }

    QString outDir;
    QStringList inputs;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("-o")) {
            if (i + 1 >= args.size()) {
                complain(QStringLiteral("-o needs a folder"));
                std::fputs(kUsage, stderr);
                return 1;
            }
            outDir = args[++i];
        } else if (args[i].startsWith(u'-') && args[i].size() > 1) {
            complain(QStringLiteral("unknown option %1").arg(args[i]));
            std::fputs(kUsage, stderr);
            return 1;
        } else {
            inputs << args[i];
        }
    }

    if (!outDir.isEmpty()) {
        if (inputs.isEmpty()) {
            complain(QStringLiteral("no input files"));
            std::fputs(kUsage, stderr);
            return 1;
        }
        if (!QDir().mkpath(outDir)) {
            complain(QStringLiteral("%1: cannot create the folder").arg(outDir));
            return 1;
        }
        return convertInto(outDir, inputs) ? 0 : 1;
    }

    if (inputs.isEmpty() || inputs.size() > 2) {
        std::fputs(kUsage, stderr);
        return 1;
    }
    const std::optional<FileId> inputId = fileId(inputs[0]);
    if (inputId && inputs.size() == 2 && fileId(inputs[1]) == inputId) {
        complain(QStringLiteral("%1: the output %2 is the input file itself; nothing written").arg(inputs[0], inputs[1]));
        return 1;
    }
    if (inputId && inputs.size() == 1 && standardOutputFile() == inputId) {
        complain(QStringLiteral("%1: standard output is the input file itself; nothing written").arg(inputs[0]));
        return 1;
    }

    QByteArray html;
    if (!convertFile(inputs[0], html))
        return 1;
    if (inputs.size() == 2)
        return writeFile(inputs[1], html) ? 0 : 1;
    return writeStandardOutput(html) ? 0 : 1;
}
