#include "report/csv_comparacao.h"

#include "calc/tabela_comparacao.h"
#include "sheet/numfmt/numfmt.h"

namespace report {

namespace {

// Two decimals, decimal comma, no grouping, rounded as the screen rounds.
void numero(QString& linha, double valor)
{
    static const sheet::numfmt::Separators separadores(u',', u'.');
    linha += sheet::numfmt::text(QStringLiteral("0.00"), valor, separadores);
}

} // namespace

QString Nome_Csv_Comparacao() { return QStringLiteral("Comparacao_Price_SAC.csv"); }

QByteArray Csv_Comparacao(const calc::Comparacao& c)
{
    const std::vector<calc::Coluna_Tabela> colunas = calc::Colunas_Tabela(c);
    const std::vector<int> meses = calc::Meses_Tabela(c);
    QString texto;
    texto.reserve(static_cast<qsizetype>(8 * colunas.size() * (meses.size() + 2)));
    texto += QChar(0xFEFF);
    for (size_t k = 0; k < colunas.size(); ++k) {
        if (k > 0)
            texto += QLatin1Char(';');
        texto += colunas[k].titulo;
    }
    texto += QStringLiteral("\r\n");
    for (int mes : meses) {
        for (size_t k = 0; k < colunas.size(); ++k) {
            if (k > 0)
                texto += QLatin1Char(';');
            const calc::Celula_Tabela celula = calc::Celula(c, colunas[k], mes);
            switch (celula.tipo) {
            case calc::Celula_Tabela::Tipo::Numero: texto += QString::number(mes); break;
            case calc::Celula_Tabela::Tipo::Dinheiro: numero(texto, celula.valor); break;
            case calc::Celula_Tabela::Tipo::Data:
            case calc::Celula_Tabela::Tipo::Texto: texto += celula.texto; break;
            case calc::Celula_Tabela::Tipo::Vazia: break;
            }
        }
        texto += QStringLiteral("\r\n");
    }
    return texto.toUtf8();
}

} // namespace report
