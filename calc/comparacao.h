#pragma once
// The same loan under both systems, side by side: the Price schedule in whole
// cents and the SAC calculator's own schedule (cronograma.h), with the same
// extra payments made in both, their summaries, what the payments save and
// the sentence that compares them. The screen, the report, the chart and the
// CSV all read this one result.
#include "cronograma.h"
#include "pedido.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

namespace calc {

// What one system asks of the borrower. Money in currency units: the Price's
// are whole cents, the SAC's instalments keep the SAC calculator's precision.
struct ResumoSistema {
    int Parcelas = 0;           // instalments in the schedule
    double Primeira = 0;        // first instalment
    double Ultima = 0;          // last instalment
    double Maior = 0;           // the largest instalment
    double Total_Pago = 0;      // sum of the instalments
    double Total_Juros = 0;     // sum of the interest
};

struct Comparacao {
    double vPresente = 0;       // amount financed
    int vQtde = 0;              // number of instalments asked for
    double vJuros = 0;          // monthly rate in percent
    double vJuros_Anual = 0;    // its annual equivalent in percent
    std::vector<Amortizacao_Extra> extras;  // as asked for; those refused for vQtde are not made
    Modo_Extra modo = Modo_Extra::Reduzir_Prazo;
    Cronograma price;
    Cronograma sac;
    ResumoSistema resumo_price;
    ResumoSistema resumo_sac;
    // Against the same loan without extra payments (only when there are any).
    Economia economia_price;
    Economia economia_sac;
    // The number of months the schedules cover: the longer of the two.
    int Meses() const;
};

// Both schedules of the request's vPresente, vQtde and vJuros (monthly, in
// percent; validated before: PV > 0, n ≥ 1, rate > 0), with the extra
// payments `extras` made in both the way `modo` says. The Price works on PV
// rounded to whole cents.
Comparacao Compara_Price_SAC(const Pedido& pedido, std::span<const Amortizacao_Extra> extras = {},
                             Modo_Extra modo = Modo_Extra::Reduzir_Prazo);

// One month of both schedules, in currency units; a system whose schedule has
// ended by then has no value.
struct MesComparado {
    struct Sistema {
        double Parcela = 0, Juros = 0, Amortizacao = 0, Saldo_Devedor = 0;
        double Extra = 0;  // extra payment after the instalment; 0 when none
    };
    int Numero = 0;
    std::optional<Sistema> price;
    std::optional<Sistema> sac;
};
// Month `numero` (1 .. Meses()).
MesComparado Mes_Comparado(const Comparacao& c, int numero);

// A row of the summary table: its caption and the value of each system.
struct LinhaResumo {
    enum class Tipo { Dinheiro, Inteiro };
    QString rotulo;
    Tipo tipo = Tipo::Dinheiro;
    double price = 0;
    double sac = 0;
};
// "Primeira parcela", "Última parcela", "Maior parcela", "Total pago",
// "Total de juros", in that order; with extra payments then "Parcelas pagas",
// "Total de amortizações extras", "Juros economizados" and "Meses a menos"
// (shortening the term) or "Nova parcela" (lowering the instalment).
std::vector<LinhaResumo> Linhas_Resumo(const Comparacao& c);

// Which system pays less interest and by how much, and how much lower the
// Price's first instalment is, with the money texts of Ret_VLR; with extra
// payments, what they save in each system.
QString Texto_Comparacao(const Comparacao& c);

// The columns of the schedules side by side, as the table, the report and
// the CSV head them: "Nº", then instalment, interest, amortisation and balance
// owed of the Price, then the same of the SAC; `extras` adds the extra
// payment of each system before its balance.
QStringList Colunas_Tabela(bool extras = false);

// How an extra payment repeats: "uma vez" (0), "a cada mês" (1), "a cada N
// meses".
QString Texto_Repeticao(int cada);

// How the values were rounded, for the note under the schedules.
QString Nota_Arredondamento();

} // namespace calc
