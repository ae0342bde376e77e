/*
 * Tests IniFile, which reads or writes one key in an INI file on disk and goes back to the file on
 * every call, so two objects on one path see each other's writes at once. Reading matches section
 * and key names without regard to case, takes the first matching section and key, trims the value,
 * strips one pair of enclosing quotes and cuts the result to kMaxValueLength; bytes are read as
 * UTF-8, or as windows-1250 when they are not valid UTF-8. Writing replaces the first matching key
 * or inserts a new one in the first matching section or in a new section at the end, leaving every
 * other line, the line breaks and a BOM byte for byte. putFile and fileBytes write and read the
 * raw file bytes.
 */
#include "IniFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The settings file used by the byte-for-byte tests, joined with the given line break.
QByteArray settingsFixture(const QByteArray &fontSizeLine, const QByteArray &eol)
{
    // Comments with Czech letters, padded spaces around a key and an unknown key with inner
    // spaces, so a write can be shown to leave all of them untouched.
    const QList<QByteArray> lines = {
        "; Nastavení editoru",
        "[Window]",
        "Width=800",
        "  Height = 600  ",
        "",
        "[Main]",
        "; velikost písma",
        "Zoom=1",
        fontSizeLine,
        "Unknown Key = keeps its  spacing",
        "",
        "[Recent]",
        "File1=C:\\texty\\dopis.htm",
        "",
    };
    // The final empty element makes the joined file end with a line break.
    return lines.join(eol);
}

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void readMissingFile();
    void readHugeLine();

    void write_data();
    void write();
    void writeKeepsOtherLinesByteForByte_data();
    void writeKeepsOtherLinesByteForByte();
    void writeCreatesFile();
    void writeIntoMissingFolderFails();
    void writeIntoReadOnlyFolderFails();

private:
    // One folder shared by all tests; each data row rewrites the same file name before using it.
    QTemporaryDir m_dir;
};

