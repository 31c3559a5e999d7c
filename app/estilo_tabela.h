#pragma once
// The tables of the screens (summaries, schedules, lists of payments) in the
// colours of the look. The light look keeps the window's white cells and
// light-blue headings; the dark one gives dark cells with light text and
// headings, every text at a contrast of 10 : 1 or more against its cell.
#include <QRgb>

class QAbstractItemView;

namespace app {

// The fill of the even rows, in the dark look, of a table whose model
// stripes its rows.
constexpr QRgb kLinhaParTabelaEscura = 0xFF2F373F;

// Gives `tabela` (and its headings) the look's colours.
void Pinta_Tabela(QAbstractItemView* tabela, bool escuro);

} // namespace app
