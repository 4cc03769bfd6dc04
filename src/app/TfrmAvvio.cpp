/*
 * Runs the launcher, the screen the program starts from and ends with. The constructor builds the
 * designed widgets, keeps panContainer centred, applies the pictures and colours, and wires each
 * command to a handler. Clients and agenda move to the global top-level screens through
 * showScreen. Information, brand, takings, backup and settings each open a fresh modal dialog on
 * the stack. Exit closes the launcher, and its FormClose override ends the event loop.
 */
#include "app/TfrmAvvio.h"

#include "agenda/TfrmAgenda.h"
#include "app/Conventions.h"
#include "app/Help.h"
#include "app/Look.h"
#include "app/Settings.h"
#include "app/TMisc.h"
#include "app/TfrmImpostazioni.h"
#include "app/TfrmInfo.h"
#include "app/TfrmSplash.h"
#include "backup/TfrmRipristino.h"
#include "clients/TfrmClienti.h"
#include "takings/TfrmIncassi.h"

#include <QCoreApplication>

// Assigned by Screens::createAll and cleared by Screens::destroyAll; it is null outside that span.
TfrmAvvio* frmAvvio = nullptr;

TfrmAvvio::TfrmAvvio(QWidget* parent) : TopLevelScreen(parent)
{
    setupUi(this);
    // Registering panContainer lets TopLevelScreen keep the designed panel centred as the
    // maximised window resizes.
    setCentredPanel(panContainer);
    Look::setGradient(this, Look::plum, Look::rose);
    Look::setSection(panContainer, QColor(255, 255, 255, 235), 24);
    Look::setSection(panFondo, QColor(0xF8, 0xE4, 0xEB), 18);
    Look::setPicture(icoTitolo01, QStringLiteral("titolo"));
    Look::setPicture(imgSottotitolo, QStringLiteral("sottotitolo"));
    Look::setCommandPicture(imgApp01, QStringLiteral("app_clienti"));
    Look::setCommandPicture(btnApp01, QStringLiteral("app_clienti_titolo"));
    Look::setCommandPicture(imgApp02, QStringLiteral("app_agenda"));
    Look::setCommandPicture(btnApp02, QStringLiteral("app_agenda_titolo"));
    Look::setCommandPicture(imgInfo, QStringLiteral("informazioni"));
    Look::setCommandPicture(imgGuida, QStringLiteral("guida"));
    Look::setCommandPicture(imgSito, QStringLiteral("sito"));
    Look::setCommandPicture(imgMarchio, QStringLiteral("marchio"));
    Look::setCommandPicture(imgEsci, QStringLiteral("esci"));
    Look::setCommandPicture(cmdIncassi, QStringLiteral("incassi"));
    Look::setCommandPicture(cmdBackup, QStringLiteral("backup"));
    Look::setCommandPicture(cmdImpostazioni, QStringLiteral("impostazioni"));
    panInfo->setStyleSheet(QStringLiteral("color: #5B1E4E; font: 9pt \"Verdana\";"));

    // Each of the two applications has a picture and a caption button, and both are connected to
    // the same handler, so a click on either one opens it.
    connect(imgApp01, &QToolButton::clicked, this, &TfrmAvvio::imgApp01Click);
    connect(btnApp01, &QToolButton::clicked, this, &TfrmAvvio::imgApp01Click);
    connect(imgApp02, &QToolButton::clicked, this, &TfrmAvvio::imgApp02Click);
    connect(btnApp02, &QToolButton::clicked, this, &TfrmAvvio::imgApp02Click);
    connect(imgInfo, &QToolButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(imgMarchio, &QToolButton::clicked, this, &TfrmAvvio::imgMarchioClick);
    connect(imgGuida, &QToolButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(imgSito, &QToolButton::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(imgEsci, &QToolButton::clicked, this, &TfrmAvvio::imgEsciClick);
    connect(cmdIncassi, &QToolButton::clicked, this, &TfrmAvvio::cmdIncassiClick);
    connect(cmdBackup, &QToolButton::clicked, this, &TfrmAvvio::cmdBackupClick);
    connect(cmdImpostazioni, &QToolButton::clicked, this, &TfrmAvvio::cmdImpostazioniClick);
    // Only these three commands get a hint text in panInfo; the picture commands above have none.
    Conventions::setHint(cmdIncassi, panInfo,
                         QStringLiteral("Visualizza gli incassi del periodo, per mese, estetista e pagamento."));
    Conventions::setHint(cmdBackup, panInfo,
                         QStringLiteral("Visualizza le copie di sicurezza degli archivi e ne ripristina una."));
    Conventions::setHint(cmdImpostazioni, panInfo, QStringLiteral("Modifica le impostazioni del salone."));
    Conventions::clearsHint(panContainer, panInfo);
}

void TfrmAvvio::FormClose()
{
    // exit() ends the event loop at once; quit() may be refused by a window
    // that does not accept its close, and the top-level screens never do.
    QCoreApplication::exit(0);
}

void TfrmAvvio::imgApp01Click()
{
    // frmClienti is the instance made by Screens::createAll, so this only works after that call.
    showScreen(frmClienti, this);
}

void TfrmAvvio::imgApp02Click()
{
    showScreen(frmAgenda, this);
}

void TfrmAvvio::imgInfoClick()
{
    // Each dialog is built on the stack with the launcher as parent. exec blocks until the dialog
    // is left, and the dialog is destroyed on return, so every opening starts from a new instance.
    TfrmInfo info(this);
    info.exec();
}

void TfrmAvvio::imgMarchioClick()
{
    TfrmSplash splash(this);
    splash.exec();
}

void TfrmAvvio::imgGuidaClick()
{
    Help::open(this, Help::launcher());
}

void TfrmAvvio::imgSitoClick()
{
    // The web address is passed without quotes; TMisc::Open strips only a pair of surrounding
    // double quotes, which file paths and mailto addresses carry.
    TMisc::Open(Settings::makerWebSite());
}

void TfrmAvvio::cmdIncassiClick()
{
    TfrmIncassi incassi(this);
    incassi.exec();
}

void TfrmAvvio::cmdBackupClick()
{
    TfrmRipristino ripristino(this);
    ripristino.exec();
}

void TfrmAvvio::cmdImpostazioniClick()
{
    TfrmImpostazioni impostazioni(this);
    impostazioni.exec();
}

void TfrmAvvio::imgEsciClick()
{
    // Exit goes through the window's ordinary close, so it ends the program in the same way as
    // closing the launcher window.
    close();
}