void TestIniFile::read_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // A default no file contains, so a missing key can be told apart from an empty value.
    const QString def = QStringLiteral("<default>");

    QTest::newRow("plain") << QByteArray("[Main]\nFont=Arial\n") << "Main" << "Font" << "Arial";
    QTest::newRow("names ignore case") << QByteArray("[Main]\nFontSize=12\n") << "mAIN" << "FONTSIZE" << "12";
    QTest::newRow("czech names ignore case") << QByteArray("[Čeština]\nŠířka=3\n") << "čEŠTINA" << "šÍŘKA" << "3";
    QTest::newRow("whitespace trimmed")
        << QByteArray("  [ Main ]  \n\t Font  =  Times New Roman \t\n") << "Main" << "Font" << "Times New Roman";
    QTest::newRow("crlf") << QByteArray("[Main]\r\nFont=Arial\r\n") << "Main" << "Font" << "Arial";
    QTest::newRow("no final line break") << QByteArray("[Main]\nFont=Arial") << "Main" << "Font" << "Arial";
    QTest::newRow("empty value is not the default") << QByteArray("[Main]\nFont=\n") << "Main" << "Font" << "";
    QTest::newRow("value keeps later '='") << QByteArray("[Main]\nExpr=a=b\n") << "Main" << "Expr" << "a=b";

    QTest::newRow("missing section") << QByteArray("[Main]\nFont=Arial\n") << "Other" << "Font" << def;
    QTest::newRow("missing key") << QByteArray("[Main]\nFont=Arial\n") << "Main" << "Size" << def;
    QTest::newRow("key of another section")
        << QByteArray("[A]\nFont=Arial\n[B]\nSize=3\n") << "B" << "Font" << def;
    // A key above the first header belongs to no section.
    QTest::newRow("key before any section") << QByteArray("Font=Arial\n[Main]\n") << "Main" << "Font" << def;
    QTest::newRow("empty file") << QByteArray() << "Main" << "Font" << def;

    // The second header differs only in case, so it is the same section, and only its first
    // occurrence is searched.
    QTest::newRow("duplicate sections: first wins")
        << QByteArray("[Main]\nFont=First\n[MAIN]\nFont=Second\n") << "Main" << "Font" << "First";
    QTest::newRow("duplicate sections: second is not searched")
        << QByteArray("[Main]\nFont=First\n[main]\nSize=3\n") << "Main" << "Size" << def;
    QTest::newRow("duplicate keys: first wins")
        << QByteArray("[Main]\nfont=First\nFONT=Second\n") << "Main" << "Font" << "First";

    QTest::newRow("comment is not a key") << QByteArray("[Main]\n;Font=Commented\n") << "Main" << "Font" << def;
    QTest::newRow("garbage lines ignored")
        << QByteArray("[Main]\njust words\n=no name\n[broken\n\x01\x02\nFont=Arial\n") << "Main" << "Font" << "Arial";
    QTest::newRow("key without '=' ignored") << QByteArray("[Main]\nFont\nFont=Arial\n") << "Main" << "Font" << "Arial";

    QTest::newRow("quotes removed") << QByteArray("[M]\nK=\"Courier New\"\n") << "M" << "K" << "Courier New";
    QTest::newRow("spaces inside quotes kept") << QByteArray("[M]\nK=\"  x  \"\n") << "M" << "K" << "  x  ";
    QTest::newRow("empty quotes") << QByteArray("[M]\nK=\"\"\n") << "M" << "K" << "";
    // Quotes are removed only as a pair at both ends; a single '"' is both the first and last
    // character yet stays.
    QTest::newRow("unpaired quote kept") << QByteArray("[M]\nK=\"abc\n") << "M" << "K" << "\"abc";
    QTest::newRow("lone quote kept") << QByteArray("[M]\nK=\"\n") << "M" << "K" << "\"";

    QTest::newRow("cut to 255") << QByteArray("[M]\nK=" + QByteArray(300, 'x') + "\n") << "M" << "K"
                                << QString(IniFile::kMaxValueLength, u'x');
    // The quotes come off before the cut: 302 characters become 300, then 255.
    QTest::newRow("cut after removing quotes")
        << QByteArray("[M]\nK=\"" + QByteArray(300, 'y') + "\"\n") << "M" << "K" << QString(IniFile::kMaxValueLength, u'y');
    QTest::newRow("255 kept whole") << QByteArray("[M]\nK=" + QByteArray(255, 'z') + "\n") << "M" << "K"
                                    << QString(255, u'z');

    QTest::newRow("utf-8") << QByteArray("[M]\nK=\xC4\x8D\x65\xC5\xA1tina\n") << "M" << "K" << "čeština";
    QTest::newRow("utf-8 with bom") << QByteArray("\xEF\xBB\xBF[M]\nK=v\n") << "M" << "K" << "v";
    // 0xE9 alone is not valid UTF-8, so the whole file is read as windows-1250 and the byte
    // becomes 'é'.
    QTest::newRow("windows-1250 fallback") << QByteArray("[M]\nK=caf\xE9\n") << "M" << "K" << "café";
    QTest::newRow("windows-1250 czech")
        << QByteArray("[U\x9Eivatel]\nName=\xC8\x65stm\xEDr \xD8\x65ho\xF8\n") << "uživatel" << "name" << "Čestmír Řehoř";
    // A UTF-8 lead byte with nothing after it makes the file invalid UTF-8, so 0xC3 is read as
    // windows-1250 'Ă'.
    QTest::newRow("utf-8 cut short at the end is windows-1250")
        << QByteArray("[M]\nK=caf\xC3") << "M" << "K" << "cafĂ";
}

void TestIniFile::read()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const QString path = m_dir.filePath(QStringLiteral("read.ini"));
    putFile(path, content);
    QCOMPARE(IniFile(path).read(section, key, QStringLiteral("<default>")), expected);
}

void TestIniFile::readMissingFile()
{
    const IniFile ini(m_dir.filePath(QStringLiteral("nothing-here.ini")));
    QCOMPARE(ini.read(QStringLiteral("Main"), QStringLiteral("Font"), QStringLiteral("Arial")), QStringLiteral("Arial"));
    // With no default given, a missing value is a null QString, not just an empty one.
    QVERIFY(ini.read(QStringLiteral("Main"), QStringLiteral("Font")).isNull());
}

void TestIniFile::readHugeLine()
{
    // Ten-mebibyte lines: the value still comes back cut to 255, the key after it is still found,
    // and the write keeps both huge lines whole.
    const QByteArray huge(10 * 1024 * 1024, 'h');
    const QString path = m_dir.filePath(QStringLiteral("huge.ini"));
    putFile(path, "[Main]\n" + huge + "\nLong=" + huge + "\nAfter=ok\n");

    const IniFile ini(path);
    QCOMPARE(ini.read(QStringLiteral("Main"), QStringLiteral("Long")), QString(IniFile::kMaxValueLength, u'h'));
    QCOMPARE(ini.read(QStringLiteral("Main"), QStringLiteral("After")), QStringLiteral("ok"));

    QVERIFY(ini.write(QStringLiteral("Main"), QStringLiteral("After"), QStringLiteral("changed")));
    QCOMPARE(fileBytes(path), "[Main]\n" + huge + "\nLong=" + huge + "\nAfter=changed\n");
}

void TestIniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // Only the replaced line is rebuilt: the key keeps the file's spelling but loses its padding
    // and the spaces around '='.
    QTest::newRow("replace keeps name spelling")
        << QByteArray("[Main]\n  fontSIZE = 12 \nZoom=1\n") << "MAIN" << "FontSize" << "14"
        << QByteArray("[Main]\nfontSIZE=14\nZoom=1\n");
    // Only the first "k" of the first matching section changes, though "[a]" also matches "A".
    QTest::newRow("replace first of duplicates")
        << QByteArray("[A]\nk=1\nk=2\n[a]\nk=3\n") << "a" << "K" << "9"
        << QByteArray("[A]\nk=9\nk=2\n[a]\nk=3\n");
    QTest::newRow("replace last line without line break")
        << QByteArray("[A]\nk=1") << "A" << "k" << "2" << QByteArray("[A]\nk=2");

    // The new key goes after the last non-blank line of the section, so the blank lines stay
    // before the next header.
    QTest::newRow("append to inner section after last non-blank line")
        << QByteArray("[A]\nx=1\n; note\n\n\n[B]\ny=2\n") << "A" << "New" << "v"
        << QByteArray("[A]\nx=1\n; note\nNew=v\n\n\n[B]\ny=2\n");
    // The inserted line takes the file's CRLF breaks.
    QTest::newRow("append to inner section, crlf")
        << QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n") << "a" << "New" << "v"
        << QByteArray("[A]\r\nx=1\r\nNew=v\r\n\r\n[B]\r\ny=2\r\n");
    QTest::newRow("append to empty section")
        << QByteArray("[A]\n[B]\ny=2\n") << "A" << "k" << "v" << QByteArray("[A]\nk=v\n[B]\ny=2\n");
    QTest::newRow("append to first of duplicate sections")
        << QByteArray("[A]\nx=1\n[A]\ny=2\n") << "A" << "k" << "v" << QByteArray("[A]\nx=1\nk=v\n[A]\ny=2\n");
    // A last line without a break first gets one, and the new line ends with LF.
    QTest::newRow("append to last section without line break")
        << QByteArray("[A]\nx=1") << "A" << "k" << "v" << QByteArray("[A]\nx=1\nk=v\n");

    QTest::newRow("new section at end")
        << QByteArray("[A]\nx=1\n\n") << "B" << "k" << "v" << QByteArray("[A]\nx=1\n\n[B]\nk=v\n");
    // A new section after a line without a break gets a CRLF in front and CRLF endings, as the
    // file already uses.
    QTest::newRow("new section, crlf, no final line break")
        << QByteArray("[A]\r\nx=1") << "B" << "k" << "v" << QByteArray("[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
    // An empty file gives no line break to copy, so LF is used.
    QTest::newRow("new section in empty file") << QByteArray() << "B" << "k" << "v" << QByteArray("[B]\nk=v\n");
    QTest::newRow("key in a later section is not the one asked for")
        << QByteArray("[A]\nx=1\n[B]\nk=1\n") << "A" << "k" << "2" << QByteArray("[A]\nx=1\nk=2\n[B]\nk=1\n");

    QTest::newRow("bom kept") << QByteArray("\xEF\xBB\xBF[A]\nk=1\n") << "A" << "k" << "2"
                              << QByteArray("\xEF\xBB\xBF[A]\nk=2\n");
    QTest::newRow("bom kept on a windows-1250 file") << QByteArray("\xEF\xBB\xBF[A]\nk=1\nw=\xE9\n") << "A" << "k" << "2"
                                                     << QByteArray("\xEF\xBB\xBF[A]\nk=2\nw=\xE9\n");
    // "Řeč" is written as D8 65 E8 and the undefined bytes 0x81 and 0x83 on the other line stay as
    // they were.
    QTest::newRow("windows-1250 file stays windows-1250, every byte kept")
        << QByteArray("[A]\nk=1\nw=\x81\x83 caf\xE9\n") << "A" << "k" << "Řeč"
        << QByteArray("[A]\nk=\xD8\x65\xE8\nw=\x81\x83 caf\xE9\n");
    QTest::newRow("utf-8 file without bom stays utf-8")
        << QByteArray("[A]\nk=1\nw=\xC4\x8D\n") << "A" << "k" << "é"
        << QByteArray("[A]\nk=\xC3\xA9\nw=\xC4\x8D\n");
    // 'ж' has no windows-1250 byte, so the whole file becomes UTF-8 and the old "Čestmír" bytes
    // are written again in UTF-8.
    QTest::newRow("a value windows-1250 cannot hold makes the file utf-8")
        << QByteArray("[A]\nName=\xC8\x65stm\xEDr\nk=1\n") << "A" << "k" << "€ж"
        << QStringLiteral("[A]\nName=Čestmír\nk=€ж\n").toUtf8();
    // CR and LF each turn into a space, so "a\r\nb" becomes "a  b" and the file keeps one line per
    // key.
    QTest::newRow("line breaks in value stay on one line")
        << QByteArray("[A]\nk=1\nz=2\n") << "A" << "k" << "a\r\nb" << QByteArray("[A]\nk=a  b\nz=2\n");
}

void TestIniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QString path = m_dir.filePath(QStringLiteral("write.ini"));
    putFile(path, before);
    QVERIFY(IniFile(path).write(section, key, value));
    QCOMPARE(fileBytes(path), after);
}

void TestIniFile::writeKeepsOtherLinesByteForByte_data()
{
    QTest::addColumn<QByteArray>("eol");
    QTest::newRow("lf") << QByteArray("\n");
    QTest::newRow("crlf") << QByteArray("\r\n");
}

void TestIniFile::writeKeepsOtherLinesByteForByte()
{
    QFETCH(QByteArray, eol);

    const QString path = m_dir.filePath(QStringLiteral("settings.ini"));
    putFile(path, settingsFixture("FontSize=12", eol));

    const IniFile ini(path);
    // Lower-case names still find "[Main]" and "FontSize", and only that line changes, with either
    // line break.
    QVERIFY(ini.write(QStringLiteral("main"), QStringLiteral("fontsize"), QStringLiteral("14")));
    QCOMPARE(fileBytes(path), settingsFixture("FontSize=14", eol));

    // Every call goes to the disk: a second object sees the change at once.
    QCOMPARE(IniFile(path).read(QStringLiteral("Main"), QStringLiteral("FontSize")), QStringLiteral("14"));
    QCOMPARE(ini.read(QStringLiteral("Window"), QStringLiteral("Height")), QStringLiteral("600"));
}

void TestIniFile::writeCreatesFile()
{
    const QString path = m_dir.filePath(QStringLiteral("new.ini"));
    QFile::remove(path);

    const IniFile ini(path);
    // A missing file is created; the first write adds the section and the second inserts into it.
    QVERIFY(ini.write(QStringLiteral("Hlavní"), QStringLiteral("Písmo"), QStringLiteral("Arial")));
    QVERIFY(ini.write(QStringLiteral("Hlavní"), QStringLiteral("Velikost"), QStringLiteral("12")));
    QCOMPARE(fileBytes(path), QStringLiteral("[Hlavní]\nPísmo=Arial\nVelikost=12\n").toUtf8());
    QCOMPARE(ini.read(QStringLiteral("hlavní"), QStringLiteral("písmo")), QStringLiteral("Arial"));
}

void TestIniFile::writeIntoMissingFolderFails()
{
    const QString folder = m_dir.filePath(QStringLiteral("missing"));
    const IniFile ini(folder + QStringLiteral("/VORNA.ini"));

    // The missing folder is not created, so the write fails and leaves nothing behind.
    QVERIFY(!ini.write(QStringLiteral("Main"), QStringLiteral("Font"), QStringLiteral("Arial")));
    QVERIFY(!QFileInfo::exists(folder));
}

void TestIniFile::writeIntoReadOnlyFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existingPath = dir.filePath(QStringLiteral("existing.ini"));
    const QByteArray original("[Main]\r\nFont=Arial\r\n");
    putFile(existingPath, original);

    const PermissionGuard guard(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (QFileInfo(dir.path()).isWritable())
        QSKIP("The folder stays writable for this user (root?)");

    // Both replacing a key in an existing file and creating a new file fail in a folder that
    // cannot be written.
    QVERIFY(!IniFile(existingPath).write(QStringLiteral("Main"), QStringLiteral("Font"), QStringLiteral("Times")));
    QCOMPARE(fileBytes(existingPath), original);

    QVERIFY(!IniFile(dir.filePath(QStringLiteral("new.ini")))
                 .write(QStringLiteral("Main"), QStringLiteral("Font"), QStringLiteral("Times")));
    // The folder must hold only the original file, hidden entries included, so a failed write
    // leaves no other file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("existing.ini")});
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
