// Replays a fuzz target's seeds and the inputs it once failed on through the
// target's own checks (built in as LLVMFuzzerTestOneInput), so every build runs
// them without clang or libFuzzer. A broken check aborts with its reason; the
// row being replayed names the input.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdint>
#include <memory>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

class TestFuzzReplay : public QObject
{
    Q_OBJECT
private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const std::pair<const char *, const char *> folders[] = {{"seed", VORNA_FUZZ_SEEDS}, {"finding", VORNA_FUZZ_FINDINGS}};
        for (const auto &[kind, folder] : folders) {
            const QDir dir(QString::fromUtf8(folder));
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                QTest::addRow("%s %s", kind, qPrintable(name)) << dir.filePath(name);
        }
    }

    void replay()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
    }
};

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv); // may make its own application object
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    TestFuzzReplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_replay.moc"
