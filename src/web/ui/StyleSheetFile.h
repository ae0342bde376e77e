#pragma once

#include "TextFile.h"

#include <QString>
#include <optional>

class Prompts;
struct Texts;

// A style sheet read into the CSS editor's pane and written back: read as
// any text file (UTF-8, else Windows-1250), written whole and atomically in
// the encoding it was read with. Failures are told to the user; nothing of
// the pane's text is lost by them.
class StyleSheetFile
{
public:
    StyleSheetFile(Prompts &prompts, const Texts &texts)
        : m_prompts(prompts)
        , m_texts(texts)
    {
    }

    // The file's text, or nothing (after a message) when it cannot be read.
    std::optional<QString> load(const QString &path);
    // False (after a message) when the file was not written.
    bool save(const QString &path, const QString &text);

    const TextFormat &format() const { return m_format; }

private:
    void report(const QString &what, const QString &path, const QString &cause);

    Prompts &m_prompts;
    const Texts &m_texts;
    TextFormat m_format;
};
