/*
 * Gives each test its own temporary folder as the data folder. setUp() must run before path(),
 * readFile() or writeFile(), which all use m_dir, and tearDown() resets the data folder before the
 * folder is deleted.
 */
#include "DataFolderFixture.h"

#include "app/DataFolder.h"
#include "storage/RecordFile.h"

#include <QFile>
#include <QTest>

void DataFolderFixture::setUp()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    DataFolder::setForTests(m_dir->path());
    // Nothing the storage kept of an earlier test's archives carries over.
    RecordFile::resetForTests();
}

void DataFolderFixture::tearDown()
{
    DataFolder::resetForTests();
    m_dir.reset();
}

QString DataFolderFixture::path(const QString& name) const
{
    return m_dir->filePath(name);
}

QByteArray DataFolderFixture::readFile(const QString& name) const
{
    QFile f(path(name));
    // A missing or unopenable file reads the same as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DataFolderFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}
