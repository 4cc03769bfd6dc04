/*
 * Base classes of the app's screens. A TopLevelScreen opens maximised, is only hidden when closed,
 * returns to the launcher through FormClose, and keeps its centred panel in the middle at each
 * resize. A ModalScreen is a fixed-size dialog placed once, over its owner or the primary screen,
 * and ignores Escape. Both call FormShow on every show that the program itself causes, and
 * showScreen shows the target before hiding the current screen.
 */
#include "app/Screen.h"

#include "app/TfrmAvvio.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

TopLevelScreen::TopLevelScreen(QWidget* parent) : QWidget(parent)
{
    resize(1016, 713);
}

void TopLevelScreen::Show()
{
    showMaximized();
}

void TopLevelScreen::setCentredPanel(QWidget* panel)
{
    m_panel = panel;
}

void TopLevelScreen::FormClose()
{
    showScreen(frmAvvio, this);
}

void TopLevelScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised, so
    // FormShow runs only when the program shows the screen.
    if (!event->spontaneous())
        FormShow();
}

void TopLevelScreen::closeEvent(QCloseEvent* event)
{
    // The screen is only hidden: it lives, with its contents, until the end.
    event->ignore();
    FormClose();
}

void TopLevelScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // E.g. a 400 × 300 panel in a 1000 × 700 window goes to (300, 200); qMax pins it to the
    // top-left corner when the window is smaller than the panel.
    if (m_panel)
        m_panel->move(qMax(0, (width() - m_panel->width()) / 2), qMax(0, (height() - m_panel->height()) / 2));
}

ModalScreen::ModalScreen(QWidget* parent, Placement placement)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_placement(placement)
{
}

void ModalScreen::setCaller(Caller caller)
{
    m_caller = caller;
    if (auto* memory = findChild<QLabel*>(QStringLiteral("lblMemory")))
        memory->setText(callerTag(caller));
}

void ModalScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!m_placed) {
        m_placed = true;
        // Size and position are fixed on the first shown only, at the size the dialog has then;
        // later shows keep the size and wherever the window was left.
        setFixedSize(size());
        QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        QRect area;
        // When the owner is hidden or missing, or placement is not Owner, the window is centred on
        // the primary screen's free area instead.
        if (m_placement == Placement::Owner && owner && owner->isVisible())
            area = owner->frameGeometry();
        else if (QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        if (area.isValid())
            move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FormShow();
}

void ModalScreen::keyPressEvent(QKeyEvent* event)
{
    // Escape would close the window; these windows are left through their buttons.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showScreen(QWidget* target, QWidget* current)
{
    if (auto* screen = qobject_cast<TopLevelScreen*>(target))
        screen->Show();
    else
        target->show();
    // The target is shown first, so there is no moment with neither screen visible.
    current->hide();
}
