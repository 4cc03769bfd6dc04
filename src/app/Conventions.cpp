/*
 * Gives screens one place to attach key, focus and mouse behaviour to any widget, plus the digit
 * filter, the Return chain, typed-text replacement, focus frames and hint panels. Each on* call
 * finds or creates the one Hooks child of the widget and appends to one of its lists, and that
 * object's event filter runs each list in the order the handlers were added. Only key-down
 * handlers can stop an event. The other lists only observe it.
 */
#include "app/Conventions.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <utility>

namespace {
// One hook object per widget holds every handler the screen attached to it.
class Hooks final : public QObject
{
public:
    // Parented to the widget, so it is deleted with it; of() reuses it, so the filter is installed
    // once per widget.
    explicit Hooks(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    // Returns the widget's existing hook object when one is among its children, so repeated
    // registrations share one filter and one set of lists.
    static Hooks* of(QWidget* widget)
    {
        for (QObject* child : widget->children())
            if (auto* hooks = dynamic_cast<Hooks*>(child))
                return hooks;
        return new Hooks(widget);
    }

    QList<Conventions::KeyDownHandler> keyDown;
    QList<std::function<void(QKeyEvent*)>> keyUp;
    QList<std::function<void()>> enter, exit, press, release, click, doubleClick;

protected:
    // Events of other objects pass untouched; returning false lets the widget handle every event
    // except a key that a key-down handler discards.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The first handler that returns true stops the rest and swallows the key.
            for (const auto& handler : std::as_const(keyDown))
                if (handler(key))
                    return true;
            break;
        }
        case QEvent::KeyRelease:
            for (const auto& handler : std::as_const(keyUp))
                handler(static_cast<QKeyEvent*>(event));
            break;
        case QEvent::FocusIn:
            runAll(enter);
            break;
        case QEvent::FocusOut:
            // Not while the screen goes away (hidden, closed or destroyed): its
            // exit rules would run on a screen that may be half destroyed.
            if (!static_cast<QWidget*>(watched)->window()->isHidden())
                runAll(exit);
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                runAll(press);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                // Trace of a double click: press, release (release handlers, then click),
                // double-click event (flag set, double-click handlers), release (release handlers,
                // flag cleared, no click), so the screen sees one click.
                runAll(release);
                // A double click comes as two presses and two releases: its
                // first release is the click, its second one only ends it.
                const bool endsDoubleClick = std::exchange(m_inDoubleClick, false);
                // A release outside the widget, after dragging off it, is not a click.
                if (!endsDoubleClick && static_cast<QWidget*>(watched)->rect().contains(
                                            static_cast<QMouseEvent*>(event)->position().toPoint()))
                    runAll(click);
            }
            break;
        case QEvent::MouseButtonDblClick:
            // Only a left double click marks the coming release; the double-click handlers run for
            // any button.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                m_inDoubleClick = true;
            runAll(doubleClick);
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool m_inDoubleClick = false;

    static void runAll(const QList<std::function<void()>>& handlers)
    {
        for (const auto& handler : handlers)
            handler();
    }
};
} // namespace

void Conventions::onKeyDown(QWidget* widget, KeyDownHandler handler)
{
    Hooks::of(widget)->keyDown.append(std::move(handler));
}

void Conventions::onKeyUp(QWidget* widget, std::function<void(QKeyEvent*)> handler)
{
    Hooks::of(widget)->keyUp.append(std::move(handler));
}

void Conventions::onEnter(QWidget* widget, std::function<void()> handler)
{
    Hooks::of(widget)->enter.append(std::move(handler));
}

void Conventions::onExit(QWidget* widget, std::function<void()> handler)
{
    Hooks::of(widget)->exit.append(std::move(handler));
}

void Conventions::onMousePress(QWidget* widget, std::function<void()> handler)
{
    Hooks::of(widget)->press.append(std::move(handler));
}

void Conventions::onMouseRelease(QWidget* widget, std::function<void()> handler)
{
    Hooks::of(widget)->release.append(std::move(handler));
}

void Conventions::onClick(QWidget* widget, std::function<void()> handler)
{
    widget->setCursor(Qt::PointingHandCursor);
    Hooks::of(widget)->click.append(std::move(handler));
}

