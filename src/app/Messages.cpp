/*
 * Routes every message box through one function, show. It either builds a styled QMessageBox with
 * the icon and buttons of its kind and runs it modally, or, in test mode, records the kind and
 * text in a file-wide list and answers at once. The public calls warning, error, information and
 * plain ignore the answer, and confirm turns it into a bool. The test state (mode flag, record,
 * answer queue) is shared by all calls and lasts until resetForTests clears it; setTestMode alone
 * does not clear it.
 */
#include "app/Messages.h"

#include <QMessageBox>
#include <QQueue>

namespace {
// Off at start, so real boxes are shown until a test calls setTestMode(true).
bool s_testMode = false;
QList<Messages::Shown> s_shown;
// Answers taken in order, one per confirmation shown in test mode; other kinds never touch the
// queue.
QQueue<bool> s_answers;

// A box is a child of the screen that shows it and would take on that screen's
// style sheet (its buttons, its labels' fonts); its own sheet gives every box
// the same look whichever screen it comes from.
const QString kBoxLook =
    QStringLiteral("QMessageBox QLabel { color: black; background: transparent; border: none; font: 10pt \"Verdana\"; }"
                   "QMessageBox QPushButton { min-width: 80px; min-height: 24px; padding: 0px 12px; color: #1F3A5F;"
                   " background: #F0F8FF; border: 1px solid #87CEEB; border-radius: 4px; font: bold 10pt \"Verdana\"; }"
                   "QMessageBox QPushButton:hover { background: #DCEBF7; }"
                   "QMessageBox QPushButton:pressed { background: #C6DCEF; }"
                   "QMessageBox QPushButton:focus { border: 2px solid #4682B4; }");

QMessageBox::StandardButton show(Messages::Kind kind, QWidget* parent, const QString& text)
{
    if (s_testMode) {
        s_shown.append({kind, text});
        if (kind != Messages::Kind::Confirmation)
            return QMessageBox::Ok;
        // An empty queue answers Yes, so a test that queues nothing confirms everything; e.g.
        // queueAnswer(false) followed by two confirmations gives No, then Yes.
        const bool yes = s_answers.isEmpty() ? true : s_answers.dequeue();
        return yes ? QMessageBox::Yes : QMessageBox::No;
    }
    QMessageBox box(parent);
    box.setStyleSheet(kBoxLook);
    box.setText(text);
    switch (kind) {
    case Messages::Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Messages::Kind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Messages::Kind::Information:
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Messages::Kind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Messages::Kind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void Messages::warning(QWidget* parent, const QString& text)
{
    show(Kind::Warning, parent, text);
}

void Messages::error(QWidget* parent, const QString& text)
{
    show(Kind::Error, parent, text);
}

void Messages::information(QWidget* parent, const QString& text)
{
    show(Kind::Information, parent, text);
}

bool Messages::confirm(QWidget* parent, const QString& text)
{
    // Only a No result gives false; in test mode a queued false is turned into No above, so it
    // arrives here as false.
    return show(Kind::Confirmation, parent, text) != QMessageBox::No;
}

void Messages::plain(QWidget* parent, const QString& text)
{
    show(Kind::Plain, parent, text);
}

void Messages::setTestMode(bool on)
{
    s_testMode = on;
}

void Messages::queueAnswer(bool yes)
{
    s_answers.enqueue(yes);
}

QList<Messages::Shown> Messages::shown()
{
    return s_shown;
}

QStringList Messages::shownTexts()
{
    QStringList texts;
    for (const Shown& s : s_shown)
        texts << s.text;
    return texts;
}

int Messages::resetForTests()
{
    // Counted before the clear so a test can check that every scripted answer was used; e.g. two
    // answers queued and one confirmation shown returns 1.
    const int unused = s_answers.size();
    s_shown.clear();
    s_answers.clear();
    return unused;
}
