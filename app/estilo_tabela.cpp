#include "app/estilo_tabela.h"

#include <QAbstractItemView>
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

} // namespace

void Pinta_Tabela(QAbstractItemView* tabela, bool escuro)
{
    // Empty, the window's own sheet applies.
    tabela->setStyleSheet(escuro ? QString::fromLatin1(kFolhaEscura) : QString());
}

} // namespace app
