#pragma once

#include <QString>
#include <QStringList>

// The shell's "open": documents, folders, web addresses and mailto addresses.
class TMisc final
{
public:
    // Callers enclose file paths and mailto addresses in double quotes, as the
    // shell of the platform the archives come from needs; the quotes are not
    // part of the target and are removed here. When the target cannot be
    // opened (the desktop has no program for it, or the file is not there), a
    // plain message says so and names it.
    static void Open(const QString& text);

    // Test seam: in test mode nothing is opened, the texts are only recorded.
    static void setTestMode(bool on);
    static QStringList opened();
    // Test seam: the program that opens a target in place of the desktop's
    // opener; an empty text restores the desktop's.
    static void setOpenerForTests(const QString& program);
    static void resetForTests();
};
