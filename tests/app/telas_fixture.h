#pragma once
// The window with the screens beyond the calculators: an empty data folder
// of the comparison's, the cash-or-instalments and the savings screens' files
// (and the savings screen's indices), and the
// few steps a user takes on them.
#include "definicoes_fixture.h"

#include "app/painel_avista.h"
#include "app/painel_comparar.h"
#include "app/painel_rende.h"
#include "app/tabela_simulacoes.h"

#include <QDir>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

namespace testes {

// Types `texto` key by key, what is not Latin-1 ("€") too.
inline void tecla(QWidget* w, const QString& texto)
{
    for (const QChar c : texto) {
        QKeyEvent aperta(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &aperta);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &solta);
    }
}

class TelasTest : public DefinicoesTest {
protected:
    void SetUp() override
    {
        DefinicoesTest::SetUp();
        Limpa_Pasta();
    }
    void TearDown() override
    {
        tela.reset();
        Limpa_Pasta();
        DefinicoesTest::TearDown();
    }
    static void Limpa_Pasta()
    {
        QDir d(pasta());
        const QStringList arquivos{QStringLiteral("*_CMP.DAT"), QStringLiteral("*_AVS.DAT"),
                                   QStringLiteral("*_REN.DAT"), QStringLiteral("*_IMO.DAT"), QStringLiteral("QUANTIVO_IDX.CFG")};
        for (const QString& f : d.entryList(arquivos, QDir::Files))
            d.remove(f);
    }

    QString arquivo_dados(const QString& nome) const { return QDir(pasta()).filePath(nome); }
    void salva(const QString& nome, const QString& comentarios)
    {
        clica(tela->btSalvar);
        ASSERT_TRUE(tela->Lay_Salvar->isVisible());
        tela->sNome->setText(nome);
        tela->sComentarios->setPlainText(comentarios);
        clica(tela->btConfirmar);
    }
    // The list, its row named `nome` chosen and confirmed.
    void recupera(const QString& nome)
    {
        clica(tela->btLer);
        ASSERT_TRUE(tela->Lay_Recuperar->isVisible());
        for (int r = 0; r < tela->VirtualTable1->rowCount(); ++r)
            if (tela->VirtualTable1->Linha(r).vNome == nome)
                tela->wwDataGrid1->setCurrentIndex(tela->VirtualTable1->index(r, 0));
        ASSERT_EQ(tela->VirtualTable1->Linha(tela->wwDataGrid1->currentIndex().row()).vNome, nome);
        clica(tela->btConfirmar);
    }
    app::PainelComparar& cmp() { return *tela->Lay_Comparar; }
    app::PainelAvista& avs() { return *tela->Lay_Avista; }
    app::PainelRende& ren() { return *tela->Lay_Rende; }

    // The comparison opened with PV, n and a monthly rate typed, and no IOF.
    void preenche_comparacao(const QString& pv, const QString& n, const QString& taxa)
    {
        clica(tela->lbComparar);
        digita(cmp().edPresente_Cmp, pv);
        digita(cmp().edQtde_Cmp, n);
        digita(cmp().edJuros_Cmp, taxa);
        clica(cmp().Mes_Cmp);
        marca(cmp().ckIOF_Cmp, false);
    }
    void inclui_extra(const QString& mes, const QString& valor, const QString& cada)
    {
        digita(cmp().edExtraMes_Cmp, mes);
        digita(cmp().edExtraValor_Cmp, valor);
        digita(cmp().edExtraCada_Cmp, cada);
        clica(cmp().btExtraIncluir_Cmp);
    }
    // The cash-or-instalments screen opened with its four values typed.
    void preenche_avista(const QString& preco, const QString& n, const QString& parcela, bool entrada,
                         const QString& rende)
    {
        clica(tela->lbAvista);
        digita(avs().edPreco_Avista, preco);
        digita(avs().edQtde_Avista, n);
        digita(avs().edParcela_Avista, parcela);
        marca(avs().ckEntrada_Avista, entrada);
        digita(avs().edRendimento_Avista, rende);
    }
    // The summary row captioned `rotulo`: Price, SAC.
    QStringList resumo(const QString& rotulo)
    {
        const QTableWidget* t = cmp().tbResumo_Cmp;
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->verticalHeaderItem(r)->text() == rotulo)
                return {t->item(r, 0) ? t->item(r, 0)->text() : QString(),
                        t->item(r, 1) ? t->item(r, 1)->text() : QString()};
        return {};
    }
};

} // namespace testes
