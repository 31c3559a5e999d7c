// libFuzzer target for the schedule engine: a loan (amount, n, rate and its
// unit), the contract's costs, what extra payments lower and a list of extra
// payments, compared under both systems. A request the engine refuses must
// leave no schedule; on every request it accepts the schedules must keep
// their promises: balances, interest, amortisations and extras never
// negative, no instalment below its interest, the amortisations plus the
// extras equal to the amount financed, the last balance exactly 0,00, the
// months numbered 1, 2, … within n, and the Price in whole cents.
//
// Input, little-endian, read field by field (missing bytes read as zero):
//   int64 amount in cents, int16 n, double rate (percent), uint8 flags
//   (1 yearly rate, 2 lower the instalment, 4 IOF, 8 fees financed),
//   int64 fees in cents, int64 monthly insurance in cents, double daily IOF,
//   double additional IOF; then up to 64 extra payments of int16 month,
//   int64 amount in cents, int16 repetition.
#include "calc/comparacao.h"
#include "calc/tabela_comparacao.h"
#include "calc/taxas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class Leitor {
public:
    Leitor(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    template <class T>
    T le()
    {
        T v{};
        const size_t n = std::min(sizeof v, size_ - pos_);
        std::memcpy(&v, data_ + pos_, n);
        pos_ += n;
        return v;
    }
    bool fim() const { return pos_ >= size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void exige(bool condicao)
{
    if (!condicao)
        __builtin_trap();
}

// A Price value is a count of cents divided by 100: it reads back as that count.
qint64 centavos(double reais) { return std::llround(reais * 100); }
bool centavos_inteiros(double reais) { return static_cast<double>(centavos(reais)) / 100 == reais; }

void verifica(const calc::Cronograma& t, double financiado, int n, bool price)
{
    exige(!t.empty() && static_cast<int>(t.size()) <= n);
    double amortizado = 0;
    qint64 amortizado_centavos = 0;
    for (size_t k = 0; k < t.size(); ++k) {
        const calc::Linha_Cronograma& l = t[k];
        exige(l.Mes == static_cast<int>(k) + 1);
        exige(l.Saldo >= 0 && l.Juros >= 0 && l.Amortizacao >= 0 && l.Extra >= 0);
        exige(l.Parcela >= l.Juros);
        exige(k + 1 == t.size() || l.Saldo > 0);
        if (price)
            exige(centavos_inteiros(l.Parcela) && centavos_inteiros(l.Juros) && centavos_inteiros(l.Saldo) &&
                  centavos_inteiros(l.Extra));
        amortizado += l.Amortizacao + l.Extra;
        amortizado_centavos += centavos(l.Amortizacao) + centavos(l.Extra);
    }
    exige(t.back().Saldo == 0);
    // Price: whole cents, exactly; SAC: up to the rounding of its running
    // balance (999 subtractions and divisions, far below this bound).
    if (price)
        exige(amortizado_centavos == centavos(financiado));
    else
        exige(std::fabs(amortizado - financiado) <= 1e-9 * financiado + 1e-6);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Leitor in(data, size);
    const auto valor = in.le<int64_t>();
    const auto n = in.le<int16_t>();
    const auto taxa = in.le<double>();
    const auto opcoes = in.le<uint8_t>();
    calc::Custos_Contrato custos;
    custos.Tarifas = in.le<int64_t>();
    custos.Seguro = in.le<int64_t>();
    custos.IOF_Diario = in.le<double>();
    custos.IOF_Adicional = in.le<double>();
    custos.Com_IOF = opcoes & 4;
    custos.Tarifas_Financiadas = opcoes & 8;
    std::vector<calc::Amortizacao_Extra> extras;
    while (!in.fim() && extras.size() < 64) {
        calc::Amortizacao_Extra e;
        e.Mes = in.le<int16_t>();
        e.Valor = in.le<int64_t>();
        e.Cada = in.le<int16_t>();
        extras.push_back(e);
    }

    calc::Pedido p;
    p.vPresente = static_cast<double>(valor) / 100;
    p.vQtde = n;
    p.vJuros = opcoes & 1 ? calc::Juros_Mensal(taxa) : taxa;
    const calc::Modo_Extra modo = opcoes & 2 ? calc::Modo_Extra::Reduzir_Parcela : calc::Modo_Extra::Reduzir_Prazo;
    // The screen refuses these before the engine is asked.
    if (!(p.vPresente > 0) || p.vQtde < 1 || !(p.vJuros > 0))
        return 0;

    const calc::Comparacao c = calc::Compara_Price_SAC(p, custos, extras, modo);
    if (c.recusa.recusada()) {
        exige(c.price.empty() && c.sac.empty());
        return 0;
    }
    verifica(c.price, c.resumo_price.Valor_Financiado, n, true);
    verifica(c.sac, c.resumo_sac.Valor_Financiado, n, false);
    for (const calc::ResumoSistema* r : {&c.resumo_price, &c.resumo_sac})
        exige(r->Total_Pago >= r->Valor_Financiado && r->Total_Pago <= static_cast<double>(calc::kLimite_Centavos) / 100);
    exige(c.aplicada_price.size() == extras.size() && c.aplicada_sac.size() == extras.size());

    // What the screen, the report and the CSV read of it.
    (void)calc::Texto_Comparacao(c);
    (void)calc::Avisos_Comparacao(c);
    const std::vector<calc::Coluna_Tabela> colunas = calc::Colunas_Tabela(c);
    const std::vector<int> meses = calc::Meses_Tabela(c);
    exige(static_cast<int>(meses.size()) >= c.Meses());
    for (int mes : meses)
        for (const calc::Coluna_Tabela& coluna : colunas)
            (void)calc::Celula(c, coluna, mes);
    return 0;
}
