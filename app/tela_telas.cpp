// The screens beyond the three calculators: the list they sit in, opening
// one from its menu entry, the bottom bar following its results, its report,
// and what the window lends them (ServicosTela). See tela_base.h.
#include "app/painel_avista.h"
#include "app/painel_comparar.h"
#include "app/painel_rende.h"
#include "app/retangulo.h"
#include "app/tela.h"
#include "app/tela_avista.h"
#include "app/tela_comparar.h"
#include "app/tela_imovel.h"
#include "app/tela_rende.h"

#include "calc/definicoes.h"
#include "calc/formatacao.h"
#include "calc/formatos_planilha.h"
#include "widgets/image_button.h"
#include "widgets/money_edit.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>

namespace app {

void TpTela::Monta_Telas()
{
    // In the menu's order. A new screen is one more line here.
    ServicosTela& servicos = *this;
    telas_.push_back(std::make_unique<TelaComparar>(servicos, this));
    telas_.push_back(std::make_unique<TelaAvista>(servicos, this));
    telas_.push_back(std::make_unique<TelaImovel>(servicos, this));
    telas_.push_back(std::make_unique<TelaRende>(servicos, this));
}

void TpTela::Nomeia_Telas()
{
    const auto entrada = [this](const QString& nome, QWidget*& mn, Retangulo*& rt, widgets::ImageButton*& im,
                                QLabel*& lb) {
        mn = findChild<QWidget*>(QStringLiteral("mn") + nome);
        rt = findChild<Retangulo*>(QStringLiteral("rt") + nome);
        im = findChild<widgets::ImageButton*>(QStringLiteral("im") + nome);
        lb = findChild<QLabel*>(QStringLiteral("lb") + nome);
    };
    entrada(QStringLiteral("Comparar"), mnComparar, rtComparar, imComparar, lbComparar);
    entrada(QStringLiteral("Avista"), mnAvista, rtAvista, imAvista, lbAvista);
    entrada(QStringLiteral("Rende"), mnRende, rtRende, imRende, lbRende);
    Lay_Comparar = findChild<PainelComparar*>(QStringLiteral("Lay_Comparar"));
    Lay_Avista = findChild<PainelAvista*>(QStringLiteral("Lay_Avista"));
    Lay_Rende = findChild<PainelRende*>(QStringLiteral("Lay_Rende"));
    btCSV = findChild<widgets::ImageButton*>(QStringLiteral("btCSV"));
}

TelaBase* TpTela::Tela_Visivel() const
{
    for (const auto& tela : telas_)
        if (Visivel(tela->Painel()))
            return tela.get();
    return nullptr;
}

TelaBase* TpTela::Tela_Aberta() const
{
    for (const auto& tela : telas_)
        if (Tag(tela->Painel()) > 0)
            return tela.get();
    return nullptr;
}

void TpTela::Abre_Tela(TelaBase& tela)
{
    Ocultar_Menu();
    tela.Painel()->show();
    for (std::size_t i = 0; i < telas_.size(); ++i)
        if (telas_[i].get() == &tela)
            menu_telas_[i]->setFill(QColor::fromRgba(calc::Cor_Destaque));
    ly_Botoes_Analise->hide();
    btAnalise->hide();
    ly_Botoes_Config->hide();
    ly_Salvar->show();
    const QString sufixo = tela.Sufixo_Arquivo();
    btSalvar->setVisible(!sufixo.isEmpty());
    btLer->setVisible(!sufixo.isEmpty());
    if (!sufixo.isEmpty())
        Confere_Recuperar(sufixo);
    setTag(tela.Painel(), 1);

    AberturaTela abertura;
    for (const int tipo : {ultimo_financiamento_ == calc::SAC ? calc::SAC : calc::Financiamento,
                           ultimo_financiamento_ == calc::SAC ? calc::Financiamento : calc::SAC}) {
        const Controles_Calculadora& c = Calculadora(tipo);
        abertura.financiamentos.push_back(
            {c.edits[0]->floatValue(), c.edits[1]->intValue(), c.edits[2]->floatValue(), c.ano->isChecked()});
    }
    tela.Abre(abertura);
    Mostra_Botoes_Tela(&tela);
}

void TpTela::Mostra_Botoes_Tela(const TelaBase* aberta)
{
    for (const auto& tela : telas_)
        for (const BotaoTela& b : tela->Botoes()) {
            b.botao->setVisible(tela.get() == aberta);
            if (b.com_resultado)
                b.botao->setEnabled(tela->Tem_Resultados());
        }
}

void TpTela::Resultados_Mudaram()
{
    // The report is made when it is asked for.
    relatorio_tela_pronto_ = false;
    TelaBase* tela = Tela_Visivel();
    if (!tela)
        return;
    btAnalise->setVisible(tela->Tem_Relatorio() && tela->Tem_Resultados());
    Mostra_Botoes_Tela(tela);
}

bool TpTela::Prepara_Relatorio_Tela(TelaBase& tela)
{
    if (!tela.Tem_Resultados())
        return false;
    if (relatorio_tela_pronto_)
        return true;
    Ret_VLR(0);
    Ret_PER(0);
    OficinaRelatorio oficina{wBuffer_XLS, wRelatorio_XLS, wRelatorio,
                             calc::Formato_Moeda(calc::Moeda, calc::Formato_Valor_Cache),
                             calc::Formato_Percentual(calc::Formato_Percentual_Cache), calc::Formato_Valor_Cache};
    const RelatorioTela r = tela.Monta_Relatorio(oficina);
    if (!r.ok) {
        Mostra_Falha_Relatorio(r.aviso, r.erro);
        return false;
    }
    Mostra_Relatorio();
    relatorio_tela_pronto_ = true;
    return true;
}

DefinicoesTela TpTela::Definicoes_Tela() const
{
    return {calc::Moeda, calc::Precisao_Valores, calc::Precisao_Percentuais};
}

QString TpTela::Pasta_Documentos() const
{
    return opcoes_.pasta_documentos.value_or(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

} // namespace app
