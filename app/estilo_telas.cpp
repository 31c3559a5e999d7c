/*
 * Style sheets for the screens: a blue focus ring for buttons, radio buttons, check boxes and list
 * cells, and a dark sheet for tables.
 */
#include "app/estilo_telas.h"

#include <QAbstractItemView>
#include <QWidget>
#include <QString>

namespace app {

namespace {

// Text #EEF2F6 on the cells #23292F (odd) and kLinhaParTabelaEscura (even): 13,6 and
// 11,1 : 1; the headings' #E8EEF5 on #1B2B3A: 12,6 : 1.

const char* const kFolhaEscura = R"(
QTableView { background: #23292F; color: #EEF2F6; gridline-color: #46505A; border: 1px solid #5A6672;
             selection-background-color: #1E90FF; selection-color: #FFFFFF; }
QHeaderView { background: #1B2B3A; }
QHeaderView::section { background: #1B2B3A; color: #E8EEF5; border: none; border-right: 1px solid #46505A;
                       border-bottom: 1px solid #46505A; padding: 3px 6px; }
QTableCornerButton::section { background: #1B2B3A; border: none; }
)";

// On focus, a button's border grows from 1 to 3 pixels while its padding shrinks from 3/10 to 1/8.
// Each side stays at 4 pixels vertically (1 + 3 = 3 + 1) and 11 horizontally (1 + 10 = 3 + 8), so
// the button keeps its size.
const char* const kAnelFoco = R"(
QPushButton { background: #F4F6F8; color: #000000; border: 1px solid #8C9BAB; border-radius: 4px; padding: 3px 10px; }
QPushButton:hover { background: #E3ECF6; }
QPushButton:pressed { background: #C9D9EA; }
QPushButton:disabled { color: #8A8A8A; background: #E6E6E6; border-color: #B8B8B8; }
QPushButton:focus { border: 3px solid #1E90FF; padding: 1px 8px; }
QRadioButton, QCheckBox { border: 3px solid transparent; border-radius: 5px; padding: 0px 2px; }
QRadioButton:focus, QCheckBox:focus { border-color: #1E90FF; }
QAbstractItemView::item:focus { border: 3px solid #1E90FF; }
)";

} // namespace

void Anel_Foco(QWidget* painel)
{
    // The sheet goes on the panel, so its rules reach every matching control inside it.
    painel->setStyleSheet(QString::fromLatin1(kAnelFoco));
}

// Dark gets the dark sheet. Light clears the table's own sheet.
void Pinta_Tabela(QAbstractItemView* tabela, bool escuro)
{
    // Empty, the window's own sheet applies.
    tabela->setStyleSheet(escuro ? QString::fromLatin1(kFolhaEscura) : QString());
}

} // namespace app
