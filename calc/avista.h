#pragma once
// "À vista ou parcelado?": the interest an instalment plan hides against the
// cash price, what the instalments are worth today at the yield the buyer's
// money earns, and the verdict. Money in whole cents; rates in percent a
// month, as everywhere in the program.
#include "validacao.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace calc {

struct Entrada_Avista {
    qint64 Preco = 0;        // cash price, in cents
    int Parcelas = 0;        // number of instalments, 1 to 999
    qint64 Parcela = 0;      // each instalment, in cents
    bool Entrada = false;    // the first instalment at purchase (1 + n-1); else a month later (0 + n)
    double Rendimento = 0;   // what the money earns, percent a month (0 or more)
};

enum class Veredito {
    Avista,     // the plan charges more than the money earns: pay cash
    Parcelado,  // it charges less: take the instalments
    Empate,     // the instalments are worth the cash price today, to the cent
    Sem_Juros,  // the instalments add up to no more than the cash price
};

struct Resultado_Avista {
    double Taxa = 0;          // the plan's monthly rate, percent (0 or negative without interest)
    double Taxa_Anual = 0;    // its yearly equivalent, percent
    qint64 Valor_Hoje = 0;    // the instalments' present value at the yield, cents (half away from zero)
    qint64 Diferenca = 0;     // |Valor_Hoje - Preco|, cents: what the better choice saves today
    Veredito veredito = Veredito::Empate;
};

// Whether the inputs can be compared, with the edit to focus on a refusal:
// the price, the count and the instalment must be given and positive, the
// count at most 999, the amounts at most 1 000 000 000,00 (so that sums and
// present values of 999 instalments stay exact to the cent), the yield not
// negative; a single instalment at purchase
// is no plan, and an instalment at purchase that alone reaches the cash price
// leaves no rate at which the rest could be worth the difference; the sum of
// the instalments must stay within kLimite_Centavos (Texto_Grandes_Demais,
// on the price), which those limits already ensure. The price
// is Campo::Presente, the count Qtde, the instalment Parcela, the yield Juros.
Recusa Verifica_Avista(const Entrada_Avista& e);

// The comparison of inputs that Verifica_Avista accepted. The rate r solves
// cash price = sum of parcela / (1 + r)^t over the due months t (0 .. n-1
// with the first instalment at purchase, 1 .. n without); the verdict comes
// from the present value at the yield against the cash price, in cents (the
// plan's rate is above the yield exactly when the instalments are worth more
// than the price today).
// nullopt only when that rate is too large or too close to -100 % for a
// double, which the edits' limits keep out of reach.
std::optional<Resultado_Avista> Calcula_Avista(const Entrada_Avista& e);

// The sentence of the verdict, with the rates by Ret_PER and the money by
// Ret_VLR.
QString Texto_Veredito(const Resultado_Avista& r, double rendimento);

} // namespace calc
