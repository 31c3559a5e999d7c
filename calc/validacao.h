#pragma once
// The checks a calculation request goes through before and after it is
// solved, each giving the refusal the user sees: the message, and which edit
// to focus or which mark to check. No check touches the screen; the window
// shows the refusal.
#include "pedido.h"
#include "taxas.h"

#include <QString>

namespace calc {

// One of the five values of a request.
enum class Campo { Nenhum, Presente, Qtde, Juros, Parcela, Futuro };

struct Recusa {
    QString mensagem;              // empty: the request goes on
    Campo foco = Campo::Nenhum;    // the edit that gets the focus after the box
    Campo marcar = Campo::Nenhum;  // the mark checked after the box (investment)
    bool recusada() const { return !mensagem.isEmpty(); }
};

// Fewer than three values marked.
Recusa Verifica_Contagem(int marcados);
// Known-value codes that cannot or need not be solved, and the investment's
// own conditions on them. Reads Tipo_Calculo, Codigo_Calculo, vPresente, vFuturo.
Recusa Verifica_Codigo(const Pedido& pedido);
// The marked values, in the order PV, n, i, PMT, FV; the first that cannot be
// used for this calculator.
Recusa Verifica_Campos(const Pedido& pedido);
// The computed values that make no sense for this calculator and code.
Recusa Verifica_Resultados(const Pedido& pedido);

// The refusal of a request whose amounts, with its rate and term, would leave
// the range the money is counted in (centavos.h): "Os valores informados são
// grandes demais para serem calculados."
QString Texto_Grandes_Demais();

} // namespace calc
