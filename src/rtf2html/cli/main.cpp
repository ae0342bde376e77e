// vorna-rtf2html [--document [--inline-images]] IN.rtf [OUT.html]  |  ... -o DIR IN.rtf...
#include "PageGenerator.h"
#include "XToHtml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QSaveFile>
#include <QString>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kUsage =
    "Usage: vorna-rtf2html [--document [--inline-images]] IN.rtf [OUT.html]\n"
    "       vorna-rtf2html [--document [--inline-images]] -o DIR IN.rtf [IN.rtf...]\n"
    "Converts RTF to an HTML fragment (UTF-8). Without OUT the HTML goes to standard output;\n"
    "with -o each IN.rtf becomes DIR/IN.html.\n"
    "--document writes a complete HTML5 page instead; its PNG and JPEG pictures are\n"
    "written beside it as OUT-1.png, OUT-2.jpg... or, with --inline-images or on\n"
    "standard output, put into the page itself.\n"
    "An output that is one of the inputs is refused, and so is a second input whose\n"
    "output an earlier one has written; pictures follow the same rules. The exit status\n"
    "is 0 when everything was written, 2 when it was written but the input was damaged\n"
    "(a cut-off document, picture data that does not decode: each is told on standard\n"
    "error), and 1 when something could not be converted or written.\n"
    "file: links to files in or below the output's folder become relative links; other\n"
    "file: links stay text with their address after it. WMF pictures are drawn as PNG\n"
    "when wmf2gd (libwmf) is installed; other metafiles become placeholders.\n";

struct Settings
{
    bool document = false;
    bool inlineImages = false;
};

// One converted input: the HTML and, for a page, the picture files it links to.
struct Converted
{
    QByteArray html;
    std::vector<PageGenerator::Picture> pictures;
    bool warned = false; // the input was damaged; the HTML holds what could be read
};

// Exit statuses.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kWarned = 2;

void complain(const QString &what)
{
    std::fprintf(stderr, "vorna-rtf2html: %s\n", what.toLocal8Bit().constData());
}

void warn(const QString &path, const QStringList &warnings, Converted &converted)
{
    for (const QString &warning : warnings)
        complain(QStringLiteral("%1: warning: %2").arg(path, warning));
    converted.warned = converted.warned || !warnings.isEmpty();
}

