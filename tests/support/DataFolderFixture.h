#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh temporary folder set as the data folder, with nothing kept of the
// archives of an earlier test. Call setUp() from init() and tearDown() from
// cleanup().
class DataFolderFixture
{
public:
    void setUp();
    void tearDown();

    QString path(const QString& name) const;
    QByteArray readFile(const QString& name) const;
    // Fails the running test when the file cannot be written whole.
    void writeFile(const QString& name, const QByteArray& bytes) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
