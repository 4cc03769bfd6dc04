#pragma once

#include "DataFolderFixture.h"

#include "app/Clock.h"
#include "app/FileDialog.h"
#include "app/Messages.h"
#include "app/PrintDialog.h"
#include "app/Screens.h"
#include "app/SoundPlayer.h"
#include "app/TMisc.h"
#include "reports/ListBox.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

// Every platform seam in test mode, a fresh temporary data folder and the
// thirty screens created anew. Call setUp() from init() and tearDown() from
// cleanup(); tearDown() fails the test when a queued answer was never used.
class GuiFixture : public DataFolderFixture
{
public:
    void setUp()
    {
        Messages::setTestMode(true);
        TMisc::setTestMode(true);
        FileDialog::setTestMode(true);
        PrintDialog::setTestMode(true);
        SoundPlayer::setTestMode(true);
        DataFolderFixture::setUp();
        Screens::createAll();
    }

    void tearDown()
    {
        Screens::destroyAll();
        const int unused = Messages::resetForTests();
        TMisc::resetForTests();
        FileDialog::resetForTests();
        PrintDialog::resetForTests();
        SoundPlayer::resetForTests();
        Clock::resetForTests();
        DataFolderFixture::tearDown();
        QCOMPARE(unused, 0);
    }
};

// Finds a control of a screen by its name.
template <class T> T* control(QObject* screen, const char* name)
{
    return screen->findChild<T*>(QString::fromLatin1(name));
}

// Puts a record card (client or appointment card) on a position as its test
// writes it, "" for a new card, as if a blank record stored there had been
// shown; the test types the card's fields afterwards.
template <class Record, class Card> void showBlankAt(Card* card, const QString& position)
{
    if (position.isEmpty())
        card->cmdNuovo->click();
    else
        card->loadRecord(Record{}, position.toLongLong());
}

// Acts on the next modal window once its own event loop runs; act must close
// it. Stops watching when it goes out of scope, so a window that never opens
// leaves seen() false and nothing behind.
class ModalWatch final
{
public:
    explicit ModalWatch(std::function<void(QDialog*)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_timer.stop();
            m_seen = true;
            m_act(dialog);
        });
        m_timer.start();
    }

    bool seen() const { return m_seen; }

private:
    std::function<void(QDialog*)> m_act;
    QTimer m_timer;
    bool m_seen = false;
};

// Double-clicks a line of a shown list box as the mouse does: the first
// click's press and release, then the second press.
inline void doubleClickLine(ListBox* list, int row)
{
    const QRect item = list->visualRect(list->model()->index(row, 0));
    const QPoint at(40, item.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

inline QStringList linesOf(const ListBox* list)
{
    QStringList lines;
    for (qsizetype row = 0; row < list->count(); ++row)
        lines.append(list->line(row));
    return lines;
}
