/*
 * Reads a style sheet's bytes, decodes them through TextFile and remembers the format they came
 * in, so save writes the text back in that format unless the text no longer fits it. Every failure
 * goes through report, which puts the message, the path in native separators and any cause into
 * one warning box; load then yields nothing and save returns false. m_format is the shared state:
 * load sets it, save reads it and replaces it only after a committed write.
 */
#include "StyleSheetFile.h"

#include "FileErrors.h"
#include "Seams.h"
#include "Texts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

void StyleSheetFile::report(const QString &what, const QString &path, const QString &cause)
{
    QString text = what + QStringLiteral("\n") + QDir::toNativeSeparators(path);
    if (!cause.isEmpty())
        text += QStringLiteral("\n") + cause;
    m_prompts.message(text, m_texts.appTitle, Prompts::Buttons::Ok, Prompts::Icon::Warning);
}

std::optional<QString> StyleSheetFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(m_texts.msgOpenFailed, path, FileErrors::text(file));
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // A read can fail after opening, so the error is checked again before any bytes are decoded.
    if (file.error() != QFileDevice::NoError) {
        report(m_texts.msgOpenFailed, path, FileErrors::text(file));
        return std::nullopt;
    }
    DecodedText decoded = TextFile::decode(bytes);
    if (decoded.binary) {
        report(m_texts.msgBinaryFile, path, QString());
        return std::nullopt;
    }
    // Only a successful decode updates the format, so a failed load leaves the earlier one for the
    // next save.
    m_format = decoded.format;
    return decoded.text;
}

bool StyleSheetFile::save(const QString &path, const QString &text)
{
    // A copy is changed, so a declined prompt or a failed write leaves m_format as it was.
    TextFormat format = m_format;
    if (!TextFile::fits(text, format)) {
        const Prompts::Answer answer = m_prompts.message(m_texts.msgDoesNotFit, m_texts.appTitle,
                                                         Prompts::Buttons::YesNo, Prompts::Icon::Question);
        if (answer != Prompts::Answer::Yes)
            return false;
        format.encoding = TextFile::utf8Of(format.encoding);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        report(m_texts.msgSaveFailed, path, FileErrors::text(file));
        return false;
    }
    // Nothing reaches path until commit; a failed commit leaves the earlier file in place.
    file.write(TextFile::encode(text, format));
    if (!file.commit()) {
        report(m_texts.msgSaveFailed, path, FileErrors::text(file));
        return false;
    }
    m_format = format;
    return true;
}
