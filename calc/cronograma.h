#pragma once
// Repayment schedules of a loan under both systems, fixed instalment (Price)
// and constant amortisation (SAC), with optional extra payments that either
// shorten the term or lower the instalment; the savings those payments bring;
// and the check of an extra payment before it joins the list.
//
// Guarantees of every schedule:
// - one record per month paid, in month order from 1; the last record's
//   balance is exactly 0 and the schedule stops there, also when it is paid
//   off before month n;
// - no instalment, interest, amortisation, extra or balance is negative;
// - the interest of a month is the balance owed before it times the rate,
//   cut down to whole cents; an extra payment of a month is made after that
//   month's instalment and never changes its interest;
// - the amortisations plus the extras add up to the amount financed.
//
// Money in the records is in reais as doubles. Price is computed entirely in
// whole cents (integers) and each value is stored as cents / 100, so it reads
// back as its exact number of cents. SAC keeps the SAC calculator's own rule:
// the amortisation PV / n and the balances at full precision, only the
// interest cut to whole cents; whole cents there would round the amortisation
// and break the match with that calculator. Without extra payments the SAC
// schedule equals the SAC calculator's, value for value.
#include "centavos.h"
#include "price.h"

#include <QString>
#include <QtGlobal>

#include <span>
#include <vector>

namespace calc {

enum class Sistema : quint8 { Price, SAC };

// The most instalments a schedule takes (the screens' three digits).
inline constexpr int kMaximo_Parcelas = 999;

// What an extra payment lowers: the number of instalments (Price keeps its
// instalment, SAC its amortisation) or the instalment (the number of
// instalments stays n; Price's instalment and SAC's amortisation are
// recomputed for the months left after each extra payment).
enum class Modo_Extra : quint8 { Reduzir_Prazo, Reduzir_Parcela };

// The loan: amount in cents, number of monthly instalments, monthly rate in
// percent (1.5 is 1,5 % a month). The screen has checked Valor > 0,
// Parcelas >= 1 and Juros > 0.
struct Emprestimo {
    qint64 Valor = 0;
    int Parcelas = 0;
    double Juros = 0;
};

// An extra payment: paid right after instalment `Mes`, `Valor` in cents,
// once (`Cada` 0) or every `Cada` months from `Mes` on while months last.
// Payments of the same month add up. A payment the check below refuses for
// the loan's n (a month outside 1 … n − 1, an amount <= 0, a negative
// repetition) is not made, so a list kept while n shrinks stays usable.
struct Amortizacao_Extra {
    int Mes = 0;
    qint64 Valor = 0;
    int Cada = 0;
};

struct Linha_Cronograma {
    int Mes = 0;
    double Parcela = 0;      // interest + amortisation
    double Juros = 0;        // whole cents
    double Amortizacao = 0;  // the part of the instalment that repays the loan
    double Extra = 0;        // extra payment made after this instalment; 0 when none
    double Saldo = 0;        // balance owed after the instalment and the extra
};

using Cronograma = std::vector<Linha_Cronograma>;

// Whether every amount and every sum of the schedules of `emprestimo` under
// either system, with `seguro` cents added to every instalment, stays within
// kLimite_Centavos: 1 ≤ n ≤ kMaximo_Parcelas, an amount above zero, a finite
// rate of at least zero, and amount + n · (amount · rate + seguro) within
// the limit. No balance ever grows, so no month's interest exceeds amount ·
// rate, and that sum bounds each instalment, each total of interest, of
// instalments, of insurance and what is paid in all. A request outside it
// is refused before anything is computed.
bool Dentro_Do_Limite(const Emprestimo& emprestimo, qint64 seguro = 0);

// The schedule of `sistema` for `emprestimo`; empty for a loan outside
// Dentro_Do_Limite. Without extra payments, Price:
// PMT = PV · i / (1 − (1 + i)^−n) rounded half up to cents every month; SAC:
// PV / n every month. The last instalment is the remaining balance plus its
// interest. A Price schedule whose rounding (interest cut down, PMT rounded)
// has paid the balance before month n ends there, with that smaller last
// instalment, instead of running on into negative balances.
Cronograma Monta_Cronograma(Sistema sistema, const Emprestimo& emprestimo,
                            std::span<const Amortizacao_Extra> extras = {},
                            Modo_Extra modo = Modo_Extra::Reduzir_Prazo);

// The SAC schedule, without extra payments, of `valor` in currency units as
// the SAC calculator takes it (its PV need not be whole cents): the same
// builder as Monta_Cronograma's SAC. Its values are doubles, so no amount
// can overflow; empty for n < 1 or a value not above zero.
Cronograma Monta_Cronograma_SAC(double valor, int parcelas, double juros_percentual);

// Whether `extra` was made, at least once, in `cronograma` (the schedule
// built with it): false when its month (the first, for a repeated payment)
// came when the financing had already ended — after the schedule's last
// month, or in it without paying it off.
bool Extra_Aplicada(const Cronograma& cronograma, const Amortizacao_Extra& extra);


// What the extra payments saved: the schedule with them against the same
// loan without them.
struct Economia {
    int Parcelas_Pagas = 0;         // instalments of the schedule with extras
    double Total_Extras = 0;        // the extra payments made, in reais
    double Juros_Economizados = 0;  // interest without extras minus interest with them
    // Instalments without extras minus with them. Lowering the instalment
    // keeps n, unless a payment pays the loan off or Price's rounding does
    // (see above), in either schedule: then this may even be negative.
    int Meses_a_Menos = 0;
    // The instalment in force after the last extra payment: the month after
    // it, its instalment, and the instalment of that month without extras.
    // All 0 when no payment was made or the last one paid the loan off.
    int Mes_Nova_Parcela = 0;
    double Nova_Parcela = 0;
    double Parcela_Anterior = 0;
    // The instalment of the month after the first extra payment, and that
    // month; both 0 when no payment was made or the first one paid the loan
    // off.
    int Mes_Apos_Primeira = 0;
    double Parcela_Apos_Primeira = 0;
    // The last extra payment paid the balance off: the schedule ends in its
    // month, with that month's instalment as its last.
    bool Quitado_Por_Extra = false;
};

Economia Calcula_Economia(const Cronograma& com_extras, const Cronograma& sem_extras);

// The extra payment due after each month 1 … n − 1 of a loan of `n` months,
// in cents (index 0 and n stay 0): the payments of a month added up, each
// month's sum capped at `teto` (an amount above any balance, so that long
// lists of large amounts cannot overflow). Payments Verifica_Extra refuses
// for n are not made.
std::vector<qint64> Extras_Por_Mes(std::span<const Amortizacao_Extra> extras, int n, qint64 teto);

// The field of an extra payment that a refusal points at.
enum class Campo_Extra : quint8 { Nenhum, Mes, Valor, Cada };

struct Recusa_Extra {
    QString mensagem;  // empty: the payment may be added
    Campo_Extra foco = Campo_Extra::Nenhum;
    bool recusada() const { return !mensagem.isEmpty(); }
};

// The month must lie in 1 … n − 1 (an extra payment is made after an
// instalment and before the last one), the amount be above zero and the
// repetition zero (once) or a number of months.
Recusa_Extra Verifica_Extra(const Amortizacao_Extra& extra, int parcelas);

} // namespace calc
