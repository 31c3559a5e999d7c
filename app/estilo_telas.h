#pragma once
// The look of the screens beyond the calculators. Their push buttons, radio
// buttons, check boxes and a list's current cell show the focus with the
// same ring as the bar's buttons. Their tables (summaries, schedules, lists
// of payments) take the colours of the look. The light look keeps the window's white cells and
// light-blue headings; the dark one gives dark cells with light text and
// headings, every text at a contrast of 10 : 1 or more against its cell.
#include <QRgb>

class QAbstractItemView;
class QWidget;

namespace app {

// The fill of the even rows, in the dark look, of a table whose model
// stripes its rows.
constexpr QRgb kLinhaParTabelaEscura = 0xFF2F373F;

// Gives the controls of `painel` the focus ring. Its radio buttons and check
// boxes get a transparent frame of the ring's width, so the ring moves
// nothing when it shows.
void Anel_Foco(QWidget* painel);

// Gives `tabela` (and its headings) the look's colours.
void Pinta_Tabela(QAbstractItemView* tabela, bool escuro);

} // namespace app