void Conventions::onDoubleClick(QWidget* widget, std::function<void()> handler)
{
    Hooks::of(widget)->doubleClick.append(std::move(handler));
}

bool Conventions::isReturn(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool Conventions::discardUnlessDigit(const QKeyEvent* event, const QString& extra)
{
    // Editing and moving keys pass even though their text is empty or not a digit.
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const QString text = event->text();
    // Keys without exactly one character, such as Home or Up, and Ctrl or Alt combinations are
    // discarded; with extra "," the keys '7' and ',' pass while 'a' and Ctrl+V do not.
    if (text.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return true;
    const QChar c = text.at(0);
    return !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || extra.contains(c));
}

void Conventions::returnMovesTo(QWidget* from, QWidget* to)
{
    // As a key-down handler it runs before the widget sees Return, and the key is consumed rather
    // than reaching the field.
    onKeyDown(from, [to](QKeyEvent* event) {
        if (!isReturn(event))
            return false;
        to->setFocus(Qt::OtherFocusReason);
        return true;
    });
}

void Conventions::returnRing(const QList<QWidget*>& fields)
{
    // The modulo closes the ring: for a, b, c it gives a to b, b to c, c to a; one field leads to
    // itself, an empty list does nothing.
    for (int i = 0; i < fields.size(); ++i)
        returnMovesTo(fields.at(i), fields.at((i + 1) % fields.size()));
}

void Conventions::replaceTypedText(QLineEdit* field, const QString& text)
{
    const QString typed = field->text();
    // An unchanged text leaves the cursor and selection as they are.
    if (text == typed)
        return;
    // Example: typed " abc" with the cursor at the end gives fromEnd 0, so the trimmed "abc" puts
    // it at 3; a text shorter than fromEnd clamps the cursor to 0.
    const qsizetype fromEnd = typed.size() - field->cursorPosition();
    field->setText(text);
    field->setCursorPosition(int(qMax<qsizetype>(0, text.size() - fromEnd)));
}

void Conventions::bindFocusFrame(QWidget* field, QWidget* frame)
{
    frame->hide();
    frame->stackUnder(field);
    // Stacked under its field, the frame is destroyed first when a modal screen
    // goes away, and the focused field then loses its focus.
    onEnter(field, [frame = QPointer<QWidget>(frame)] {
        if (frame)
            frame->show();
    });
    onExit(field, [frame = QPointer<QWidget>(frame)] {
        if (frame)
            frame->hide();
    });
}

void Conventions::setHint(QWidget* command, QLabel* panInfo, const QString& text)
{
    class EnterHint final : public QObject
    {
    public:
        EnterHint(QWidget* command, QLabel* panel, QString text)
            : QObject(command), m_panel(panel), m_text(std::move(text))
        {
            command->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Moves renew the text too, so the hint returns after a surface's clearsHint emptied
            // the panel while the pointer stays on the command.
            if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
                m_panel->setText(m_text);
            return false;
        }

    private:
        QLabel* m_panel;
        QString m_text;
    };
    command->setToolTip(text);
    new EnterHint(command, panInfo, text);
}

void Conventions::clearsHint(QWidget* surface, QLabel* panInfo)
{
    class MoveClears final : public QObject
    {
    public:
        MoveClears(QWidget* surface, QLabel* panel) : QObject(surface), m_panel(panel)
        {
            // Without tracking, moves would arrive only while a button is held.
            surface->setMouseTracking(true);
            surface->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::MouseMove && isOverSurfaceItself(static_cast<QWidget*>(watched), event))
                m_panel->clear();
            return false;
        }

    private:
        // A command or a field may pass the move on to the surface below it:
        // only the surface's own area clears.
        static bool isOverSurfaceItself(QWidget* surface, QEvent* event)
        {
            const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
            return surface->rect().contains(at) && !surface->childAt(at);
        }

        QLabel* m_panel;
    };
    new MoveClears(surface, panInfo);
}

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through the frame to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient outline(0, 0, 0, height());
    outline.setColorAt(0, QColor(255, 215, 0));
    outline.setColorAt(1, Qt::white);
    painter.setPen(QPen(QBrush(outline), 2));
    painter.setBrush(QColor(255, 255, 0));
    // Inset by one pixel so the 2-pixel pen, centred on the outline, stays inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}
