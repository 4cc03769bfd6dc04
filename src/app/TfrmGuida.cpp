/*
 * Shows the guide screen, whose link opens Guida.pdf from the program's folder with the desktop's
 * opener. The link's press and release only change how it looks. On every showing the window's
 * outer size is fixed and the content panel is recentred.
 */
#include "app/TfrmGuida.h"

#include "app/DataFolder.h"
#include "app/Look.h"
#include "app/TMisc.h"

TfrmGuida* frmGuida = nullptr;

TfrmGuida::TfrmGuida(QWidget* parent) : ModalScreen(parent)
{
    setupUi(this);
    Look::setGradient(this, Look::blush);
    Look::setGradient(panTesta, Qt::white, Look::blush);
    Look::setPicture(imgLogo, QStringLiteral("logo"));
    Look::setPicture(imgPDF, QStringLiteral("manuale"));
    Look::connectLink(
        lnkWeb, imgPDF, [this] { lnkWebMouseDown(); }, [this] { lnkWebMouseUp(); }, [this] { lnkWebClick(); });
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
}

void TfrmGuida::FormShow()
{
    // The window's outer size is fixed; the content panel stays centred in
    // whatever client area the window manager's frame leaves.
    const QSize frame = frameGeometry().size() - size();
    // For example, if the frame adds 16 by 39, the client area is fixed at 660 by 559, so the
    // outer size stays 676 by 598 whatever frame the window manager draws.
    setFixedSize(QSize(676, 598) - frame);
    panContainer->move((width() - panContainer->width()) / 2, (height() - panContainer->height()) / 2);
}

void TfrmGuida::lnkWebClick()
{
    Look::linkUp(lnkWeb);
    // The path is wrapped in double quotes, which TMisc::Open removes, so a program folder
    // containing spaces still reaches the opener as one target.
    TMisc::Open(QStringLiteral("\"") + DataFolder::programFilePath(QStringLiteral("Guida.pdf")) + QStringLiteral("\""));
}

void TfrmGuida::lnkWebMouseDown()
{
    Look::linkDown(lnkWeb);
}

void TfrmGuida::lnkWebMouseUp()
{
    Look::linkUp(lnkWeb);
}

void TfrmGuida::btnChiudiClick()
{
    close();
}
