// Numbers read from the settings file: whatever the file says, a value the
// program cannot hold is no value, and the designed one stays.
#include "IniFile.h"
#include "SessionSettings.h"
#include "Settings.h"
#include "ShellState.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each row tests both a generic number parse and a parse into int, so a value can be a number and
// still not fit the type.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<bool>("fitsInt");
        QTest::addColumn<int>("asInt");
        QTest::newRow("whole") << "12" << true << true << 12;
        // The comma is accepted as a decimal separator, and the fraction is cut toward zero: -2,9
        // gives -2, not -3.
        QTest::newRow("comma fraction is cut") << "-2,9" << true << true << -2;
        QTest::newRow("int's edge") << "2147483647" << true << true << 2147483647;
        // One past 2147483647, the int maximum, still counts as a number but no longer as an int.
        QTest::newRow("past int") << "2147483648" << true << false << 0;
        QTest::newRow("far past") << "-1e20" << true << false << 0;
        QTest::newRow("past every integer") << "1e300" << true << false << 0;
        // toNumber rejects infinity and NaN as well as plain text.
        QTest::newRow("infinity") << "inf" << false << false << 0;
        QTest::newRow("not a number") << "nan" << false << false << 0;
        QTest::newRow("text") << "abc" << false << false << 0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(bool, fitsInt);
        QFETCH(int, asInt);
        QCOMPARE(SettingValue::toNumber(text).has_value(), isNumber);
        QCOMPARE(SettingValue::toInteger<int>(text).has_value(), fitsInt);
        // Dereferences only when a value is expected, since an empty optional has nothing to read.
        if (fitsInt)
            QCOMPARE(*SettingValue::toInteger<int>(text), asInt);
    }

    void outOfRangeValuesKeepTheDesignedOnes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("VORNA.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each key holds a value that the type reading it cannot take, or that is not a number at
        // all.
        file.write("[ColorCode]\nHTMLTag=-8.4e21\nComment=nan\n"
                   "[Application]\nStepCode=-1e20\nPanelLeft=inf\n[Editor]\nFontSize=1e999\n");
        file.close();
        const IniFile ini(path);

        const EditorSettings editor = EditorSettings::load(ini);
        // Each out-of-range color keeps the built-in color of its code, not a clamped or wrapped
        // value.
        QCOMPARE(editor.colors[size_t(ColorCode::HTMLTag)], SettingValue::colorFromNumber(16711680));
        QCOMPARE(editor.colors[size_t(ColorCode::Comment)], SettingValue::colorFromNumber(8421504));
        // A default-built EditorSettings supplies the designed font size to compare against.
        QCOMPARE(editor.fontSize, EditorSettings().fontSize);

        ShellState state;
        const SessionSettings session = SessionSettings::read(ini, state, QString());
        // Out-of-range numbers leave these session values empty, not clamped.
        QVERIFY(!session.stepCode);
        QVERIFY(!session.panelLeft);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
