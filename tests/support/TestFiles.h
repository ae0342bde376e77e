#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <utility>

// Writes `bytes` to `path`, replacing what was there; fails the test when it cannot.
inline void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file's bytes; empty when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets a file's or folder's permissions for one test and restores them when it
// ends, so QTemporaryDir can clean up.
class PermissionGuard
{
public:
    PermissionGuard(QString path, QFile::Permissions permissions)
        : m_path(std::move(path))
        , m_saved(QFile::permissions(m_path))
    {
        QFile::setPermissions(m_path, permissions);
    }
    ~PermissionGuard() { QFile::setPermissions(m_path, m_saved); }
    PermissionGuard(const PermissionGuard &) = delete;
    PermissionGuard &operator=(const PermissionGuard &) = delete;

private:
    QString m_path;
    QFile::Permissions m_saved;
};
