#pragma once
// A request as the report stage receives it, for the report tests and the
// report benchmark.
#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "calc/pedido.h"
#include "calc/validacao.h"
#include <ostream>

// Test failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace relatorio_teste {

// A request as the solver hands it to the report stage: the five values
// (typed or computed), the marks of the code and the cell formats of the
// settings.
inline calc::Pedido pedido(uint8_t tipo, int codigo, double pv, int n, double juros, double pmt, double fv,
                           double cf = 0)
{
    calc::Pedido p;
    p.Tipo_Calculo = tipo;
    p.Codigo_Calculo = codigo;
    p.Sel_Presente = calc::Conhece_Valor(codigo, 5);
    p.Sel_Qtde = calc::Conhece_Valor(codigo, 4);
    p.Sel_Juros = calc::Conhece_Valor(codigo, 3);
    p.Sel_Parcela = calc::Conhece_Valor(codigo, 2);
    p.Sel_Futuro = calc::Conhece_Valor(codigo, 1);
    p.vPresente = pv;
    p.vQtde = n;
    p.vJuros = juros;
    p.vJuros_Anual = calc::Juros_Anual(juros);
    p.vParcela = pmt;
    p.vFuturo = fv;
    p.vCoeficiente = cf;
    calc::Ret_VLR(0);
    calc::Ret_PER(0);
    p.Formato_Moeda = calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache);
    p.Formato_Percentual = calc::Formato_Percentual(calc::Formato_Percentual_Cache);
    return p;
}

} // namespace relatorio_teste
