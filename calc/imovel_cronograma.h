#pragma once
// The monthly schedule of a house loan under Price or SAC, in whole cents.
//
// Each month k, from the balance S owed after month k − 1 (PV at the start)
// and the months left m = N − k + 1 (N the month of the last instalment, n at
// the start):
// 1. correction C = S · TR, rounded half up; S' = S + C;
// 2. interest J = S' · i, cut down to the cent;
// 3. SAC: amortisation A = S' / m, rounded half up, instalment A + J.
//    Price: instalment S' · i / (1 − (1 + i)^−m), rounded half up (it follows
//    the TR), A = instalment − J;
// 4. in month N, or when A reaches S', the instalment is S' + J and settles
//    the balance; the balance after the month is S' − A, less the month's
//    extra payment (made after the instalment, at most what is owed);
// 5. MIP = S' · MIP rate and DFI = price · DFI rate, each rounded half up;
//    the monthly charge ("Encargo mensal") is instalment + MIP + DFI + fee.
// Extra payments lowering the instalment keep N = n: the next months spread
// the smaller balance over the same months. Shortening the term, a payment
// in month k sets N = k + m', m' (at most N − k) the fewest months whose
// instalment, by the rule of step 3 on the balance left, is not above the
// one just paid (SAC: amortisation not above A; Price: instalment not above
// month k's); the TR then corrects the balance as before.
//
// Guarantees: one row per month paid, numbered from 1, ending at the month
// the balance reaches 0; nothing negative; the amortisations and the extra
// payments add up to PV plus the corrections.
#include "cronograma.h"
#include "imovel_dados.h"

#include <QDate>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace calc {

struct Linha_Imovel {
    int Numero = 0;
    QDate Vencimento;
    qint64 Correcao = 0;     // TR on the balance
    qint64 Juros = 0;
    qint64 Amortizacao = 0;
    qint64 Parcela = 0;      // interest + amortisation
    qint64 MIP = 0;
    qint64 DFI = 0;
    qint64 Taxa_Adm = 0;
    qint64 Encargo = 0;      // instalment + MIP + DFI + fee
    qint64 Extra = 0;        // extra payment after the instalment; 0 when none
    qint64 Saldo = 0;        // balance owed after the instalment and the extra
};

using Cronograma_Imovel = std::vector<Linha_Imovel>;

// The schedule of `sistema` for the request (checked by Verifica_Imovel) on
// its PV; nullopt when an amount would leave the range of imovel_limites.h.
std::optional<Cronograma_Imovel> Monta_Cronograma_Imovel(Sistema sistema, const Dados_Imovel& dados);

// The same on the amount financed `valor` (> 0) in place of the request's PV.
std::optional<Cronograma_Imovel> Monta_Cronograma_Imovel(Sistema sistema, const Dados_Imovel& dados, qint64 valor);

// The first month's charge of the schedule on `valor` (>= 0; 0 gives the
// insurance on the property and the fee alone), without building the rest.
std::optional<qint64> Primeiro_Encargo_Imovel(Sistema sistema, const Dados_Imovel& dados, qint64 valor);

} // namespace calc
