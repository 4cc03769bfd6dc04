/*
 * Wires the panel under a list screen: the find field and the find, print and close buttons, plus
 * a picture and a report title given by setTitle. Return in the find field only moves focus to the
 * find button, and the search runs when that button is clicked, through the list's findInList.
 * Print sends the list's current lines, in their shown order, to frxReport under the stored title,
 * so setTitle should come first.
 */
#include "reports/ListPanel.h"

#include "app/Conventions.h"
#include "app/Look.h"

ListPanel::ListPanel(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    Look::setPicture(icoIstruzioni, QStringLiteral("istruzioni"));
    Look::setPicture(imgLente, QStringLiteral("lente"));
    Look::setFindField(txtTrova);
    Conventions::onKeyDown(txtTrova, [this](QKeyEvent* event) { return txtTrovaKeyDown(event); });
    connect(btnTrova, &QPushButton::clicked, this, &ListPanel::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListPanel::btnStampaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &ListPanel::btnChiudiClick);
}

void ListPanel::setTitle(const QString& picture, const QString& reportTitle)
{
    Look::setPicture(imgLogo, picture);
    m_reportTitle = reportTitle;
}

void ListPanel::setSearchResults()
{
    icoIstruzioni->setObjectName(QStringLiteral("icoIstruzioni01"));
    lblRigo03->setText(QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"));
    lblTrovate->show();
}

void ListPanel::setCount(qsizetype lines)
{
    lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene ") + QString::number(lines) +
                        QStringLiteral(" schede."));
}

void ListPanel::clearSearch()
{
    lstRecords->resetSearch();
    // On an empty list, ListBox::selectRow treats row 0 as out of range and just clears the
    // selection.
    lstRecords->selectRow(0);
    txtTrova->clear();
}

bool ListPanel::txtTrovaKeyDown(QKeyEvent* event)
{
    // Return only moves on to Trova; the find runs when Trova is pressed.
    if (!Conventions::isReturn(event))
        return false;
    btnTrova->setFocus(Qt::OtherFocusReason);
    return true;
}

void ListPanel::btnTrovaClick()
{
    lstRecords->findInList(txtTrova->text());
}

void ListPanel::btnStampaClick()
{
    frxReport.print(m_reportTitle, lstRecords->lines(), {}, window());
}

void ListPanel::btnChiudiClick()
{
    window()->close();
}
