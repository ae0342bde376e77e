#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

// Converter fixtures: a folder for each case under tests/fixtures/<area>/.

inline QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A long document: count formatted paragraphs with escapes and Unicode.
inline QByteArray manyParagraphs(int count)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 A;}}";
    const QByteArray line = "\\pard\\f0\\fs24 Word {\\b bold} caf\\'e9 \\u269?\\par\r\n";
    for (int i = 0; i < count; ++i)
        rtf += line;
    return rtf + "}";
}

// A "folder" column with one row for each case of the area.
inline void addFixtureRows(const char *area)
{
    QTest::addColumn<QString>("folder");
    const QDir root(QStringLiteral(VORNA_FIXTURES "/") + QLatin1String(area));
    const QStringList cases = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!cases.isEmpty());
    for (const QString &name : cases)
        QTest::newRow(qPrintable(name)) << root.filePath(name);
}