// A Windows metafile drawn as PNG by libwmf's wmf2gd, run as a program with
// its arguments (no shell) on files in a private temporary folder; empty when
// the tool is missing or fails.
QByteArray renderMetafile(const QByteArray &wmf)
{
    static const QString tool = QStandardPaths::findExecutable(QStringLiteral("wmf2gd"));
    if (tool.isEmpty())
        return QByteArray();
    QTemporaryDir dir;
    if (!dir.isValid())
        return QByteArray();
    const QString in = dir.filePath(QStringLiteral("picture.wmf"));
    const QString out = dir.filePath(QStringLiteral("picture.png"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(wmf) != wmf.size())
        return QByteArray();
    file.close();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(tool, {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-o"), out, in});
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return QByteArray();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    QFile png(out);
    return png.open(QIODevice::ReadOnly) ? png.readAll() : QByteArray();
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

// A device, FIFO or socket: written in place, and nothing is put beside it.
bool isSpecialFile(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode);
}

// Reads and converts one file for target (empty: standard output); the result
// goes to converted, or a message to stderr.
bool convertFile(const QString &path, const Settings &settings, const QString &target, Converted &converted)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        complain(QStringLiteral("%1: cannot read: %2").arg(path, in.errorString()));
        return false;
    }
    const QByteArray rtf = in.readAll();
    if (!settings.document) {
        XToHtml converter;
        if (!converter.convertRTF(QByteArrayView(rtf))) {
            complain(QStringLiteral("%1: %2").arg(path, converter.errorDetail()));
            return false;
        }
        converted.html = converter.HTML().toUtf8();
        converted.html += '\n';
        warn(path, converter.warnings(), converted);
        return true;
    }
    PageGenerator::Options options;
    options.title = QFileInfo(path).completeBaseName();
    if (!target.isEmpty() && !isSpecialFile(target)) {
        if (!settings.inlineImages)
            options.pictureBase = QFileInfo(target).completeBaseName();
        options.outputFolder = QFileInfo(target).absolutePath();
    }
    options.renderMetafile = renderMetafile;
    PageGenerator generator;
    if (!generator.convert(QByteArrayView(rtf), options)) {
        complain(QStringLiteral("%1: %2").arg(path, generator.errorDetail()));
        return false;
    }
    converted.html = generator.page().toUtf8();
    converted.pictures = generator.pictures();
    warn(path, generator.warnings(), converted);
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

// The files a run must not write: its inputs, and what it has written already.
class Targets
{
public:
    explicit Targets(const QStringList &inputs)
    {
        for (const QString &input : inputs) {
            if (const std::optional<FileId> id = fileId(input))
                m_inputs << *id;
        }
    }

    // True when input's result may go to target; otherwise says why not.
    bool allowed(const QString &input, const QString &target) const
    {
        const std::optional<FileId> id = fileId(target);
        if (!id)
            return true;
        if (m_inputs.contains(*id)) {
            complain(QStringLiteral("%1: not converted: the output %2 is an input file").arg(input, target));
            return false;
        }
        const auto earlier =
            std::find_if(m_written.cbegin(), m_written.cend(), [&](const auto &entry) { return entry.first == *id; });
        if (earlier != m_written.cend()) {
            complain(
                QStringLiteral("%1: not converted: %2 already holds the result of %3").arg(input, target, earlier->second));
            return false;
        }
        return true;
    }

    void wrote(const QString &input, const QString &target)
    {
        if (const std::optional<FileId> id = fileId(target))
            m_written.append({*id, input});
    }

private:
    QList<FileId> m_inputs;
    QList<std::pair<FileId, QString>> m_written; // output file, the input it came from
};

// The pictures of a page go beside it, all checked before any is written, so
// that a refused one leaves no half set behind.
bool writePictures(const QString &input, const QString &page, const Converted &converted, Targets &targets)
{
    const QDir folder = QFileInfo(page).dir();
    for (const PageGenerator::Picture &picture : converted.pictures) {
        if (!targets.allowed(input, folder.filePath(picture.fileName)))
            return false;
    }
    for (const PageGenerator::Picture &picture : converted.pictures) {
        const QString path = folder.filePath(picture.fileName);
        if (!writeFile(path, picture.data))
            return false;
        targets.wrote(input, path);
    }
    return true;
}

// Pictures first: once the page is there, so is everything it links to.
bool writeConverted(const QString &input, const QString &page, const Converted &converted, Targets &targets)
{
    if (!writePictures(input, page, converted, targets) || !writeFile(page, converted.html))
        return false;
    targets.wrote(input, page);
    return true;
}

// -o DIR: each input becomes DIR/<base name>.html. Nothing is written over an
// input, and an output written in this run is never replaced by a later input's.
int convertInto(const QString &outDir, const QStringList &inputs, const Settings &settings)
{
    Targets targets(inputs);
    bool allOk = true;
    bool warned = false;
    for (const QString &input : inputs) {
        const QString target = QDir(outDir).filePath(QFileInfo(input).completeBaseName() + QLatin1String(".html"));
        Converted converted;
        if (!targets.allowed(input, target) || !convertFile(input, settings, target, converted)
            || !writeConverted(input, target, converted, targets))
            allOk = false;
        warned = warned || converted.warned;
    }
    return !allOk ? kFailed : warned ? kWarned : kOk;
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
    Settings settings;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--document")) {
            settings.document = true;
        } else if (args[i] == QLatin1String("--inline-images")) {
            settings.inlineImages = true;
        } else if (args[i] == QLatin1String("-o")) {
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

    if (settings.inlineImages && !settings.document) {
        complain(QStringLiteral("--inline-images goes with --document"));
        std::fputs(kUsage, stderr);
        return 1;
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
        return convertInto(outDir, inputs, settings);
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

    const QString target = inputs.size() == 2 ? inputs[1] : QString();
    Converted converted;
    if (!convertFile(inputs[0], settings, target, converted))
        return kFailed;
    const int written = converted.warned ? kWarned : kOk;
    if (target.isEmpty())
        return writeStandardOutput(converted.html) ? written : kFailed;
    Targets targets(inputs.mid(0, 1));
    return writeConverted(inputs[0], target, converted, targets) ? written : kFailed;
}
