#include "relatorio.h"
#include "calc/calculo_core.h"
#include "calc/fabricante.h"
#include "calc/formatacao.h"
#include "relatorio_conteudo.h"
#include "relatorio_formatos.h"
#include "resources/workbooks/embedded.h"
#include "sheet/formula/calculator.h"
#include "sheet/model/cell_ref.h"
#include "template_loader.h"
#include <cmath>

#if defined(Q_OS_UNIX)
#include <pwd.h>
#include <unistd.h>
#endif

namespace report {

namespace fab = calc::fabricante;

Insercoes::Insercoes(const calc::Pedido& p)
    : N(calc::Formata_Numero(p.vQtde, QStringLiteral("#,##0"))),
      PV(calc::Ret_VLR(p.vPresente)),
      PMT(calc::Ret_VLR(p.vParcela)),
      PMTabs(calc::Ret_VLR(std::abs(p.vParcela))),
      FV(calc::Ret_VLR(p.vFuturo)),
      I(calc::Ret_PER(p.vJuros)),
      IA(calc::Ret_PER(p.vJuros_Anual)),
      CF(calc::Formata_Numero(p.vCoeficiente, QStringLiteral("#,##0.0000000"))),
      ANOS(calc::Texto_Anos(p.vQtde))
{
}

void Contexto::escreve(const char* celula, const QString& t)
{
    const sheet::CellRef ref = *sheet::parseCellName(QString::fromLatin1(celula));
    if (t.isEmpty())
        folha.clearValue(ref.row, ref.col);
    else
        folha.setText(ref.row, ref.col, t);
}

void Contexto::dinheiro(const char* nome, double v)
{
    valor(nome, std::isfinite(v) ? sheet::Value(v) : sheet::Value(calc::Ret_VLR(v)));
}

std::optional<double> Le_Core(const calc::CalculoCore* core, int linha)
{
    if (!core)
        return std::nullopt;
    return core->Valor_Celula(linha);
}

QString Nome_Modelo(uint8_t tipoCalculo)
{
    switch (tipoCalculo) {
    case calc::Financiamento: return QStringLiteral("Analise_Novo_2.xlsx");
    case calc::Investimento: return QStringLiteral("Analise_Investimento_Novo.xlsx");
    case calc::SAC: return QStringLiteral("Analise_SAC.xlsx");
    default: return {};
    }
}

QString Mensagem_Modelo_Indisponivel(uint8_t tipoCalculo)
{
    return QStringLiteral("Não foi possível preparar a análise dos dados.\r\nTalvez os dados não possam ser analisados "
                          "ou, então, ocorreu algum erro interno na aplicação ((entre em contato com o desenvolvedor "
                          "pelo e-mail ") +
           fab::EmailSuporte + QStringLiteral(" e informe os dados fornecidos e o código ") +
           (tipoCalculo == calc::SAC ? QStringLiteral("E05") : QStringLiteral("E04")) + QStringLiteral(");");
}

namespace {
QString nomeDoUsuario()
{
    QString nome;
#if defined(Q_OS_UNIX)
    if (const passwd* pw = getpwuid(getuid()))
        nome = Nome_Usuario(QString::fromLocal8Bit(pw->pw_gecos ? pw->pw_gecos : ""),
                            QString::fromLocal8Bit(pw->pw_name ? pw->pw_name : ""));
#endif
    if (nome.isEmpty())
        nome = qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
    return nome;
}
} // namespace

QString Nome_Usuario(const QString& gecos, const QString& login)
{
    const QString completo = gecos.section(QLatin1Char(','), 0, 0).trimmed();
    return completo.isEmpty() ? login : completo;
}

QString Linha_Usuario()
{
    // The user does not change while the program runs; the system is asked once.
    static const QString nome = nomeDoUsuario();
    return nome.isEmpty() ? QString() : QStringLiteral("Relatório preparado para ") + nome;
}

ResultadoRelatorio Gera_Relatorio(const calc::Pedido& pedido, const calc::CalculoCore* core,
                                  const calc::TabelaSAC& tbSAC, sheet::Workbook& wBuffer_XLS,
                                  sheet::Workbook& wRelatorio_XLS, sheet::ReportEngine& wRelatorio)
{
    return Gera_Relatorio(embedded::Texto_Workbook(Nome_Modelo(pedido.Tipo_Calculo)), pedido, core, tbSAC,
                          wBuffer_XLS, wRelatorio_XLS, wRelatorio);
}

ResultadoRelatorio Gera_Relatorio(const QString& textoModelo, const calc::Pedido& pedido,
                                  const calc::CalculoCore* core, const calc::TabelaSAC& tbSAC,
                                  sheet::Workbook& wBuffer_XLS, sheet::Workbook& wRelatorio_XLS,
                                  sheet::ReportEngine& wRelatorio)
{
    ResultadoRelatorio resultado;
    const uint8_t tipo = pedido.Tipo_Calculo;

    // 1. The template, untouched, into the buffer. On failure the earlier
    //    report stays as it is.
    if (!Prepara_Template(textoModelo, wBuffer_XLS, &resultado.aviso)) {
        resultado.erro = Mensagem_Modelo_Indisponivel(tipo);
        return resultado;
    }

    // 2. The report starts as a copy of the template. A copy of the model
    //    holds exactly what saving the buffer as XLSX and opening it again
    //    would give (the buffer itself was just read from XLSX).
    wRelatorio_XLS = wBuffer_XLS;

    // 3. Number formats of the settings.
    Formata_Valores(wRelatorio_XLS, tipo, pedido.Formato_Moeda, pedido.Formato_Percentual);

    // 4. The compound-interest reports start from an empty engine; the SAC
    //    report replaces its table and leaves other values unused.
    if (tipo != calc::SAC) {
        wRelatorio.clearValues();
        wRelatorio.clearTables();
    }

    // 5. The report's own labels, values, observations and cell writes.
    Contexto c{pedido, core, wRelatorio_XLS.sheet(0), wRelatorio, {}, resultado};
    if (tipo == calc::Financiamento)
        Relatorio_Financiamento(c);
    else if (tipo == calc::Investimento)
        Relatorio_Investimento(c);
    else if (tipo == calc::SAC)
        Relatorio_SAC(c, tbSAC);

    // 6. Observations, the user line and the version.
    for (int i = 0; i < static_cast<int>(c.obs.size()); ++i)
        wRelatorio.setValue(QStringLiteral("OBS_") + QChar(u'A' + i), c.obs[static_cast<size_t>(i)]);
    wRelatorio.setValue(QStringLiteral("USUARIO"), Linha_Usuario());
    wRelatorio.setValue(QStringLiteral("VERSAO"), fab::Versao);

    // 7. Fill the tags and bands, then bring the formulas' results up to date
    //    for the preview and the exports. Numbers that become text there are
    //    written with the separators the window uses.
    const sheet::numfmt::Separators separadores = calc::Separadores_Regionais();
    wRelatorio.setSeparators(separadores);
    wRelatorio.run(wRelatorio_XLS);
    sheet::recalculate(wRelatorio_XLS, separadores);

    // 8. Document properties.
    Propriedades_Relatorio(wRelatorio_XLS);

    resultado.ok = true;
    return resultado;
}

void Propriedades_Relatorio(sheet::Workbook& relatorio)
{
    relatorio.properties = {};
    relatorio.properties.title = QStringLiteral("Análise de financiamentos e investimentos");
    relatorio.properties.author = QStringLiteral("Gerado pelo ") + fab::Programa + QStringLiteral(" - versão ") + fab::Versao;
    relatorio.properties.comments =
        QStringLiteral("Gerado pelo ") + fab::Programa + QStringLiteral(".\r\nPara maiores informações sobre o ") +
        fab::Programa + QStringLiteral(" acesse o endereço: ") + fab::Site + QStringLiteral("\r\nby ") + fab::NomeCurto +
        QStringLiteral(" & ") + fab::Empresa;
}

} // namespace report
